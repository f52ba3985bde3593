#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <tolv/json/json_writer.hpp>
#include <tolv/text/byte_words.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::json {
namespace {

// The shortest round-trip digits of a finite, non-negative value as d.ddd times 10^exponent.
// Holds positions rather than a view so that the value stays valid when copied out.
struct ShortestDigits {
    char buffer[32];
    std::size_t digits_start = 0;
    std::size_t digits_size = 0;
    int exponent = 0;

    std::string_view digits() const { return {buffer + digits_start, digits_size}; }
};

ShortestDigits shortest_digits(double magnitude) {
    ShortestDigits result;
    // Scientific form: "d[.ddd]e[+-]xx".
    auto [end, ec] = std::to_chars(result.buffer, result.buffer + sizeof result.buffer, magnitude,
                                   std::chars_format::scientific);
    (void)ec; // 32 bytes always hold a double's shortest scientific form.
    std::string_view text(result.buffer, static_cast<std::size_t>(end - result.buffer));
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    std::from_chars(text.data() + e + 2, text.data() + text.size(), result.exponent);
    if (text[e + 1] == '-') {
        result.exponent = -result.exponent;
    }
    // Drop the point from the mantissa by moving the leading digit next to the fraction.
    if (mantissa.size() > 1) {
        result.buffer[1] = result.buffer[0];
        result.digits_start = 1;
        result.digits_size = mantissa.size() - 1;
    } else {
        result.digits_size = mantissa.size();
    }
    return result;
}

void append_plain(std::string& out, std::string_view digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent >= count - 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent - count + 1), '0');
        out += ".0";
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
}

void append_exponent(std::string& out, std::string_view digits, int exponent) {
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
}

// A whole number below 2^53 is its own shortest round-trip form: every integer up to there is a
// double of its own, so no shorter decimal names it. Configuration values mostly are such, and
// writing them as integers skips the scientific formatting and its reading back.
bool append_whole(std::string& out, double magnitude) {
    constexpr double kExactIntegers = 9007199254740992.0; // 2^53
    if (!(magnitude < kExactIntegers) || magnitude != std::floor(magnitude)) {
        return false;
    }
    char digits[20];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(magnitude)).ptr;
    out.append(digits, end);
    out += ".0";
    return true;
}

} // namespace

void write_json_float(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }
    if (append_whole(out, std::fabs(value))) {
        return;
    }
    const ShortestDigits shortest = shortest_digits(std::fabs(value));
    // Zero has exponent 0 and so falls into the plain range.
    if (shortest.exponent >= -5 && shortest.exponent < 16) {
        append_plain(out, shortest.digits(), shortest.exponent);
    } else {
        append_exponent(out, shortest.digits(), shortest.exponent);
    }
}

void write_plain_float(std::string& out, double value) {
    if (std::signbit(value)) {
        out += '-';
    }
    if (append_whole(out, std::fabs(value))) {
        return;
    }
    const ShortestDigits shortest = shortest_digits(std::fabs(value));
    append_plain(out, shortest.digits(), shortest.exponent);
}

namespace {

// Bytes that a JSON string cannot hold as they are (quotation mark, backslash, controls) and
// those that may start an invalid sequence; every other byte is copied in runs.
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
    }
    return table;
}();

// Whether any of the eight bytes of `word` needs care.
bool word_needs_care(std::uint64_t word) {
    return ((word & text::kHighBits) | text::bytes_below(word, 0x20) |
            text::bytes_equal(word, '"') | text::bytes_equal(word, '\\')) != 0;
}

std::size_t verbatim_prefix_length(std::string_view text) {
    // Record texts are short runs of plain bytes: passed over eight at a time.
    std::size_t clean = 0;
    for (std::uint64_t word = 0; text.size() - clean >= sizeof word; clean += sizeof word) {
        std::memcpy(&word, text.data() + clean, sizeof word);
        if (word_needs_care(word)) {
            break;
        }
    }
    while (clean < text.size() && !kNeedsCare[static_cast<unsigned char>(text[clean])]) {
        ++clean;
    }
    return clean;
}

} // namespace

bool is_verbatim_json_string(std::string_view text) {
    return verbatim_prefix_length(text) == text.size();
}

namespace {

// The escape of `byte`, below 0x80 and needing care, written at `to`; returns its end.
char* write_escape(char* to, unsigned char byte) {
    *to++ = '\\';
    switch (byte) {
    case '"':
    case '\\':
        *to++ = static_cast<char>(byte);
        break;
    case '\b':
        *to++ = 'b';
        break;
    case '\t':
        *to++ = 't';
        break;
    case '\n':
        *to++ = 'n';
        break;
    case '\f':
        *to++ = 'f';
        break;
    case '\r':
        *to++ = 'r';
        break;
    default:
        std::memcpy(to, "u00", 3);
        to = text::write_hex_byte(to + 3, byte);
    }
    return to;
}

} // namespace

void write_json_string(std::string& out, std::string_view text) {
    const std::size_t clean = verbatim_prefix_length(text);
    out += '"';
    // Most texts are plain ASCII: copied whole.
    out.append(text.data(), clean);
    // The rest in pieces, each written in place through a cursor with room for the longest escape
    // (\u00xx) of every byte, so that the room taken at once stays a few times a piece.
    constexpr std::size_t kMostPerByte = 6;
    constexpr std::size_t kPiece = 4096;
    // The bytes past a piece that a sequence starting in it may take.
    constexpr std::size_t kLongestTail = 3;
    for (std::size_t i = clean; i < text.size();) {
        const std::size_t piece_end = std::min(text.size(), i + kPiece);
        const std::size_t start = out.size();
        out.resize(start + kMostPerByte * (piece_end - i + kLongestTail));
        char* to = out.data() + start;
        while (i < piece_end) {
            // `i` is at a byte that needs care, or at the start of a piece.
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x80) {
                // Style records carry texts from source files, which may hold invalid UTF-8: each
                // ill-formed sequence becomes U+FFFD so that the document stays valid JSON.
                const text::Utf8Char c = text::decode_utf8(text, i);
                if (c.valid) {
                    std::memcpy(to, text.data() + i, c.length);
                    to += c.length;
                } else {
                    std::memcpy(to, "\xEF\xBF\xBD", 3);
                    to += 3;
                }
                i += c.length;
            } else if (kNeedsCare[byte]) {
                to = write_escape(to, byte);
                ++i;
            }
            // The plain bytes after it are copied in one run.
            const std::size_t run =
                verbatim_prefix_length(text.substr(i, piece_end - std::min(i, piece_end)));
            std::memcpy(to, text.data() + i, run);
            to += run;
            i += run;
        }
        out.resize(static_cast<std::size_t>(to - out.data()));
    }
    out += '"';
}

} // namespace tolv::json
