// Input nested deeper than the limit is a fatal parse error, never a stack overflow, and every
// tree the parser returns stays within the limit.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "syntax/parser.hpp"

namespace tolv::syntax {
namespace {

std::string repeat(std::string_view part, std::size_t count) {
    std::string out;
    out.reserve(part.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

struct NestingCase {
    const char* what;
    std::string open; // repeated before the middle
    std::string middle;
    std::string close; // repeated after the middle
    std::string prefix = {};
    std::string suffix = {};
};

class DepthLimitTest : public ::testing::TestWithParam<NestingCase> {
  protected:
    std::string nested(std::size_t depth) const {
        const NestingCase& c = GetParam();
        return c.prefix + repeat(c.open, depth) + c.middle + repeat(c.close, depth) + c.suffix;
    }
};

TEST_P(DepthLimitTest, ShallowNestingParses) {
    Arena arena;
    const ParseResult result = parse_module(nested(50), arena);
    EXPECT_TRUE(result.ok()) << GetParam().what << ": "
                             << (result.fatal ? result.fatal->message : "");
}

TEST_P(DepthLimitTest, DeepNestingIsAFatalError) {
    Arena arena;
    const ParseResult result = parse_module(nested(100000), arena);
    ASSERT_TRUE(result.fatal.has_value()) << GetParam().what;
    EXPECT_EQ(result.fatal->message, "Input is nested too deeply.") << GetParam().what;
}

// However large a limit the options ask for, the parse stops before the stack runs out.
TEST_P(DepthLimitTest, NestingToTheCapNeverOverflowsTheStack) {
    Arena arena;
    ParseOptions options;
    options.max_depth = std::numeric_limits<std::uint32_t>::max();
    const ParseResult result = parse_module(nested(kMaxParseDepth), arena, options);
    if (result.fatal) {
        EXPECT_EQ(result.fatal->message, "Input is nested too deeply.") << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parser, DepthLimitTest,
    ::testing::Values(
        NestingCase{"parentheses", "(", "x", ")"}, NestingCase{"arrays", "[", "", "]"},
        NestingCase{"objects", "({a:", "1", "})"}, NestingCase{"unary operators", "- ", "x", ""},
        NestingCase{"arrow functions", "() => ", "x", ""},
        NestingCase{"conditionals", "a ? b : ", "c", ""},
        NestingCase{"assignments", "a = ", "b", ""}, NestingCase{"binary chain", "a + ", "b", ""},
        NestingCase{"member chain", "", "a", ".b"}, NestingCase{"call chain", "", "f", "()"},
        NestingCase{"blocks", "{", "", "}"},
        NestingCase{"else-if chain", "if (a) {} else ", "{}", ""},
        NestingCase{"JSX elements", "<a>", "", "</a>"},
        NestingCase{"types", "Array<", "string", ">", "let x: "},
        NestingCase{"array types", "", "string", "[]", "let x: "},
        NestingCase{"parenthesised union types", "(a | ", "b", ")", "let x: "},
        NestingCase{"template literals", "`${", "x", "}`"},
        NestingCase{"destructuring patterns", "[", "a", "]", "let ", " = b"},
        NestingCase{"new expressions", "new ", "A", ""},
        NestingCase{"class expressions in heritage clauses", "class extends ", "A", " {}", "x = "},
        // Every '<' is first tried as type arguments: a reading that fails for its depth must
        // not be retried at each of them.
        NestingCase{"comparison chain", "a < ", "b", ""},
        NestingCase{"comparisons in parentheses", "(a < b, ", "c", ")"},
        // Speculative parses that nest: each level is tried one way and, when that fails,
        // parsed another; none may be retried per enclosing level.
        NestingCase{"type arguments in computed keys", "a < {[b < ", "c", "]: 1}", "x = "},
        NestingCase{"function type parameters with defaults", "({a = (b: ", "X", ") => 1}) => 1",
                    "type T = "},
        NestingCase{"infer constraints", "(infer U extends ", "X", " ? 1 : 2)",
                    "type T = A extends ", " ? 1 : 2;"},
        NestingCase{"typed arrows as conditional branches", "a ? (b): c => ", "d", " : e",
                    "x = "}));

TEST(DepthLimit, LimitAboveTheCapIsTakenAsTheCap) {
    Arena arena;
    ParseOptions options;
    options.max_depth = std::numeric_limits<std::uint32_t>::max();
    const std::size_t depth = kMaxParseDepth;
    const ParseResult deep =
        parse_module(repeat("(", depth) + "x" + repeat(")", depth), arena, options);
    ASSERT_TRUE(deep.fatal.has_value());
    EXPECT_EQ(deep.fatal->message, "Input is nested too deeply.");
    EXPECT_TRUE(parse_module(repeat("(", 100) + "x" + repeat(")", 100), arena, options).ok());
}

TEST(DepthLimit, ConfigurableLimit) {
    Arena arena;
    ParseOptions options;
    options.max_depth = 20;
    EXPECT_TRUE(parse_module(repeat("(", 5) + "x" + repeat(")", 5), arena, options).ok());
    EXPECT_TRUE(
        parse_module(repeat("(", 40) + "x" + repeat(")", 40), arena, options).fatal.has_value());
}

} // namespace
} // namespace tolv::syntax
