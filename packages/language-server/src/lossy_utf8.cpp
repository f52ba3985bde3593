/*
 * Copies each well-formed UTF-8 sequence through unchanged and writes one U+FFFD for each sequence
 * the decoder rejects, advancing by the length the decoder reports.
 */
#include "lossy_utf8.hpp"

#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

std::string to_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const text::Utf8Char c = text::decode_utf8(bytes, at);
        if (c.valid) {
            out.append(bytes.substr(at, c.length));
        } else {
            text::append_utf8(out, 0xFFFD);
        }
        at += c.length;
    }
    return out;
}

} // namespace tolv::lsp
