#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "printed.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

// Texts given one after another to one memo: each must come out as its own parse would, so
// repeats, texts that differ only in a numbered call site, and look-alikes whose last number
// is not such a site are mixed.
const std::vector<std::string> kTexts = {
    "Color3.fromRGB(0, 0, 0)",
    "Color3.fromRGB(0, 0, 0)",
    "__TolvRem.scale(new UDim(0, 8), 1)",
    "__TolvRem.scale(new UDim(0, 8), 22)",
    "__TolvRem.scale(new UDim(0, 8), 0)",
    "__TolvRem.scaleText(14, 3)",
    // A line comment swallows the site: no parse, whatever the number.
    "f(a // c, 3)",
    "f(a // c, 4)",
    // The last number belongs to another call than the one at the top.
    "f(a, 1) + g(b, 2)",
    "f(a, 1) + g(b, 3)",
    "(x, 1)",
    "(x, 2)",
    "new F(x, 2)",
    "new F(x, 3)",
    // Not a site: a leading zero, too many digits, no ", " before the digits.
    "g(x, 007)",
    "g(x, 7)",
    "k(q, 12345678901234567890)",
    "k(q, 12345678901234567891)",
    "f(x, /* c */ 2)",
    "f(x,2)",
    // Sites on calls of calls and optional calls.
    "f(x, 2)(y, 3)",
    "f(x, 2)(y, 4)",
    "f?.(x, 5)",
    "f?.(x, 6)",
    "a, b",
    "x => y",
    "a) + (b",
    "",
};

TEST(ValueExpressions, EveryTextComesOutAsItsOwnParse) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    for (const std::string& text : kTexts) {
        const syntax::Node* plain = values.plain(text);
        const syntax::Node* expected = parse_expression(arena, text);
        EXPECT_EQ(plain->kind, expected->kind) << text;
        EXPECT_EQ(printed(plain), printed(expected)) << text;

        const syntax::Node* cast = values.cast_any(text);
        const syntax::Node* expected_cast = parse_expression(arena, "(" + text + " as never)");
        EXPECT_EQ(cast->kind, expected_cast->kind) << text;
        EXPECT_EQ(printed(cast), printed(expected_cast)) << text;
    }
}

// A use whose text ends in a call-site number gets its number rewritten per use, so it is a tree
// of its own: rewriting one never shows in another.
TEST(ValueExpressions, CallSiteUsesShareNoNode) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    auto* first = syntax::dyn<syntax::Call>(values.plain("f(a, 1)"));
    ASSERT_NE(first, nullptr);
    first->callee->as<syntax::Ident>().name = "changed";
    first->args[1]->as<syntax::NumberLit>().raw = "9";

    EXPECT_EQ(printed(values.plain("f(a, 1)")), "f(a, 1)");
    EXPECT_EQ(printed(values.plain("f(a, 2)")), "f(a, 2)");
    EXPECT_EQ(printed(first), "changed(a, 9)");
}

} // namespace
} // namespace tolv::transform
