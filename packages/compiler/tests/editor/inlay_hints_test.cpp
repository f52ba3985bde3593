/*
 * Checks the editor's inlay hints from three sides: fold_names, which joins property names that
 * share a leading part; push_bundle, which adds a class's folded properties and its helpers'
 * display names to a list; and get_inlay_hints, which gives one hint per class token it can name.
 * expect_hints parses each row's «»-marked source with parse_marked and runs get_inlay_hints, with
 * the row's JSON configuration when it has one. It then matches each hint in order against the
 * row's tooltips and the end of the matching mark. The last tests cover labels cut at 64
 * characters and empty or unreadable input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/inlay_hints.hpp>
#include <tolv/library.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::parse_marked;

// Names fold only when their shared leading part is longer than two bytes and something remains
// after it: "ABCd" and "ABCe" share three bytes and give "ABCd/e", while "ABc" and "ABd" share two
// and are joined with ", ". "Size" is wholly shared by "SizeConstraint", so both stay whole.
TEST(FoldNames, SharedLeadingPartsLongerThanTwoBytes) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{}, ""},
        {{"Size"}, "Size"},
        {{"PaddingLeft", "PaddingRight"}, "PaddingLeft/Right"},
        {{"BackgroundColor3", "BackgroundTransparency"}, "BackgroundColor3/Transparency"},
        {{"TopLeftRadius", "TopRightRadius"}, "TopLeftRadius/RightRadius"},
        {{"Size", "Position"}, "Size, Position"},
        {{"Size", "SizeConstraint"}, "Size, SizeConstraint"},
        {{"TextSize", "TextColor3"}, "TextSize/Color3"},
        {{"PaddingTop", "PaddingBottom", "PaddingLeft"}, "PaddingTop/Bottom/Left"},
        {{"ABc", "ABd"}, "ABc, ABd"},
        {{"ABCd", "ABCe"}, "ABCd/e"},
        // Two-byte characters: the shared part is whole characters, never half of one.
        {{"\u00E9\u00E9a", "\u00E9\u00E9b"}, "\u00E9\u00E9a/b"},
        {{"\u00E9a", "\u00E9b"}, "\u00E9a, \u00E9b"},
        {{"x\u00E9", "x\u00E8"}, "x\u00E9, x\u00E8"},
    };
    for (const auto& [names, folded] : cases) {
        // Streaming the expected text names the failing case, since every row runs inside this one
        // test.
        EXPECT_EQ(fold_names(names), folded) << folded;
    }
}

// Properties come first as one folded entry, then one entry per helper in the given order. A known
// tag shows its display name, a helper with no properties shows its name alone, and the unknown
// tag "uimystery" shows as "UI helper".
TEST(PushBundle, PropertiesThenHelpersByDisplayName) {
    std::vector<std::string> names;
    push_bundle(names, {{"Size", "x"}, {"Position", "y"}},
                {{"uicorner", {{"CornerRadius", "z"}}},
                 {"uiflexitem", {}},
                 {"uimystery", {{"A", "1"}, {"B", "2"}}}});
    EXPECT_THAT(names, ElementsAre("Size, Position", "UICorner.CornerRadius", "UIFlexItem",
                                   "UI helper.A, B"));
    // An empty bundle adds nothing, so the four names from the first call stay as they are.
    push_bundle(names, {}, {});
    EXPECT_EQ(names.size(), 4u);
}

// One hint row: the marked source, the expected tooltips in mark order, and an optional
// configuration.
struct HintCase {
    std::string name;
    std::string marked; // «» around each token that gets a hint
    std::vector<std::string> tooltips;
    // Left empty, the request carries no options and the default configuration applies.
    std::string config_json = "";
};

void expect_hints(const std::vector<HintCase>& cases) {
    for (const HintCase& c : cases) {
        const auto marked = parse_marked(c.marked);
        // The source is the text with the marks removed, and the options start out empty.
        InlayHintsRequest request{{marked.source, std::nullopt}};
        if (!c.config_json.empty()) {
            request.options = EditorOptions{c.config_json, {}, {}};
        }
        const std::vector<InlayHint> hints = get_inlay_hints(request);
        // ASSERT ends the row on a count mismatch, so the loop below never indexes past either
        // list.
        ASSERT_EQ(hints.size(), c.tooltips.size()) << c.name;
        for (std::size_t i = 0; i < hints.size(); ++i) {
            EXPECT_EQ(hints[i].tooltip, c.tooltips[i]) << c.name;
            // The hint sits at the end of its token, in the UTF-16 offsets that parse_marked
            // computes.
            EXPECT_EQ(hints[i].position, marked.ranges.at(i).end) << c.name;
            // Every tooltip in these rows is under 64 characters, so no label is cut.
            EXPECT_EQ(hints[i].label, hints[i].tooltip) << c.name;
        }
    }
}

TEST(InlayHints, NamesWhatEachClassProduces) {
    // blur-md, wat:p-4 and bg-nope-500 get no hint. Tokens glued to an interpolation get none,
    // while the free p-4 between them does, and an unfinished trailing "<" still leaves the
    // earlier hint. The btn plugin expands to two classes that both set BackgroundColor3, and that
    // name appears once.
    expect_hints({
        {"colour and padding",
         R"(<frame className="«bg-red-500» «p-4»" />)",
         {"BackgroundColor3", "UIPadding.PaddingTop/Right/Bottom/Left"}},
        {"opacity modifier",
         R"(<frame className="«bg-red-500/50»" />)",
         {"BackgroundTransparency/Color3"}},
        {"corner helper", R"(<frame className="«rounded-md»" />)", {"UICorner.CornerRadius"}},
        {"variant rule", R"(<frame className="«hover:bg-red-500»" />)", {"BackgroundColor3"}},
        {"text on a text host",
         R"(<textlabel className="«text-white» «text-sm»" />)",
         {"TextColor3", "TextSize"}},
        {"unsupported utility",
         R"(<frame className="blur-md «p-4»" />)",
         {"UIPadding.PaddingTop/Right/Bottom/Left"}},
        {"unknown variant", R"(<frame className="wat:p-4" />)", {}},
        {"missing theme key", R"(<frame className="bg-nope-500" />)", {}},
        {"glued to interpolations",
         "<frame className={`bg-${c}-500 «p-4» ${d}m-2`} />",
         {"UIPadding.PaddingTop/Right/Bottom/Left"}},
        {"component and lexical scan",
         "<Card className=\"«z-10»\" />\nconst broken = <",
         {"ZIndex"}},
        {"plugin utility from the configuration",
         R"(<frame className="«glow»" />)",
         {"BackgroundTransparency"},
         R"({"plugins": {"utilities": {"glow": {"BackgroundTransparency": "0.5"}}}})"},
        {"equal adjacent names shown once",
         R"(<frame className="«btn»" />)",
         {"BackgroundColor3"},
         R"({"plugins": {"utilities": {"btn": "bg-[#ff0000] hover:bg-[#0000ff]"}}})"},
        {"effect markers",
         R"(<Card className="«transition» «opacity-50» «m-2»" />)",
         {"TweenService", "inherited opacity", "margin box"}},
        {"custom variant",
         R"(<frame className="«open:p-4»" />)",
         {"UIPadding.PaddingTop/Right/Bottom/Left"},
         R"({"plugins": {"variants": {"open": {"attribute": "State", "equals": "open"}}}})"},
    });
}

TEST(InlayHints, LabelsCutAtSixtyFourCharacters) {
    // A property-map plugin names exactly the properties it sets, so the tooltip is its name.
    const auto hint_for = [](const std::string& property) {
        // The utility "x" sets just the given property, so its tooltip is that property name at
        // any length.
        const std::string config =
            R"({"plugins": {"utilities": {"x": {")" + property + R"(": "1"}}}})";
        const auto hints =
            get_inlay_hints({{R"(<frame className="x" />)", EditorOptions{config, {}, {}}}});
        // Returning a default hint when there is none keeps the checks comparing values instead of
        // reading an empty vector.
        return hints.empty() ? InlayHint{} : hints.front();
    };
    const std::string sixty_four(64, 'a');
    EXPECT_EQ(hint_for(sixty_four).label, sixty_four);
    const InlayHint long_hint = hint_for(sixty_four + "b");
    EXPECT_EQ(long_hint.tooltip, sixty_four + "b");
    // 65 characters become the first 63 plus an ellipsis, 64 characters in all, while the tooltip
    // keeps the full text.
    EXPECT_EQ(long_hint.label, std::string(63, 'a') + "\u2026");
    // Multi-byte characters count once each.
    std::string wide;
    // 65 two-byte characters, 130 bytes, show that the limit counts characters rather than bytes.
    for (int i = 0; i < 65; ++i) {
        wide += "\u00E9";
    }
    std::string cut;
    for (int i = 0; i < 63; ++i) {
        cut += "\u00E9";
    }
    EXPECT_EQ(hint_for(wide).label, cut + "\u2026");
    // Dropping two bytes removes one character, leaving exactly 64, which is kept whole.
    EXPECT_EQ(hint_for(wide.substr(2)).label, wide.substr(2));
}

TEST(InlayHints, EmptyAndBrokenInputs) {
    EXPECT_THAT(get_inlay_hints({{"", std::nullopt}}), IsEmpty());
    // A class string of only spaces has no tokens, so it gets no hints.
    EXPECT_THAT(get_inlay_hints({{R"(<frame className="   " />)", std::nullopt}}), IsEmpty());
    // An unreadable configuration falls back to the defaults.
    const auto hints =
        get_inlay_hints({{R"(<frame className="p-4" />)", EditorOptions{"{not json", {}, {}}}});
    // The default configuration still knows p-4, so its one hint shows that the fallback took
    // place.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].token, "p-4");
}

} // namespace
} // namespace tolv
