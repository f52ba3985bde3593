#pragma once

// Reading and writing UTF-8 by hand, for texts that may hold invalid sequences.

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The character that starts at byte `at` (< text.size()), whose first byte is not ASCII.
Utf8Char decode_utf8_sequence(std::string_view text, std::size_t at);

// The character that starts at byte `at` (< text.size()). Overlong forms, surrogates and code
// points above U+10FFFF are invalid. Inline for ASCII, which callers meet on nearly every byte.
inline Utf8Char decode_utf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    return decode_utf8_sequence(text, at);
}

// The number of bytes before the first that is not ASCII. Code is mostly ASCII, so the bytes are
// tested eight at a time.
inline std::size_t ascii_prefix_length(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    for (std::uint64_t word = 0; text.size() - i >= sizeof word; i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

// Appends the UTF-8 form of a scalar value (at most U+10FFFF, not a surrogate).
void append_utf8(std::string& out, char32_t code_point);

} // namespace tolv::text
