// Completion requests end to end: a TSX source with the cursor marked (‸) and the range that
// every item replaces marked «...».

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/completion.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using testing::parse_marked;

// The default theme with plugin utilities and custom variants on top.
constexpr std::string_view plugin_config =
    R"json({"theme": {"extend": {}}, "plugins": {
    "utilities": {"card": "p-4 rounded", "p-4": {"Size": "UDim2.new()", "A": "1"}},
    "variants": {"open": {"attribute": "State", "equals": "open"},
                 "opened": {"attribute": "State", "equals": "open"},
                 "on": {"attribute": "On", "equals": true},
                 "half": {"attribute": "Size", "equals": 0.5}}}})json";

// Builds a request from the parsed marked source, using its cursor as the position, and calls
// get_completions_impl. Options are set only when a config is given; otherwise the default theme
// applies. An unreadable config such as "{not json" still gets the built-in items, so the
// UnreadableConfig case expects 000-bg-red first.
CompletionResponse complete(const testing::MarkedSource& marked,
                            std::optional<std::string_view> config = std::nullopt) {
    CompletionRequest request;
    request.source = marked.source;
    request.position = marked.cursor;
    if (config) {
        // Only the config text is filled in; the other two EditorOptions members stay empty.
        request.options = EditorOptions{std::string(*config), std::nullopt, std::nullopt};
    }
    return get_completions_impl(std::move(request));
}

// Stops at whichever comes first, the item count or count. With count 3 and only two items the
// result has two entries, so the comparison against three expected texts fails rather than reading
// past the end.
std::vector<std::string> sort_texts(const CompletionResponse& response, std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < response.items.size() && i < count; ++i) {
        // A missing sort text becomes "(none)" so that the mismatch is printed instead of an empty
        // optional being dereferenced.
        texts.push_back(response.items[i].sortText.value_or("(none)"));
    }
    return texts;
}

// Linear scan for the first item whose label matches exactly, or nullptr when there is none.
// Callers that assert not-null before dereferencing get a clean failure instead of a crash.
const CompletionItem* find_label(const CompletionResponse& response, std::string_view label) {
    const auto found =
        std::find_if(response.items.begin(), response.items.end(),
                     [&](const CompletionItem& item) { return item.label == label; });
    return found == response.items.end() ? nullptr : &*found;
}

// One parameterised request. Its name becomes the test name through case_name, so it must be a
// valid and unique gtest name within its instantiation.
struct RequestCase {
    std::string name;
    // The source with ‸ at the cursor and «» around the range every item replaces.
    std::string marked;
    // The sort texts of the first items; each is the score and the label (or "attr-[").
    std::vector<std::string> first;
    // Left empty, the request carries no options and the default theme is used.
    std::optional<std::string_view> config = std::nullopt;
};

class CompletionRequestCase : public ::testing::TestWithParam<RequestCase> {};

// Every case here is expected to be in a className context, with all items sharing the single
// marked replacement range.
TEST_P(CompletionRequestCase, OffersTheItemsInOrder) {
    const RequestCase& c = GetParam();
    const testing::MarkedSource marked = parse_marked(c.marked);
    // Exactly one «» range is needed, because each item's replacement is compared against
    // ranges[0].
    ASSERT_EQ(marked.ranges.size(), 1u) << "mark the replaced range";
    const CompletionResponse response = complete(marked, c.config);
    EXPECT_TRUE(response.isInClassNameContext);
    // Only a prefix of the list is pinned down. An empty expectation, as in ColonInsideBrackets,
    // checks no items at all, leaving only the context, range, uniqueness and order checks.
    EXPECT_EQ(sort_texts(response, c.first.size()), c.first);
    for (const CompletionItem& item : response.items) {
        // ASSERT stops at the first item with a different range and names its label.
        ASSERT_EQ(item.replacement, marked.ranges[0]) << item.label;
    }
    // Labels are unique and the items come in sort-text order.
    std::vector<std::string> labels;
    for (const CompletionItem& item : response.items) {
        labels.push_back(item.label);
    }
    // After sorting, any duplicate label sits next to its twin, so adjacent_find returning end
    // means every label is unique.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end());
    // Equal sort texts are allowed, since is_sorted only rejects an item that sorts strictly
    // before its predecessor. An absent sortText orders before any present one.
    EXPECT_TRUE(std::is_sorted(
        response.items.begin(), response.items.end(),
        [](const CompletionItem& a, const CompletionItem& b) { return a.sortText < b.sortText; }));
}

std::string case_name(const ::testing::TestParamInfo<RequestCase>& info) {
    return info.param.name;
}

// The score prefix of each sort text encodes the kind of match. 000 means the label starts with
// the query, 010 that the query starts right after a hyphen, 020 that it lies elsewhere inside,
// 030 an in-order subsequence, and 050 an empty query. The query is only the text before the
// cursor: in CursorInsideTheUtility it is "bg-", so bg-amber sorts first, yet the whole token is
// still replaced.
INSTANTIATE_TEST_SUITE_P(
    Utilities, CompletionRequestCase,
    ::testing::Values(
        // Labels that start with the query first, the whole token replaced.
        RequestCase{"TypedPrefix",
                    R"(<frame className="«bg-re‸»" />)",
                    {"000-bg-red", "000-bg-red-100", "000-bg-red-200"}},
        RequestCase{"CursorInsideTheUtility",
                    R"(<frame className="«bg-‸red»" />)",
                    {"000-bg-amber", "000-bg-amber-100"}},
        RequestCase{"AfterAHyphenBeforeInside",
                    R"(<frame className="«red‸»" />)",
                    {"010-bg-red", "010-bg-red-100"}},
        RequestCase{
            "InOrderOnly", R"(<frame className="«bgr‸»" />)", {"030-bg-amber", "030-bg-amber-100"}},
        // At the start of a token the query is empty; at its end it is the whole token.
        RequestCase{"StartOfTheContext",
                    R"(<frame className="‸«p-4»" />)",
                    {"050--bottom-0", "050--bottom-0.5"}},
        RequestCase{"EndOfTheContext",
                    R"(<frame className="«p-4»‸" />)",
                    {"000-p-4", "000-p-40", "020--top-4", "020--top-4/5"}},
        RequestCase{"EmptyString", R"(<frame className="«»‸" />)", {"050--bottom-0"}},
        RequestCase{"BetweenTokens", R"(<frame className="p-4 «»‸ m-2" />)", {"050--bottom-0"}},
        // Variant prefixes typed before the utility stay; the utility alone is edited.
        RequestCase{"VariantsBeforeTheUtility",
                    R"(<frame className="md:hover:«bg-re‸»" />)",
                    {"000-bg-red", "000-bg-red-100"}},
        RequestCase{"RightAfterTheLastColon",
                    R"(<frame className="hover:«‸»" />)",
                    {"050--bottom-0", "050--bottom-0.5"}},
        RequestCase{"InAComponent",
                    R"(<Card className="«text-re‸»" />)",
                    {"000-text-red", "000-text-red-100"}},
        RequestCase{"TemplatePartAfterAnInterpolation",
                    "<frame className={`p-4 ${x} «bg-re\u2038»`} />",
                    {"000-bg-red"}},
        RequestCase{"TemplatePartBeforeAnInterpolation",
                    "<frame className={`p-4 «bg-re\u2038»${x}`} />",
                    {"000-bg-red"}},
        RequestCase{"ConditionalAlternative",
                    R"(<frame className={open ? "p-4" : "«bg-re‸»"} />)",
                    {"000-bg-red"}},
        RequestCase{"ObjectKey",
                    R"(<frame className={cn("p-4", { "«bg-re‸»": active })} />)",
                    {"000-bg-red"}},
        // A source that does not parse is scanned lexically.
        RequestCase{
            "UnparsedSource", "<frame className=\"«bg-re\u2038»\"\n<frame <<< )", {"000-bg-red"}},
        RequestCase{
            "UnreadableConfig", R"(<frame className="«bg-re‸»" />)", {"000-bg-red"}, "{not json"}),
    case_name);

// Each case puts a byte order mark, a two-byte, three-byte or astral character before the cursor,
// or an astral character inside the token, so byte and UTF-16 offsets diverge. The cursor and the
// replaced range must still line up in UTF-16 units. In AstralCharacterInTheToken the query is
// "w-", and the emoji after the cursor is replaced with the rest of the token.
INSTANTIATE_TEST_SUITE_P(
    Offsets, CompletionRequestCase,
    ::testing::Values(RequestCase{"ByteOrderMark",
                                  "\uFEFF<frame className=\"p-4 «bg-re\u2038»\" />",
                                  {"000-bg-red"}},
                      RequestCase{"TwoByteCharacterBefore",
                                  "<textlabel Text=\"\u00e9\" className=\"«bg-re\u2038»\" />",
                                  {"000-bg-red"}},
                      RequestCase{"ThreeByteCharacterInTheString",
                                  "<frame className=\"\u20ac «bg-re\u2038»\" />",
                                  {"000-bg-red"}},
                      RequestCase{"AstralCharacterBefore",
                                  "<textlabel Text=\"\U0001F600\" className=\"«bg-re\u2038»\" />",
                                  {"000-bg-red"}},
                      RequestCase{"AstralCharacterInTheToken",
                                  "<frame className=\"«w-\u2038\U0001F600»\" />",
                                  {"000-w-0", "000-w-0.5"}}),
    case_name);

// The expected texts show how item kinds are ranked. Variants sort one above the utility score
// (001 on a prefix match, 051 on an empty query), and plugin utilities one below (049). A plugin
// prefix match stays at 000 instead of going lower, and it then sorts by label among the
// built-ins. In AttributeVariant the custom open and opened variants share one comparison, so a
// single attr-[State=open]: item appears.
INSTANTIATE_TEST_SUITE_P(
    Variants, CompletionRequestCase,
    ::testing::Values(
        // Among the variants only variant items are offered, replacing the edited prefix.
        RequestCase{
            "CursorInAVariant", R"(<frame className="«hov‸er:»bg-red-500" />)", {"001-hover:"}},
        RequestCase{"SecondVariant",
                    R"(<frame className="md:«‸hover:»bg" />)",
                    {"051-2xl:", "051-active:", "051-attr-[", "051-dark:"}},
        RequestCase{"ColonInsideBrackets", R"(<frame className="«attr-[State=a:b‸]:»bg" />)", {}},
        RequestCase{
            "AttributeVariant",
            R"(<frame className="«attr‸»" />)",
            {"001-attr-[", "001-attr-[On=true]:", "001-attr-[Size=0.5]:", "001-attr-[State=open]:"},
            plugin_config},
        // Plugin utilities, then built-in utilities, then variants.
        RequestCase{"EmptyQueryGroups",
                    R"(<frame className="«‸»" />)",
                    {"049-card", "049-p-4", "050--bottom-0"},
                    plugin_config},
        RequestCase{"PluginScoreNeverBelowZero",
                    R"(<frame className="«p-‸»" />)",
                    {"000-p-0", "000-p-0.5", "000-p-1", "000-p-1.5", "000-p-12", "000-p-16",
                     "000-p-2", "000-p-20", "000-p-24", "000-p-3", "000-p-32", "000-p-4"},
                    plugin_config},
        RequestCase{"PluginAheadOfEqualBuiltins",
                    R"(<frame className="«ca‸»" />)",
                    {"000-card", "020-scale-0"},
                    plugin_config}),
    case_name);

// The cursor sits after the element, before an attribute name, in an empty source, and inside a
// string attribute other than className. None of these positions count as a class context.
TEST(CompletionRequest, OutsideEveryClassNameString) {
    for (const std::string_view marked :
         {R"(<frame className="p-4" />‸)", R"(<frame ‸className="p-4" />)", "‸",
          R"(<frame Text="p-‸4" />)"}) {
        const CompletionResponse response = complete(parse_marked(marked));
        EXPECT_FALSE(response.isInClassNameContext) << marked;
        EXPECT_TRUE(response.items.empty()) << marked;
    }
}

TEST(CompletionRequest, PositionPastTheEndOfTheSource) {
    CompletionRequest request;
    request.source = R"(<frame className="p-4" />)";
    // Far beyond the 25-character source; the result is simply out of context with no items.
    request.position = 4000;
    const CompletionResponse response = get_completions_impl(std::move(request));
    EXPECT_FALSE(response.isInClassNameContext);
    EXPECT_TRUE(response.items.empty());
}

TEST(CompletionRequest, ACursorInAStringWithoutMatchesIsStillInContext) {
    // "zzzzqq" matches no label even as a subsequence. The cursor still counts as inside the class
    // string, which separates "no matches" from "wrong place".
    const CompletionResponse response = complete(parse_marked(R"(<frame className="zzzzqq‸" />)"));
    EXPECT_TRUE(response.isInClassNameContext);
    EXPECT_TRUE(response.items.empty());
}

TEST(CompletionRequest, EmptyQueryOrdersPluginsThenUtilitiesThenVariants) {
    const CompletionResponse response =
        complete(parse_marked(R"(<frame className="‸" />)"), plugin_config);
    ASSERT_FALSE(response.items.empty());
    // The last item overall is the xl: variant, showing that variants end the list.
    EXPECT_EQ(response.items.back().sortText, "051-xl:");
    // This dereferences sortText, which relies on every item here carrying one.
    const auto group = [](const CompletionItem& item) { return item.sortText->substr(0, 3); };
    const auto first_variant =
        std::find_if(response.items.begin(), response.items.end(),
                     [&](const CompletionItem& item) { return group(item) == "051"; });
    ASSERT_NE(first_variant, response.items.end());
    // Once the first 051 item is reached, every later item must be a runtime variant, including
    // the attr-[ items.
    EXPECT_TRUE(std::all_of(first_variant, response.items.end(), [](const CompletionItem& item) {
        return item.kind == "runtime variant";
    }));
}

TEST(CompletionRequest, CursorBetweenTheHalvesOfASurrogatePairStandsBeforeIt) {
    const testing::MarkedSource marked = parse_marked("<frame className=\"«w-\U0001F600»\" />");
    CompletionRequest request;
    request.source = marked.source;
    // Between the two UTF-16 units of the emoji: the query is "w-".
    request.position = marked.ranges[0].start + 3;
    const CompletionResponse response = get_completions_impl(std::move(request));
    ASSERT_TRUE(response.isInClassNameContext);
    ASSERT_FALSE(response.items.empty());
    EXPECT_EQ(response.items.front().sortText, "000-w-0");
    EXPECT_EQ(response.items.front().replacement, marked.ranges[0]);
}

TEST(CompletionRequest, AnUnparsedSourceKeepsTheHostOfItsElement) {
    // The source breaks after the className string. The lexical scan still finds the textlabel
    // host, so text utilities are offered and image ones are not, as for a parsed textlabel.
    const CompletionResponse response =
        complete(parse_marked("<textlabel className=\"\u2038\"\nconst broken = <"));
    ASSERT_TRUE(response.isInClassNameContext);
    EXPECT_NE(find_label(response, "text-red-500"), nullptr);
    EXPECT_EQ(find_label(response, "image-red-500"), nullptr);
}

TEST(CompletionRequest, VariantItemTexts) {
    const CompletionResponse response =
        complete(parse_marked(R"(<frame className="‸" />)"), plugin_config);
    const CompletionItem* hover = find_label(response, "hover:");
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->insertText, "hover:");
    EXPECT_EQ(hover->kind, "runtime variant");
    EXPECT_EQ(hover->category, "variant");
    EXPECT_EQ(hover->documentation,
              "Apply the following tolv-rbxts utility when the pointer is over the element.");
    EXPECT_EQ(hover->color, std::nullopt);

    // The label shows an ellipsis, but the item inserts only "attr-[", and its sort text uses that
    // inserted text rather than the label.
    const CompletionItem* attribute = find_label(response, "attr-[\u2026]:");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->insertText, "attr-[");
    EXPECT_EQ(attribute->sortText, "051-attr-[");
    EXPECT_EQ(attribute->documentation,
              "Apply the following tolv-rbxts utility while a Roblox attribute on this element "
              "holds a value, as `attr-[State=open]:bg-blue-600`. The value is compared as a "
              "boolean, a number, or text, whichever it reads as.");

    // A custom variant gives its named item and its attribute comparison, documented alike.
    const std::string state_open =
        "Apply the following tolv-rbxts utility when the element's `State` attribute is `open`.";
    ASSERT_NE(find_label(response, "open:"), nullptr);
    EXPECT_EQ(find_label(response, "open:")->documentation, state_open);
    ASSERT_NE(find_label(response, "attr-[State=open]:"), nullptr);
    EXPECT_EQ(find_label(response, "attr-[State=open]:")->documentation, state_open);
    EXPECT_EQ(find_label(response, "attr-[State=open]:")->insertText, "attr-[State=open]:");
    EXPECT_NE(find_label(response, "attr-[On=true]:"), nullptr);
    EXPECT_NE(find_label(response, "attr-[Size=0.5]:"), nullptr);
    EXPECT_EQ(std::count_if(response.items.begin(), response.items.end(),
                            [](const CompletionItem& item) {
                                return item.label.starts_with("attr-[State=");
                            }),
              1);

    const CompletionItem* plugin = find_label(response, "p-4");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->kind, "plugin utility");
    EXPECT_EQ(plugin->category, "plugin");
    // Properties are listed by name, A before Size, although the config gives Size first. A
    // string-valued utility such as card documents its expansion instead.
    EXPECT_EQ(plugin->documentation, "Plugin utility setting `A = 1`, `Size = UDim2.new()`.");
    EXPECT_EQ(find_label(response, "card")->documentation, "Plugin utility for `p-4 rounded`.");
}

// Variants already typed on the token are left out, while other variants and utilities are still
// offered, because the cursor after the last colon is in the utility.
TEST(CompletionRequest, VariantsAlreadyOnTheTokenAreNotOfferedAgain) {
    const CompletionResponse response =
        complete(parse_marked(R"(<frame className="md:hover:‸" />)"));
    EXPECT_EQ(find_label(response, "md:"), nullptr);
    EXPECT_EQ(find_label(response, "hover:"), nullptr);
    EXPECT_NE(find_label(response, "lg:"), nullptr);
    EXPECT_NE(find_label(response, "bg-red-500"), nullptr);
}

TEST(CompletionRequest, ColourItemsCarrySwatches) {
    const CompletionResponse response = complete(parse_marked(R"(<frame className="bg-‸" />)"));
    // Colour items carry a hex swatch; transparent has no colour value and gets none.
    EXPECT_EQ(find_label(response, "bg-blue-500")->color, "#2b7fff");
    EXPECT_EQ(find_label(response, "bg-black")->color, "#000000");
    EXPECT_EQ(find_label(response, "bg-transparent")->color, std::nullopt);
}

// Where the catalogue lists a label twice, the first item wins.
constexpr std::string_view repeating_config = R"json({"theme": {"extend": {
    "spacing": {"auto": "new UDim(0, 0)"},
    "fontFamily": {"bold": "rbxasset://fonts/families/Bold.json"},
    "colors": {"x": "Color3.fromRGB(1, 2, 3)", "lg": "Color3.fromRGB(4, 5, 6)"}}}})json";

// Each extended key produces a label that another catalogue entry also produces. Card is the host
// so that no family filter removes either one. The expected documentation and categories show
// which duplicate is kept, for example the colour item for text-lg and the layout item for
// divide-x.
TEST(CompletionRequest, TheFirstOfEqualLabelsWins) {
    const CompletionResponse response =
        complete(parse_marked(R"(<Card className="‸" />)"), repeating_config);
    EXPECT_EQ(find_label(response, "mx-auto")->documentation,
              "Wrap the element in a margin box padded by spacing `auto` on the left and right.");
    EXPECT_EQ(find_label(response, "font-bold")->documentation,
              "Set the Roblox FontFace family from font family `bold`.");
    EXPECT_EQ(find_label(response, "divide-x")->category, "layout");
    EXPECT_EQ(find_label(response, "text-lg")->category, "color");
}

// Each host element offers the families it allows; a component offers every family.
struct HostCase {
    // The element name is pasted verbatim into the source; a dotted name like Ui.Card is passed as
    // written.
    std::string element;
    // Labels that must be present for this element.
    std::vector<std::string> offered;
    // Labels that must be absent for this element.
    std::vector<std::string> refused;
};

class CompletionHostFilter : public ::testing::TestWithParam<HostCase> {};

// Each element gets an empty className string with the cursor inside it, so the query is empty and
// the whole catalogue allowed for that host is listed.
TEST_P(CompletionHostFilter, OffersOnlyAllowedFamilies) {
    const HostCase& c = GetParam();
    const CompletionResponse response =
        complete(parse_marked("<" + c.element + " className=\"\u2038\" />"));
    for (const std::string& label : c.offered) {
        EXPECT_NE(find_label(response, label), nullptr) << c.element << ": " << label;
    }
    for (const std::string& label : c.refused) {
        EXPECT_EQ(find_label(response, label), nullptr) << c.element << ": " << label;
    }
}

// One label per restricted family: text colour, leading, italic, uppercase, underline,
// whitespace, text size, weight, family, x and y alignment, wrapping, truncation.
const std::vector<std::string> text_labels = {
    "text-red-500",      "leading-tight", "italic",    "uppercase", "underline",
    "whitespace-normal", "text-lg",       "font-bold", "font-sans", "text-left",
    "align-top",         "text-wrap",     "truncate"};
// The image family: image colour and object fit.
const std::vector<std::string> image_labels = {"image-red-500", "object-cover"};
// The scrolling family: overscroll, scroll axis, scrollbar width and colour, and canvas sizing.
const std::vector<std::string> scrolling_labels = {"overscroll-auto", "scroll-x", "scrollbar-w-2",
                                                   "scrollbar-red-500", "canvas-auto"};

// Labels every host offers, then those of the given restricted families.
std::vector<std::string> offered(std::initializer_list<std::vector<std::string>> lists) {
    // These five base labels are expected on every host, including frame and canvasgroup, which
    // allow no restricted family.
    std::vector<std::string> out = {"bg-red-500", "p-4", "rounded-lg", "flex", "shadow-md"};
    for (const auto& list : lists) {
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

// Only concatenates the given families, with no base labels, because a component case refuses
// nothing.
std::vector<std::string> refused(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> out;
    for (const auto& list : lists) {
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

// The placeholder colour is offered only on textbox among the hosts listed, and on components.
const std::vector<std::string> placeholder = {"placeholder-red-500"};

// Frame and canvasgroup offer only the base labels, and each other host adds its own families.
// Card and Ui.Card offer every family and refuse none.
INSTANTIATE_TEST_SUITE_P(
    Hosts, CompletionHostFilter,
    ::testing::Values(
        HostCase{"frame", offered({}),
                 refused({text_labels, image_labels, scrolling_labels, placeholder})},
        HostCase{"canvasgroup", offered({}),
                 refused({text_labels, image_labels, scrolling_labels, placeholder})},
        HostCase{"scrollingframe", offered({scrolling_labels}),
                 refused({text_labels, image_labels, placeholder})},
        HostCase{"textlabel", offered({text_labels}),
                 refused({image_labels, scrolling_labels, placeholder})},
        HostCase{"textbutton", offered({text_labels}),
                 refused({image_labels, scrolling_labels, placeholder})},
        HostCase{"textbox", offered({text_labels, placeholder}),
                 refused({image_labels, scrolling_labels})},
        HostCase{"imagelabel", offered({image_labels}),
                 refused({text_labels, scrolling_labels, placeholder})},
        HostCase{"imagebutton", offered({image_labels}),
                 refused({text_labels, scrolling_labels, placeholder})},
        HostCase{"Card", offered({text_labels, image_labels, scrolling_labels, placeholder}), {}},
        HostCase{
            "Ui.Card", offered({text_labels, image_labels, scrolling_labels, placeholder}), {}}));

} // namespace
} // namespace tolv
