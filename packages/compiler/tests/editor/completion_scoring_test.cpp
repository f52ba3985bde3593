/*
 * Checks match_score on fixed label and query pairs. An empty query scores 50, a prefix 0, a match
 * right after a hyphen 10, one elsewhere inside the label 20, and an in-order subsequence 30.
 * Case-sensitive misses and queries longer than the label give no score. sort_text zero-pads the
 * score to three digits, then adds a hyphen and the label.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

#include "editor/completion_scoring.hpp"

namespace tolv::editor {
namespace {

struct ScoreCase {
    std::string_view label;
    std::string_view query;
    // An empty score means the label does not match the query at all.
    std::optional<std::uint32_t> score;
};

class MatchScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MatchScore, RanksTheLabelAgainstTheQuery) {
    EXPECT_EQ(match_score(GetParam().label, GetParam().query), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchScore,
    ::testing::Values(ScoreCase{"bg-red-500", "", 50}, ScoreCase{"bg-red-500", "bg-re", 0},
                      ScoreCase{"bg-red-500", "bg-red-500", 0}, ScoreCase{"bg-red-500", "red", 10},
                      ScoreCase{"bg-red-500", "ed", 20}, ScoreCase{"bg-red-500", "bgr", 30},
                      ScoreCase{"bg-red-500", "Red", std::nullopt},
                      // The first occurrence decides, even when a later one follows a hyphen.
                      ScoreCase{"xred-red", "red", 20},
                      // Each query character needs its own later label character.
                      ScoreCase{"p-4", "pp", std::nullopt}, ScoreCase{"p-4", "p-44", std::nullopt},
                      ScoreCase{"", "a", std::nullopt}, ScoreCase{"", "", 50},
                      ScoreCase{"attr-[\u2026]:", "attr-[", 0}));

TEST(SortText, PadsTheScoreToThreeDigits) {
    EXPECT_EQ(sort_text(0, "bg-red-500"), "000-bg-red-500");
    EXPECT_EQ(sort_text(7, "p-4"), "007-p-4");
    EXPECT_EQ(sort_text(51, "hover:"), "051-hover:");
    // Even an empty label keeps the hyphen after the padded score.
    EXPECT_EQ(sort_text(50, ""), "050-");
}

} // namespace
} // namespace tolv::editor
