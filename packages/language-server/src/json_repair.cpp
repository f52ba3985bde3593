#include "json_repair.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

namespace {

constexpr std::string_view kReplacementEscape = "\\uFFFD";
constexpr std::size_t kEscapeLength = 6;

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of a `\uXXXX` escape starting at `at`, if one is there.
std::optional<std::uint16_t> escaped_unit(std::string_view text, std::size_t at) {
    if (text.size() < at + kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') {
        return std::nullopt;
    }
    std::uint16_t unit = 0;
    for (std::size_t i = at + 2; i < at + kEscapeLength; ++i) {
        const int digit = hex_digit(text[i]);
        if (digit < 0)
            return std::nullopt;
        unit = static_cast<std::uint16_t>(unit * 16 + digit);
    }
    return unit;
}

bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number literal as written, or the largest double of its sign when it overflows a double.
std::string finite_number(std::string_view literal) {
    const std::string text(literal);
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isinf(value)) {
        return text;
    }
    return value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
}

} // namespace

std::string repair_json_text(std::string_view body) {
    const std::string valid = text::to_valid_utf8(body);
    std::string out;
    out.reserve(valid.size());
    bool in_string = false;
    for (std::size_t at = 0; at < valid.size();) {
        const char c = valid[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (!in_string && (c == '-' || (c >= '0' && c <= '9'))) {
            std::size_t end = at;
            while (end < valid.size() && is_number_character(valid[end])) {
                ++end;
            }
            out += finite_number(std::string_view(valid).substr(at, end - at));
            at = end;
            continue;
        } else if (in_string && c == '\\') {
            const std::optional<std::uint16_t> unit = escaped_unit(valid, at);
            if (unit && text::is_high_surrogate(*unit)) {
                const std::optional<std::uint16_t> next = escaped_unit(valid, at + kEscapeLength);
                if (next && text::is_low_surrogate(*next)) {
                    out.append(valid, at, 2 * kEscapeLength);
                    at += 2 * kEscapeLength;
                    continue;
                }
            }
            if (unit && (text::is_high_surrogate(*unit) || text::is_low_surrogate(*unit))) {
                out += kReplacementEscape;
                at += kEscapeLength;
                continue;
            }
            // Any other escape: its second character must not be read as a closing quote.
            out.append(valid, at, 2);
            at += 2;
            continue;
        }
        out += c;
        ++at;
    }
    return out;
}

} // namespace tolv::lsp
