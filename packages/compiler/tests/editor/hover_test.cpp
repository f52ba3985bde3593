/*
 * Tests the editor hover on class-name tokens: given source text, a cursor offset and optionally a
 * configuration, a hover yields a display line and markdown documentation, or nothing. Most cases
 * go through expect_hovers, whose case strings mark the cursor with ‸ and the token expected to be
 * highlighted with « ». A case holds the source, the expected display, the expected documentation
 * and, optionally, a configuration JSON text; two empty strings mean no hover. The last test calls
 * describe_token directly, with no source text.
 */
#include <gtest/gtest.h>
#include <string>

#include <tolv/config_loading.hpp>
#include <tolv/hover.hpp>

#include "hover_cases.hpp"

namespace tolv {
namespace {

using testing::expect_hovers;

// Closing sentence of every `p-4` hover under the default configuration. Variant sentences go
// before it, which is why p4_doc takes a prefix.
constexpr std::string_view p4_sentence = "Sets `UIPadding` to `1rem` (16px at the base viewport).";

// A non-empty prefix must end with a space, as in "Runtime variant `md`; applies when the viewport
// is at least 768px wide. ", so that the two sentences stay apart.
std::string p4_doc(std::string_view prefix) {
    return std::string(prefix) + std::string(p4_sentence);
}

// The whole token is hovered whether the cursor is at its first character, inside it, or just past
// its last one.
TEST(Hover, TokenUnderTheCursor) {
    const std::string bg = "Sets `BackgroundColor3` to `Color3.fromRGB(251, 44, 54)`.";
    expect_hovers({
        {R"(<frame className="p-4 «‸bg-red-500» m-2" />)", "`bg-red-500` -> BackgroundColor3", bg},
        {R"(<frame className="p-4 «bg-red‸-500» m-2" />)", "`bg-red-500` -> BackgroundColor3", bg},
        // Just after the last character still hovers the token, not the string.
        {R"(<frame className="p-4 «bg-red-500‸» m-2" />)", "`bg-red-500` -> BackgroundColor3", bg},
        {R"(<frame className="«‸p-4»" />)", "`p-4` -> UIPadding", p4_doc("")},
        {R"(<frame className="«p-4‸»" />)", "`p-4` -> UIPadding", p4_doc("")},
        // Whitespace between tokens, outside the string, an empty string: nothing.
        {R"(<frame className="p-4  ‸ m-2" />)", "", ""},
        {R"(<frame ‸className="p-4" />)", "", ""},
        {R"(<frame className="p-4" />‸)", "", ""},
        {R"(<frame className="‸" />)", "", ""},
        {R"(<frame className="   ‸   " />)", "", ""},
        {"‸", "", ""},
    });
}

// Calls get_hover_impl directly so that the position is not tied to a ‸ marker in the source.
TEST(Hover, PositionPastTheEndIsEmpty) {
    HoverRequest request;
    request.source = R"(<frame className="p-4" />)";
    // The source is 25 characters long, so this offset is far past its end. It is still below 2^32
    // (4294967296), so it is a valid unsigned 32-bit value. It must give an empty hover rather
    // than clamp to the last token.
    request.position = 4000000000U;
    const HoverResponse hover = get_hover_impl(request);
    // Both the contents and the range must be empty; a range without contents would still
    // highlight text.
    EXPECT_FALSE(hover.contents);
    EXPECT_FALSE(hover.range);
}

// Class strings nested in expressions still hover: a ternary branch, an object key inside a cn
// call, and the literal parts of a template.
TEST(Hover, ClassNameExpressions) {
    const std::string m2 = "Wraps the element in a transparent margin box padded by `0.5rem` (8px "
                           "at the base viewport) on all sides.";
    expect_hovers({
        {R"(<frame className={x ? "p-4" : "«m-2‸»"} />)", "`m-2` -> margin box", m2},
        {R"(<frame className={cn("p-4", { "«‸m-2»": on })} />)", "`m-2` -> margin box", m2},
        {"<frame className={`p-4 ${x} «‸m-2»`} />", "`m-2` -> margin box", m2},
        {"<frame className={`«p-4‸» ${x}`} />", "`p-4` -> UIPadding", p4_doc("")},
        // Fragments glued to an interpolation name no whole class.
        {"<frame className={`‸bg-${shade}-500`} />", "", ""},
        {"<frame className={`bg-${shade}-5‸00`} />", "", ""},
        // The cursor in the interpolation's own code is in no class-name string.
        {"<frame className={`p-4 ${x‸} m-2`} />", "", ""},
        // A component has no host tag: every family is allowed.
        {R"(<Ui.Card className="«‸text-sm»" />)", "`text-sm` -> TextSize",
         "Sets `TextSize` to `0.875rem` (14px at the base viewport)."},
        // A namespaced element is neither a host element nor a component.
        {R"(<ui:card className="‸p-4" />)", "", ""},
    });
}

// Cursor offsets count UTF-16 code units, not bytes. For example, "é日😀" is 9 UTF-8 bytes but 4
// UTF-16 units, because 😀 takes a surrogate pair.
TEST(Hover, OffsetsCountUtf16Units) {
    // The case with a leading UTF-8 byte order mark checks that the mark does not shift the
    // offsets of what follows.
    expect_hovers({
        {R"(const s = "é日😀"; <frame className="«p-4‸»" />)", "`p-4` -> UIPadding", p4_doc("")},
        {R"(<frame className="😀 «‸p-4»" />)", "`p-4` -> UIPadding", p4_doc("")},
        {R"(<frame className="é «p-4‸» 😀" />)", "`p-4` -> UIPadding", p4_doc("")},
        {"\xEF\xBB\xBF<frame className=\"«‸p-4»\" />", "`p-4` -> UIPadding", p4_doc("")},
        // A token made of other characters describes nothing.
        {R"(<Card className="p-4 😀‸" />)", "", ""},
    });
}

// When the source does not parse, a lexical scan still finds the tag and the class string. For
// example, `text-sm` is described on textlabel but refused on frame.
TEST(Hover, SourceThatDoesNotParse) {
    expect_hovers({
        {R"(const a = (<frame className="«‸p-4»" ;)", "`p-4` -> UIPadding", p4_doc("")},
        {R"(<textlabel className="«text-sm‸» <<<)", "`text-sm` -> TextSize",
         "Sets `TextSize` to `0.875rem` (14px at the base viewport)."},
        // The host tag of the lexical scan still refuses families.
        {R"(<frame className="«text-sm‸» <<<)", "`text-sm`",
         "This utility is not valid on Roblox `frame` elements."},
    });
}

// Variant prefixes add a sentence before the utility's own sentence. Several runtime variants are
// joined with "and". An unknown breakpoint lists the configured ones and says that the class never
// applies. In "foo:max-x:p-4" only the bad breakpoint is reported, not `foo`. A prefix with no
// known utility after it gives no hover.
TEST(Hover, VariantPrefixSentences) {
    expect_hovers({
        {R"(<frame className="«‸hover:md:bg-red-500»" />)",
         "`hover:md:bg-red-500` -> BackgroundColor3",
         "Runtime variant `hover:md`; applies when the pointer is over the element and the "
         "viewport is at least 768px wide. Sets `BackgroundColor3` to `Color3.fromRGB(251, 44, "
         "54)`."},
        {R"(<frame className="«‸max-lg:p-4»" />)", "`max-lg:p-4` -> UIPadding",
         p4_doc("Runtime variant `max-lg`; applies when the viewport is narrower than 1024px. ")},
        {R"(<frame className="«‸portrait:touch:dark:p-4»" />)",
         "`portrait:touch:dark:p-4` -> UIPadding",
         p4_doc("Runtime variant `portrait:touch:dark`; applies when the viewport is taller than "
                "it is wide and the last input was touch and the player's color scheme is dark. ")},
        {R"(<frame className="«‸attr-[State=open]:p-4»" />)",
         "`attr-[State=open]:p-4` -> UIPadding",
         p4_doc("Runtime variant `attr-[State=open]`; applies when the element's `State` "
                "attribute is `open`. ")},
        {R"(<frame className="«‸max-foo:p-4»" />)", "`max-foo:p-4` -> UIPadding",
         p4_doc("Unknown breakpoint `foo` in `max-foo`; configured breakpoints are sm, md, lg, xl, "
                "2xl. This class never applies at runtime. ")},
        {R"(<frame className="«‸foo:bar:hover:p-4»" />)", "`foo:bar:hover:p-4` -> UIPadding",
         p4_doc("Unknown variant `foo`, `bar`; this class never applies at runtime. ")},
        {R"(<frame className="«‸foo:max-x:p-4»" />)", "`foo:max-x:p-4` -> UIPadding",
         p4_doc("Unknown breakpoint `x` in `max-x`; configured breakpoints are sm, md, lg, xl, "
                "2xl. This class never applies at runtime. ")},
        {R"(<frame className="«‸attr-[State]:p-4»" />)", "`attr-[State]:p-4` -> UIPadding",
         p4_doc("Malformed attribute variant `attr-[State]`: name the value to compare against, as "
                "`attr-[State=open]`. This class never applies at runtime. ")},
        // A prefix alone is no hover.
        {R"(<frame className="‸hover:" />)", "", ""},
        {R"(<frame className="‸hover:foo" />)", "", ""},
        {R"(<frame className="‸foo" />)", "", ""},
        {R"(<frame className="‸hover:p-nope" />)", "", ""},
    });
}

// The configuration adds a `tablet` screen at 900px and two attribute variants. The second variant
// compares against the JSON boolean true, which the hover shows as `true`.
TEST(Hover, ConfiguredScreensAndVariants) {
    const std::string config =
        R"({"theme":{"extend":{"screens":{"tablet":900}}},)"
        R"("plugins":{"variants":{"open":{"attribute":"State","equals":"open"},)"
        R"("on":{"attribute":"Enabled","equals":true}}}})";
    // A resolved configuration without screens: the list of breakpoints is empty.
    const std::string no_screens = "{}";
    // Each case here passes its configuration as the fourth element. The expected breakpoint list
    // places tablet after md and before lg, matching 768 < 900 < 1024.
    expect_hovers({
        {R"(<frame className="«‸open:on:p-4»" />)", "`open:on:p-4` -> UIPadding",
         p4_doc("Runtime variant `open:on`; applies when the element's `State` attribute is "
                "`open` and the element's `Enabled` attribute is `true`. "),
         config},
        {R"(<frame className="«‸tablet:p-4»" />)", "`tablet:p-4` -> UIPadding",
         p4_doc("Runtime variant `tablet`; applies when the viewport is at least 900px wide. "),
         config},
        {R"(<frame className="«‸max-xxl:p-4»" />)", "`max-xxl:p-4` -> UIPadding",
         p4_doc("Unknown breakpoint `xxl` in `max-xxl`; configured breakpoints are sm, md, "
                "tablet, lg, xl, 2xl. This class never applies at runtime. "),
         config},
        {R"(<frame className="«‸max-md:p-4»" />)", "`max-md:p-4` -> UIPadding",
         "Unknown breakpoint `md` in `max-md`; configured breakpoints are . This class never "
         "applies at runtime. Sets `UIPadding` to `new UDim(0, 16)`.",
         no_screens},
        // An unreadable configuration means the built-in one, silently.
        {R"(<frame className="«‸p-4»" />)", "`p-4` -> UIPadding", p4_doc(""), "{not json"},
    });
}

// A plugin utility's display has no "-> property" part. A string value is described as "Plugin
// utility for" the classes it expands to. An object value lists its property assignments:
// `ImageColor3` comes before `Size` in the expected text although `Size` is written first in the
// configuration.
TEST(Hover, PluginUtilities) {
    const std::string config =
        R"({"theme":{"extend":{}},"plugins":{"utilities":{)"
        R"("card":"p-4 rounded-lg",)"
        R"json("glow":{"Size":"UDim2.fromScale(1, 1)","ImageColor3":"Color3.fromRGB(1, 2, 3)"},)json"
        R"("text-red-500":"bg-red-500"}}})";
    // The `cards` case shows that a plugin name must match the whole token; a token that only
    // begins with `card` gives no hover.
    expect_hovers({
        {R"(<frame className="«‸card»" />)", "`card`", "Plugin utility for `p-4 rounded-lg`.",
         config},
        {R"(<frame className="«‸hover:card»" />)", "`hover:card`",
         "Runtime variant `hover`; applies when the pointer is over the element. Plugin utility "
         "for `p-4 rounded-lg`.",
         config},
        {R"(<frame className="«‸glow»" />)", "`glow`",
         "Plugin utility setting `ImageColor3 = Color3.fromRGB(1, 2, 3)`, `Size = "
         "UDim2.fromScale(1, 1)`.",
         config},
        // A plugin is never checked against the host, even under a built-in family's name.
        {R"(<frame className="«‸text-red-500»" />)", "`text-red-500`",
         "Plugin utility for `bg-red-500`.", config},
        {R"(<frame className="‸cards" />)", "", "", config},
    });
}

// A host tag limits which utility families apply: frame refuses text color, textlabel refuses
// object-cover, imagelabel refuses placeholder. A refused token still hovers, with only the token
// as display and a sentence naming the element. The component Card has no host tag, so
// `text-red-500` resolves to TextColor3 there.
TEST(Hover, HostElementRefusesFamily) {
    expect_hovers({
        {R"(<frame className="«‸text-red-500»" />)", "`text-red-500`",
         "This utility is not valid on Roblox `frame` elements."},
        {R"(<frame className="«‸hover:text-sm»" />)", "`hover:text-sm`",
         "Runtime variant `hover`; applies when the pointer is over the element. This utility is "
         "not valid on Roblox `frame` elements."},
        {R"(<textlabel className="«‸object-cover»" />)", "`object-cover`",
         "This utility is not valid on Roblox `textlabel` elements."},
        {R"(<imagelabel className="«‸placeholder-red-500»" />)", "`placeholder-red-500`",
         "This utility is not valid on Roblox `imagelabel` elements."},
        {R"(<Card className="«‸text-red-500»" />)", "`text-red-500` -> TextColor3",
         "Sets `TextColor3` to `Color3.fromRGB(251, 44, 54)`."},
    });
}

// A hover never claims an effect the transform refuses to produce; the diagnostic explains it.
TEST(Hover, UtilitiesTheCompilerRefusesHaveNoHover) {
    // Negative margins other than top and left, a percentage margin, divide-x-3 and a placeholder
    // color with opacity all give no hover. A hover is still kept when its text only explains that
    // a form is unsupported.
    expect_hovers({
        {R"(<frame className="‸-z-10" />)", "", ""},
        {R"(<frame className="‸-mx-4" />)", "", ""},
        {R"(<frame className="‸-m-4" />)", "", ""},
        {R"(<frame className="‸-my-4" />)", "", ""},
        {R"(<frame className="‸-mr-4" />)", "", ""},
        {R"(<frame className="‸-mb-4" />)", "", ""},
        {R"(<frame className="‸hover:-mx-4" />)", "", ""},
        {R"(<frame className="‸m-[50%]" />)", "", ""},
        {R"(<frame className="‸divide-x-3" />)", "", ""},
        {R"(<textbox className="‸placeholder-[#ff8800]/50" />)", "", ""},
        // The negative forms that pull from the top or left edge work.
        {R"(<frame className="«‸-mt-4»" />)", "`-mt-4` -> margin box",
         "Shifts `Position` by `-1rem` (-16px at the base viewport) (negative margins pull from "
         "the top/left edge)."},
        // Texts that only say a form is unsupported stay.
        {R"(<frame className="«‸border-dotted»" />)", "`border-dotted`",
         "This border utility is not supported on Roblox yet."},
    });
}

// describe_token works on a bare token, with an optional host tag, and returns nothing when no
// utility is named.
TEST(Hover, DescribeTokenWithoutSource) {
    // Parses no configuration text; the expected `md` sentence shows that the result has its `md`
    // breakpoint at 768px.
    const TailwindConfig config = parse_config_with_diagnostic(std::nullopt).config;
    const auto content = describe_token("md:p-4", config, "frame");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->display, "`md:p-4` -> UIPadding");
    EXPECT_EQ(content->documentation,
              p4_doc("Runtime variant `md`; applies when the viewport is at least 768px wide. "));
    // An empty token, and a token that is only a variant separator, both describe nothing even
    // with no host tag to refuse them.
    EXPECT_FALSE(describe_token("", config, std::nullopt));
    EXPECT_FALSE(describe_token(":", config, std::nullopt));
}

} // namespace
} // namespace tolv
