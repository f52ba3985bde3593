#pragma once

// Reading and writing UTF-8 by hand, for texts that may hold invalid sequences.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolv::text {

// One character of UTF-8 text. A malformed sequence is one character made of its maximal
// invalid subpart, as a decoder that substitutes U+FFFD would count it.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
    // The sequence began well but the text ended before it was complete.
    bool truncated = false;

    std::uint32_t utf16_length() const { return valid && code >= 0x10000 ? 2 : 1; }
};

// The character of two or more bytes, or the malformed sequence, that starts at byte `at`.
Utf8Char decode_utf8_sequence(std::string_view text, std::size_t at);

// The character that starts at byte `at` (< text.size()). Overlong forms, surrogates and code
// points above U+10FFFF are invalid. Inline for ASCII, which most scanned text is.
inline Utf8Char decode_utf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    return decode_utf8_sequence(text, at);
}

// Appends the UTF-8 form of a scalar value (at most U+10FFFF, not a surrogate).
void append_utf8(std::string& out, char32_t code_point);

} // namespace tolv::text
