#pragma once

#include <optional>
#include <string>

namespace tolv::text {

// The value of one hexadecimal digit of either case; nothing for any other byte.
constexpr std::optional<int> hex_digit_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Appends the lower-case hexadecimal digits of a byte: one digit below 0x10 when `pad` is
// false, always two otherwise.
inline void append_hex_byte(std::string& out, unsigned char byte, bool pad = true) {
    constexpr char digits[] = "0123456789abcdef";
    if (pad || byte >= 0x10) {
        out += digits[byte >> 4];
    }
    out += digits[byte & 0xF];
}

} // namespace tolv::text
