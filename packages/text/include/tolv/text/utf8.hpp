#pragma once

// Reading and writing UTF-8 by hand, for texts that may hold ill-formed sequences. The front end,
// the compiler and the server all read text with `decode_utf8`, so they agree on where its
// characters begin and end, and on how many UTF-16 units each one is worth.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tolv::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// One character of UTF-8 text. An ill-formed sequence is read as ICU and the WHATWG encoding
// standard read it: each maximal subpart (the longest prefix of a well-formed sequence, or else a
// single byte) is one character U+FFFD. So "\xE2\x82" is one such character, "\xC0\x80" two.
struct Utf8Char {
    char32_t code = kReplacementCharacter;
    std::size_t length = 1;
    bool valid = false;
    // The sequence began well but the text ended before it was complete.
    bool truncated = false;

    std::uint32_t utf16_length() const { return code >= 0x10000 ? 2 : 1; }
};

// The character that starts at byte `at` (< text.size()), whose first byte is not ASCII.
Utf8Char decode_utf8_sequence(std::string_view text, std::size_t at);

// The character that starts at byte `at` (< text.size()). Overlong forms, surrogates and code
// points above U+10FFFF are ill-formed. Inline for ASCII, which callers meet on nearly every byte.
inline Utf8Char decode_utf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    return decode_utf8_sequence(text, at);
}

namespace utf8_detail {

// The `sizeof(Piece)` bytes at `from`, loaded on their own so that they stay in a register (a copy
// of several pieces as one array goes through the stack).
template <typename Piece>
Piece load(const char* from) {
    Piece piece;
    std::memcpy(&piece, from, sizeof piece);
    return piece;
}

} // namespace utf8_detail

// The number of bytes before the first that is not ASCII. Code is mostly ASCII, so the bytes are
// tested 128 at a time, then 32, then eight, then one by one where a non-ASCII byte or the end is
// near.
inline std::size_t ascii_prefix_length(std::string_view text) {
    using utf8_detail::load;
    using Block = std::uint64_t __attribute__((vector_size(16)));
    using Word = std::uint64_t;
    constexpr Word kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    for (; text.size() - i >= 8 * sizeof(Block); i += 8 * sizeof(Block)) {
        const char* const at = text.data() + i;
        const auto block = [at](std::size_t n) { return load<Block>(at + n * sizeof(Block)); };
        const Block bits = ((block(0) | block(1)) | (block(2) | block(3))) |
                           ((block(4) | block(5)) | (block(6) | block(7)));
        if (((bits[0] | bits[1]) & kHighBits) != 0) {
            break;
        }
    }
    for (; text.size() - i >= 4 * sizeof(Word); i += 4 * sizeof(Word)) {
        const char* const at = text.data() + i;
        const auto word = [at](std::size_t n) { return load<Word>(at + n * sizeof(Word)); };
        if (((word(0) | word(1) | word(2) | word(3)) & kHighBits) != 0) {
            break;
        }
    }
    for (; text.size() - i >= sizeof(Word); i += sizeof(Word)) {
        if ((load<Word>(text.data() + i) & kHighBits) != 0) {
            break;
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

// The number of bytes before the first ill-formed sequence: the text's size when it is valid.
std::size_t valid_utf8_prefix_length(std::string_view text);

// Inline for the ASCII that nearly every text of code is.
inline bool is_valid_utf8(std::string_view text) {
    const std::size_t ascii = ascii_prefix_length(text);
    return ascii == text.size() ||
           valid_utf8_prefix_length(text.substr(ascii)) == text.size() - ascii;
}

// The text with each ill-formed sequence replaced by U+FFFD, as a UTF-8 reader shows it; valid
// text comes back unchanged.
std::string to_valid_utf8(std::string_view text);

// Appends the UTF-8 form of a code point (at most U+10FFFF). A surrogate gets its three-byte
// generalised form, as string values keep an unpaired "\uD800" escape.
void append_utf8(std::string& out, char32_t code_point);

// The code unit of a surrogate in generalised form (ED A0..BF 80..BF) at byte `at`; 0 when none
// starts there. `decode_utf8` reads those bytes as three ill-formed characters, as a strict
// decoder must.
std::uint16_t generalized_surrogate_at(std::string_view text, std::size_t at);

} // namespace tolv::text
