#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "printed.hpp"
#include "syntax/clone.hpp"
#include "transform/emit.hpp"
#include "transform/parse_input.hpp"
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

// The element of `function f() { if (a) { return <frame />; } }` with the attribute, printed
// as a module: inside blocks, so that a value printed over several lines shows its indentation.
std::string printed_in_module(syntax::JsxAttr* attr) {
    ParsedInput input("function f() {\n    if (a) {\n        return <frame />;\n    }\n}\n");
    auto& block = input.module()->body[0]->as<syntax::Function>().body->as<syntax::Block>();
    auto& branch = block.body[0]->as<syntax::If>().consequent->as<syntax::Block>();
    auto& element = branch.body[0]->as<syntax::Return>().arg->as<syntax::JsxElement>();
    element.attrs.push_back(input.arena(), syntax::clone(input.arena(), attr));
    const auto printed = emit_module(*input.module());
    const auto* text = std::get_if<std::string>(&printed);
    return text != nullptr ? *text : std::get<EmitFailure>(printed).message;
}

TEST(ValueExpressions, EveryTextComesOutAsItsOwnParse) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    for (const std::string& text : kTexts) {
        const PropEntry entry{"Value", text};
        EXPECT_EQ(printed_in_module(create_prop_attr(values, entry)),
                  printed_in_module(create_prop_attr(arena, entry)))
            << text;
        EXPECT_EQ(printed_in_module(create_prop_attr_cast_any(values, entry)),
                  printed_in_module(create_prop_attr_cast_any(arena, entry)))
            << text;
    }
}

// Enough distinct texts to make the memos grow several times, each asked for again after all the
// others: every one must come back as the node first made for it, plain and cast kept apart.
TEST(ValueExpressions, EveryTextKeepsItsNodeAsTheMemosGrow) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        texts.push_back("f(" + std::to_string(i) + ")");
    }
    std::vector<syntax::Node*> plain;
    std::vector<syntax::Node*> cast;
    for (const std::string& text : texts) {
        plain.push_back(values.plain(text));
        cast.push_back(values.cast_any(text));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(values.plain(texts[i]), plain[i]) << texts[i];
        EXPECT_EQ(values.cast_any(texts[i]), cast[i]) << texts[i];
        EXPECT_EQ(printed(plain[i]), "{" + texts[i] + "}");
        EXPECT_EQ(printed(cast[i]), "{(" + texts[i] + " as never)}");
    }
}

// Payloads are object and array literals, which print over several lines: each line of a shared
// print takes the indentation of the place where it is used.
TEST(ValueExpressions, PrintsOverSeveralLinesTakeTheIndentationOfTheirPlace) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    const PropEntry entry{"__tolvRules",
                          R"([{"condition":{"kind":"hover"},"props":[{"name":"A","value":"1"}]}])"};
    const std::string printed = printed_in_module(create_prop_attr(values, entry));
    EXPECT_NE(printed.find("\n            \"condition\": {"), std::string::npos) << printed;
    EXPECT_EQ(printed, printed_in_module(create_prop_attr(arena, entry)));
    EXPECT_EQ(printed_in_module(create_prop_attr(values, entry)), printed);
}

// Uses of one template with different call-site numbers each print their own number, however
// they interleave.
TEST(ValueExpressions, CallSiteUsesKeepTheirOwnNumbers) {
    syntax::Arena arena;
    ValueExpressions values(arena);
    syntax::Node* first = values.plain("f(a, 1)");
    syntax::Node* second = values.plain("f(a, 22)");
    syntax::Node* again = values.plain("f(a, 1)");

    EXPECT_EQ(printed(first), "{f(a, 1)}");
    EXPECT_EQ(printed(second), "{f(a, 22)}");
    EXPECT_EQ(printed(again), "{f(a, 1)}");
}

// Values numbered by call site: each use of a template, however the uses interleave, comes out
// as the parse of the text with its own number, including texts whose last number is not a site
// of its own (a comment swallows it, or it belongs to another call than the one at the top).
TEST(ValueExpressions, NumberedUsesComeOutAsTheParseOfTheirOwnText) {
    const std::vector<std::string> zero_sited = {
        "__TolvRem.scale(new UDim(0, 8), 0)",
        "__TolvRem.scaleText(14, 0)",
        "Color3.fromRGB(0, 0, 0)",
        "f(a // c, 0)",
        "f(a, 1) + g(b, 0)",
        "(x, 0)",
        "new F(x, 0)",
        "f(x, 2)(y, 0)",
        "f?.(x, 0)",
    };
    const std::uint64_t sites[] = {7, 0, 22, 123456789012};
    syntax::Arena arena;
    ValueExpressions values(arena);
    for (const std::uint64_t site : sites) {
        for (const std::string& zero : zero_sited) {
            const std::string text = zero.substr(0, zero.size() - 2) + std::to_string(site) + ")";
            for (const bool cast : {false, true}) {
                const ValueExpressions::Numbered numbered = values.numbered(zero, cast);
                syntax::JsxAttr* use =
                    create_value_attr(arena, "Value", values.at_site(numbered, site));
                const PropEntry entry{"Value", text};
                EXPECT_EQ(printed_in_module(use),
                          printed_in_module(cast ? create_prop_attr_cast_any(arena, entry)
                                                 : create_prop_attr(arena, entry)))
                    << text << (cast ? " as never" : "");
            }
        }
    }
}

} // namespace
} // namespace tolv::transform
