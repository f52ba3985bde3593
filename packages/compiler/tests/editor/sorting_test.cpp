/*
 * Checks sort_class_names, which returns an edit for each class string whose tokens are out of
 * canonical order, and none for strings already in order or unsafe to reorder. It also checks the
 * sort_key and variant_rank values that set that order. expect_sorted parses each «»-marked row
 * and passes its JSON configuration when there is one. It then checks each edit's new text and
 * range against the marks in order. The rows cover family and variant order, plugin utilities and
 * custom variants, template strings split by interpolations, backslash escapes and sources with
 * nothing to sort.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/class_sorting.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/library.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::IsEmpty;
using testing::parse_marked;

// Two breakpoints, a plugin utility "card" and a custom variant "open", shared by the plugin rows
// and the SortKey test.
constexpr std::string_view kPlugins = R"json({"theme": {"screens": {"sm": 640, "md": 768}},
    "plugins": {"utilities": {"card": "p-4"},
                "variants": {"open": {"attribute": "State", "equals": "open"}}}})json";

struct SortCase {
    std::string name;
    std::string marked;             // «» around each string that gets an edit
    std::vector<std::string> edits; // the new text of each marked string
    // Without a configuration the request carries no options.
    std::optional<std::string_view> config_json = std::nullopt;
};

void expect_sorted(const std::vector<SortCase>& cases) {
    for (const SortCase& c : cases) {
        const auto marked = parse_marked(c.marked);
        SortClassNamesRequest request{{marked.source, std::nullopt}};
        if (c.config_json) {
            request.options = EditorOptions{std::string(*c.config_json), {}, {}};
        }
        const std::vector<ClassNameEdit> edits = sort_class_names(request);
        ASSERT_EQ(edits.size(), c.edits.size()) << c.name;
        for (std::size_t i = 0; i < edits.size(); ++i) {
            EXPECT_EQ(edits[i].text, c.edits[i]) << c.name;
            // Edit ranges are compared as UTF-16 offsets, as parse_marked counts them.
            EXPECT_EQ(edits[i].range, marked.ranges.at(i)) << c.name;
        }
    }
}

TEST(SortClassNames, FamiliesAndVariantsInCanonicalOrder) {
    // Tokens move while the whitespace between them keeps its place. Min breakpoints sort by width
    // and come before max breakpoints, which go widest first; fewer variants sort first; unknown
    // prefixes follow dark by their text; equal keys keep their order. A bracket left open, as in
    // "w-[10px", stops the sort. In the last row a three-byte leading character counts as one unit
    // and the four-byte one as two.
    expect_sorted({
        {"family ranks", R"(<frame className="«bg-red-500 flex»" />)", {"flex bg-red-500"}},
        {"already sorted", R"(<frame className="p-4 bg-red-500" />)", {}},
        {"plain before variants",
         R"(<frame className="«hover:bg-red-500 p-4»" />)",
         {"p-4 hover:bg-red-500"}},
        {"whitespace stays in place",
         "<frame className=\"« text-white  p-4\tflex »\" />",
         {" flex  p-4\ttext-white "}},
        {"breakpoints by width", R"(<frame className="«md:p-4 sm:p-4»" />)", {"sm:p-4 md:p-4"}},
        {"max breakpoints widest first",
         R"(<frame className="«max-sm:p-4 max-md:p-4»" />)",
         {"max-md:p-4 max-sm:p-4"}},
        {"max after min", R"(<frame className="«max-md:p-4 md:p-4»" />)", {"md:p-4 max-md:p-4"}},
        {"hover, focus, dark",
         R"(<frame className="«dark:p-4 focus:p-4 hover:p-4»" />)",
         {"hover:p-4 focus:p-4 dark:p-4"}},
        {"shorter variant lists first",
         R"(<frame className="«md:hover:p-4 md:p-4»" />)",
         {"md:p-4 md:hover:p-4"}},
        {"unknown prefixes by text, after dark",
         R"(<frame className="«b:p-4 a:p-4 dark:p-4»" />)",
         {"dark:p-4 a:p-4 b:p-4"}},
        {"orientation and input",
         R"(<frame className="«mouse:p-4 touch:p-4 landscape:p-4 portrait:p-4 gamepad:p-4»" />)",
         {"portrait:p-4 landscape:p-4 touch:p-4 mouse:p-4 gamepad:p-4"}},
        {"equal keys keep their order", R"(<frame className="p-4 p-2 px-1" />)", {}},
        {"single token and blank string",
         R"(<frame className="flex" /><frame className="  " />)",
         {}},
        {"unbalanced brackets",
         R"(<frame className="w-[10px flex" /><frame className="p-4) flex" />)",
         {}},
        {"mixed bracket kinds balance",
         R"(<frame className="«w-[10px) flex»" />)",
         {"flex w-[10px)"}},
        {"each string of an expression",
         R"(<frame className={x ? "«bg-red-500 flex»" : "p-4 bg-red-500"} />)",
         {"flex bg-red-500"}},
        {"lexical scan",
         "<frame className=\"«bg-red-500 flex»\" />\nconst broken = <",
         {"flex bg-red-500"}},
        {"UTF-16 range",
         "\xEF\xBB\xBF// \xF0\x9F\x98\x80\n<Card className=\"«bg-red-500 flex»\" />",
         {"flex bg-red-500"}},
    });
}

TEST(SortClassNames, PluginUtilitiesAndCustomVariants) {
    // card sorts before p-4, but hover:card sorts after it because plain tokens precede variants.
    // The configured "open" variant comes before the inline attribute variant, and both come
    // before hover.
    expect_sorted({
        {"plugin utility first", R"(<frame className="«p-4 card»" />)", {"card p-4"}, kPlugins},
        {"plugin utility with a variant",
         R"(<frame className="«hover:card p-4»" />)",
         {"p-4 hover:card"},
         kPlugins},
        {"custom before inline attribute variants, before hover",
         R"(<frame className="«hover:p-4 attr-[State=open]:p-4 open:p-4»" />)",
         {"open:p-4 attr-[State=open]:p-4 hover:p-4"},
         kPlugins},
    });
}

TEST(SortClassNames, TemplatePartsNextToInterpolations) {
    // A part sorts only where whitespace separates it from the interpolation. A token glued to
    // one, as "p-" in p-${n}, leaves the string unedited.
    expect_sorted({
        {"whitespace on both sides sorts",
         "<frame className={`«bg-red-500 flex »${x}`} />",
         {"flex bg-red-500 "}},
        {"whitespace around the interpolation",
         "<frame className={`«bg-red-500 flex »${x}« p-4 flex»`} />",
         {"flex bg-red-500 ", " flex p-4"}},
        // Moving a glued token would change the class the run time assembles: `p-${n}`.
        {"last token glued to a following interpolation",
         "<frame className={`bg-red-500 p-${n}`} />",
         {}},
        {"first token glued to a preceding interpolation",
         "<frame className={`${n}-500 flex`} />",
         {}},
        {"glued in the lexical scan", "<frame className={`bg-red-500 p-${n}`} />\n<", {}},
    });
}

TEST(SortClassNames, EscapesKeepTheirMeaning) {
    // A run of an odd number of backslashes escapes what follows, so a string where such a run
    // would move gets no edit. An even run, or an escape inside a token, moves with its token.
    expect_sorted({
        // Moved last, "a\" would escape the closing quote.
        {"odd backslash run", R"(<frame className={"a\ bg-red-500"} />)", {}},
        {"odd run moved inside", R"(<frame className={"a\\\ bg-red-500 flex"} />)", {}},
        {"even run moves freely", R"(<frame className={"«a\\ flex»"} />)", {R"(flex a\\)"}},
        {"escape inside a token",
         R"(<frame className={"«bg-[\u0023fff] flex»"} />)",
         {R"(flex bg-[\u0023fff])"}},
        {"backslash that does not move", R"(<frame className={"«flex bg-red-500 z\»"} />)", {}},
    });
}

TEST(SortKey, VariantRanks) {
    const LoadedConfig loaded = parse_config_with_diagnostic(std::string_view(kPlugins));
    const VariantRegistry registry(loaded.config);
    // Each variant maps to a rank, a width and a text. md is rank 0 with width 768, the custom
    // open is 4 with its attribute and value as "State:open", hover is 5 and the unknown wat is 7.
    // The plugin utility card has family rank -1, ahead of every family, and index is the position
    // passed in.
    const auto key = sort_key("md:open:hover:wat:card", 3, loaded.config, registry);
    EXPECT_EQ(key.variants,
              (std::vector<VariantSortEntry>{
                  {0, 768, "md"}, {4, 0, "State:open"}, {5, 0, "hover"}, {7, 0, "wat"}}));
    EXPECT_EQ(key.family_rank, -1);
    EXPECT_EQ(key.index, 3u);
    // A max breakpoint is rank 1 with its width negated, so -768 for max-md sorts before -640 for
    // max-sm and the wider one comes first.
    EXPECT_EQ(sort_key("max-sm:grow", 0, loaded.config, registry).variants,
              (std::vector<VariantSortEntry>{{1, -640, "max-sm"}}));
    // A token that no family recognises gets rank 25. variant_rank with std::nullopt as its first
    // argument gives rank 7, the same as the unknown prefix wat.
    EXPECT_EQ(sort_key("nonsense", 0, loaded.config, registry).family_rank, 25);
    EXPECT_EQ(variant_rank(std::nullopt, "x"), (VariantSortEntry{7, 0, "x"}));
}

TEST(SortClassNames, NothingToSort) {
    // An empty source, and an unreadable configuration over code without class strings, both give
    // no edits.
    EXPECT_THAT(sort_class_names({{"", std::nullopt}}), IsEmpty());
    EXPECT_THAT(sort_class_names({{"const x = 1;", EditorOptions{"not json", {}, {}}}}), IsEmpty());
}

} // namespace
} // namespace tolv
