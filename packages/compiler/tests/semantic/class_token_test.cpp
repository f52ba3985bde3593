#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <unicode/uchar.h>

#include <tolv/class_token.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct RangeCase {
    std::string text;
    std::vector<ClassTokenRange> ranges;
};

TEST(ClassTokenRanges, SplitsAtUnprotectedWhiteSpace) {
    const RangeCase cases[] = {
        {"", {}},
        {"   \t\n", {}},
        {"px-4", {{0, 4}}},
        {"  px-4  py-2 ", {{2, 6}, {8, 12}}},
        {"px-4  py-2", {{0, 4}, {6, 10}}},
        {"w-[1px 2px] h-4", {{0, 11}, {12, 15}}},
        {"a[b c]d e", {{0, 7}, {8, 9}}},
        // Unclosed brackets protect nothing.
        {"bg-[a b", {{0, 5}, {6, 7}}},
        {"[a [b c", {{0, 2}, {3, 5}, {6, 7}}},
        // Nested brackets: an inner ']' only lowers the depth.
        {"x-[a [b] c] y", {{0, 11}, {12, 13}}},
        // The outer '[' never closes; the inner one protects its own space.
        {"[[a b]", {{0, 6}}},
        {"[ [a] b", {{0, 1}, {2, 5}, {6, 7}}},
        // Unclosed brackets under and between closed ones, at several depths.
        {"[a [b c] [d [e f] g h", {{0, 2}, {3, 8}, {9, 11}, {12, 17}, {18, 19}, {20, 21}}},
        {"x-[[a] [b c]] d [e", {{0, 13}, {14, 15}, {16, 18}}},
        // A ']' with no '[' before it is ordinary, and brackets never end a token.
        {"a] b", {{0, 2}, {3, 4}}},
        {"[a]b c]", {{0, 4}, {5, 7}}},
        {"a[b]c[d e]f g", {{0, 11}, {12, 13}}},
        // Protection covers multi-byte white space too.
        {"w-[a\u3000b] c", {{0, 9}, {10, 11}}},
        {"a\u00A0b\u3000c", {{0, 1}, {3, 4}, {7, 8}}},
        {"a\u200Bb", {{0, 5}}},
        // Malformed UTF-8 is an ordinary token character.
        {"a\xff b", {{0, 2}, {3, 4}}},
        {"\xe2\x80 x", {{0, 2}, {3, 4}}},
        {"\xe3\x80", {{0, 2}}},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(class_token_ranges(c.text), c.ranges) << c.text;
    }
}

// The 25 White_Space code points separate tokens; nothing else does.
constexpr char32_t white_space[] = {
    0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

std::string utf8(char32_t c) {
    std::string out;
    text::append_utf8(out, c);
    return out;
}

TEST(ClassTokenRanges, WhiteSpaceIsExactlyTheWhiteSpaceProperty) {
    for (const char32_t c : white_space) {
        const std::string separator = utf8(c);
        EXPECT_THAT(tokenize_class_name("a" + separator + "b"), ElementsAre("a", "b"))
            << std::hex << static_cast<std::uint32_t>(c);
    }
    for (const char32_t c : {0x1C, 0x1D, 0x1E, 0x1F, 0x180E, 0x200B, 0xFEFF}) {
        const std::string text = "a" + utf8(c) + "b";
        EXPECT_THAT(tokenize_class_name(text), ElementsAre(text))
            << std::hex << static_cast<std::uint32_t>(c);
    }
    std::size_t count = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        EXPECT_EQ(is_white_space(c),
                  u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE))
            << std::hex << static_cast<std::uint32_t>(c);
        count += is_white_space(c) ? 1 : 0;
    }
    EXPECT_EQ(count, std::size(white_space));
}

// The plain reading of the rule: every unprotected '[' scans ahead for the ']' that brings its
// depth back to zero. Quadratic, so only for short texts.
std::vector<ClassTokenRange> ranges_by_look_ahead(std::string_view text) {
    std::vector<ClassTokenRange> ranges;
    std::size_t protected_end = 0;
    std::size_t token_start = 0;
    bool token_open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[' && i >= protected_end) {
            int depth = 0;
            for (std::size_t j = i; j < text.size(); ++j) {
                if (text[j] == '[') {
                    ++depth;
                } else if (text[j] == ']' && --depth == 0) {
                    protected_end = j + 1;
                    break;
                }
            }
        }
        if (text[i] == ' ' && i >= protected_end) {
            if (token_open) {
                ranges.push_back({token_start, i});
                token_open = false;
            }
        } else if (!token_open) {
            token_start = i;
            token_open = true;
        }
    }
    if (token_open) {
        ranges.push_back({token_start, text.size()});
    }
    return ranges;
}

TEST(ClassTokenRanges, AgreesWithTheLookAheadOnEveryShortText) {
    constexpr std::string_view alphabet = "[] a";
    std::vector<std::string> texts{""};
    for (int length = 1; length <= 7; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (const char c : alphabet) {
                longer.push_back(text + c);
            }
        }
        for (const std::string& text : longer) {
            ASSERT_EQ(class_token_ranges(text), ranges_by_look_ahead(text)) << '"' << text << '"';
        }
        texts = std::move(longer);
    }
}

// Long runs of plain bytes are passed over eight at a time: a separator, a bracket or a byte
// that only looks special must be found at every offset of such a run.
TEST(ClassTokenRanges, LongRunsSplitWhereverTheirSpecialBytesFall) {
    constexpr std::size_t kRun = 27;
    constexpr std::string_view specials = " []";
    for (std::size_t first = 0; first < kRun; ++first) {
        for (std::size_t second = first; second < kRun; ++second) {
            for (const char a : specials) {
                for (const char b : specials) {
                    std::string text(kRun, 'a');
                    text[first] = a;
                    text[second] = b;
                    ASSERT_EQ(class_token_ranges(text), ranges_by_look_ahead(text))
                        << '"' << text << '"';
                }
            }
        }
        std::string tabbed(kRun, 'a');
        tabbed[first] = '\t';
        EXPECT_EQ(tokenize_class_name(tabbed).size(), first == 0 || first == kRun - 1 ? 1u : 2u)
            << first;
        for (const std::string_view plain : {"\x01", "\x7F", "\xC3\xA9", "\xFF"}) {
            std::string text(kRun, 'a');
            text.replace(first, 1, plain);
            EXPECT_EQ(class_token_ranges(text), (std::vector<ClassTokenRange>{{0, text.size()}}))
                << first;
        }
    }
}

// Brackets are found eight bytes at a time as well: several in one word, and opens and closes in
// words of their own, must pair as the look-ahead pairs them.
TEST(ClassTokenRanges, LongTextsDenseWithBracketsAgreeWithTheLookAhead) {
    constexpr std::string_view alphabet = "[] a";
    std::uint32_t state = 1;
    for (int round = 0; round < 4000; ++round) {
        std::string text(19 + round % 13, 'a');
        for (char& c : text) {
            state = state * 1664525U + 1013904223U;
            c = alphabet[state >> 30];
        }
        ASSERT_EQ(class_token_ranges(text), ranges_by_look_ahead(text)) << '"' << text << '"';
    }
}

TEST(ClassTokenRanges, LongBracketRunsStayLinear) {
    const std::string opens(200'000, '[');
    EXPECT_EQ(class_token_ranges(opens), (std::vector<ClassTokenRange>{{0, opens.size()}}));

    std::string alternating;
    for (int i = 0; i < 50'000; ++i) {
        alternating += "[ ";
    }
    EXPECT_EQ(class_token_ranges(alternating).size(), 50'000u);

    const std::string nested = std::string(100'000, '[') + " " + std::string(100'000, ']');
    EXPECT_EQ(class_token_ranges(nested).size(), 1u);
}

struct TokenCase {
    std::string text;
    std::uint32_t base;
    std::vector<ClassToken> tokens;
};

TEST(TokenizeClassName, CountsUtf16UnitsFromTheBase) {
    const TokenCase cases[] = {
        {"", 7, {}},
        {"px-4  py-2", 0, {{"px-4", 0, 4}, {"py-2", 6, 10}}},
        {"\xc3\xa9 px-4", 10, {{"\xc3\xa9", 10, 11}, {"px-4", 12, 16}}},
        // A character above U+FFFF counts two units.
        {"a\xf0\x9f\x98\x80"
         "b c",
         0,
         {{"a\xf0\x9f\x98\x80"
           "b",
           0, 4},
          {"c", 5, 6}}},
        // A byte-order mark is not white space: it belongs to the token it touches.
        {"\xef\xbb\xbfpx-4 py-2", 3, {{"\xef\xbb\xbfpx-4", 3, 8}, {"py-2", 9, 13}}},
        {"w-[1px\xe3\x80\x80"
         "2px] h",
         0,
         {{"w-[1px\xe3\x80\x80"
           "2px]",
           0, 11},
          {"h", 12, 13}}},
        // Each malformed subsequence counts one unit.
        {"\xff\xfe a", 0, {{"\xff\xfe", 0, 2}, {"a", 3, 4}}},
        {"\xf0\x9f\x98 a", 0, {{"\xf0\x9f\x98", 0, 1}, {"a", 2, 3}}},
    };
    for (const TokenCase& c : cases) {
        EXPECT_EQ(tokenize_class_name_with_ranges(c.text, c.base), c.tokens) << c.text;
    }
}

TEST(TokenizeClassName, OffsetsSaturateAtTheLargestOffset) {
    constexpr std::uint32_t last = std::numeric_limits<std::uint32_t>::max();
    EXPECT_THAT(tokenize_class_name_with_ranges("ab cd", last - 1),
                ElementsAre(ClassToken{"ab", last - 1, last}, ClassToken{"cd", last, last}));
}

TEST(TokenizeClassName, TextsAreViewsIntoTheInput) {
    const std::string text = " hover:bg-red-500  w-[1px 2px]";
    const std::vector<std::string_view> tokens = tokenize_class_name(text);
    ASSERT_THAT(tokens, ElementsAre("hover:bg-red-500", "w-[1px 2px]"));
    EXPECT_EQ(tokens[0].data(), text.data() + 1);
    EXPECT_THAT(tokenize_class_name(" \t "), IsEmpty());
}

// Short strings get room for a few classes without counting them, long ones are counted: every
// token must come out on both sides of that length, however many there are.
TEST(TokenizeClassName, KeepsEveryTokenOfShortAndLongStrings) {
    for (const std::size_t count : {1u, 16u, 17u, 63u, 64u, 65u, 200u}) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : " ";
            text += static_cast<char>('a' + i % 26);
        }
        const std::vector<std::string_view> tokens = tokenize_class_name(text);
        ASSERT_EQ(tokens.size(), count) << text;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(tokens[i], std::string(1, static_cast<char>('a' + i % 26))) << text;
        }
    }
}

// The list held in place spills to the heap past a few dozen tokens: on both sides of that count,
// with brackets and Unicode white space too, it must hold what the vector form holds, as views
// into the text.
TEST(ClassTokenViews, HoldTheTokensOfTokenizeClassName) {
    std::vector<std::string> texts = {"", " \t ", " hover:bg-red-500  w-[1px 2px]",
                                      "a\xe2\x80\x83"
                                      "b [x y] c\xff"};
    for (const std::size_t count : {23u, 24u, 25u, 48u, 49u, 100u}) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += i % 3 == 0 ? "  " : " ";
            text += i % 5 == 0 ? "w-[" + std::to_string(i) + " px]" : "p-" + std::to_string(i);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const ClassTokenViews views(text);
        const std::vector<std::string_view> expected = tokenize_class_name(text);
        ASSERT_EQ(views.tokens().size(), expected.size()) << text;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(views.tokens()[i].data(), expected[i].data()) << text << " token " << i;
            EXPECT_EQ(views.tokens()[i].size(), expected[i].size()) << text << " token " << i;
        }
    }
}

TEST(TrimWhiteSpace, TrimsUnicodeWhiteSpaceOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"  ", ""},
        {" 12px ", "12px"},
        {"\xc2\xa0"
         "4\xe3\x80\x80",
         "4"},
        {"\xe2\x80\x8b"
         "4",
         "\xe2\x80\x8b"
         "4"},
        {"\t1 2\n", "1 2"},
        // Trailing white space of several bytes, also before ASCII blanks.
        {"4\xc2\xa0 \t", "4"},
        {"\xc3\xa9 \xe3\x80\x80", "\xc3\xa9"},
        // White space between characters stays; a malformed sequence is not white space.
        {" a\xe3\x80\x80"
         "b ",
         "a\xe3\x80\x80"
         "b"},
        {" 4\xe3\x80", "4\xe3\x80"},
        {"\x80 ", "\x80"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(trim_white_space(input), expected) << input;
    }
}

} // namespace
} // namespace tolv
