// A speculative reading that fails is not tried again from the same token, nor are the type
// argument lists it failed inside of: in a chain of comparisons whose reading as nested type
// arguments fails at its end, each '<' would otherwise read the rest of the chain again. Nor is
// a read that failed inside a speculation read again to its failure by the reading after it: in
// a chain of nested arrow heads or `infer` constraints that fails at its end, each level would
// otherwise read all that it holds again. The cost is counted, not timed: the parser tells how
// many bytes it read again after going back.
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "syntax/parser_impl.hpp"

namespace tolv::syntax {
namespace {

struct ChainCase {
    const char* what;
    std::string head;
    std::string link; // repeated after the head
    std::string tail;
    std::string outcome; // the fatal error's message, or "" for a clean parse
    // The most links that the depth limit lets through where failed reads are replayed: as many
    // as a reading without that memory let through (measured before it was added).
    std::optional<std::size_t> longest = {};
    std::size_t errors_per_link = 0; // non-fatal errors, made again where a failure is replayed
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.what;
}

std::string chain(const ChainCase& c, std::size_t links) {
    std::string text = c.head;
    for (std::size_t i = 0; i < links; ++i) {
        text += c.link;
    }
    return text + c.tail;
}

struct Reading {
    std::string outcome;
    std::size_t errors = 0;
    std::uint64_t backtracked = 0;
};

Reading read_module(const std::string& text) {
    Arena arena;
    detail::Parser parser(text, arena, tsx_options());
    Reading reading;
    try {
        parser.parse_module();
    } catch (const detail::Fatal& fatal) {
        reading.outcome = fatal.error.message;
    }
    reading.errors = parser.errors().size();
    reading.backtracked = parser.backtracked();
    return reading;
}

const std::vector<ChainCase>& chains() {
    static const std::vector<ChainCase> cases = {
        {"comparisons before an invalid character", "b", " < b", " #", "Invalid character."},
        {"comparisons before a JSX branch without its alternative", "const f = (x) => x", " < x",
         " ? <frame className='p-4' />", "':' expected."},
        {"comparisons of members", "a.b", " < a.b", " #", "Invalid character."},
        {"comparisons with union-like operands", "a", " < b | c", " #", "Invalid character."},
        {"comparisons with typeof operands", "a", " < typeof b", " #", "Invalid character."},
        {"comparisons in call arguments", "f(a", " < b, c", " #", "Invalid character."},
        {"comparisons in nested parentheses", "", "(x < ", "x #", "Invalid character."},
        {"comparisons of objects holding arrows", "a", " < {x: () => c", " #",
         "Invalid character."},
        {"comparisons between generic calls", "f<T>(x)", " < g<U, V>(y)", " #",
         "Invalid character."},
        {"comparisons before a tagged template", "x", " < x", " `${y}`;\n", ""},
        {"comparisons before a parenthesised division", "x", " < x", " (y / 2);\n", ""},
        {"arrow heads with a return type in true branches", "x = a", " ? (b): T => a", " ? d",
         "':' expected.", 497},
        {"arrow heads with defaults in arguments", "f(", "(a = ", "x", "')' expected.", 248},
        {"async arrow heads with defaults in arguments", "f(", "async (a = ", "x", "',' expected.",
         331},
        {"arrow heads with object patterns", "x = ", "({a = ", "x", "',' expected.", 166},
        {"arrow heads with patterns holding errors", "x = ", "({a = 07} = ", "x", "')' expected.",
         248, 1},
        {"arrow heads in JSX attributes", "", "<frame a={(c = ", "x", "')' expected.", 142},
        {"infer constraints in parentheses", "type A = B extends ", "(infer U extends ", "X",
         "')' expected.", 249},
        {"infer constraints in parameter types", "x = ", "(a: infer U extends (", "X",
         "')' expected.", 166},
        {"arrow heads with a return type as true branches", "", "a ? (b): T => ", "x", "", 497},
        {"async arrow heads with a return type as true branches", "", "a ? async (b): T => ", "x",
         "", 498},
        {"generic arrow heads in true branches before false branches", "a ? ",
         "a ? <T,>(b): T => a ? b : (c): T => ", "x }", "':' expected.", 248},
    };
    return cases;
}

std::vector<ChainCase> replayed_chains() {
    std::vector<ChainCase> replayed;
    for (const ChainCase& c : chains()) {
        if (c.longest) {
            replayed.push_back(c);
        }
    }
    return replayed;
}

class BacktrackingCostTest : public ::testing::TestWithParam<ChainCase> {};

// Four times the links read at most four times as much again (plus the short chain's text, for
// what a look-ahead reads at its end); read once per '<' or per level, it would be sixteen times.
TEST_P(BacktrackingCostTest, TextReadAgainGrowsWithTheChain) {
    const ChainCase& c = GetParam();
    constexpr std::size_t kShort = 30;
    const std::string short_text = chain(c, kShort);
    const Reading short_chain = read_module(short_text);
    const Reading long_chain = read_module(chain(c, 4 * kShort));
    // Both lengths stay within the depth limit, or the long chain would stop early.
    EXPECT_EQ(short_chain.outcome, c.outcome) << c.what;
    EXPECT_EQ(long_chain.outcome, c.outcome) << c.what;
    EXPECT_EQ(short_chain.errors, kShort * c.errors_per_link) << c.what;
    EXPECT_EQ(long_chain.errors, 4 * kShort * c.errors_per_link) << c.what;
    EXPECT_LE(long_chain.backtracked, 4 * short_chain.backtracked + short_text.size())
        << c.what << ": " << short_chain.backtracked << " bytes for " << kShort << " links";
}

INSTANTIATE_TEST_SUITE_P(Parser, BacktrackingCostTest, ::testing::ValuesIn(chains()));

class ReplayDepthTest : public ::testing::TestWithParam<ChainCase> {};

// A failed read is replayed only where a new reading would not reach the depth limit: the
// deeper reading after a failed speculation (a parenthesised expression nests deeper than the
// arrow parameters it was read as) still stops at the limit, and a replay lets no longer chain
// through.
TEST_P(ReplayDepthTest, ChainsStopAtTheDepthLimitAsWithoutReplays) {
    const ChainCase& c = GetParam();
    EXPECT_EQ(read_module(chain(c, *c.longest)).outcome, c.outcome) << c.what;
    EXPECT_EQ(read_module(chain(c, *c.longest + 1)).outcome, "Input is nested too deeply.")
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Parser, ReplayDepthTest, ::testing::ValuesIn(replayed_chains()));

// The body of an arrow function read in a true branch before no ':' is kept for the reading
// that meets it again as the body of the alternative's `T => ...`, with its errors; but not
// where that reading is out of the async function the first was in, and `await (y)` is a call.
TEST(KeptArrowBodies, ServeTheSecondReadingWithTheirErrorsWhereItReadsAlike) {
    const Reading kept = read_module("x ? a ? (b): T => 07");
    EXPECT_EQ(kept.outcome, "':' expected.");
    EXPECT_EQ(kept.errors, 1U); // the octal literal, once
    const Reading async = read_module("x ? a ? async (b): T => await (y) ** 2");
    EXPECT_EQ(async.outcome, "':' expected.");
    EXPECT_EQ(async.errors, 0U) << "`await (y) ** 2` read as in an async function";
}

} // namespace
} // namespace tolv::syntax
