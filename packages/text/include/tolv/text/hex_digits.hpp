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

// The lower-case hexadecimal digits, each at its value.
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// Appends the lower-case hexadecimal digits of a byte: one digit below 0x10 when `pad` is
// false, always two otherwise.
inline void append_hex_byte(std::string& out, unsigned char byte, bool pad = true) {
    if (pad || byte >= 0x10) {
        out += kLowerHexDigits[byte >> 4];
    }
    out += kLowerHexDigits[byte & 0xF];
}

// Writes the two lower-case hexadecimal digits of a byte at `to` and returns their end.
inline char* write_hex_byte(char* to, unsigned char byte) {
    to[0] = kLowerHexDigits[byte >> 4];
    to[1] = kLowerHexDigits[byte & 0xF];
    return to + 2;
}

} // namespace tolv::text
