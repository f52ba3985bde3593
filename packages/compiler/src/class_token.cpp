#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include <tolv/class_token.hpp>
#include <tolv/text/byte_words.hpp>
#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv {

namespace {

using text::bytes_below;
using text::bytes_equal;
using text::decode_utf8;
using text::first_found_byte;
using text::kEveryByte;
using text::kHighBits;
using text::Utf8Char;
using text::word_at;

constexpr std::size_t no_close = std::numeric_limits<std::size_t>::max();

std::uint32_t saturating_offset(std::uint32_t base, std::uint64_t units) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(base + units, std::numeric_limits<std::uint32_t>::max()));
}

constexpr bool is_ascii_blank(char c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20;
}

// ASCII that neither splits tokens nor opens a bracket: the run of bytes a token is made of.
constexpr auto kPlainByte = [] {
    std::array<bool, 256> table{};
    for (unsigned c = 0; c < 0x80; ++c) {
        table[c] = c != '[' && !is_ascii_blank(static_cast<char>(c));
    }
    return table;
}();

bool is_blank(const Utf8Char& c) {
    return c.valid &&
           (c.code < 0x80 ? is_ascii_blank(static_cast<char>(c.code)) : is_white_space(c.code));
}

// The high bit of each byte of `word` that may not be plain: beyond ASCII, a blank or below, or
// a '['. Zero when all eight bytes are plain.
constexpr std::uint64_t unplain_bytes(std::uint64_t word) {
    return (word & kHighBits) | bytes_below(word, 0x21) | bytes_equal(word, '[');
}

// The offset of the first byte at or after `at` that may not be plain, eight bytes at a time
// while eight remain; at most the offset of the first byte that is not. Inlined into the token
// walk, which calls it once a token.
[[gnu::always_inline]] inline std::size_t plain_run_end(std::string_view text, std::size_t at) {
    while (text.size() - at >= sizeof(std::uint64_t)) {
        const std::uint64_t unplain = unplain_bytes(word_at(text, at));
        if (unplain != 0) {
            return at + first_found_byte(unplain);
        }
        at += sizeof(std::uint64_t);
    }
    while (at < text.size() && kPlainByte[static_cast<unsigned char>(text[at])]) {
        ++at;
    }
    return at;
}

// The offset of the first '[' or ']' at or after `at`, or the size of the text; eight bytes at a
// time while eight remain, as a long class string with one bracketed value is mostly other bytes.
std::size_t next_bracket(std::string_view text, std::size_t at) {
    while (text.size() - at >= sizeof(std::uint64_t)) {
        const std::uint64_t word = word_at(text, at);
        const std::uint64_t brackets = bytes_equal(word, '[') | bytes_equal(word, ']');
        if (brackets != 0) {
            return at + first_found_byte(brackets);
        }
        at += sizeof(std::uint64_t);
    }
    while (at < text.size() && text[at] != '[' && text[at] != ']') {
        ++at;
    }
    return at;
}

// The close offsets of a class string's brackets, one per '['.
using BracketCloses = FewInPlace<std::size_t, 8>;

// For the k-th '[' of the text, the offset just past its matching ']' (no_close when it has
// none), written into `closes`. A ']' with no open '[' is an ordinary character, so the walk
// starts at `first_open`, the first '['. One pass, so a run of unclosed brackets costs no more
// than a closed one: while a '[' is open, its entry holds the index of the open '[' below it, and
// these links are the stack of open brackets, which so needs no list of its own.
void bracket_close_offsets(std::string_view text, std::size_t first_open, BracketCloses& closes) {
    std::size_t innermost_open = no_close;
    for (std::size_t i = first_open; i < text.size(); i = next_bracket(text, i + 1)) {
        if (text[i] == '[') {
            closes.push_back(innermost_open);
            innermost_open = closes.size() - 1;
        } else if (innermost_open != no_close) {
            innermost_open = std::exchange(closes[innermost_open], i + 1);
        }
    }
    while (innermost_open != no_close) {
        innermost_open = std::exchange(closes[innermost_open], no_close);
    }
}

// Class strings mostly part their tokens by single spaces, so one more than this makes room for
// all their tokens at once. Counted eight bytes at a time: this runs for every class string.
std::size_t spaces_in(std::string_view text) {
    std::size_t count = 0;
    std::size_t at = 0;
    for (; text.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        // One bit in the low bit of each space byte; the product sums them in its top byte.
        const std::uint64_t spaces = bytes_equal(word_at(text, at), ' ') >> 7;
        count += static_cast<std::size_t>((spaces * kEveryByte) >> 56);
    }
    for (; at < text.size(); ++at) {
        count += text[at] == ' ' ? 1 : 0;
    }
    return count;
}

// Calls `found` with the byte range of each token of `text`, in order.
template <class Found>
void for_each_token_range(std::string_view text, Found&& found) {
    // A closed bracketed section protects the white space inside it from splitting the token.
    // Only a '[' outside every protected section opens a new one. The sections are found when
    // the walk meets the first '[', which it stops at as at every byte that is not plain: most
    // class strings have none.
    BracketCloses closes;
    std::size_t bracket_ordinal = 0;
    std::size_t protected_end = 0;
    std::size_t token_start = 0;
    bool token_open = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (kPlainByte[byte]) {
            if (!token_open) {
                token_start = i;
                token_open = true;
            }
            i = plain_run_end(text, i + 1);
            // Nearly every token ends at a single space outside brackets, which is taken here
            // without the general step.
            if (i < text.size() && text[i] == ' ' && i >= protected_end) {
                found(ClassTokenRange{token_start, i});
                token_open = false;
                ++i;
            }
            continue;
        }
        bool blank = false;
        std::size_t length = 1;
        if (byte < 0x80) {
            // Nearly every byte: no decoding, and only ASCII can open a bracket or be a blank.
            if (byte == '[') {
                if (bracket_ordinal == 0) {
                    bracket_close_offsets(text, i, closes);
                }
                const std::size_t close = closes[bracket_ordinal++];
                if (i >= protected_end && close != no_close) {
                    protected_end = close;
                }
            }
            blank = is_ascii_blank(static_cast<char>(byte));
        } else {
            const Utf8Char c = text::decode_utf8_sequence(text, i);
            blank = is_blank(c);
            length = c.length;
        }
        if (blank && i >= protected_end) {
            if (token_open) {
                found(ClassTokenRange{token_start, i});
                token_open = false;
            }
        } else if (!token_open) {
            token_start = i;
            token_open = true;
        }
        i += length;
    }
    if (token_open) {
        found(ClassTokenRange{token_start, text.size()});
    }
}

} // namespace

bool is_white_space(char32_t c) {
    if (c < 0x80) {
        return is_ascii_blank(static_cast<char>(c));
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
    // Most texts start and end with ASCII that is not blank, and are kept whole.
    const auto kept = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
    if (!text.empty() && kept(text.front()) && kept(text.back())) {
        return text;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        // Nearly every text starts with ASCII, which needs no decoding.
        const auto byte = static_cast<unsigned char>(text[start]);
        if (byte < 0x80) {
            if (!is_ascii_blank(static_cast<char>(byte))) {
                break;
            }
            ++start;
            continue;
        }
        const Utf8Char c = decode_utf8(text, start);
        if (!is_blank(c)) {
            break;
        }
        start += c.length;
    }
    // An ASCII byte is always a character of its own, so trailing ASCII blanks can be dropped
    // from the back; once a byte of a longer character shows, the rest is read forwards.
    std::size_t end = text.size();
    while (end > start && is_ascii_blank(text[end - 1])) {
        --end;
    }
    if (end > start && static_cast<unsigned char>(text[end - 1]) >= 0x80) {
        std::size_t last = start;
        for (std::size_t i = start; i < end;) {
            const Utf8Char c = decode_utf8(text, i);
            i += c.length;
            if (!is_blank(c)) {
                last = i;
            }
        }
        end = last;
    }
    return text.substr(start, end - start);
}

std::vector<ClassTokenRange> class_token_ranges(std::string_view text) {
    std::vector<ClassTokenRange> ranges;
    ranges.reserve(spaces_in(text) + 1);
    for_each_token_range(text, [&](ClassTokenRange range) { ranges.push_back(range); });
    return ranges;
}

std::vector<ClassToken> tokenize_class_name_with_ranges(std::string_view text, std::uint32_t base) {
    const std::vector<ClassTokenRange> ranges = class_token_ranges(text);
    std::vector<ClassToken> tokens;
    tokens.reserve(ranges.size());
    // The UTF-16 count advances once over the text, from range boundary to range boundary.
    std::size_t position = 0;
    std::uint64_t units = 0;
    auto advance_to = [&](std::size_t target) {
        units += text::advance_utf16(text, position, target);
        return saturating_offset(base, units);
    };
    for (const ClassTokenRange& range : ranges) {
        const std::uint32_t start = advance_to(range.start);
        const std::uint32_t end = advance_to(range.end);
        tokens.push_back(
            {std::string(text.substr(range.start, range.end - range.start)), start, end});
    }
    return tokens;
}

std::vector<std::string_view> tokenize_class_name(std::string_view text) {
    // A short string holds a handful of classes, and gets room for them without counting; a
    // long one is counted, so that it is never grown.
    constexpr std::size_t kShortString = 128;
    constexpr std::size_t kShortStringTokens = 16;
    std::vector<std::string_view> tokens;
    tokens.reserve(text.size() <= kShortString ? kShortStringTokens : spaces_in(text) + 1);
    for_each_token_range(text, [&](ClassTokenRange range) {
        tokens.push_back(text.substr(range.start, range.end - range.start));
    });
    return tokens;
}

ClassTokenViews::ClassTokenViews(std::string_view text) {
    for_each_token_range(text, [&](ClassTokenRange range) {
        // The range lies within the text: no bounds check is needed.
        views_.push_back(std::string_view(text.data() + range.start, range.end - range.start));
    });
}

} // namespace tolv
