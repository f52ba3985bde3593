#include <gtest/gtest.h>

#include "quickfix.hpp"

namespace tolv::lsp {
namespace {

TEST(Levenshtein, CountsCharactersNotBytes) {
    EXPECT_EQ(levenshtein("", "abc"), 3u);
    EXPECT_EQ(levenshtein("abc", ""), 3u);
    EXPECT_EQ(levenshtein("p-4", "p-4"), 0u);
    EXPECT_EQ(levenshtein("hovr", "hover"), 1u);
    EXPECT_EQ(levenshtein("ab", "ba"), 2u);
    EXPECT_EQ(levenshtein("\xF0\x9F\x98\x80", "a"), 1u);
    EXPECT_EQ(levenshtein("\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD"), 1u);
}

TEST(RankSuggestions, KeepsCandidatesWithinTheBoundNearestFirst) {
    const std::vector<std::string> labels = {"bg-red-600",  "bg-red-500", "bg-red-50",   "p-4",
                                             "bg-rose-500", "bg-red-400", "text-red-500"};
    EXPECT_EQ(rank_suggestions("bg-rde-500", labels, 3),
              (std::vector<std::string>{"bg-red-500", "bg-rose-500", "bg-red-400"}));
    // The query itself is never suggested; equal distances come in byte order.
    EXPECT_EQ(rank_suggestions("p-4", {"p-4", "p-5", "p-3", "px-4"}, 5),
              (std::vector<std::string>{"p-3", "p-5", "px-4"}));
    // Two characters allow a distance of 2, six characters 3.
    EXPECT_EQ(rank_suggestions("ab", {"cd", "cde"}, 5), (std::vector<std::string>{"cd"}));
    EXPECT_EQ(rank_suggestions("abcdef", {"abcxyz", "awxyzf"}, 5),
              (std::vector<std::string>{"abcxyz"}));
    EXPECT_TRUE(rank_suggestions("x", {}, 3).empty());
}

TEST(RankSuggestions, SkipsCandidatesOfFarLengthWithoutChangingTheAnswer) {
    const std::string huge(100000, 'a');
    EXPECT_EQ(rank_suggestions("aaaa", {huge, "aaab"}, 3), (std::vector<std::string>{"aaab"}));
}

} // namespace
} // namespace tolv::lsp
