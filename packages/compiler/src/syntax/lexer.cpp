/*
 * Turns source text into tokens for the parser, one at a time. `next` skips trivia, then picks a
 * scan path from a per-byte class table, and each scan fills `token_` (kind, start, end, keyword,
 * escaped and newline flags) and moves `pos_` past the token. The text must be followed by a '\0'
 * end mark, which lets most loops read one byte past the text without testing offsets. The parser
 * steers tokens that depend on context through the rescan and JSX entry points: regexes, template
 * continuations, joined '>' operators, JSX children and attribute values. Errors go to the
 * optional handler and are then thrown as `LexError`; free functions also cook string escapes and
 * check numeric literals, reporting offsets into the raw text.
 */
#include "syntax/lexer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unicode/uchar.h>
#include <utility>

#include <tolv/text/utf8.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolv::syntax {

namespace {

// Both separators count as line breaks: skipped as trivia they set newline_before, and escaped in
// a string they are a line continuation that adds nothing to the cooked value.
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

// Only the ASCII part of identifier starts; non-ASCII starts go through is_id_start and the
// Unicode property.
constexpr bool is_ascii_id_start(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

constexpr bool is_ascii_id_continue(unsigned char c) {
    return is_ascii_id_start(c) || (c >= '0' && c <= '9');
}

using ByteSet = std::array<bool, 256>;

// One look-up per byte for the run of plain ASCII that makes up nearly every name.
constexpr auto kAsciiIdContinue = [] {
    // Bytes from 0x80 up stay false, so the run stops at the first non-ASCII byte and at the '\0'
    // end mark, where scan_ascii_name hands over to the full scan.
    ByteSet table{};
    for (unsigned c = 0; c < 0x80; ++c) {
        table[c] = is_ascii_id_continue(static_cast<unsigned char>(c));
    }
    return table;
}();

// What a byte means where trivia or a token may start, so that one look-up picks the path.
enum class ByteClass : std::uint8_t {
    // The classes that may start trivia come first (see may_start_trivia).
    Space,
    Newline,
    Slash,
    NonAscii,
    Other,     // '\0' (the end mark) and bytes no token starts with
    IdStart,   // ASCII only
    Backslash, // starts an escaped name
    Digit,
    Dot,
    Quote,
    Backtick,
    Hash,
    Single,      // always a token of its own: see kSingleToken
    Punctuation, // may start a longer operator
};

// Relies on the order of the enumerators: Space, Newline, Slash and NonAscii come first, so one
// comparison tests all four. For Slash and NonAscii it is only a maybe;
// skip_comment_or_unicode_space decides.
constexpr bool may_start_trivia(ByteClass kind) {
    return kind <= ByteClass::NonAscii;
}

// The tokens that are one character whatever follows. '>' is one of them: the expression
// grammar joins '>>', '>=' ... with rescan_greater, so that type argument lists can close one
// '>' at a time.
constexpr auto kSingleToken = [] {
    constexpr std::pair<char, Tok> kSingles[] = {
        {'{', Tok::LBrace},   {'}', Tok::RBrace},   {'(', Tok::LParen}, {')', Tok::RParen},
        {'[', Tok::LBracket}, {']', Tok::RBracket}, {';', Tok::Semi},   {',', Tok::Comma},
        {':', Tok::Colon},    {'~', Tok::Tilde},    {'@', Tok::At},     {'>', Tok::Gt},
    };
    // Bytes not listed stay Tok::Eof, which kByteClass reads as "no single token".
    std::array<Tok, 256> table{};
    for (const auto& [c, kind] : kSingles) {
        table[static_cast<unsigned char>(c)] = kind;
    }
    return table;
}();

// Built in two passes: the first assigns by range and by kSingleToken, the second overrides single
// bytes. None of the second pass's bytes is a letter, digit or single token, so no override hides
// an earlier class. '\0' stays Other, which next reads as the end of text when pos_ is at the
// size.
constexpr auto kByteClass = [] {
    std::array<ByteClass, 256> table{};
    table.fill(ByteClass::Other);
    for (unsigned c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        if (c >= 0x80) {
            table[c] = ByteClass::NonAscii;
        } else if (is_ascii_id_start(byte)) {
            table[c] = ByteClass::IdStart;
        } else if (c == '\\') {
            table[c] = ByteClass::Backslash;
        } else if (c >= '0' && c <= '9') {
            table[c] = ByteClass::Digit;
        } else if (kSingleToken[c] != Tok::Eof) {
            table[c] = ByteClass::Single;
        }
    }
    for (const char c : {' ', '\t', '\v', '\f'}) {
        table[static_cast<unsigned char>(c)] = ByteClass::Space;
    }
    table['\n'] = table['\r'] = ByteClass::Newline;
    table['/'] = ByteClass::Slash;
    table['.'] = ByteClass::Dot;
    table['"'] = table['\''] = ByteClass::Quote;
    table['`'] = ByteClass::Backtick;
    table['#'] = ByteClass::Hash;
    for (const char c : {'<', '=', '!', '+', '-', '*', '%', '^', '&', '|', '?'}) {
        table[static_cast<unsigned char>(c)] = ByteClass::Punctuation;
    }
    return table;
}();

// Every byte except the excluded ones continues the run, non-ASCII bytes included, so multi-byte
// UTF-8 passes through whole.
constexpr ByteSet all_bytes_but(std::initializer_list<char> excluded) {
    ByteSet set{};
    set.fill(true);
    for (const char c : excluded) {
        set[static_cast<unsigned char>(c)] = false;
    }
    return set;
}

// A run of bytes that ends at the first of `Ends`. The end mark '\0' must be one of them.
template <char... Ends>
struct RunUntil {
    // The byte-by-byte table used after the last whole block, and wherever SSE2 is not available.
    static constexpr ByteSet kBytes = all_bytes_but({Ends...});
#if defined(__SSE2__)
    // Compares all sixteen bytes with each end byte through a fold over the pack and ORs the
    // results; bit i of the mask is set when byte i is an end byte. E.g. for StringRun over
    // `ab"c`, bit 2 is set.
    static unsigned ends_in(__m128i block) {
        __m128i found = _mm_setzero_si128();
        ((found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(Ends)))), ...);
        return static_cast<unsigned>(_mm_movemask_epi8(found));
    }
#endif
};

// The plain bytes of a string literal, and of JSX text (without the bytes the parser looks at
// closer).
using StringRun = RunUntil<'\0', '"', '\'', '\\', '\n', '\r'>;
using JsxTextRun = RunUntil<'\0', '<', '{', '&', '>', '}'>;
// A quoted JSX attribute value, whose character references ('&') the parser decodes.
using JsxDoubleQuotedRun = RunUntil<'\0', '"', '&'>;
using JsxSingleQuotedRun = RunUntil<'\0', '\'', '&'>;

// The end of the run of bytes in `run` from `at`. The end mark after the text ends every run, so
// the loop tests no offsets, and a pointer keeps it to one increment per byte.
std::uint32_t byte_run_end(const char* bytes, std::uint32_t at, const ByteSet& run) {
    // E.g. with kAsciiIdContinue over `foo(` from offset 1, the loop stops at '(' and returns 3.
    const char* end = bytes + at;
    while (run[static_cast<unsigned char>(*end)]) {
        ++end;
    }
    return static_cast<std::uint32_t>(end - bytes);
}

// `byte_run_end` for runs that are often longer than a few bytes (JSX text is mostly
// indentation): sixteen bytes are tested at once while they lie within the text and its end
// mark.
template <class Run>
std::uint32_t run_end(const char* bytes, std::uint32_t at, [[maybe_unused]] std::uint32_t size) {
#if defined(__SSE2__)
    constexpr std::size_t kBlock = sizeof(__m128i);
    // A block is loaded only while its sixteen bytes end at or before the end mark, that is at +
    // 16 <= size + 1. With a size of 20, blocks are read from 0 and then only from offsets up to
    // 5; the rest goes byte by byte. The end mark ends every run, so a run never passes it.
    while (std::size_t{at} + kBlock <= std::size_t{size} + 1) {
        const unsigned ends =
            Run::ends_in(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)));
        if (ends != 0) {
            // countr_zero of the mask gives the offset of the first end byte in the block.
            return at + static_cast<std::uint32_t>(std::countr_zero(ends));
        }
        at += static_cast<std::uint32_t>(kBlock);
    }
#endif
    return byte_run_end(bytes, at, Run::kBytes);
}

// The end of a run of spaces from `at`. Indentation comes in such runs: they are read eight bytes
// at a time while those lie within the text and its end mark.
std::uint32_t spaces_end(const char* bytes, std::uint32_t at, [[maybe_unused]] std::uint32_t size) {
    // On big-endian targets the word test is skipped and the byte loop below does all the work.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kSpaces = 0x2020202020202020;
        while (std::size_t{at} + sizeof kSpaces <= std::size_t{size} + 1) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, sizeof word);
            // XOR with eight spaces zeroes exactly the space bytes; in little-endian order the
            // lowest nonzero byte is the first that is not a space, so countr_zero / 8 is its
            // offset. E.g. three spaces and then `x` advance `at` by 3.
            word ^= kSpaces;
            if (word != 0) {
                return at + static_cast<std::uint32_t>(std::countr_zero(word) / 8);
            }
            at += sizeof kSpaces;
        }
    }
    // The end mark is not a space, so this stops at the end of the text at the latest.
    while (bytes[at] == ' ') {
        ++at;
    }
    return at;
}

ByteClass class_of(char c) {
    return kByteClass[static_cast<unsigned char>(c)];
}

// A '/' that starts no comment, as in every closing JSX tag: a token, not trivia. The end mark
// keeps the byte after it in bounds.
bool is_lone_slash(const char* at) {
    return at[0] == '/' && at[1] != '/' && at[1] != '*';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hex_value(char c) {
    // Expects a hex digit; setting the case bit folds 'A' to 'F' to lower case, so 'B' gives 11.
    return is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Non-ASCII spaces that count as trivia. Line and paragraph separators are not listed, because
// skip_comment_or_unicode_space tests them first and also sets newline_before for them.
bool is_unicode_space(char32_t c) {
    return c == 0xA0 || c == 0xFEFF || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

struct KeywordEntry {
    std::string_view word;
    Kw kw;
};

// Reserved and contextual words both map to a Kw; the lexer does not tell them apart. The longest
// entry has kMaxKeywordLength bytes, which the length bits of may_be_keyword rely on.
constexpr KeywordEntry kKeywords[] = {
    {"break", Kw::Break},
    {"case", Kw::Case},
    {"catch", Kw::Catch},
    {"class", Kw::Class},
    {"const", Kw::Const},
    {"continue", Kw::Continue},
    {"debugger", Kw::Debugger},
    {"default", Kw::Default},
    {"delete", Kw::Delete},
    {"do", Kw::Do},
    {"else", Kw::Else},
    {"enum", Kw::Enum},
    {"export", Kw::Export},
    {"extends", Kw::Extends},
    {"false", Kw::False},
    {"finally", Kw::Finally},
    {"for", Kw::For},
    {"function", Kw::Function},
    {"if", Kw::If},
    {"import", Kw::Import},
    {"in", Kw::In},
    {"instanceof", Kw::InstanceOf},
    {"new", Kw::New},
    {"null", Kw::Null},
    {"return", Kw::Return},
    {"super", Kw::Super},
    {"switch", Kw::Switch},
    {"this", Kw::This},
    {"throw", Kw::Throw},
    {"true", Kw::True},
    {"try", Kw::Try},
    {"typeof", Kw::Typeof},
    {"var", Kw::Var},
    {"void", Kw::Void},
    {"while", Kw::While},
    {"with", Kw::With},
    {"abstract", Kw::Abstract},
    {"accessor", Kw::Accessor},
    {"as", Kw::As},
    {"asserts", Kw::Asserts},
    {"assert", Kw::Assert},
    {"async", Kw::Async},
    {"await", Kw::Await},
    {"constructor", Kw::Constructor},
    {"declare", Kw::Declare},
    {"from", Kw::From},
    {"get", Kw::Get},
    {"global", Kw::Global},
    {"implements", Kw::Implements},
    {"infer", Kw::Infer},
    {"interface", Kw::Interface},
    {"is", Kw::Is},
    {"keyof", Kw::KeyOf},
    {"let", Kw::Let},
    {"module", Kw::Module},
    {"namespace", Kw::Namespace},
    {"of", Kw::Of},
    {"out", Kw::Out},
    {"override", Kw::Override},
    {"private", Kw::Private},
    {"protected", Kw::Protected},
    {"public", Kw::Public},
    {"readonly", Kw::Readonly},
    {"require", Kw::Require},
    {"satisfies", Kw::Satisfies},
    {"set", Kw::Set},
    {"static", Kw::Static},
    {"type", Kw::Type},
    {"unique", Kw::Unique},
    {"using", Kw::Using},
    {"yield", Kw::Yield},
};

} // namespace

// ASCII is decided by plain comparisons; other code points ask ICU for the ID_Start property.
bool is_id_start(char32_t c) {
    if (c < 0x80) {
        return is_ascii_id_start(static_cast<unsigned char>(c));
    }
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ID_START) != 0;
}

bool is_id_continue(char32_t c) {
    if (c < 0x80) {
        return is_ascii_id_continue(static_cast<unsigned char>(c));
    }
    // The code points 0x200C and 0x200D continue a name in addition to those with the ID_Continue
    // property.
    return c == 0x200C || c == 0x200D ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ID_CONTINUE) != 0;
}

namespace {

// A word of at most 15 bytes as two little-endian integers, zero-padded, with its length in the
// top byte: equal keys mean equal words, whatever bytes they hold.
struct PackedWord {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const PackedWord&) const = default;
};

constexpr std::size_t kMaxKeywordLength = 11;

// Bytes 0 to 7 go to `low` and 8 to 14 to `high`, each at 8 * (i % 8) bits, and the length fills
// the top byte of `high`. `high` is therefore never zero for a word, which is how the table marks
// an empty slot. E.g. "do" gives low = 'd' | 'o' << 8 and high = 2 << 56. A word must have at most
// 15 bytes.
constexpr PackedWord pack_word(std::string_view word) {
    PackedWord packed;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(word[i]));
        (i < 8 ? packed.low : packed.high) |= byte << (8 * (i % 8));
    }
    packed.high |= static_cast<std::uint64_t>(word.size()) << 56;
    return packed;
}

// Mixes both halves with two multiplications and keeps the bits from 40 up, masked by `mask`,
// which must be the table size minus one.
constexpr std::size_t keyword_slot(const PackedWord& packed, std::size_t mask) {
    const std::uint64_t mixed =
        (packed.low ^ (packed.high * 0x9E3779B97F4A7C15)) * 0xFF51AFD7ED558CCD;
    return static_cast<std::size_t>(mixed >> 40) & mask;
}

// Open addressing over a table seven times the keyword count keeps probes to about one.
struct KeywordTable {
    // Must be a power of two, because slots wrap with `& (kSize - 1)`.
    static constexpr std::size_t kSize = 512;
    std::array<PackedWord, kSize> words{};
    std::array<Kw, kSize> kws{};

    constexpr KeywordTable() {
        for (const KeywordEntry& entry : kKeywords) {
            const PackedWord packed = pack_word(entry.word);
            std::size_t slot = keyword_slot(packed, kSize - 1);
            // `high` is zero only in an empty slot, since every packed word carries its length
            // there; on a collision, linear probing moves to the next slot.
            while (words[slot].high != 0) {
                slot = (slot + 1) & (kSize - 1);
            }
            words[slot] = packed;
            kws[slot] = entry.kw;
        }
    }
};

constexpr KeywordTable kKeywordTable;

// Probes from the hashed slot until it meets the same packed word or an empty slot; the table
// keeps empty slots, so the loop ends. Equal packed words mean equal bytes and equal length, so no
// string comparison is needed.
Kw find_keyword(const PackedWord& packed) {
    for (std::size_t slot = keyword_slot(packed, KeywordTable::kSize - 1);;
         slot = (slot + 1) & (KeywordTable::kSize - 1)) {
        const PackedWord& candidate = kKeywordTable.words[slot];
        if (candidate.high == 0) {
            return Kw::None;
        }
        if (candidate == packed) {
            return kKeywordTable.kws[slot];
        }
    }
}

// For each first byte, the lengths of the keywords that start with it, as bits: most names are
// no keyword and are turned away here before they are packed and hashed.
constexpr auto kKeywordLengthsByFirstByte = [] {
    // Bit n of a byte's entry is set when some keyword that starts with that byte has n bytes.
    // E.g. 'd' gets bits 2, 6, 7 and 8 from do, delete, default or declare, and debugger.
    std::array<std::uint16_t, 256> table{};
    for (const KeywordEntry& entry : kKeywords) {
        table[static_cast<unsigned char>(entry.word[0])] |=
            static_cast<std::uint16_t>(1U << entry.word.size());
    }
    return table;
}();

// A word of `length` bytes at `start` (at least one).
bool may_be_keyword(std::string_view text, std::size_t start, std::size_t length) {
    static_assert(kMaxKeywordLength < 16, "a keyword's length is a bit of a 16-bit set");
    const std::uint16_t lengths =
        kKeywordLengthsByFirstByte[static_cast<unsigned char>(text[start])];
    // A name of sixteen bytes or more is never a keyword. This is only a filter: `dx` passes, as
    // 'd' has a two-byte keyword, and is turned away by find_keyword.
    return length < 16 && (lengths >> length & 1U) != 0;
}

// `keyword_of` for the word at `start` of a text: with sixteen bytes left it is read in two
// loads and masked to its length instead of byte by byte. Inline in the name scan, where most
// words leave at the first test.
inline Kw keyword_in(std::string_view text, std::size_t start, std::size_t length) {
    if (!may_be_keyword(text, start, length)) {
        return Kw::None;
    }
    // The two 8-byte loads from `start` must stay inside the text. With fewer than sixteen bytes
    // left, or on a big-endian target whose byte order would not match pack_word, the word goes
    // through keyword_of.
    if (std::endian::native != std::endian::little || text.size() - start < 16) {
        return keyword_of(text.substr(start, length));
    }
    PackedWord packed;
    std::memcpy(&packed.low, text.data() + start, sizeof packed.low);
    std::memcpy(&packed.high, text.data() + start + 8, sizeof packed.high);
    // A mask of the low `count` bytes; e.g. a count of 3 keeps the three lowest bytes. From 8 up
    // the whole word is kept.
    const auto bytes_mask = [](std::size_t count) {
        return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
    };
    // Masking drops the bytes after the word that the loads also read, so the key matches
    // pack_word's zero padding. E.g. for `if(` the low word keeps only 'i' and 'f', and `high`
    // holds only the length.
    packed.low &= bytes_mask(length);
    packed.high &= length > 8 ? bytes_mask(length - 8) : 0;
    packed.high |= static_cast<std::uint64_t>(length) << 56;
    return find_keyword(packed);
}

} // namespace

// Empty text is never a keyword; may_be_keyword reads the first byte, so the emptiness test must
// come first.
Kw keyword_of(std::string_view word) {
    if (word.empty() || !may_be_keyword(word, 0, word.size())) {
        return Kw::None;
    }
    return find_keyword(pack_word(word));
}

namespace {

// Reads the hex digits of \uXXXX or \u{X...} starting after the 'u'; returns -1 when invalid
// and then describes the fault in `error` when given (offsets into `raw`).
std::int32_t read_unicode_escape(std::string_view raw, std::size_t& i,
                                 LiteralError* error = nullptr) {
    // Stores the message and its offsets only when the caller asked for them, and always yields
    // -1, so callers test the sign.
    auto invalid = [&](const char* message, std::size_t start, std::size_t end) {
        if (error != nullptr) {
            *error = {message, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)};
        }
        return -1;
    };
    if (i < raw.size() && raw[i] == '{') {
        std::size_t j = i + 1;
        std::int64_t value = 0;
        while (j < raw.size() && is_hex_digit(raw[j])) {
            // Saturates, so that a long run of digits cannot overflow.
            value = std::min<std::int64_t>(value * 16 + hex_value(raw[j]), 0x110000);
            ++j;
        }
        if (j == i + 1) {
            return invalid("Hexadecimal digit expected.", j, j);
        }
        // Saturation keeps any oversized value above the limit, so a long run of digits is
        // reported here and never wraps to a small value.
        if (value > 0x10FFFF) {
            return invalid("An extended Unicode escape value must be between 0x0 and 0x10FFFF "
                           "inclusive.",
                           i + 1, j);
        }
        if (j >= raw.size() || raw[j] != '}') {
            return invalid("Unterminated Unicode escape sequence.", j, j);
        }
        // On success `i` points past the closing brace, at the caller's next byte.
        i = j + 1;
        return static_cast<std::int32_t>(value);
    }
    // Fixed form: exactly four hex digits; a non-hex byte among them fails with an empty span at
    // that byte.
    std::int32_t value = 0;
    for (std::size_t j = i; j < i + 4; ++j) {
        if (j >= raw.size() || !is_hex_digit(raw[j])) {
            return invalid("Hexadecimal digit expected.", j, j);
        }
        value = value * 16 + hex_value(raw[j]);
    }
    i += 4;
    return value;
}

bool is_octal_digit(char c) {
    return c >= '0' && c <= '7';
}

// Describes the legacy escape at raw[at] (after its backslash): an octal escape (\0 before a
// digit, \1 to \7 with up to three digits in all) or \8 and \9.
LiteralError legacy_escape_error(std::string_view raw, std::size_t at) {
    // The span starts at the backslash, one byte before `at`.
    const std::size_t escape_start = at - 1;
    if (!is_octal_digit(raw[at])) {
        return {"Escape sequence '\\" + std::string(1, raw[at]) + "' is not allowed.",
                static_cast<std::uint32_t>(escape_start), static_cast<std::uint32_t>(at + 1)};
    }
    // A first digit up to '3' allows three octal digits, a higher one two, so the value never
    // exceeds 255 and fits the two hex digits of the suggestion: `\377` is 255, `\47` is 39 and
    // suggests '\x27'.
    const std::size_t max_digits = raw[at] <= '3' ? 3 : 2;
    int value = 0;
    std::size_t end = at;
    while (end < raw.size() && end - at < max_digits && is_octal_digit(raw[end])) {
        value = value * 8 + (raw[end] - '0');
        ++end;
    }
    constexpr char kHex[] = "0123456789abcdef";
    // E.g. `\12` gives the value 10 and suggests '\x0a'.
    const std::string suggestion = {'\\', 'x', kHex[value >> 4], kHex[value & 15]};
    return {"Octal escape sequences are not allowed. Use the syntax '" + suggestion + "'.",
            static_cast<std::uint32_t>(escape_start), static_cast<std::uint32_t>(end)};
}

} // namespace

// Copies plain bytes through and decodes each escape into UTF-8. It stops at the first invalid
// escape and returns false, with `error` filled when given and `out` holding what was cooked so
// far. An escaped high surrogate is held back one step, so that a low surrogate right after it
// joins it into one code point; an unpaired half is written on its own.
bool cook_escapes(std::string_view raw, std::string& out, LiteralError* error) {
    out.clear();
    out.reserve(raw.size());
    std::size_t i = 0;
    std::int32_t pending_high = -1; // a high surrogate escape waiting for its low half
    auto flush_high = [&] {
        if (pending_high >= 0) {
            text::append_utf8(out, static_cast<char32_t>(pending_high));
            pending_high = -1;
        }
    };
    auto emit = [&](std::int32_t c) {
        if (c >= 0xDC00 && c <= 0xDFFF && pending_high >= 0) {
            const std::int32_t combined = 0x10000 + ((pending_high - 0xD800) << 10) + (c - 0xDC00);
            pending_high = -1;
            text::append_utf8(out, static_cast<char32_t>(combined));
            return;
        }
        // Any other value first writes a waiting high half, so a pair joins only when its two
        // escapes are adjacent.
        flush_high();
        if (c >= 0xD800 && c <= 0xDBFF) {
            pending_high = c;
            return;
        }
        text::append_utf8(out, static_cast<char32_t>(c));
    };
    while (i < raw.size()) {
        const char c = raw[i];
        if (c != '\\') {
            flush_high();
            // Template raw text normalises CR and CRLF to LF in the cooked value.
            if (c == '\r') {
                out.push_back('\n');
                i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            out.push_back(c);
            ++i;
            continue;
        }
        // A backslash as the last byte has nothing to escape.
        if (i + 1 >= raw.size()) {
            if (error != nullptr) {
                *error = {"Invalid character.", static_cast<std::uint32_t>(i),
                          static_cast<std::uint32_t>(i + 1)};
            }
            return false;
        }
        const char e = raw[i + 1];
        i += 2;
        switch (e) {
        case 'n':
            emit('\n');
            break;
        case 't':
            emit('\t');
            break;
        case 'r':
            emit('\r');
            break;
        case 'b':
            emit('\b');
            break;
        case 'f':
            emit('\f');
            break;
        case 'v':
            emit('\v');
            break;
        // A backslash before a line break is a line continuation and adds nothing; CRLF counts as
        // one break.
        case '\r':
            if (i < raw.size() && raw[i] == '\n') {
                ++i;
            }
            break;
        case '\n':
            break;
        case 'x': {
            // Both digits are checked before either is read, so `\x4` at the end of the text fails
            // at the offset just past it.
            for (std::size_t j = i; j < i + 2; ++j) {
                if (j >= raw.size() || !is_hex_digit(raw[j])) {
                    if (error != nullptr) {
                        *error = {"Hexadecimal digit expected.", static_cast<std::uint32_t>(j),
                                  static_cast<std::uint32_t>(j)};
                    }
                    return false;
                }
            }
            emit(hex_value(raw[i]) * 16 + hex_value(raw[i + 1]));
            i += 2;
            break;
        }
        case 'u': {
            const std::int32_t value = read_unicode_escape(raw, i, error);
            if (value < 0) {
                return false;
            }
            emit(value);
            break;
        }
        case '0':
            // `\0` alone is the NUL character; followed by a digit it is an octal escape such as
            // `\01`, which is refused.
            if (i < raw.size() && is_digit(raw[i])) {
                if (error != nullptr) {
                    *error = legacy_escape_error(raw, i - 1);
                }
                return false;
            }
            emit(0);
            break;
        default:
            // `\1` to `\9` are refused; legacy_escape_error tells octal escapes apart from `\8`
            // and `\9`.
            if (e >= '1' && e <= '9') {
                if (error != nullptr) {
                    *error = legacy_escape_error(raw, i - 1);
                }
                return false;
            }
            if (static_cast<unsigned char>(e) >= 0x80) {
                // An escaped line or paragraph separator is a line continuation.
                const text::Utf8Char escaped = text::decode_utf8_sequence(raw, i - 1);
                if (escaped.code != kLineSeparator && escaped.code != kParagraphSeparator) {
                    flush_high();
                    out.append(raw.substr(i - 1, escaped.length));
                }
                // `i` was already moved past the sequence's first byte, so only the rest of its
                // length is added.
                i += escaped.length - 1;
                break;
            }
            // Any other escaped byte stands for itself, e.g. `\q` gives `q`.
            emit(static_cast<unsigned char>(e));
        }
    }
    flush_high();
    return true;
}

// Checks what scan_number lets through: legacy literals with a leading zero and the placement of
// separators. A trailing `n` is dropped first, so `1_n` is checked as `1_`. Offsets in the result
// count from the start of `raw`.
std::optional<LiteralError> numeric_literal_error(std::string_view raw) {
    if (raw.ends_with('n')) {
        raw.remove_suffix(1);
    }
    const auto size = static_cast<std::uint32_t>(raw.size());
    // Legacy means a '0' followed by a digit, as in `017` or `08`.
    const bool legacy = size > 1 && raw[0] == '0' && is_digit(raw[1]);
    const std::size_t first_separator = raw.find('_');
    if (!legacy && first_separator == std::string_view::npos) {
        return std::nullopt;
    }
    const char* const misplaced = "Numeric separators are not allowed here.";
    if (legacy) {
        if (first_separator != std::string_view::npos) {
            const auto at = static_cast<std::uint32_t>(first_separator);
            return LiteralError{misplaced, at, at + 1};
        }
        // E.g. `08` holds a digit that is not octal and is a decimal with leading zeros; `017` is
        // octal and gets the suggestion '0o17'.
        if (raw.find_first_not_of("01234567") != std::string_view::npos) {
            return LiteralError{"Decimals with leading zeros are not allowed.", 0, size};
        }
        // The suggestion drops leading zeros but keeps at least one digit: `00` suggests '0o0' and
        // `007` suggests '0o7'.
        const std::size_t significant = std::min(raw.find_first_not_of('0'), raw.size() - 1);
        return LiteralError{"Octal literals are not allowed. Use the syntax '0o" +
                                std::string(raw.substr(significant)) + "'.",
                            0, size};
    }
    // A radix prefix is '0' followed by a letter other than 'e', as in `0x`, `0o` or `0b`; its two
    // bytes are not digits for the separator rules.
    const bool prefixed = size > 1 && raw[0] == '0' && !is_digit(raw[1]) && raw[1] != '.' &&
                          raw[1] != '_' && (raw[1] | 0x20) != 'e';
    const bool hex = prefixed && (raw[1] | 0x20) == 'x';
    const std::uint32_t digits_start = prefixed ? 2 : 0;
    const auto is_literal_digit = [&](char c) { return hex ? is_hex_digit(c) : is_digit(c); };
    // Starts at the first '_' found above, since no byte before it is a separator.
    for (std::uint32_t i = static_cast<std::uint32_t>(first_separator); i < size; ++i) {
        if (raw[i] != '_') {
            continue;
        }
        // E.g. `1__0` fails here at the second '_'.
        if (i > digits_start && raw[i - 1] == '_') {
            return LiteralError{"Multiple consecutive numeric separators are not permitted.", i,
                                i + 1};
        }
        // A separator stands between two digits, and never after the leading zero of `0_1`.
        const bool after_digit =
            i > digits_start && is_literal_digit(raw[i - 1]) && !(i == 1 && raw[0] == '0');
        // A following '_' counts here, so that a doubled separator is reported by the consecutive
        // test on the next pass and not as misplaced.
        const bool before_digit =
            i + 1 < size && (is_literal_digit(raw[i + 1]) || raw[i + 1] == '_');
        // E.g. `1_` fails for want of a digit after it, and `0x_1` for want of one before it,
        // since the prefix bytes do not count.
        if (!after_digit || !before_digit) {
            return LiteralError{misplaced, i, i + 1};
        }
    }
    return std::nullopt;
}

// The assert states the precondition the whole lexer relies on: a '\0' right after the text, which
// every unchecked one-byte look-ahead reads.
Lexer::Lexer(std::string_view text, LexErrorHandler on_error) : text_(text), on_error_(on_error) {
    assert(text.data() != nullptr && text.data()[text.size()] == '\0');
}

// The handler is called before the throw, so it sees every error even when a caller catches it and
// reads again; fail never returns.
void Lexer::fail(const char* message, std::uint32_t start, std::uint32_t end) {
    const LexError error{message, start, end};
    if (on_error_ != nullptr) {
        on_error_(error);
    }
    throw error;
}

// Scans the token at `pos`. The flag passed in is OR-ed in afterwards, because next() clears
// newline_before and would otherwise lose a line break the caller knows comes before `pos`.
void Lexer::reset(std::uint32_t pos, bool newline_before) {
    pos_ = pos;
    next();
    token_.newline_before = token_.newline_before || newline_before;
}

// Walks with a pointer and writes pos_ back only where a comment or non-ASCII check needs it and
// at the end; newline_before collects over the whole run of trivia.
void Lexer::skip_trivia() {
    const char* const bytes = text_.data();
    const char* at = bytes + pos_;
    while (true) {
        switch (class_of(*at)) {
        case ByteClass::Space:
            // The byte at `at` is already known to be a space, so spaces_end starts after it.
            at = bytes + spaces_end(bytes, static_cast<std::uint32_t>(at - bytes) + 1,
                                    static_cast<std::uint32_t>(text_.size()));
            continue;
        case ByteClass::Newline:
            token_.newline_before = true;
            ++at;
            continue;
        case ByteClass::Slash:
        case ByteClass::NonAscii:
            pos_ = static_cast<std::uint32_t>(at - bytes);
            // A '/' that starts no comment, or a non-ASCII character that is not a space, ends the
            // trivia with pos_ on it.
            if (!skip_comment_or_unicode_space()) {
                return;
            }
            at = bytes + pos_;
            continue;
        default:
            pos_ = static_cast<std::uint32_t>(at - bytes);
            return;
        }
    }
}

// Returns whether it skipped something at pos_. On false pos_ is unchanged, so the caller scans a
// token from there.
bool Lexer::skip_comment_or_unicode_space() {
    const auto size = static_cast<std::uint32_t>(text_.size());
    if (text_[pos_] == '/') {
        // The end mark keeps reading the byte after a '/' in bounds.
        const char second = text_.data()[pos_ + 1];
        if (second == '/') {
            pos_ += 2;
            // A line comment stops before its line break, which skip_trivia then counts as a
            // newline.
            while (pos_ < size && text_[pos_] != '\n' && text_[pos_] != '\r') {
                ++pos_;
            }
            return true;
        }
        if (second != '*') {
            return false;
        }
        const std::size_t close = text_.find("*/", pos_ + 2);
        if (close == std::string_view::npos) {
            fail("'*/' expected.", pos_, size);
        }
        const std::string_view body = text_.substr(pos_, close - pos_);
        // A block comment that holds a line break counts as a newline before the next token, as a
        // plain line break would.
        if (body.find_first_of("\n\r") != std::string_view::npos ||
            body.find("\xE2\x80\xA8") != std::string_view::npos ||
            body.find("\xE2\x80\xA9") != std::string_view::npos) {
            token_.newline_before = true;
        }
        pos_ = static_cast<std::uint32_t>(close + 2);
        return true;
    }
    // pos_ is on a non-ASCII byte: one code point is decoded, and it is skipped only if it is a
    // line or paragraph separator or a Unicode space.
    const text::Utf8Char ch = text::decode_utf8_sequence(text_, pos_);
    if (ch.code == kLineSeparator || ch.code == kParagraphSeparator) {
        token_.newline_before = true;
    } else if (!is_unicode_space(ch.code)) {
        return false;
    }
    pos_ += static_cast<std::uint32_t>(ch.length);
    return true;
}

// Tells cheaply whether the text after pos_ may begin with `start`, without lexing. Spaces are
// skipped; any other trivia makes it answer true, as the check cannot see past comments or line
// breaks. True is only a maybe, while false is certain.
bool Lexer::may_follow_past_spaces(std::string_view start) const {
    const char* at = text_.data() + pos_;
    while (*at == ' ') {
        ++at;
    }
    if (may_start_trivia(class_of(*at))) {
        return true; // only a full read can tell
    }
    // The end mark differs from every byte of `start`, so the comparison stays in bounds.
    for (const char c : start) {
        if (*at++ != c) {
            return false;
        }
    }
    return true;
}

// The per-token flags are cleared first, because each scan sets only some of them and skip_trivia
// only ever sets newline_before.
void Lexer::next() {
    token_.newline_before = false;
    token_.escaped = false;
    token_.kw = Kw::None;
    // Most tokens follow the previous one directly or after a single space.
    ByteClass kind = class_of(text_.data()[pos_]);
    // A single space followed by something other than a space is stepped over here, without
    // entering skip_trivia.
    if (kind == ByteClass::Space && text_.data()[pos_ + 1] != ' ') {
        ++pos_;
        kind = class_of(text_.data()[pos_]);
    }
    // A '/' that starts no comment is left as the token itself, as in `</div>`.
    if (may_start_trivia(kind) && !is_lone_slash(text_.data() + pos_)) {
        skip_trivia();
        kind = class_of(text_.data()[pos_]);
    }
    // Set before scanning: scan_identifier_tail reads it back, and a private name keeps its '#'
    // through it.
    token_.start = pos_;
    const char c = text_.data()[pos_];
    switch (kind) {
    case ByteClass::IdStart:
        scan_ascii_name(pos_);
        return;
    case ByteClass::Backslash:
    case ByteClass::NonAscii:
        scan_identifier_tail(pos_, pos_);
        return;
    case ByteClass::Single:
        // Only bytes with an entry in kSingleToken have the Single class, so the look-up always
        // gives a real kind.
        token_.kind = kSingleToken[static_cast<unsigned char>(c)];
        token_.end = ++pos_;
        return;
    case ByteClass::Digit:
        scan_number();
        return;
    case ByteClass::Dot:
        // A dot before a digit starts a number such as `.5`; any other dot is punctuation.
        if (is_digit(text_.data()[pos_ + 1])) {
            scan_number();
            return;
        }
        break;
    case ByteClass::Quote:
        scan_string(c);
        return;
    case ByteClass::Backtick:
        ++pos_;
        scan_template_part(pos_, true);
        return;
    case ByteClass::Hash: {
        const std::uint32_t at = pos_ + 1;
        // `#` starts a private name only when an identifier start or a backslash follows;
        // otherwise, or at the end of the text, it is an invalid character.
        if (at < text_.size()) {
            if (is_id_start(text::decode_utf8(text_, at).code) || text_[at] == '\\') {
                scan_identifier_rest(pos_ + 1); // the token keeps its '#'
                token_.kind = Tok::PrivateName;
                token_.kw = Kw::None;
                return;
            }
        }
        // fail throws, so control never falls into the next case.
        fail("Invalid character.", pos_, pos_ + 1);
    }
    case ByteClass::Other:
        // A '\0' at the size is the end mark; a '\0' inside the text goes on to scan_punctuation,
        // which reports an invalid character.
        if (pos_ >= text_.size()) {
            token_.kind = Tok::Eof;
            token_.end = pos_;
            return;
        }
        break;
    default:
        break;
    }
    scan_punctuation();
}

// Chooses the ASCII path by the first byte; scan_ascii_name itself falls back to the full scan
// when a non-ASCII byte or a backslash follows.
void Lexer::scan_identifier_rest(std::uint32_t start) {
    if (is_ascii_id_start(static_cast<unsigned char>(text_[start]))) {
        scan_ascii_name(start);
    } else {
        scan_identifier_tail(start, start);
    }
}

void Lexer::scan_ascii_name(std::uint32_t start) {
    const char* const bytes = text_.data();
    // The run starts after the first byte, which is already known to be an ASCII identifier start.
    const std::uint32_t at = byte_run_end(bytes, start + 1, kAsciiIdContinue);
    const auto c = static_cast<unsigned char>(bytes[at]);
    // A non-ASCII byte or a backslash may continue the name, so the full scan resumes at `at` with
    // the ASCII prefix already accepted.
    if (c >= 0x80 || c == '\\') {
        scan_identifier_tail(start, at);
        return;
    }
    token_.kind = Tok::Ident;
    token_.end = at;
    token_.escaped = false;
    token_.kw = keyword_in(text_, start, at - start);
    pos_ = at;
}

void Lexer::scan_identifier_tail(std::uint32_t start, std::uint32_t at) {
    const std::uint32_t token_start = token_.start;
    bool first = at == start;
    bool escaped = false;
    const auto size = static_cast<std::uint32_t>(text_.size());
    while (at < size) {
        const auto c = static_cast<unsigned char>(text_[at]);
        if (c < 0x80 && c != '\\') {
            if (first ? !is_ascii_id_start(c) : !is_ascii_id_continue(c)) {
                break;
            }
            ++at;
        } else if (c == '\\') {
            if (at + 1 >= size || text_[at + 1] != 'u') {
                fail("Invalid character.", at, at + 1);
            }
            std::size_t i = at + 2;
            const std::int32_t cp = read_unicode_escape(text_, i);
            if (cp < 0 || (first ? !is_id_start(static_cast<char32_t>(cp))
                                 : !is_id_continue(static_cast<char32_t>(cp)))) {
                fail("Invalid Unicode escape sequence.", at, static_cast<std::uint32_t>(i));
            }
            escaped = true;
            at = static_cast<std::uint32_t>(i);
        } else {
            const text::Utf8Char ch = text::decode_utf8_sequence(text_, at);
            const std::uint32_t next = at + static_cast<std::uint32_t>(ch.length);
            // Invalid UTF-8 is an error wherever it appears in a name.
            if (!ch.valid) {
                fail("Invalid character.", at, next);
            }
            // A code point that cannot be part of a name ends it, except as the first character,
            // where no name has begun yet.
            if (first ? !is_id_start(ch.code) : !is_id_continue(ch.code)) {
                if (first) {
                    fail("Invalid character.", at, next);
                }
                break;
            }
            at = next;
        }
        first = false;
    }
    // Nothing was accepted: the text ended at once, or the first ASCII byte is not an identifier
    // start.
    if (first) {
        fail("Invalid character.", start, start + 1);
    }
    token_.kind = Tok::Ident;
    // Restores the start saved on entry; the token spans from there, so a '#' before a private
    // name stays in it.
    token_.start = token_start;
    token_.end = at;
    token_.escaped = escaped;
    // Keywords are looked up from `start`, after any '#', so `#if` gets Kw::If here; next sets
    // private names back to Kw::None.
    token_.kw = escaped ? Kw::None : keyword_in(text_, start, at - start);
    pos_ = at;
}

// Reads the longest numeric form, taking '_' anywhere among the digits; separator placement and
// legacy forms are left to numeric_literal_error. It fails only where no token can be formed: a
// prefix without digits, an exponent without digits, a misused bigint suffix, or a name character
// right after the number.
void Lexer::scan_number() {
    const std::uint32_t start = pos_;
    const auto size = static_cast<std::uint32_t>(text_.size());
    auto digits = [&](auto accept) {
        while (pos_ < size && (accept(text_[pos_]) || text_[pos_] == '_')) {
            ++pos_;
        }
    };
    token_.kind = Tok::Number;
    const char* not_bigint = nullptr; // why an `n` suffix is not allowed
    bool legacy = false;
    if (text_[pos_] == '0' && pos_ + 1 < size &&
        std::string_view("xXoObB").find(text_[pos_ + 1]) != std::string_view::npos) {
        // Setting the case bit makes 'X', 'O' and 'B' compare as lower case.
        const char radix = static_cast<char>(text_[pos_ + 1] | 0x20);
        pos_ += 2;
        const std::uint32_t digits_start = pos_;
        if (radix == 'x') {
            digits(is_hex_digit);
        } else if (radix == 'o') {
            digits([](char c) { return c >= '0' && c <= '7'; });
        } else {
            digits([](char c) { return c == '0' || c == '1'; });
        }
        // E.g. `0x` with no digit after it; `0b_` passes, as '_' is taken like a digit.
        if (pos_ == digits_start) {
            fail(radix == 'x' ? "Hexadecimal digit expected." : "Digit expected.", start, pos_);
        }
    } else {
        // A leading zero before a digit is a legacy octal (017) or decimal (08), which
        // numeric_literal_error rejects; a following `n` is not read as part of it.
        legacy = text_[pos_] == '0' && pos_ + 1 < size && is_digit(text_[pos_ + 1]);
        digits(is_digit);
        if (pos_ < size && text_[pos_] == '.') {
            not_bigint = "A bigint literal must be an integer.";
            ++pos_;
            digits(is_digit);
        }
        if (pos_ < size && (text_[pos_] | 0x20) == 'e') {
            // An 'e' must be followed by an optional sign and then a digit or '_'; `1e` and `1e+`
            // fail.
            std::uint32_t at = pos_ + 1;
            if (at < size && (text_[at] == '+' || text_[at] == '-')) {
                ++at;
            }
            if (at < size && (is_digit(text_[at]) || text_[at] == '_')) {
                not_bigint = "A bigint literal cannot use exponential notation.";
                pos_ = at;
                digits(is_digit);
            } else {
                fail("Digit expected.", start, at);
            }
        }
    }
    // After a legacy literal such as `017n` the `n` is not taken, so it then fails below as a name
    // right after the number.
    if (pos_ < size && text_[pos_] == 'n' && !legacy) {
        // E.g. `1.5n` and `1e3n` fail with the reason recorded above.
        if (not_bigint != nullptr) {
            fail(not_bigint, start, pos_ + 1);
        }
        ++pos_;
        token_.kind = Tok::BigInt;
    }
    // E.g. `3in` fails, and so does `1n2`: a digit may not follow the bigint suffix.
    if (pos_ < size) {
        const char c = text_[pos_];
        if (is_id_start(text::decode_utf8(text_, pos_).code) || is_digit(c) || c == '\\') {
            fail("An identifier or keyword cannot immediately follow a numeric literal.", pos_,
                 pos_ + 1);
        }
    }
    token_.end = pos_;
}

// Only finds where the string ends; escapes are checked and decoded later by cook_escapes, and
// `escaped` tells whether that is needed. Each escape steps over the byte after the backslash, so
// an escaped quote or line break does not end the string.
void Lexer::scan_string(char quote) {
    const std::uint32_t start = pos_;
    const auto size = static_cast<std::uint32_t>(text_.size());
    const char* const bytes = text_.data();
    std::uint32_t at = start + 1;
    bool escaped = false;
    while (true) {
        at = run_end<StringRun>(bytes, at, size);
        // Only the end mark stops a run at the size, so reaching it means there is no closing
        // quote.
        if (at >= size) {
            fail("Unterminated string literal.", start, size);
        }
        const char c = bytes[at];
        // The other quote character stops the run as well, and is stepped over below.
        if (c == quote) {
            ++at;
            break;
        }
        if (c == '\\') {
            escaped = true;
            // A backslash as the last byte has nothing after it.
            if (at + 1 == size) {
                fail("Unterminated string literal.", start, size);
            }
            at += 2;
            // An escaped CRLF is skipped as one line continuation; the byte read here is at most
            // the end mark.
            if (bytes[at - 1] == '\r' && bytes[at] == '\n') {
                ++at;
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            fail("Unterminated string literal.", start, at);
        }
        ++at;
    }
    pos_ = at;
    token_.kind = Tok::String;
    token_.escaped = escaped;
    token_.end = at;
}

// Scans a template's text up to the closing backtick or the next `${`; `head` chooses between the
// kinds for the first part and for parts after a substitution. A backslash steps over the next
// byte, so an escaped backtick or `$` does not end the part.
void Lexer::scan_template_part(std::uint32_t content_start, bool head) {
    const auto size = static_cast<std::uint32_t>(text_.size());
    pos_ = content_start;
    while (true) {
        if (pos_ >= size) {
            fail("Unterminated template literal.", token_.start, size);
        }
        const char c = text_[pos_];
        if (c == '`') {
            ++pos_;
            token_.kind = head ? Tok::NoSubstTemplate : Tok::TemplateTail;
            break;
        }
        if (c == '$' && pos_ + 1 < size && text_[pos_ + 1] == '{') {
            pos_ += 2;
            token_.kind = head ? Tok::TemplateHead : Tok::TemplateMiddle;
            break;
        }
        // A backslash as the last byte steps past the size, and the test at the top of the loop
        // then reports the template as unterminated.
        pos_ += c == '\\' ? 2 : 1;
    }
    token_.end = pos_;
}

// The current token's first byte is skipped, and scanning resumes after it as a middle or tail
// part, keeping token_.start.
void Lexer::rescan_template_continuation() {
    pos_ = token_.start;
    scan_template_part(pos_ + 1, false);
}

// Reads the current token again as a regular expression, from its first '/'. Inside a class
// `[...]` a '/' does not end the pattern, and a backslash steps over the next byte. The flags
// after it are any identifier-continue characters; which flags are valid is not checked here.
void Lexer::rescan_regex() {
    const std::uint32_t start = token_.start;
    const auto size = static_cast<std::uint32_t>(text_.size());
    pos_ = start + 1;
    bool in_class = false;
    while (true) {
        if (pos_ >= size || text_[pos_] == '\n' || text_[pos_] == '\r') {
            fail("Unterminated regular expression literal.", start, pos_);
        }
        const char c = text_[pos_];
        if (c == '\\') {
            pos_ += 2;
            // An escaped line break, or a backslash at the end of the text, leaves the literal
            // unterminated.
            if (pos_ > size || text_[pos_ - 1] == '\n' || text_[pos_ - 1] == '\r') {
                fail("Unterminated regular expression literal.", start, pos_ - 1);
            }
            continue;
        }
        if (c == '[') {
            in_class = true;
        } else if (c == ']') {
            in_class = false;
        } else if (c == '/' && !in_class) {
            ++pos_;
            break;
        }
        ++pos_;
    }
    while (pos_ < size) {
        const text::Utf8Char ch = text::decode_utf8(text_, pos_);
        if (!is_id_continue(ch.code)) {
            break;
        }
        pos_ += static_cast<std::uint32_t>(ch.length);
    }
    token_.kind = Tok::Regex;
    token_.end = pos_;
}

// Joins the single '>' that next() produced with the '>' and '=' bytes after it. E.g. `>>=` gives
// GtGtEq ending three bytes after the start, and `>=` gives GtEq.
void Lexer::rescan_greater() {
    const auto size = static_cast<std::uint32_t>(text_.size());
    std::uint32_t at = token_.start + 1;
    Tok kind = Tok::Gt;
    if (at < size && text_[at] == '>') {
        ++at;
        kind = Tok::GtGt;
        if (at < size && text_[at] == '>') {
            ++at;
            kind = Tok::GtGtGt;
        }
    }
    if (at < size && text_[at] == '=') {
        ++at;
        kind = kind == Tok::Gt ? Tok::GtEq : kind == Tok::GtGt ? Tok::GtGtEq : Tok::GtGtGtEq;
    }
    token_.kind = kind;
    token_.end = at;
    pos_ = at;
}

// Shrinks the current token to its first byte ('<', or '>' for anything else) and resumes right
// after it; e.g. `<<` becomes `<`, with the second '<' read next.
void Lexer::split_first_char() {
    token_.kind = text_[token_.start] == '<' ? Tok::Lt : Tok::Gt;
    token_.end = token_.start + 1;
    pos_ = token_.end;
}

// Extends the current name over '-' and name characters, as in JSX names like `data-id`; the
// result has no keyword, so `class-x` is not read as `class`.
void Lexer::join_jsx_name_dashes() {
    const auto size = static_cast<std::uint32_t>(text_.size());
    std::uint32_t at = token_.end;
    while (at < size) {
        const auto c = static_cast<unsigned char>(text_[at]);
        if (c == '-' || is_ascii_id_continue(c)) {
            ++at;
            continue;
        }
        if (c < 0x80) {
            break;
        }
        const text::Utf8Char ch = text::decode_utf8_sequence(text_, at);
        if (!is_id_continue(ch.code)) {
            break;
        }
        at += static_cast<std::uint32_t>(ch.length);
    }
    token_.end = at;
    token_.kw = Kw::None;
    pos_ = at;
}

// A quoted value after trivia is scanned as a JSX string, in which a backslash is plain text.
// Otherwise pos_ goes back to where it was and next() reads the token normally, working out the
// trivia and newline_before again.
void Lexer::next_jsx_attribute_value() {
    const std::uint32_t saved = pos_;
    token_.newline_before = false;
    if (may_start_trivia(class_of(text_.data()[pos_]))) {
        skip_trivia();
    }
    if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
        token_.start = pos_;
        token_.kw = Kw::None;
        scan_jsx_string();
        return;
    }
    pos_ = saved;
    next();
}

// Finds the closing quote; backslashes mean nothing here. `escaped` marks a value that holds '&',
// whose character references the parser decodes.
void Lexer::scan_jsx_string() {
    const std::uint32_t start = token_.start;
    const char quote = text_[start];
    const auto size = static_cast<std::uint32_t>(text_.size());
    const char* const bytes = text_.data();
    std::uint32_t at = start + 1;
    bool has_reference = false;
    while (true) {
        at = quote == '"' ? run_end<JsxDoubleQuotedRun>(bytes, at, size)
                          : run_end<JsxSingleQuotedRun>(bytes, at, size);
        // Only the end mark is at the size; a '\0' inside the text stops the run but is passed
        // over below.
        if (at >= size) {
            fail("Unterminated string literal.", start, size);
        }
        if (bytes[at] == quote) {
            break;
        }
        // A '\0' inside the text belongs to the string.
        has_reference = has_reference || bytes[at] == '&';
        ++at;
    }
    token_.kind = Tok::String;
    token_.escaped = has_reference;
    token_.end = at + 1;
    pos_ = token_.end;
}

// Scans JSX children from `pos`: '<' and '{' are one-byte tokens, and anything else is text up to
// the next of them or the end. `escaped` marks text that holds '&', '>' or '}', which the parser
// then checks.
void Lexer::scan_jsx_child(std::uint32_t pos) {
    const auto size = static_cast<std::uint32_t>(text_.size());
    pos_ = pos;
    token_.start = pos;
    token_.newline_before = false;
    token_.escaped = false;
    token_.kw = Kw::None;
    if (pos_ >= size) {
        token_.kind = Tok::Eof;
        token_.end = pos_;
        return;
    }
    if (text_[pos_] == '<' || text_[pos_] == '{') {
        token_.kind = text_[pos_] == '<' ? Tok::Lt : Tok::LBrace;
        token_.end = ++pos_;
        return;
    }
    const char* const bytes = text_.data();
    std::uint32_t at = pos_;
    // A '\0' inside the text is JSX text; only the end mark ends it.
    while (true) {
        at = run_end<JsxTextRun>(bytes, at, size);
        const char c = bytes[at];
        // `at >= size` catches the end mark; the other bytes that stop the run are noted and
        // passed.
        if (c == '<' || c == '{' || at >= size) {
            break;
        }
        token_.escaped = token_.escaped || c != '\0';
        ++at;
    }
    pos_ = at;
    token_.kind = Tok::JsxText;
    token_.end = pos_;
}

// Picks the longest operator at pos_, looking at no more than two bytes after the first; '>' never
// gets here, as it is a single token. Any byte without a case, including a '\0' inside the text,
// is an invalid character.
void Lexer::scan_punctuation() {
    const std::uint32_t start = pos_;
    // A byte is read only after the one before it matched, so the end mark keeps it in bounds.
    auto at = [&](std::uint32_t offset) { return text_.data()[start + offset]; };
    Tok kind;
    std::uint32_t length = 1;
    // One byte, or two when the next byte is `second`, or when it is '=' and `two_eq` is given;
    // e.g. `+=` gives PlusEq and `++` gives PlusPlus.
    auto pick = [&](Tok one, char second, Tok two, Tok two_eq = Tok::Eof) {
        if (at(1) == second) {
            kind = two;
            length = 2;
        } else if (two_eq != Tok::Eof && at(1) == '=') {
            kind = two_eq;
            length = 2;
        } else {
            kind = one;
        }
    };
    switch (text_[start]) {
    case '.':
        // Two dots are a Dot and then another Dot; only three make an ellipsis.
        if (at(1) == '.' && at(2) == '.') {
            kind = Tok::Ellipsis;
            length = 3;
        } else {
            kind = Tok::Dot;
        }
        break;
    case '<':
        if (at(1) == '<') {
            kind = at(2) == '=' ? Tok::LtLtEq : Tok::LtLt;
            length = at(2) == '=' ? 3 : 2;
        } else {
            pick(Tok::Lt, '=', Tok::LtEq);
        }
        break;
    case '=':
        if (at(1) == '=') {
            kind = at(2) == '=' ? Tok::EqEqEq : Tok::EqEq;
            length = at(2) == '=' ? 3 : 2;
        } else {
            pick(Tok::Eq, '>', Tok::Arrow);
        }
        break;
    case '!':
        if (at(1) == '=') {
            kind = at(2) == '=' ? Tok::NotEqEq : Tok::NotEq;
            length = at(2) == '=' ? 3 : 2;
        } else {
            kind = Tok::Bang;
        }
        break;
    case '+':
        pick(Tok::Plus, '+', Tok::PlusPlus, Tok::PlusEq);
        break;
    case '-':
        pick(Tok::Minus, '-', Tok::MinusMinus, Tok::MinusEq);
        break;
    case '*':
        if (at(1) == '*') {
            kind = at(2) == '=' ? Tok::StarStarEq : Tok::StarStar;
            length = at(2) == '=' ? 3 : 2;
        } else {
            pick(Tok::Star, '=', Tok::StarEq);
        }
        break;
    case '/':
        pick(Tok::Slash, '=', Tok::SlashEq);
        break;
    case '%':
        pick(Tok::Percent, '=', Tok::PercentEq);
        break;
    case '^':
        pick(Tok::Caret, '=', Tok::CaretEq);
        break;
    case '&':
        if (at(1) == '&') {
            kind = at(2) == '=' ? Tok::AmpAmpEq : Tok::AmpAmp;
            length = at(2) == '=' ? 3 : 2;
        } else {
            pick(Tok::Amp, '=', Tok::AmpEq);
        }
        break;
    case '|':
        if (at(1) == '|') {
            kind = at(2) == '=' ? Tok::PipePipeEq : Tok::PipePipe;
            length = at(2) == '=' ? 3 : 2;
        } else {
            pick(Tok::Pipe, '=', Tok::PipeEq);
        }
        break;
    case '?':
        if (at(1) == '?') {
            kind = at(2) == '=' ? Tok::QuestionQuestionEq : Tok::QuestionQuestion;
            length = at(2) == '=' ? 3 : 2;
        } else if (at(1) == '.' && !is_digit(at(2))) {
            kind = Tok::QuestionDot;
            length = 2;
        } else {
            kind = Tok::Question;
        }
        break;
    default:
        fail("Invalid character.", start, start + 1);
    }
    token_.kind = kind;
    pos_ = start + length;
    token_.end = pos_;
}

} // namespace tolv::syntax
