/*
 * Tests the UTF-16 counting of UTF-8 text. utf16_length counts the units in a whole text,
 * advance_utf16 moves a byte offset forward to a boundary and counts the units it crosses, and
 * utf16_to_byte_offset maps a unit count back to a byte offset. The expected figures come from
 * hand-traced tables and from boundaries, which derives every character boundary and its unit
 * count from decode_utf8, so all three functions are held to the decoder's reading. Ill-formed
 * input from the shared fixtures is mixed in throughout, and each maximal subpart counts as one
 * unit.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

#include "ill_formed_utf8.hpp"

namespace tolv::text {
namespace {

using fixtures::kIllFormedUtf8;

// ASCII runs longer than the eight-byte steps, characters of every length, and ill-formed bytes.
const std::string kMixed = "abcdefghijkl\xC3\xA9"
                           "x\xE2\x82\xAC\xF0\x9F\x98\x80\x80"
                           "0123456789\xE2\x82"
                           "z\xF0\x9F\x98\x80";

// Every character boundary of a text, with the UTF-16 units before it.
std::vector<std::pair<std::size_t, std::size_t>> boundaries(std::string_view text) {
    // The start of the text is a boundary with nothing before it, so the list has one more entry
    // than the text has characters.
    std::vector<std::pair<std::size_t, std::size_t>> result{{0, 0}};
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        at += c.length;
        units += c.utf16_length();
        result.emplace_back(at, units);
    }
    return result;
}

TEST(Utf16Length, CountsTwoUnitsAboveTheBasicPlaneAndOneForAnythingElse) {
    const struct {
        std::string text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"px-4", 4},
        {"\xC3\xA9", 1},
        {"\xE2\x82\xAC", 1},
        {"\xF0\x9F\x98\x80", 2},
        {"\xEF\xBB\xBFx", 2},
        {kMixed, 12 + 1 + 1 + 1 + 2 + 1 + 10 + 1 + 1 + 2},
    };
    // The kMixed total is 12 letters, é, x, € and the emoji as 2, then the stray continuation
    // byte, 10 digits, the cut-off pair, z and the second emoji as 2, which makes 32.
    for (const auto& c : cases) {
        EXPECT_EQ(utf16_length(c.text), c.units) << ::testing::PrintToString(c.text);
    }
    // Wrapping each fixture in ASCII must add exactly two units, so a subpart can neither swallow
    // its neighbours nor be swallowed by them.
    for (const auto& c : kIllFormedUtf8) {
        EXPECT_EQ(utf16_length(c.bytes), c.subparts.size()) << c.what;
        EXPECT_EQ(utf16_length("a" + std::string(c.bytes) + "b"), c.subparts.size() + 2)
            << c.what;
    }
}

TEST(AdvanceUtf16, StopsOnTheFirstBoundaryAtOrAfterTheLimit) {
    // Bytes: a at 0, the emoji at 1 to 4, b at 5, the cut-off sequence at 6 and 7, and c at 8,
    // which gives 6 units in 9 bytes.
    const std::string text = "a\xF0\x9F\x98\x80" "b\xE2\x82" "c";
    const struct {
        std::size_t from;
        std::size_t limit;
        std::size_t units;
        std::size_t to;
    } cases[] = {
        {0, 0, 0, 0},  {0, 1, 1, 1},  {0, 2, 3, 5},    {0, 5, 3, 5},   {1, 3, 2, 5},
        {5, 7, 2, 8},  {5, 8, 2, 8},  {0, 100, 6, 9},  {9, 100, 0, 9}, {6, 6, 0, 6},
    };
    // The limit is a byte offset. From 0 with limit 2, the first boundary at or after byte 2 is 5,
    // so at lands on 5 and 3 units are counted (a plus a surrogate pair). A limit past the end
    // stops at byte 9, and a limit equal to from counts 0.
    for (const auto& c : cases) {
        std::size_t at = c.from;
        EXPECT_EQ(advance_utf16(text, at, c.limit), c.units) << c.from << " to " << c.limit;
        EXPECT_EQ(at, c.to) << c.from << " to " << c.limit;
    }
}

TEST(AdvanceUtf16, PiecewiseCountsAddUpToTheWhole) {
    for (std::size_t step = 1; step <= 9; ++step) {
        std::size_t at = 0;
        std::size_t units = 0;
        // Limits fall inside characters, and once a character ends past the next limit they also
        // fall behind at; the sum must still equal the whole, so each unit is counted exactly once
        // however the text is cut.
        for (std::size_t limit = step; at < kMixed.size(); limit += step) {
            units += advance_utf16(kMixed, at, limit);
        }
        EXPECT_EQ(units, utf16_length(kMixed)) << step;
    }
}

TEST(Utf16ToByteOffset, FindsTheCharacterAtAnOffset) {
    const std::string text = "a\xF0\x9F\x98\x80" "b\xE2\x82" "c";
    const struct {
        std::uint64_t units;
        std::size_t byte;
    } cases[] = {
        {0, 0}, {1, 1},
        // Between the halves of the surrogate pair: the start of its character.
        {2, 1}, {3, 5}, {4, 6}, {5, 8}, {6, 9}, {7, 9}, {~std::uint64_t{0}, 9},
    };
    // Offsets 7 and the largest 64-bit value lie past the text's 6 units and clamp to its end,
    // byte 9.
    for (const auto& c : cases) {
        EXPECT_EQ(utf16_to_byte_offset(text, c.units), c.byte) << c.units;
    }
    // In an ASCII run, units map to bytes one for one.
    EXPECT_EQ(utf16_to_byte_offset(std::string(40, 'a'), 17), 17u);
    EXPECT_EQ(utf16_to_byte_offset("", 3), 0u);
}

TEST(Utf16ToByteOffset, InvertsTheCountOnEveryBoundary) {
    // Appending each fixture followed by ok places every ill-formed subpart inside a longer text.
    std::string text = kMixed;
    for (const auto& c : kIllFormedUtf8) {
        text += c.bytes;
        text += "ok";
    }
    // Each boundary is checked both ways: the prefix count must match, and the count must map back
    // to the same byte.
    for (const auto& [byte, units] : boundaries(text)) {
        EXPECT_EQ(utf16_length(std::string_view(text).substr(0, byte)), units);
        EXPECT_EQ(utf16_to_byte_offset(text, units), byte) << units;
    }
}

} // namespace
} // namespace tolv::text
