/*
 * Decodes UTF-8 by hand, and the other functions build on that decoder. The valid-prefix scan
 * alternates an ASCII skip with one decoded sequence. The repair copies that prefix whole, then
 * replaces each ill-formed character of the rest with U+FFFD. Encoding and reading surrogates in
 * their three-byte generalised form come last.
 */
#include <tolv/text/utf8.hpp>

namespace tolv::text {

Utf8Char decode_utf8_sequence(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t code = 0;
    // The accepted range of the second byte excludes overlong forms, surrogates and code
    // points above U+10FFFF, so a sequence is cut at the first byte that makes it ill-formed.
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // E0 9F is cut after the lead. ED A0 80, a surrogate, is cut there too, and its last two
        // bytes then read as two more one-byte characters.
        second_low = lead == 0xE0 ? 0xA0 : 0x80;
        second_high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        // F4 90 80 80 is cut after F4, since F4 takes at most 8F.
        second_low = lead == 0xF0 ? 0x90 : 0x80;
        second_high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, C0, C1 and F5..FF each give one ill-formed byte, the default
        // `Utf8Char`.
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size()) {
            // The bytes seen form one character, so E2 82 at the end is one truncated character of
            // length 2.
            return {.length = k, .truncated = true};
        }
        const auto byte = static_cast<unsigned char>(text[at + k]);
        const unsigned char low = k == 1 ? second_low : 0x80;
        const unsigned char high = k == 1 ? second_high : 0xBF;
        if (byte < low || byte > high) {
            // The offending byte is left out, so it starts the next character.
            return {.length = k};
        }
        code = (code << 6) | (byte & 0x3F);
    }
    return {code, length, true};
}

std::size_t valid_utf8_prefix_length(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Leaves `at` on a non-ASCII lead byte or at the end.
        at += ascii_prefix_length(text.substr(at));
        if (at == text.size()) {
            break;
        }
        const Utf8Char c = decode_utf8_sequence(text, at);
        if (!c.valid) {
            break;
        }
        at += c.length;
    }
    return at;
}

std::string to_valid_utf8(std::string_view text) {
    const std::size_t valid = valid_utf8_prefix_length(text);
    std::string out(text.substr(0, valid));
    if (valid == text.size()) {
        return out;
    }
    out.reserve(text.size() + 8);
    for (std::size_t at = valid; at < text.size();) {
        // The rest may hold ASCII again, which the inline path reads.
        const Utf8Char c = decode_utf8(text, at);
        if (c.valid) {
            out.append(text.substr(at, c.length));
        } else {
            append_utf8(out, kReplacementCharacter);
        }
        at += c.length;
    }
    return out;
}

void append_utf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        // 0xE9 gives C3 A9.
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

std::uint16_t generalized_surrogate_at(std::string_view text, std::size_t at) {
    // Checked first so that text.size() - at cannot wrap.
    if (at >= text.size() || text.size() - at < 3) {
        return 0;
    }
    const auto b0 = static_cast<unsigned char>(text[at]);
    const auto b1 = static_cast<unsigned char>(text[at + 1]);
    const auto b2 = static_cast<unsigned char>(text[at + 2]);
    if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || b2 < 0x80 || b2 > 0xBF) {
        return 0;
    }
    // ED A0 80 gives 0xD800, and ED BF BF gives 0xDFFF.
    return static_cast<std::uint16_t>(0xD000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu));
}

} // namespace tolv::text
