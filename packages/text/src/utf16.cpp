/*
 * Maps a UTF-16 offset to a byte offset by walking forward, taking ASCII runs at one unit a byte
 * and decoding every other character.
 */
#include <algorithm>

#include <tolv/text/utf16.hpp>

namespace tolv::text {

std::size_t utf16_to_byte_offset(std::string_view text, std::uint64_t units) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            // The run is looked at no further than the offset sought.
            const auto window =
                static_cast<std::size_t>(std::min<std::uint64_t>(units, text.size() - at)) + 1;
            const std::size_t run = ascii_prefix_length(text.substr(at, window));
            if (units < run) {
                return at + static_cast<std::size_t>(units);
            }
            at += run;
            units -= run;
            continue;
        }
        const Utf8Char c = decode_utf8_sequence(text, at);
        // Offset 1 into a two-unit character stops at its start.
        if (units < c.utf16_length()) {
            return at;
        }
        at += c.length;
        units -= c.utf16_length();
    }
    return text.size();
}

} // namespace tolv::text
