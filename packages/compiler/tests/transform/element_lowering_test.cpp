/*
 * Checks the pieces of element lowering that work on plain strings, a StyleIr or one parsed
 * element name, calling each one directly rather than through a whole transform. The text helpers
 * rewrite label text, preflight and corner normalization edit a StyleIr's props in place, and the
 * naming helpers sort element and attribute names.
 */
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/parser.hpp"
#include "transform/element_lowering.hpp"
#include "transform/element_names.hpp"
#include "transform/plugin_property_names.hpp"

namespace tolv::transform {
namespace {

// A letter after a digit stays as it is, as in 3d, while é counts as a break, so the a after it is
// raised.
TEST(TextTransforms, CapitalizeStartsWordsAfterAnyNonLetterOrDigit) {
    // The literals are split after \xA9, \x80 and \x82 because a following a, b or d would
    // otherwise be read as more hex digits of the same escape.
    EXPECT_EQ(capitalize_ascii_words("hello world-wide 3d \xC3\xA9"
                                     "a"),
              "Hello World-Wide 3d \xC3\xA9"
              "A");
    // Only the first letter of each word changes; the other letters keep their case.
    EXPECT_EQ(capitalize_ascii_words("mIxed CASE"), "MIxed CASE");
    // An ill-formed sequence is a character of its own, as the U+FFFD it prints as.
    EXPECT_EQ(capitalize_ascii_words("a\x80"
                                     "b c\xE2\x82"
                                     "d"),
              "A\x80"
              "B C\xE2\x82"
              "D");
    EXPECT_EQ(capitalize_ascii_words(""), "");
}

TEST(TextTransforms, RichTextEscapesAmpersandFirstAndLeavesQuotes) {
    // Escaping & first means an existing &lt; is not passed through: it becomes &amp;lt;.
    EXPECT_EQ(escape_rich_text("a & <b> \"c\" &lt;"), "a &amp; &lt;b&gt; \"c\" &amp;lt;");
}

TEST(TextTransforms, TransformThenDecoration) {
    // Upper-casing comes before escaping, so the entity stays &lt; rather than &LT;, and the tag
    // wraps the finished text.
    EXPECT_EQ(apply_text_style("a<b", TextSpec{"upper", "underline"}), "<u>A&lt;B</u>");
    EXPECT_EQ(apply_text_style("\xC3\xA9"
                               "Ab",
                               TextSpec{"lower", "strike"}),
              "<s>\xC3\xA9"
              "ab</s>");
    EXPECT_EQ(apply_text_style("x", TextSpec{"none", "none"}), "x");
    EXPECT_EQ(apply_text_style("x", TextSpec{std::nullopt, std::nullopt}), "x");
}

TEST(Preflight, DefaultsGoLastAndYieldToClassesAndAttributes) {
    StyleIr style;
    style.set_prop("BackgroundColor3", "c");
    apply_preflight(style, {});
    // The class's BackgroundColor3 keeps its place and only BorderSizePixel is appended; no
    // BackgroundTransparency default is added once a colour is set.
    EXPECT_EQ(style.base.props,
              (std::vector<PropEntry>{{"BackgroundColor3", "c"}, {"BorderSizePixel", "0"}}));

    StyleIr see_through;
    see_through.set_prop("BackgroundTransparency", "0.5");
    apply_preflight(see_through, {});
    EXPECT_EQ(see_through.base.props, (std::vector<PropEntry>{{"BackgroundTransparency", "0.5"},
                                                              {"BorderSizePixel", "0"}}));

    StyleIr written;
    const std::string_view declared[] = {"BorderSizePixel", "BackgroundTransparency"};
    // Names in declared suppress their defaults, so an element that writes both attributes gets
    // none; with nothing set, both are written, BorderSizePixel first.
    apply_preflight(written, declared);
    EXPECT_TRUE(written.base.props.empty());

    StyleIr bare;
    apply_preflight(bare, {});
    EXPECT_EQ(bare.base.props,
              (std::vector<PropEntry>{{"BorderSizePixel", "0"}, {"BackgroundTransparency", "1"}}));
}

TEST(CornerRadii, OneCornerSplitsTheRadiusIntoFour) {
    StyleIr style;
    style.base.helpers.push_back(
        {"uicorner", {{"CornerRadius", "new UDim(0, 8)"}, {"TopLeftRadius", "new UDim(0, 0)"}}});
    normalize_directional_corner_radii(style);
    // CornerRadius is dropped and each corner not given takes its value, so only TopLeftRadius
    // stays at 0.
    EXPECT_EQ(style.base.helpers[0].props, (std::vector<PropEntry>{
                                               {"TopLeftRadius", "new UDim(0, 0)"},
                                               {"TopRightRadius", "new UDim(0, 8)"},
                                               {"BottomLeftRadius", "new UDim(0, 8)"},
                                               {"BottomRightRadius", "new UDim(0, 8)"},
                                           }));

    StyleIr only_corner;
    only_corner.base.helpers.push_back({"uicorner", {{"BottomRightRadius", "r"}}});
    normalize_directional_corner_radii(only_corner);
    // A lone corner keeps its value and its place, and the corners it lacks default to new UDim(0,
    // 0), not to any radius.
    EXPECT_EQ(only_corner.base.helpers[0].props[0].value, "r");
    EXPECT_EQ(only_corner.base.helpers[0].props[1], (PropEntry{"TopLeftRadius", "new UDim(0, 0)"}));

    StyleIr whole;
    whole.base.helpers.push_back({"uicorner", {{"CornerRadius", "r"}}});
    const StyleIr before = whole;
    normalize_directional_corner_radii(whole);
    // A plain CornerRadius is left exactly as it was.
    EXPECT_EQ(whole, before);
}

TEST(ElementNames, OnlyAPlainKnownNameIsAHostAndAnUppercaseOrDottedOneAComponent) {
    struct Row {
        std::string_view element;
        ElementClass expected;
        std::string_view shown;
    };
    const Row rows[] = {
        {"<frame />", ElementClass::SupportedHost, "frame"},
        {"<Frame />", ElementClass::Component, "Frame"},
        {"<\xC3\x89"
         "cran />",
         ElementClass::Component,
         "\xC3\x89"
         "cran"},
        {"<div />", ElementClass::Other, "div"},
        {"<ui.frame />", ElementClass::Component, "frame"},
        {"<ui:frame />", ElementClass::Other, "frame"},
    };
    for (const Row& row : rows) {
        syntax::Arena arena;
        const syntax::ParseResult parsed = syntax::parse_module(row.element, arena);
        ASSERT_TRUE(parsed.ok()) << row.element;
        const auto& statement = parsed.root->as<syntax::Module>().body[0]->as<syntax::ExprStmt>();
        const auto& element = statement.expr->as<syntax::JsxElement>();
        EXPECT_EQ(classify_element(*element.name), row.expected) << row.element;
        EXPECT_EQ(element_display_name(*element.name), row.shown) << row.element;
    }
}

TEST(PluginPropertyNames, AreJsxAttributeNames) {
    for (const char* name :
         {"BackgroundTransparency", "data-x", "_a", "$b", "a:b", "\xC3\xA9t\xC3\xA9"}) {
        EXPECT_TRUE(is_jsx_attribute_name(name)) << name;
    }
    // Rejected: empty, a leading digit or hyphen, a space or braces, a colon at either end or
    // twice, a dot, and a byte that is not valid UTF-8.
    for (const char* name : {"", "1a", "-a", "a b", "a}={b", "a:", ":a", "a:b:c", "a.b", "\xFF"}) {
        EXPECT_FALSE(is_jsx_attribute_name(name)) << name;
    }
}

} // namespace
} // namespace tolv::transform
