#pragma once

// Texts the printer writes for literals that carry no source text of their own, and the
// guarantee that everything it writes is valid UTF-8.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <tolv/text/utf8.hpp>

namespace tolv::syntax {

// Whether the text is valid UTF-8. Names, numbers and strings are short and nearly always ASCII,
// so their bytes are first tested a few words at a time (overlapping, never past the end) before
// any byte-by-byte decoding.
inline bool is_valid_utf8_token(std::string_view text) {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t bits = 0;
    if (size >= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        for (std::size_t at = 0; at + sizeof word < size; at += sizeof word) {
            std::memcpy(&word, bytes + at, sizeof word);
            bits |= word;
        }
        std::memcpy(&word, bytes + size - sizeof word, sizeof word);
        bits |= word;
    } else if (size >= sizeof(std::uint32_t)) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, bytes, sizeof head);
        std::memcpy(&tail, bytes + size - sizeof tail, sizeof tail);
        bits = head | tail;
    } else if (size != 0) {
        bits = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[size / 2]) |
               static_cast<unsigned char>(bytes[size - 1]);
    }
    return (bits & 0x8080808080808080) == 0 || text::is_valid_utf8(text);
}

// The value as a double-quoted JavaScript string literal: quotes, backslashes, line ends and
// control characters escaped; a lone surrogate (kept in values as its three-byte generalised
// UTF-8 form) written as \uXXXX and any other ill-formed sequence as one \uFFFD, so the result
// is valid UTF-8 and reads back to the same value.
std::string quote_string(std::string_view value);

// A template literal part (between the delimiters) that reads back to the cooked value.
std::string escape_template_part(std::string_view cooked);

// Whether a JSX attribute string with this value cannot be written between double quotes: JSX
// strings have no escapes, so a quote, a backslash, something that reads as a character
// reference, or text that is not valid UTF-8 goes into an expression container instead.
bool jsx_string_needs_container(std::string_view value);

// Whether built JSX text must go into an expression container: it holds a character that JSX
// text cannot (`{`, `}`, `<`, `>`), something that reads as a character reference, or bytes
// that are not valid UTF-8.
bool jsx_text_needs_container(std::string_view value);

// Shortest text that reads back to the number (NaN and the infinities by name).
std::string format_number(double value);

} // namespace tolv::syntax
