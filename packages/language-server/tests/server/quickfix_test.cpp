/*
 * Checks the quick-fix helpers on fixed inputs. `levenshtein` counts edits in characters.
 * `rank_suggestions` keeps only labels within a distance bound that grows with the query's length,
 * never the query itself. It orders them by distance, then byte order, and cuts them to the limit.
 * `split_variant_prefix` parts a token into its variant prefix and its utility, and
 * `replacement_texts` repairs one of those parts according to its flag.
 */
#include <gtest/gtest.h>

#include "quickfix.hpp"
#include "token_split.hpp"

namespace tolv::lsp {
namespace {

// A multi-byte character is a single edit: four bytes against one letter give 1, not 4.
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
    // bg-red-500 and bg-rose-500 are 2 edits away, while bg-red-400, bg-red-50 and bg-red-600 are
    // 3. The limit keeps the two nearest and, of those at 3, only bg-red-400, the first in byte
    // order.
    EXPECT_EQ(rank_suggestions("bg-rde-500", labels, 3),
              (std::vector<std::string>{"bg-red-500", "bg-rose-500", "bg-red-400"}));
    // The query itself is never suggested; equal distances come in byte order.
    EXPECT_EQ(rank_suggestions("p-4", {"p-4", "p-5", "p-3", "px-4"}, 5),
              (std::vector<std::string>{"p-3", "p-5", "px-4"}));
    // Two characters allow a distance of 2, six characters 3.
    EXPECT_EQ(rank_suggestions("ab", {"cd", "cde"}, 5), (std::vector<std::string>{"cd"}));
    // abcxyz is 3 edits from abcdef, and awxyzf is 4, one past the bound.
    EXPECT_EQ(rank_suggestions("abcdef", {"abcxyz", "awxyzf"}, 5),
              (std::vector<std::string>{"abcxyz"}));
    EXPECT_TRUE(rank_suggestions("x", {}, 3).empty());
    // Byte order: a prefix first, and non-ASCII after ASCII.
    EXPECT_EQ(rank_suggestions("abcd", {"abc\xC3\xA9", "abcz", "abc"}, 5),
              (std::vector<std::string>{"abc", "abcz", "abc\xC3\xA9"}));
    // Both are 1 edit away; the limit of 1 keeps abc, the first in byte order.
    EXPECT_EQ(rank_suggestions("abcd", {"abc", "abce"}, 1), (std::vector<std::string>{"abc"}));
}

TEST(RankSuggestions, SkipsCandidatesOfFarLengthWithoutChangingTheAnswer) {
    const std::string huge(100000, 'a');
    // The long candidate differs in length by far more than the bound, so it is dropped, and aaab,
    // one edit away, remains.
    EXPECT_EQ(rank_suggestions("aaaa", {huge, "aaab"}, 3), (std::vector<std::string>{"aaab"}));
}

TEST(SplitVariantPrefix, SplitsAtTheLastColonOutsideBrackets) {
    using Split = std::pair<std::string, std::string>;
    // A colon inside [...] is no split point. A ] with no [ before it opens nothing, so a]:b
    // splits. An unclosed [ hides every colon after it.
    const std::pair<const char*, Split> cases[] = {
        {"p-4", {"", "p-4"}},
        {"hover:p-4", {"hover:", "p-4"}},
        {"md:hover:bg-red-500", {"md:hover:", "bg-red-500"}},
        {"attr-[State=a:b]:p-4", {"attr-[State=a:b]:", "p-4"}},
        {"bg-[url(a:b)]", {"", "bg-[url(a:b)]"}},
        {"hover:", {"hover:", ""}},
        {":p-4", {":", "p-4"}},
        {"a]:b", {"a]:", "b"}},
        {"[a:b", {"", "[a:b"}},
        {"", {"", ""}},
    };
    for (const auto& [token, split] : cases) {
        EXPECT_EQ(split_variant_prefix(token), split) << token;
    }
}

// One row of the parameterised test: `name` becomes the test's suffix, and `variant_problem`
// chooses whether the variant segments or the utility are repaired.
struct ReplacementCase {
    const char* name;
    std::string token;
    std::vector<std::string> labels;
    bool variant_problem;
    std::vector<std::string> replacements;
};

class ReplacementTexts : public testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementTexts, FollowTheDiagnosticsKind) {
    const ReplacementCase& c = GetParam();
    EXPECT_EQ(replacement_texts(c.token, c.labels, c.variant_problem, 3), c.replacements);
}

// Labels ending in a colon are variants, the rest utilities.
const std::vector<std::string> kLabels = {"hover:", "focus:", "md:",        "bg-red-500",
                                          "p-4",    "p-5",    "bg-red-600", "bg-rose-500"};

// With the flag set, an unknown segment is replaced by its nearest label and then also dropped,
// empty segments go, and known ones stay. Without it, the prefix stays as written and only the
// utility is ranked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacementTexts,
    testing::Values(
        ReplacementCase{"RepairedThenKept", "hovr:p-4", kLabels, true, {"hover:p-4", "p-4"}},
        ReplacementCase{
            "KnownSegmentsStay", "md:hovr:p-4", kLabels, true, {"md:hover:p-4", "md:p-4"}},
        ReplacementCase{"AllKnownGivesOneText", "md::hover:p-4", kLabels, true, {"md:hover:p-4"}},
        ReplacementCase{
            "AllKnownWithoutEmptySegmentsIsTheToken", "hover:p-4", kLabels, true, {"hover:p-4"}},
        ReplacementCase{"EmptyVariantAlone", ":p-4", kLabels, true, {"p-4"}},
        ReplacementCase{
            "UnrepairableSegmentKeepsTheRest", "md:zzzzzz:p-4", kLabels, true, {"md:p-4"}},
        ReplacementCase{"NoLabelsLeaveTheUtilityAlone", "hovr:p-4", {}, true, {"p-4"}},
        ReplacementCase{"TrailingColonsOfALabelAreDropped",
                        "hovr:p-4",
                        {"hover::"},
                        true,
                        {"hover:p-4", "p-4"}},
        ReplacementCase{"UtilityKeepsThePrefixAsWritten",
                        "hovr:bg-rde-500",
                        kLabels,
                        false,
                        {"hovr:bg-red-500", "hovr:bg-rose-500", "hovr:bg-red-600"}},
        ReplacementCase{"VariantLabelsAreNoUtilities", "hover:", kLabels, false, {}},
        ReplacementCase{"NothingNear", "zzzzzz", kLabels, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolv::lsp
