// The part of the class token under the cursor that a completion edits.

#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include <tolv/class_token.hpp>

#include "editor/completion_target.hpp"

namespace tolv::editor {
namespace {

struct TargetCase {
    std::string token;
    // Of the token's first character, and of the cursor; both UTF-16 offsets.
    std::uint32_t start;
    std::uint32_t position;
    std::string_view kept_prefix;
    std::string_view query;
    EditorRange replacement;
    bool in_variant;
};

class CompletionTargetOf : public ::testing::TestWithParam<TargetCase> {};

TEST_P(CompletionTargetOf, SplitsTheTokenAtTheCursor) {
    const TargetCase& c = GetParam();
    const ClassToken token = tokenize_class_name_with_ranges(c.token, c.start).at(0);
    const CompletionTarget target = completion_target(&token, c.position);
    EXPECT_EQ(target.kept_prefix, c.kept_prefix);
    EXPECT_EQ(target.query, c.query);
    EXPECT_EQ(target.replacement, c.replacement);
    EXPECT_EQ(target.in_variant, c.in_variant);
}

INSTANTIATE_TEST_SUITE_P(
    Utility, CompletionTargetOf,
    ::testing::Values(
        TargetCase{"bg-re", 10, 15, "", "bg-re", {10, 15}, false},
        // The rest of the utility behind the cursor is replaced too.
        TargetCase{"bg-red", 10, 13, "", "bg-", {10, 16}, false},
        TargetCase{"bg-red", 10, 10, "", "", {10, 16}, false},
        // Right after the last colon the cursor is in the (empty) utility.
        TargetCase{"hover:", 0, 6, "hover:", "", {6, 6}, false},
        TargetCase{"md:hover:bg-re", 0, 14, "md:hover:", "bg-re", {9, 14}, false},
        // A colon inside brackets does not end a prefix.
        TargetCase{"attr-[State=a:b]:bg", 0, 19, "attr-[State=a:b]:", "bg", {17, 19}, false},
        // An astral character counts two units; a cursor between its halves stands before it.
        TargetCase{"w-[\U0001F600]", 0, 3, "", "w-[", {0, 6}, false},
        TargetCase{"w-[\U0001F600]", 0, 4, "", "w-[", {0, 6}, false},
        TargetCase{"w-[\U0001F600]", 0, 5, "", "w-[\U0001F600", {0, 6}, false},
        TargetCase{"bg-\u00e9x", 4, 9, "", "bg-\u00e9x", {4, 9}, false}));

INSTANTIATE_TEST_SUITE_P(
    Variant, CompletionTargetOf,
    ::testing::Values(
        TargetCase{"hover:bg-red-500", 0, 3, "", "hov", {0, 6}, true},
        TargetCase{"md:hover:bg", 0, 3, "md:", "", {3, 9}, true},
        TargetCase{"md:hover:bg", 0, 0, "", "", {0, 3}, true},
        TargetCase{"md:hover:bg", 0, 2, "", "md", {0, 3}, true},
        TargetCase{"attr-[State=a:b]:bg", 0, 14, "", "attr-[State=a:", {0, 17}, true},
        // Offsets after an astral character in an earlier prefix count it as two units.
        TargetCase{
            "attr-[\U0001F600=1]:md:p-4", 5, 18, "attr-[\U0001F600=1]:", "m", {17, 20}, true}));

TEST(CompletionTargetOf, NoTokenReplacesNothingAtTheCursor) {
    const CompletionTarget target = completion_target(nullptr, 42);
    EXPECT_EQ(target.kept_prefix, "");
    EXPECT_EQ(target.query, "");
    EXPECT_EQ(target.replacement, (EditorRange{42, 42}));
    EXPECT_FALSE(target.in_variant);
}

} // namespace
} // namespace tolv::editor
