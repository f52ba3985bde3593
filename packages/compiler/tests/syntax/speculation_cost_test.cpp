// A speculative reading that fails is not tried again from the same token, nor are the type
// argument lists it failed inside of: in a chain of comparisons whose reading as nested type
// arguments fails at its end, each '<' would otherwise read the rest of the chain again. The
// cost is counted, not timed: the parser tells how many bytes it read again after going back.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "syntax/parser_impl.hpp"

namespace tolv::syntax {
namespace {

struct ChainCase {
    const char* what;
    std::string head;
    std::string link; // repeated after the head
    std::string tail;
    std::string outcome; // the fatal error's message, or "" for a clean parse
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.what;
}

struct Reading {
    std::string outcome;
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
    reading.backtracked = parser.backtracked();
    return reading;
}

class SpeculationCostTest : public ::testing::TestWithParam<ChainCase> {
  protected:
    static std::string chain(std::size_t links) {
        const ChainCase& c = GetParam();
        std::string text = c.head;
        for (std::size_t i = 0; i < links; ++i) {
            text += c.link;
        }
        return text + c.tail;
    }
};

// Four times the links read at most four times as much again (plus the short chain's text, for
// what a look-ahead reads at its end); read once per '<', it would be sixteen times.
TEST_P(SpeculationCostTest, TextReadAgainGrowsWithTheChain) {
    const ChainCase& c = GetParam();
    constexpr std::size_t kShort = 30;
    const std::string short_text = chain(kShort);
    const Reading short_chain = read_module(short_text);
    const Reading long_chain = read_module(chain(4 * kShort));
    // Both lengths stay within the depth limit, or the long chain would stop early.
    EXPECT_EQ(short_chain.outcome, c.outcome) << c.what;
    EXPECT_EQ(long_chain.outcome, c.outcome) << c.what;
    EXPECT_LE(long_chain.backtracked, 4 * short_chain.backtracked + short_text.size())
        << c.what << ": " << short_chain.backtracked << " bytes for " << kShort << " links";
}

INSTANTIATE_TEST_SUITE_P(
    Parser, SpeculationCostTest,
    ::testing::Values(
        ChainCase{"comparisons before an invalid character", "b", " < b", " #",
                  "Invalid character."},
        ChainCase{"comparisons before a JSX branch without its alternative", "const f = (x) => x",
                  " < x", " ? <frame className='p-4' />", "':' expected."},
        ChainCase{"comparisons of members", "a.b", " < a.b", " #", "Invalid character."},
        ChainCase{"comparisons with union-like operands", "a", " < b | c", " #",
                  "Invalid character."},
        ChainCase{"comparisons with typeof operands", "a", " < typeof b", " #",
                  "Invalid character."},
        ChainCase{"comparisons in call arguments", "f(a", " < b, c", " #", "Invalid character."},
        ChainCase{"comparisons in nested parentheses", "", "(x < ", "x #", "Invalid character."},
        ChainCase{"comparisons of objects holding arrows", "a", " < {x: () => c", " #",
                  "Invalid character."},
        ChainCase{"comparisons between generic calls", "f<T>(x)", " < g<U, V>(y)", " #",
                  "Invalid character."},
        ChainCase{"comparisons before a tagged template", "x", " < x", " `${y}`;\n", ""},
        ChainCase{"comparisons before a parenthesised division", "x", " < x", " (y / 2);\n", ""}));

} // namespace
} // namespace tolv::syntax
