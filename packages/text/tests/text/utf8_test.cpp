/*
 * Tests the UTF-8 decoder and its helpers against the shared ill-formed fixtures and against ICU's
 * U8_NEXT. read_all walks a text with decode_utf8 and records each step as a Read, so two whole
 * readings can be compared as vectors. read_all_with_icu builds the same record from ICU, and
 * replacements builds the reading a fixture expects. Other tests cover the encoder round trip,
 * generalised surrogates, the longest valid prefix, replacement with U+FFFD and the ASCII prefix
 * scan, with text lengths chosen to cross the step sizes the comments name.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <unicode/utf8.h>
#include <vector>

#include <tolv/text/utf8.hpp>

#include "ill_formed_utf8.hpp"

namespace tolv::text {
namespace {

using fixtures::kIllFormedUtf8;

// The characters of a text as the decoder walks it: (length, valid, code) each.
struct Read {
    std::size_t length;
    bool valid;
    char32_t code;

    // Defaulted equality lets EXPECT_EQ compare whole readings at once.
    friend bool operator==(const Read&, const Read&) = default;
};

std::vector<Read> read_all(std::string_view text) {
    std::vector<Read> reads;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        reads.push_back({c.length, c.valid, c.code});
        // The walk advances by each reported length, so every read must consume at least one byte
        // or the loop never ends.
        at += c.length;
    }
    return reads;
}

// The same walk with ICU's decoder, which follows the same rule on its own.
std::vector<Read> read_all_with_icu(std::string_view text) {
    std::vector<Read> reads;
    // U8_NEXT takes unsigned bytes and an int32_t index, so the view is reinterpreted and its size
    // narrowed.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 c = 0;
        // U8_NEXT moves at past the character and sets c negative for ill-formed bytes; that case
        // is recorded as an invalid U+FFFD, which lines it up with decode_utf8's record.
        U8_NEXT(bytes, at, length, c);
        reads.push_back({static_cast<std::size_t>(at - start), c >= 0,
                         c >= 0 ? static_cast<char32_t>(c) : kReplacementCharacter});
    }
    return reads;
}

// Expects one invalid U+FFFD read per subpart length.
std::vector<Read> replacements(const std::vector<std::size_t>& subparts) {
    std::vector<Read> reads;
    for (const std::size_t length : subparts) {
        reads.push_back({length, false, kReplacementCharacter});
    }
    return reads;
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(DecodeUtf8, EachMaximalSubpartIsOneReplacementCharacter) {
    const Read ascii{1, true, U'x'};
    const Read e_acute{2, true, U'\u00E9'};
    for (const auto& c : kIllFormedUtf8) {
        const std::vector<Read> expected = replacements(c.subparts);
        EXPECT_EQ(read_all(c.bytes), expected) << c.what;
        // Whatever follows a cut-off sequence starts a character of its own.
        std::vector<Read> then_ascii = expected;
        then_ascii.push_back(ascii);
        EXPECT_EQ(read_all(std::string(c.bytes) + "x"), then_ascii) << c.what;
        // A two-byte character after the subpart also checks that its lead byte is not taken into
        // what came before.
        std::vector<Read> then_valid = expected;
        then_valid.push_back(e_acute);
        EXPECT_EQ(read_all(std::string(c.bytes) + "\xC3\xA9"), then_valid) << c.what;
    }
}

// Truncated is set only when the text ends inside a sequence that could still complete. A
// following non-continuation byte, a lone continuation byte or an overlong lead each leave it
// false.
TEST(DecodeUtf8, TruncationIsToldApartFromABadByte) {
    EXPECT_TRUE(decode_utf8("\xE2\x82", 0).truncated);
    EXPECT_TRUE(decode_utf8("\xF0", 0).truncated);
    EXPECT_FALSE(decode_utf8("\xE2\x82x", 0).truncated);
    EXPECT_FALSE(decode_utf8("\x80", 0).truncated);
    EXPECT_FALSE(decode_utf8("\xC0\x80", 0).truncated);
}

// Every sequence of up to four bytes drawn from the bytes at the edges of the ranges that decide
// well-formedness, and every byte on its own, read as ICU reads them.
TEST(DecodeUtf8, AgreesWithIcuOnEveryEdgeOfTheByteRanges) {
    // 26 bytes, so sequences of up to four give 26 + 26² + 26³ + 26⁴ texts.
    const std::vector<char> edges = {
        '\x00', '\x41', '\x7F', '\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF', '\xC0',
        '\xC1', '\xC2', '\xDF', '\xE0', '\xE1', '\xEC', '\xED', '\xEE', '\xEF', '\xF0',
        '\xF1', '\xF3', '\xF4', '\xF5', '\xFE', '\xFF',
    };
    std::size_t compared = 0;
    std::string text;
    // A generic lambda cannot name itself, so it takes itself as self. Text grows depth-first, and
    // each non-empty prefix is compared before it is extended.
    const auto compare_all = [&](auto&& self, std::size_t depth) -> void {
        if (!text.empty()) {
            // ASSERT_EQ returns only from the current call, which ends that branch at its first
            // mismatch.
            ASSERT_EQ(read_all(text), read_all_with_icu(text)) << ::testing::PrintToString(text);
            ++compared;
        }
        if (depth == 4) {
            return;
        }
        for (const char byte : edges) {
            text.push_back(byte);
            self(self, depth + 1);
            text.pop_back();
        }
    };
    compare_all(compare_all, 0);
    // Every byte alone, including those not among the edges.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        EXPECT_EQ(read_all(single), read_all_with_icu(single)) << byte;
    }
    // The depth-four texts alone number 26⁴ = 456976, so the full walk's 475254 comparisons pass
    // this bound, while a walk that stopped at depth three (18278) would not.
    EXPECT_GT(compared, edges.size() * edges.size() * edges.size() * edges.size());
}

TEST(DecodeUtf8, ScalarValuesAtTheEdgesRoundTrip) {
    const struct {
        char32_t code;
        std::size_t length;
        std::uint32_t utf16_length;
    } cases[] = {
        {0x00, 1, 1},   {0x7F, 1, 1},     {0x80, 2, 1},     {0x7FF, 2, 1},
        {0x800, 3, 1},  {0xD7FF, 3, 1},   {0xE000, 3, 1},   {0xFFFD, 3, 1},
        {0xFFFF, 3, 1}, {0x10000, 4, 2},  {0x1F600, 4, 2},  {0x10FFFF, 4, 2},
    };
    // The cases sit on each change of encoded length and on either side of the surrogate gap; only
    // four-byte characters need a surrogate pair, hence a UTF-16 length of 2.
    for (const auto& c : cases) {
        std::string text;
        append_utf8(text, c.code);
        // Stops before decoding an encoding of the wrong length.
        ASSERT_EQ(text.size(), c.length) << std::hex << static_cast<std::uint32_t>(c.code);
        const Utf8Char read = decode_utf8(text, 0);
        EXPECT_TRUE(read.valid);
        EXPECT_EQ(read.code, c.code);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.utf16_length(), c.utf16_length);
    }
}

TEST(DecodeUtf8, SurrogatesAreWrittenInGeneralisedFormAndFoundThere) {
    std::string text = "a";
    // append_utf8 writes lone surrogates in their three-byte form, which decode_utf8 reads as
    // three subparts.
    append_utf8(text, 0xD800);
    append_utf8(text, 0xDFFF);
    EXPECT_EQ(text, "a\xED\xA0\x80\xED\xBF\xBF");
    // Offset 0 holds a, offset 2 is inside the first surrogate, 7 is the end of the text and 100
    // lies past it; each of these gives 0.
    EXPECT_EQ(generalized_surrogate_at(text, 0), 0);
    EXPECT_EQ(generalized_surrogate_at(text, 1), 0xD800);
    EXPECT_EQ(generalized_surrogate_at(text, 2), 0);
    EXPECT_EQ(generalized_surrogate_at(text, 4), 0xDFFF);
    EXPECT_EQ(generalized_surrogate_at(text, 7), 0);
    EXPECT_EQ(generalized_surrogate_at(text, 100), 0);
    // U+D7FF is an ordinary character; a surrogate cut short or with a bad last byte is none.
    EXPECT_EQ(generalized_surrogate_at("\xED\x9F\xBF", 0), 0);
    EXPECT_EQ(generalized_surrogate_at("\xED\xA0", 0), 0);
    EXPECT_EQ(generalized_surrogate_at("\xED\xA0\x7F", 0), 0);
    EXPECT_EQ(generalized_surrogate_at("\xED\xA0\xC0", 0), 0);
}

TEST(ValidUtf8PrefixLength, StopsAtTheFirstIllFormedSequence) {
    const struct {
        std::string text;
        std::size_t valid;
    } cases[] = {
        {"", 0},
        {"plain", 5},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 9},
        {"ab\x80", 2},
        {"\xC3\xA9\xED\xA0\x80", 2},
        // Past the eight-byte steps of the ASCII run, and inside one.
        {repeated("a", 13) + "\xE2\x82", 13},
        {repeated("a", 16) + "\xC3\xA9" + repeated("b", 9) + "\xFF", 27},
    };
    // 13 a's pass one eight-byte step and stop 5 bytes into the next; 16 + 2 + 9 places the bad
    // byte at 27.
    for (const auto& c : cases) {
        EXPECT_EQ(valid_utf8_prefix_length(c.text), c.valid) << ::testing::PrintToString(c.text);
        EXPECT_EQ(is_valid_utf8(c.text), c.valid == c.text.size());
    }
    for (const auto& c : kIllFormedUtf8) {
        // Whatever the fixture, the valid prefix ends just before it, at 2.
        EXPECT_EQ(valid_utf8_prefix_length("ok" + std::string(c.bytes) + "ok"), 2u) << c.what;
    }
}

TEST(ToValidUtf8, ReplacesEachMaximalSubpartWithOneReplacementCharacter) {
    for (const auto& c : kIllFormedUtf8) {
        // EF BF BD is U+FFFD in UTF-8, and one is written per subpart.
        EXPECT_EQ(to_valid_utf8("a" + std::string(c.bytes) + "b"),
                  "a" + repeated("\xEF\xBF\xBD", c.subparts.size()) + "b")
            << c.what;
    }
    const std::string valid = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80";
    // Valid text comes back unchanged.
    EXPECT_EQ(to_valid_utf8(valid), valid);
    EXPECT_EQ(to_valid_utf8(""), "");
}

TEST(AsciiPrefixLength, FindsTheFirstHighByteAtAnyPosition) {
    // Past two runs of 128 bytes, so every place in a run, a block of 32, a word and the tail is
    // tried.
    for (std::size_t size = 0; size <= 270; ++size) {
        // All-ASCII input returns its full size.
        EXPECT_EQ(ascii_prefix_length(repeated("a", size)), size);
        for (std::size_t high = 0; high < size; ++high) {
            // Every size up to 270, with the high byte at every index, makes 36585 texts.
            std::string text = repeated("a", size);
            text[high] = '\x80';
            EXPECT_EQ(ascii_prefix_length(text), high) << size;
        }
    }
}

} // namespace
} // namespace tolv::text
