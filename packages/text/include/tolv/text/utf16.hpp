#pragma once

// UTF-16 counts of UTF-8 text, which is what editors and the library's offsets count in: two
// units for a character above U+FFFF, one for every other character, and one for each maximal
// ill-formed subpart, which a decoder that substitutes U+FFFD turns into one character.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <tolv/text/utf8.hpp>

namespace tolv::text {

// The halves of a surrogate pair: a high (leading) unit, then a low (trailing) one.
inline bool is_high_surrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool is_low_surrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Walks the characters of `text` from byte `at` (a character boundary) while they start before
// `limit` and returns their UTF-16 length. `at` is left on the first boundary at or after
// `limit`, past it when a character straddles `limit`. Inline: callers count many short pieces.
inline std::size_t advance_utf16(std::string_view text, std::size_t& at, std::size_t limit) {
    limit = std::min(limit, text.size());
    if (at >= limit) {
        return 0;
    }
    // Source text is mostly ASCII: a run of it counts one unit a byte, without decoding.
    const std::size_t ascii = ascii_prefix_length(text.substr(at, limit - at));
    at += ascii;
    std::size_t units = ascii;
    while (at < limit) {
        const Utf8Char c = decode_utf8(text, at);
        at += c.length;
        units += c.utf16_length();
    }
    return units;
}

// The UTF-16 length of a text; never more than its length in bytes.
inline std::size_t utf16_length(std::string_view text) {
    std::size_t at = 0;
    return advance_utf16(text, at, text.size());
}

// The byte offset of the character at UTF-16 offset `units`: the first character at whose end
// the count exceeds `units`, so an offset between the halves of a surrogate pair gives the start
// of that character; the text's size when no character does.
std::size_t utf16_to_byte_offset(std::string_view text, std::uint64_t units);

} // namespace tolv::text
