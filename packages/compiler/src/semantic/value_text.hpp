#pragma once

// Small builders of Roblox value expression texts shared by the value resolvers.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolv {

// The pieces one after another, in a single allocation: the text is sized once and filled in
// place, with no capacity check per piece.
inline std::string concat_text(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text(size, '\0');
    char* out = text.data();
    for (const std::string_view piece : pieces) {
        std::char_traits<char>::copy(out, piece.data(), piece.size());
        out += piece.size();
    }
    return text;
}

// `callee(a, b, ...)`, the arguments parted by ", ", sized once and filled in place.
inline std::string call_text(std::string_view callee,
                             std::initializer_list<std::string_view> arguments) {
    constexpr std::string_view kSeparator = ", ";
    std::size_t size = callee.size() + 2;
    for (const std::string_view argument : arguments) {
        size += argument.size() + kSeparator.size();
    }
    if (arguments.size() > 0) {
        size -= kSeparator.size();
    }
    std::string text(size, '\0');
    char* out = text.data();
    const auto put = [&out](std::string_view piece) {
        std::char_traits<char>::copy(out, piece.data(), piece.size());
        out += piece.size();
    };
    put(callee);
    put("(");
    for (const std::string_view* argument = arguments.begin(); argument != arguments.end();
         ++argument) {
        if (argument != arguments.begin()) {
            put(kSeparator);
        }
        put(*argument);
    }
    put(")");
    return text;
}

// "new UDim(scale, offset)".
inline std::string udim_text(std::string_view scale, std::string_view offset) {
    return concat_text({"new UDim(", scale, ", ", offset, ")"});
}

} // namespace tolv
