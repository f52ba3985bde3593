/*
 * Writes a JSON string literal. Runs of printable ASCII are copied whole, and quotes, backslashes
 * and control bytes are escaped. Valid UTF-8 sequences pass through unchanged, while each
 * malformed one becomes U+FFFD. Bytes of 0x80 and above go to the UTF-8 decoder, whose reported
 * length decides how far to advance.
 */
#include "json_text.hpp"

#include "text/hex_digits.hpp"
#include "text/utf8.hpp"

namespace tolv::lsp {

namespace {

// Printable ASCII other than the quote and the backslash goes out as it is.
bool is_plain(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

} // namespace

void append_json_string(std::string& out, std::string_view text) {
    out.push_back('"');
    for (std::size_t at = 0; at < text.size();) {
        // Most of what is written is plain ASCII: copy such runs whole.
        std::size_t run = at;
        while (run < text.size() && is_plain(static_cast<unsigned char>(text[run]))) {
            ++run;
        }
        if (run > at) {
            out.append(text, at, run - at);
            at = run;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    text::append_hex_byte(out, byte);
                } else {
                    out.push_back(static_cast<char>(byte));
                }
            }
            ++at;
            continue;
        }
        const text::Utf8Char c = text::decode_utf8(text, at);
        if (c.valid) {
            out.append(text.substr(at, c.length));
        } else {
            text::append_utf8(out, 0xFFFD);
        }
        // Advances by the decoder's length whether or not the sequence was valid.
        at += c.length;
    }
    out.push_back('"');
}

} // namespace tolv::lsp
