/*
 * Tests the snippet builders that the transform uses to turn text into syntax nodes.
 * parse_expression gives an expression node, or a string literal holding the whole text when the
 * text is not one clean expression. The attribute and helper-child builders wrap prop values into
 * JSX attributes and self-closing elements. thunk wraps a body in an arrow function, and
 * parse_module_items gives module items or nothing. Each case builds into a fresh Arena, compares
 * what printed writes with the expected text, and checks that built nodes carry empty spans.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "printed.hpp"
#include "syntax/parser.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

using syntax::NodeKind;

// One parse_expression case: the input text, the node kind expected back, and what that node
// prints as.
struct ExpressionCase {
    std::string text;
    NodeKind kind;
    std::string printed;
};

class ParseExpression : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ParseExpression, GivesTheExpressionOrTheTextAsAString) {
    const ExpressionCase& c = GetParam();
    syntax::Arena arena;
    const syntax::Node* node = parse_expression(arena, c.text);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->kind, c.kind);
    EXPECT_EQ(printed(node), c.printed);
    // Only string literals with no raw text are checked here, which is what the fallback cases
    // produce. The value must be the input unchanged (for "1 +" the value is 1 + while the print
    // is "1 +" in quotes), and there is no source span.
    if (const auto* literal = syntax::dyn<syntax::StringLit>(node);
        literal != nullptr && literal->raw.empty()) {
        EXPECT_EQ(literal->value, c.text);
        EXPECT_TRUE(literal->span.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseExpression,
    testing::Values(ExpressionCase{"Color3.fromRGB(0, 0, 0)", NodeKind::Call,
                                   "Color3.fromRGB(0, 0, 0)"},
                    ExpressionCase{"new UDim(0, 16)", NodeKind::New, "new UDim(0, 16)"},
                    ExpressionCase{"Enum.SortOrder.LayoutOrder", NodeKind::Member,
                                   "Enum.SortOrder.LayoutOrder"},
                    ExpressionCase{"true", NodeKind::BoolLit, "true"},
                    ExpressionCase{"\"Gotham\"", NodeKind::StringLit, "\"Gotham\""},
                    ExpressionCase{"(x as never)", NodeKind::TsAs, "(x as never)"},
                    // Type assertions are expressions when JSX is off.
                    ExpressionCase{"<T>x", NodeKind::TsTypeAssertion, "<T>x"}));

// Texts that are not exactly one expression all fall back to a string literal: empty, incomplete,
// JSX (off for expressions), a decorator, or trailing tokens. The print escapes quotes and
// newlines, so say "hi" with a newline prints with \" and \n.
INSTANTIATE_TEST_SUITE_P(
    NotExpressions, ParseExpression,
    testing::Values(ExpressionCase{"", NodeKind::StringLit, "\"\""},
                    ExpressionCase{"1 +", NodeKind::StringLit, "\"1 +\""},
                    ExpressionCase{"<frame />", NodeKind::StringLit, "\"<frame />\""},
                    ExpressionCase{"@dec", NodeKind::StringLit, "\"@dec\""},
                    // Text after a complete expression.
                    ExpressionCase{"a b", NodeKind::StringLit, "\"a b\""},
                    ExpressionCase{"say \"hi\"\n", NodeKind::StringLit, "\"say \\\"hi\\\"\\n\""},
                    // Bytes that are not UTF-8 are written as replacement characters.
                    ExpressionCase{"\xFF", NodeKind::StringLit, "\"\\uFFFD\""}));

// An error the parser parses past still makes the text a string.
TEST(ParseExpressionRecoverable, RecoveredTextBecomesAString) {
    // The raw parser is checked first so the case really is a recovered error: a root, no fatal
    // flag, but a non-empty error list. The snippet parser must still reject it.
    const std::string text = "1 = 2";
    syntax::Arena arena;
    const syntax::ParseResult raw = syntax::parse_expression(text, arena);
    ASSERT_NE(raw.root, nullptr);
    ASSERT_FALSE(raw.fatal);
    ASSERT_FALSE(raw.errors.empty());

    EXPECT_EQ(printed(parse_expression(arena, text)), "\"1 = 2\"");
}

// Nesting beyond the parser's limit is a parse failure like any other, never a stack overflow.
TEST(ParseExpressionRecoverable, TooDeepTextBecomesAString) {
    // 100000 parentheses on each side make a 200001-byte text. The fallback string keeps all of
    // it, and the module-item parser gives no items for the same text plus a semicolon.
    const std::string text = std::string(100000, '(') + "a" + std::string(100000, ')');
    syntax::Arena arena;
    const auto* literal = syntax::dyn<syntax::StringLit>(parse_expression(arena, text));
    ASSERT_NE(literal, nullptr);
    EXPECT_EQ(literal->value, text);
    EXPECT_TRUE(parse_module_items(arena, text + ";").empty());
}

// build takes an Arena and a PropEntry, so cases pass create_prop_attr or
// create_prop_attr_cast_any directly as the builder under test.
struct AttrCase {
    std::string name;
    std::string value;
    PropAttrBuilder build;
    std::string printed;
};

class PropAttr : public testing::TestWithParam<AttrCase> {};

TEST_P(PropAttr, WritesNameAndValueContainer) {
    const AttrCase& c = GetParam();
    syntax::Arena arena;
    const syntax::JsxAttr* attr = c.build(arena, PropEntry{c.name, c.value});
    EXPECT_EQ(printed(attr), c.printed);
    // Built attributes come from no source, so the attribute, its name and its value container all
    // have empty spans.
    EXPECT_TRUE(attr->span.empty());
    EXPECT_TRUE(attr->name->span.empty());
    EXPECT_TRUE(attr->value->span.empty());
}

// The cast builder parses "(value as never)", so an invalid value falls back to the whole cast
// text as the string, not to the value alone. An empty value gives an empty string literal.
INSTANTIATE_TEST_SUITE_P(
    Builders, PropAttr,
    testing::Values(AttrCase{"BackgroundColor3", "Color3.fromRGB(0, 0, 0)", create_prop_attr,
                             "BackgroundColor3={Color3.fromRGB(0, 0, 0)}"},
                    AttrCase{"BackgroundColor3", "Color3.fromRGB(0, 0, 0)",
                             create_prop_attr_cast_any,
                             "BackgroundColor3={(Color3.fromRGB(0, 0, 0) as never)}"},
                    AttrCase{"Text", "not valid (", create_prop_attr, "Text={\"not valid (\"}"},
                    // The whole cast text becomes the string.
                    AttrCase{"Text", "not valid (", create_prop_attr_cast_any,
                             "Text={\"(not valid ( as never)\"}"},
                    AttrCase{"Size", "", create_prop_attr, "Size={\"\"}"}));

// A helper element (name and props) and whether the cast builder, which wraps each value in "as
// never", is used.
struct HelperCase {
    HelperEntry helper;
    bool cast_any;
    std::string printed;
};

class HelperChild : public testing::TestWithParam<HelperCase> {};

TEST_P(HelperChild, IsSelfClosingWithOneAttributePerProperty) {
    const HelperCase& c = GetParam();
    syntax::Arena arena;
    const syntax::JsxElement* element = c.cast_any ? create_helper_child_cast_any(arena, c.helper)
                                                   : create_helper_child(arena, c.helper);
    EXPECT_EQ(printed(element), c.printed);
    EXPECT_TRUE(element->self_closing);
    EXPECT_EQ(element->closing_name, nullptr);
    EXPECT_TRUE(element->children.empty());
    EXPECT_TRUE(element->type_args.empty());
    EXPECT_TRUE(element->span.empty());
    // One attribute per prop, printed in the order of the props. A helper with no props still
    // gives a self-closing element, as in "<uilistlayout />".
    EXPECT_EQ(element->attrs.size(), c.helper.props.size());
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, HelperChild,
    testing::Values(
        HelperCase{{"uicorner", {{"CornerRadius", "new UDim(0, 4)"}}},
                   false,
                   "<uicorner CornerRadius={new UDim(0, 4)} />"},
        HelperCase{{"uilistlayout", {}}, false, "<uilistlayout />"},
        HelperCase{
            {"uipadding", {{"PaddingTop", "new UDim(0, 8)"}, {"PaddingLeft", "new UDim(0, 4)"}}},
            false,
            "<uipadding PaddingTop={new UDim(0, 8)} PaddingLeft={new UDim(0, 4)} />"},
        HelperCase{{"uistroke", {{"Color", "Color3.fromRGB(0, 0, 0)"}, {"Thickness", "1 +"}}},
                   true,
                   "<uistroke Color={(Color3.fromRGB(0, 0, 0) as never)} "
                   "Thickness={\"(1 + as never)\"} />"}));

// A frame element built by hand through the arena, with a helper child pushed into its children.
// The printer places the child between the opening and closing tags with no whitespace around it.
TEST(HelperChildPlacement, PrintsAmongAnElementsChildren) {
    syntax::Arena arena;
    auto* parent = syntax::make<syntax::JsxElement>(arena);
    auto* name = syntax::make<syntax::Ident>(arena);
    name->name = "frame";
    parent->name = name;
    parent->children.push_back(
        arena, create_helper_child(arena, {"uicorner", {{"CornerRadius", "new UDim(0, 4)"}}}));
    EXPECT_EQ(printed(parent), "<frame><uicorner CornerRadius={new UDim(0, 4)} /></frame>");
}

struct ThunkCase {
    std::string body;
    std::string printed;
};

class Thunk : public testing::TestWithParam<ThunkCase> {};

TEST_P(Thunk, WrapsTheExpressionAsTheBody) {
    const ThunkCase& c = GetParam();
    syntax::Arena arena;
    syntax::Node* body = parse_expression(arena, c.body);
    // thunk reuses the given node as the body (pointer-equal), with no parameters and not async.
    const syntax::ArrowFn* arrow = thunk(arena, body);
    EXPECT_EQ(arrow->body, body);
    EXPECT_TRUE(arrow->params.empty());
    EXPECT_FALSE(arrow->is_async);
    EXPECT_TRUE(arrow->span.empty());
    EXPECT_EQ(printed(arrow), c.printed);
}

// The printer adds parentheses where a bare body would read differently: "a, b" would split at the
// comma, and an object literal would read as a block. Objects print over several lines with
// four-space indentation.
INSTANTIATE_TEST_SUITE_P(Bodies, Thunk,
                         testing::Values(ThunkCase{"open", "() => open"},
                                         ThunkCase{"a ? b : c", "() => a ? b : c"},
                                         // Bodies that need parentheses to stay one expression.
                                         ThunkCase{"a, b", "() => (a, b)"},
                                         ThunkCase{"{ a: 1 }", "() => ({\n    a: 1\n})"}));

// The text and the kinds of its items in order; an empty list means the text gave no items.
struct ItemsCase {
    std::string text;
    std::vector<NodeKind> kinds;
};

class ModuleItems : public testing::TestWithParam<ItemsCase> {};

TEST_P(ModuleItems, GivesTheItemsInOrderOrNone) {
    const ItemsCase& c = GetParam();
    syntax::Arena arena;
    const syntax::NodeList items = parse_module_items(arena, c.text);
    std::vector<NodeKind> kinds;
    for (const syntax::Node* item : items) {
        kinds.push_back(item->kind);
    }
    EXPECT_EQ(kinds, c.kinds);
}

// A shebang line is skipped. JSX and decorators are on here, unlike for parse_expression. Any
// error, even one the parser recovers from such as "const x;", gives no items at all rather than
// the valid ones.
INSTANTIATE_TEST_SUITE_P(
    Texts, ModuleItems,
    testing::Values(
        ItemsCase{
            "import { a } from \"m\";\nimport b from \"n\";\nconst x = 1;\nconst y = a;\n",
            {NodeKind::ImportDecl, NodeKind::ImportDecl, NodeKind::VarDecl, NodeKind::VarDecl}},
        ItemsCase{"#!/usr/bin/env node\nconst x = 1;", {NodeKind::VarDecl}},
        // JSX and decorators are on, as for the input module.
        ItemsCase{"const el = <frame />;\n@sealed class A {}",
                  {NodeKind::VarDecl, NodeKind::ClassDecl}},
        ItemsCase{"", {}}, ItemsCase{"const x = ;", {}},
        // An error the parser parses past fails the whole text too.
        ItemsCase{"const x;\nconst y = 1;", {}}));

// Items print in the printer's own form, not the source's: extra spaces inside import braces are
// dropped and missing semicolons are added.
TEST(ModuleItemsPrint, ItemsPrintAsWritten) {
    syntax::Arena arena;
    const syntax::NodeList items =
        parse_module_items(arena, "import {  a  } from \"m\"\nexport const x = a");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(printed(items[0]), "import { a } from \"m\";");
    EXPECT_EQ(printed(items[1]), "export const x = a;");
}

} // namespace
} // namespace tolv::transform
