#pragma once

// The text of a Roblox call such as "new UDim(0, 16)". Composed with one allocation: style values
// are such calls of a few number texts, built for nearly every element.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolv {

// `callee(a, b, ...)`, the arguments parted by ", ".
inline std::string call_text(std::string_view callee,
                             std::initializer_list<std::string_view> arguments) {
    constexpr std::string_view kSeparator = ", ";
    std::size_t size = callee.size() + 2;
    for (const std::string_view argument : arguments) {
        size += argument.size() + kSeparator.size();
    }
    std::string text;
    text.reserve(size);
    text += callee;
    text += '(';
    for (const std::string_view* argument = arguments.begin(); argument != arguments.end();
         ++argument) {
        if (argument != arguments.begin()) {
            text += kSeparator;
        }
        text += *argument;
    }
    text += ')';
    return text;
}

} // namespace tolv
