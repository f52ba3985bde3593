/*
 * Checks that SourceMap gives each registered text its own range of 32-bit positions and maps each
 * offset to a line and a display column. The same place can be looked up through the file by
 * offset or through the map by global position, and both must agree. Columns count display width:
 * a tab adds four, wide characters add two, combining marks, zero-width and control characters add
 * nothing, and each maximal ill-formed subpart adds one. Lines end at LF, at CR or at CRLF. Other
 * tests cover batch lookup, the size check on registration, removal of a leading byte order mark,
 * and finding the file at a position.
 */
#include <cctype>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/source_map.hpp"

namespace tolv::syntax {
namespace {

// before must be a prefix of text, and its length is the offset that is looked up; what labels
// failures and also becomes the test's name.
struct PositionCase {
    const char* what;
    std::string text;
    std::string_view before; // the text before the position
    LineColumn expected;
};

class LineColumnTest : public testing::TestWithParam<PositionCase> {};

// The map's lookup takes a global position, so the offset is added to file.start() before the two
// results are compared.
TEST_P(LineColumnTest, MapsOffsetToLineAndDisplayColumn) {
    const PositionCase& c = GetParam();
    SourceMap map;
    const SourceFile& file = map.register_file("input.tsx", c.text);
    // Stops a case whose before is not a prefix of the stored text, for example after a leading
    // mark has been removed, from testing a meaningless offset.
    ASSERT_TRUE(file.text().starts_with(c.before)) << c.what;
    const auto offset = static_cast<std::uint32_t>(c.before.size());
    EXPECT_EQ(file.line_column_of_offset(offset), c.expected) << c.what;
    EXPECT_EQ(map.line_column(file.start() + offset), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    SourceMap, LineColumnTest,
    testing::Values(
        PositionCase{"start of text", "abc", "", {1, 1}},
        PositionCase{"third character of the second line", "let a;\nab!", "let a;\nab", {2, 3}},
        PositionCase{"end of text", "ab", "ab", {1, 3}},
        PositionCase{"tab counts four", "x\n\tb", "x\n\t", {2, 5}},
        PositionCase{"CJK ideograph counts two", "x\n\xE4\xB8\xAD!", "x\n\xE4\xB8\xAD", {2, 3}},
        PositionCase{"tab and ideograph", "\t\xE4\xB8\xAD=", "\t\xE4\xB8\xAD", {1, 7}},
        PositionCase{"fullwidth letter counts two", "\xEF\xBC\xA1!", "\xEF\xBC\xA1", {1, 3}},
        PositionCase{"combining mark counts zero", "e\xCC\x81!", "e\xCC\x81", {1, 2}},
        PositionCase{"zero width space counts zero", "\xE2\x80\x8B!", "\xE2\x80\x8B", {1, 1}},
        PositionCase{"control and DEL count zero", "\x01\x7F!", "\x01\x7F", {1, 1}},
        PositionCase{"two-byte letter counts one", "\xC3\xA9!", "\xC3\xA9", {1, 2}},
        PositionCase{"emoji counts two", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80", {1, 3}},
        PositionCase{"invalid byte counts one", "\xFF!", "\xFF", {1, 2}},
        // Each maximal subpart of an ill-formed sequence reads as one replacement character.
        PositionCase{"truncated sequence counts one", "\xE2\x82!", "\xE2\x82", {1, 2}},
        PositionCase{"encoded surrogate counts three", "\xED\xA0\x80!", "\xED\xA0\x80", {1, 4}},
        PositionCase{"overlong form counts two", "\xC0\xAF!", "\xC0\xAF", {1, 3}},
        // An offset inside a character shows the cut character as one replacement character.
        PositionCase{"inside an ideograph", "\t\xE4\xB8\xAD!", "\t\xE4\xB8", {1, 6}},
        PositionCase{"inside an emoji", "\xF0\x9F\x98\x80!", "\xF0", {1, 2}},
        PositionCase{"lone CR ends a line", "a\rbc", "a\rb", {2, 2}},
        PositionCase{"CRLF is one line end", "a\r\nbc", "a\r\nb", {2, 2}},
        PositionCase{"CR CR is two line ends", "a\r\rb", "a\r\r", {3, 1}},
        PositionCase{"LF CR is two line ends", "a\n\rb", "a\n\r", {3, 1}},
        PositionCase{"position on the CR of CRLF", "ab\r\n", "ab", {1, 3}},
        PositionCase{"empty last line", "a\n", "a\n", {2, 1}}),
    [](const testing::TestParamInfo<PositionCase>& info) {
        // gtest accepts only alphanumerics and underscores in names, so "start of text" becomes
        // "start_of_text". The cast to unsigned char avoids passing a negative char to isalnum,
        // which is undefined behavior.
        std::string name;
        for (char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// "a", tab, an ideograph (3 bytes), "b" and a line feed; then an emoji (4 bytes) and "c".
constexpr std::string_view kTwoLines = "a\t\xE4\xB8\xAD"
                                       "b\n\xF0\x9F\x98\x80"
                                       "c";

// Bytes of kTwoLines: a is at 0, the tab at 1, the ideograph at 2 to 4, b at 5, the line feed at
// 6, the emoji at 7 to 10 and c at 11. So offset 5 gives column 1+1+4+2 = 8, and offset 3 cuts the
// ideograph and gives 7. Offset 6 sits on the line feed at 9, 11 follows the emoji at {2,3}, and
// 99 clamps to the end, {2,4}.
TEST(SourceMap, ManyOffsetsInAnyOrderMapAsEachAlone) {
    SourceMap map;
    const SourceFile& file = map.register_file("", std::string(kTwoLines));
    // Unordered, repeated, inside characters, on a line end and past the end.
    const std::vector<std::uint32_t> offsets{5, 0, 3, 11, 7, 99, 5, 9, 6};
    const std::vector<LineColumn> expected{{1, 8}, {1, 1}, {1, 7}, {2, 3}, {2, 1},
                                           {2, 4}, {1, 8}, {2, 2}, {1, 9}};
    EXPECT_EQ(file.line_columns_of_offsets(offsets), expected);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(file.line_column_of_offset(offsets[i]), expected[i]) << offsets[i];
    }
    // An empty list of offsets gives an empty result.
    EXPECT_TRUE(file.line_columns_of_offsets({}).empty());
}

// Positions are 32-bit: a text fits where its end and the gap after it stay below 2^32. Texts of
// 4 GiB cannot be allocated in a test; this is the check every registration makes.
TEST(SourceMap, TextFitsWhileItsEndStaysBelowTwoToThe32) {
    // The size plus the gap must stay at or below max - 1. For example, 10 + (max - 11) = max - 1
    // fits, while 11 + (max - 11) = max does not. A size_t maximum is rejected rather than
    // wrapping around.
    constexpr std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    EXPECT_TRUE(fits_positions(0, 0));
    EXPECT_TRUE(fits_positions(max - 1, 0));
    EXPECT_FALSE(fits_positions(max, 0)); // 4 GiB - 1 byte
    EXPECT_FALSE(fits_positions(std::numeric_limits<std::size_t>::max(), 0));
    EXPECT_TRUE(fits_positions(10, max - 11));
    EXPECT_FALSE(fits_positions(11, max - 11));
    EXPECT_FALSE(fits_positions(0, max));
}

// The mark is removed before offsets are counted, so offset 4 falls after "let " and gives column
// 5.
TEST(SourceMap, RemovesLeadingByteOrderMark) {
    SourceMap map;
    const SourceFile& file = map.register_file("input.tsx", "\xEF\xBB\xBFlet x;");
    EXPECT_EQ(file.text(), "let x;");
    EXPECT_EQ(file.name(), "input.tsx");
    EXPECT_EQ(file.line_column_of_offset(4), (LineColumn{1, 5}));
}

// Only a mark at the very start is removed; one later in the text stays as bytes of the text.
TEST(SourceMap, KeepsByteOrderMarkThatIsNotLeading) {
    SourceMap map;
    EXPECT_EQ(map.register_file("", "a\xEF\xBB\xBF").text(), "a\xEF\xBB\xBF");
}

TEST(SourceMap, OffsetPastEndCountsAsEnd) {
    SourceMap map;
    EXPECT_EQ(map.register_file("", "ab").line_column_of_offset(99), (LineColumn{1, 3}));
}

// The second file starts after a gap, so the first file's end position still maps to the first
// file, while one past the last file's end maps to no file. second.start() + 2 falls after "x\n",
// at {2,1}, and first.start() + 4 falls after "ab\nc", at {2,2}.
TEST(SourceMap, EachFileHasItsOwnPositions) {
    SourceMap map;
    const SourceFile& first = map.register_file("", "ab\ncd");
    const SourceFile& second = map.register_file("second.tsx", "x\ny");
    EXPECT_EQ(first.start(), 0u);
    EXPECT_GT(second.start(), first.end());
    EXPECT_EQ(map.file_at(first.end()), &first);
    EXPECT_EQ(map.file_at(second.start()), &second);
    EXPECT_EQ(map.file_at(second.end() + 1), nullptr);
    EXPECT_EQ(map.line_column(second.start() + 2), (LineColumn{2, 1}));
    EXPECT_EQ(map.line_column(first.start() + 4), (LineColumn{2, 2}));
}

// With no files registered, file_at gives null and line_column falls back to {1,1} instead of
// failing.
TEST(SourceMap, PositionOutsideEveryFile) {
    SourceMap map;
    EXPECT_EQ(map.file_at(0), nullptr);
    EXPECT_EQ(map.line_column(5), (LineColumn{1, 1}));
}

} // namespace
} // namespace tolv::syntax
