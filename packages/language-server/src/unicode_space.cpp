/*
 * Trims Unicode white space from both ends of a UTF-8 text, decoding one character at a time and
 * asking ICU's White_Space property. A malformed byte stops the trim at either end.
 */
#include "unicode_space.hpp"

#include <unicode/uchar.h>

#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

namespace {

bool is_space_at(std::string_view text, std::size_t at, std::size_t& length) {
    const text::Utf8Char c = text::decode_utf8(text, at);
    // The length is set even when the character is not space, but callers use it only after a true
    // result.
    length = c.length;
    return c.valid && u_isUWhiteSpace(static_cast<UChar32>(c.code));
}

} // namespace

std::string_view trim_unicode_space(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty() && is_space_at(text, 0, length)) {
        text.remove_prefix(length);
    }
    // Walk back to the start of the last character: continuation bytes are 10xxxxxx.
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        // The decoded character must end exactly at the end of the text. A truncated sequence or a
        // stray continuation byte stops the trim there.
        if (!is_space_at(text, start, length) || start + length != text.size()) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}

} // namespace tolv::lsp
