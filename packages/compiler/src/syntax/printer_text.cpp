/*
 * Builds the literal texts the printer writes: JavaScript string and template contents escaped so
 * they stay valid UTF-8 and read back to the same value, tests for when a JSX attribute or text
 * value must go into an expression container, and number texts. `escape` walks the value with
 * `scan`, which sorts its bytes into valid characters, lone surrogates in their three-byte
 * generalised form, and other ill-formed sequences. Both quoting functions build on `escape`.
 */
#include "syntax/printer_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <tolv/text/utf8.hpp>

namespace tolv::syntax {
namespace {

void append_hex(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += hex[(value >> shift) & 0xF];
    }
}

// Calls on_char(code_point, bytes, rest) for each valid character (rest: the text after it),
// on_surrogate(unit) for each lone surrogate in generalised form and on_invalid() for each other
// ill-formed sequence.
template <class Char, class Surrogate, class Invalid>
void scan(std::string_view text, Char&& on_char, Surrogate&& on_surrogate, Invalid&& on_invalid) {
    for (std::size_t i = 0; i < text.size();) {
        // A nonzero unit is a surrogate in its three-byte form, tested before decoding because
        // strict UTF-8 decoding rejects surrogates.
        if (const std::uint16_t unit = text::generalized_surrogate_at(text, i)) {
            on_surrogate(unit);
            i += 3;
            continue;
        }
        const text::Utf8Char c = text::decode_utf8(text, i);
        if (c.valid) {
            on_char(c.code, text.substr(i, c.length), text.substr(i + c.length));
        } else {
            on_invalid();
        }
        i += c.length;
    }
}

std::string escape(std::string_view value, char quote) {
    std::string out;
    out.reserve(value.size() + 2);
    scan(
        value,
        [&](char32_t c, std::string_view bytes, std::string_view rest) {
            switch (c) {
            case '\\':
                out += "\\\\";
                return;
            case '\n':
                out += "\\n";
                return;
            case '\r':
                out += "\\r";
                return;
            case '\t':
                out += "\\t";
                return;
            case '\b':
                out += "\\b";
                return;
            case '\f':
                out += "\\f";
                return;
            case '\v':
                out += "\\v";
                return;
            // A NUL before a digit is written as \x00, because \0 followed by a digit would read
            // as a legacy octal escape; e.g. NUL then 7 gives \x007.
            case 0:
                out +=
                    !rest.empty() && rest.front() >= '0' && rest.front() <= '9' ? "\\x00" : "\\0";
                return;
            case 0x2028:
            case 0x2029:
                append_hex(out, "\\u", static_cast<std::uint32_t>(c), 4);
                return;
            default:
                break;
            }
            // Only the delimiter the caller chose is escaped; the other quote kind is copied as it
            // is.
            if (c == static_cast<char32_t>(quote)) {
                out += '\\';
                out += quote;
            } else if (c < 0x20 || c == 0x7F) {
                append_hex(out, "\\x", static_cast<std::uint32_t>(c), 2);
            } else {
                out += bytes;
            }
        },
        [&](std::uint32_t unit) { append_hex(out, "\\u", unit, 4); }, [&] { out += "\\uFFFD"; });
    return out;
}

// True when some `&` is followed by an optional `#`, then one to 33 ASCII letters or digits, then
// `;`, as in &amp; or &#39;. The length cap ends the scan of a long run, and each `&` is tried in
// turn.
bool looks_like_character_reference(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos;
         at = text.find('&', at + 1)) {
        std::size_t i = at + 1;
        const bool numeric = i < text.size() && text[i] == '#';
        if (numeric) {
            ++i;
        }
        const std::size_t name_start = i;
        while (i < text.size() && i - name_start <= 32 &&
               (std::isalnum(static_cast<unsigned char>(text[i])) != 0)) {
            ++i;
        }
        if (i > name_start && i < text.size() && text[i] == ';') {
            return true;
        }
    }
    return false;
}

} // namespace

std::string quote_string(std::string_view value) {
    // Built strings are nearly always printable ASCII without a quote or a backslash, which
    // `escape` would copy byte by byte as they are.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
        std::string out;
        out.reserve(value.size() + 2);
        out += '"';
        out += value;
        out += '"';
        return out;
    }
    return '"' + escape(value, '"') + '"';
}

// Runs after `escape`, so a backtick is already escaped; e.g. cooked ${a} becomes \${a}, while a
// lone $ or { is left alone.
std::string escape_template_part(std::string_view cooked) {
    const std::string escaped = escape(cooked, '`');
    // `${` would open a substitution. Copied in one pass: inserting in place is quadratic.
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '$' && i + 1 < escaped.size() && escaped[i + 1] == '{') {
            out += '\\';
        }
        out += escaped[i];
    }
    return out;
}

bool jsx_string_needs_container(std::string_view value) {
    return value.find_first_of("\"\\") != std::string_view::npos ||
           looks_like_character_reference(value) || !text::is_valid_utf8(value);
}

bool jsx_text_needs_container(std::string_view value) {
    return value.find_first_of("{}<>") != std::string_view::npos ||
           looks_like_character_reference(value) || !text::is_valid_utf8(value);
}

std::string format_number(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // std::to_chars with no format gives the shortest text that round-trips, which fits well
    // within 32 bytes for any double.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace tolv::syntax
