#include "json_repair.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::lsp {

namespace {

constexpr std::string_view kReplacementEscape = "\\uFFFD";
constexpr std::string_view kEscapedBackslash = "\\\\";
constexpr std::size_t kEscapeLength = 6;

// How `mend` writes the escape of an unpaired surrogate.
enum class LoneSurrogates {
    // As U+FFFD.
    Replace,
    // Spelt out: the string read holds the escape's own six characters, and every backslash it
    // holds besides is doubled, so that no other text reads as such an escape.
    SpellOut,
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of a `\uXXXX` escape starting at `at`, if one is there.
std::optional<std::uint16_t> escaped_unit(std::string_view text, std::size_t at) {
    if (text.size() < at + kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') {
        return std::nullopt;
    }
    std::uint16_t unit = 0;
    for (std::size_t i = at + 2; i < at + kEscapeLength; ++i) {
        const int digit = hex_digit(text[i]);
        if (digit < 0)
            return std::nullopt;
        unit = static_cast<std::uint16_t>(unit * 16 + digit);
    }
    return unit;
}

bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number literal as written, or the largest double of its sign when it overflows a double.
std::string finite_number(std::string_view literal) {
    const std::string text(literal);
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isinf(value)) {
        return text;
    }
    return value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
}

// A string read from a body mended with `LoneSurrogates::SpellOut`, with each spelt-out escape
// turned into the surrogate's generalised form and each doubled backslash into one.
std::string unspell_surrogates(std::string_view spelt) {
    std::string out;
    out.reserve(spelt.size());
    for (std::size_t at = 0; at < spelt.size();) {
        if (spelt[at] == '\\' && at + 1 < spelt.size() && spelt[at + 1] == '\\') {
            out += '\\';
            at += 2;
        } else if (const auto unit = escaped_unit(spelt, at)) {
            text::append_utf8(out, *unit);
            at += kEscapeLength;
        } else {
            out += spelt[at];
            ++at;
        }
    }
    return out;
}

// The string at `path` of nested object members, if there is one.
template <typename Value>
Value* string_at(Value& root, std::initializer_list<std::string_view> path) {
    Value* at = &root;
    for (const std::string_view key : path) {
        if (!at->is_object()) {
            return nullptr;
        }
        const auto member = at->find(key);
        if (member == at->end()) {
            return nullptr;
        }
        at = &*member;
    }
    return at->is_string() ? at : nullptr;
}

// `repair_json_text` with unpaired surrogates mended as `surrogates` says; `lone_surrogates`
// tells whether there were any.
std::string mend(std::string_view body, LoneSurrogates surrogates, bool& lone_surrogates) {
    const std::string valid = text::to_valid_utf8(body);
    std::string out;
    out.reserve(valid.size());
    bool in_string = false;
    for (std::size_t at = 0; at < valid.size();) {
        const char c = valid[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (!in_string && (c == '-' || (c >= '0' && c <= '9'))) {
            std::size_t end = at;
            while (end < valid.size() && is_number_character(valid[end])) {
                ++end;
            }
            out += finite_number(std::string_view(valid).substr(at, end - at));
            at = end;
            continue;
        } else if (in_string && c == '\\') {
            const std::optional<std::uint16_t> unit = escaped_unit(valid, at);
            if (unit && text::is_high_surrogate(*unit)) {
                const std::optional<std::uint16_t> next = escaped_unit(valid, at + kEscapeLength);
                if (next && text::is_low_surrogate(*next)) {
                    out.append(valid, at, 2 * kEscapeLength);
                    at += 2 * kEscapeLength;
                    continue;
                }
            }
            if (unit && (text::is_high_surrogate(*unit) || text::is_low_surrogate(*unit))) {
                lone_surrogates = true;
                if (surrogates == LoneSurrogates::Replace) {
                    out += kReplacementEscape;
                } else {
                    out += kEscapedBackslash;
                    out.append(valid, at + 1, kEscapeLength - 1);
                }
                at += kEscapeLength;
                continue;
            }
            if (surrogates == LoneSurrogates::SpellOut &&
                (valid[at + 1] == '\\' || (unit && *unit == '\\'))) {
                out += kEscapedBackslash;
                out += kEscapedBackslash;
                at += unit ? kEscapeLength : 2;
                continue;
            }
            // Any other escape: its second character must not be read as a closing quote.
            out.append(valid, at, 2);
            at += 2;
            continue;
        }
        out += c;
        ++at;
    }
    return out;
}

} // namespace

std::string repair_json_text(std::string_view body) {
    bool lone_surrogates = false;
    return mend(body, LoneSurrogates::Replace, lone_surrogates);
}

Json read_mended_message(std::string_view body) {
    bool lone_surrogates = false;
    Json message =
        Json::parse(mend(body, LoneSurrogates::Replace, lone_surrogates), nullptr, false);
    if (!lone_surrogates || message.is_discarded()) {
        return message;
    }
    const Json spelt =
        Json::parse(mend(body, LoneSurrogates::SpellOut, lone_surrogates), nullptr, false);
    for (const auto path :
         {std::initializer_list<std::string_view>{"id"},
          std::initializer_list<std::string_view>{"params", "textDocument", "uri"}}) {
        Json* kept = string_at(message, path);
        const Json* exact = string_at(spelt, path);
        if (kept != nullptr && exact != nullptr) {
            *kept = unspell_surrogates(exact->get_ref<const std::string&>());
        }
    }
    return message;
}

} // namespace tolv::lsp
