/*
 * Checks the exact level, code, message, token and range that every diagnostic builder returns. It
 * does this through a table of golden records run as a parameterised googletest suite, followed by
 * focused tests. Each Golden pairs a lambda that calls one builder with the fields it must
 * produce, and DiagnosticGoldens runs that lambda per case and compares field by field. The later
 * tests cover how the variant and breakpoint lists are assembled from a VariantRegistry, how the
 * utility root is cut out of a token, and that fill texts are copied verbatim. They also cover
 * when host_utility_diagnostic returns a record and when that record carries an editor range.
 */
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/diagnostics.hpp>

namespace tolv {
namespace {

// One catalogue entry. The code and message are compared exactly, so a change to any wording in a
// builder must be mirrored here. The token is std::nullopt for records that carry no token, and an
// empty optional is not the same as an empty string.
struct Golden {
    std::string name;
    // Held as a callable so the Diagnostic is built inside the running test case rather than while
    // kGoldens is initialised, so a failing builder is reported against its own case name.
    std::function<Diagnostic()> build;
    std::string code;
    std::string message;
    std::optional<std::string> token;
};

// googletest finds this overload by argument-dependent lookup when it prints a parameter in a
// failure. Printing only the name keeps the output to one word instead of a byte dump of the
// struct and its std::function.
void PrintTo(const Golden& golden, std::ostream* out) {
    *out << golden.name;
}

// The five default breakpoints that the golden messages list as "sm, md, lg, xl, 2xl". That order
// follows the widths, while CustomVariantsSortByBytesAmongBuiltIns shows that equal widths fall
// back to name order.
const VariantRegistry::ScreenMap kDefaultScreens{
    {"sm", 640}, {"md", 768}, {"lg", 1024}, {"xl", 1280}, {"2xl", 1536}};
// An empty custom-variant map, so only the built-in variant names appear in the unknown-variant
// list.
const VariantRegistry::VariantMap kNoVariants;
// Shared by the unknown_variant and unknown_breakpoint goldens. Any change to these screens
// changes both expected messages.
const VariantRegistry kDefaultRegistry{kDefaultScreens, kNoVariants};

// Each entry reads name, builder, code, message, token. Codes do not always match builder names:
// unknown_variant and unreported_variants share "unknown-variant", and color_missing_shade and
// color_does_not_accept_shade share "color-invalid-shade". Also, "color-missing-shade" belongs to
// color_requires_shade. Builders that take a utility label, such as "background color", insert it
// verbatim before the word "utility".
const std::vector<Golden> kGoldens = {
    {"unknown_variant",
     [] { return unknown_variant_diagnostic("tablet", "tablet:p-4", kDefaultRegistry); },
     "unknown-variant",
     R"(Unknown variant "tablet" in "tablet:p-4"; supported variants are active, dark, focus, gamepad, hover, landscape, mouse, portrait, touch, the breakpoints sm, md, lg, xl, 2xl and their `max-` forms, and `attr-[Name=value]`.)",
     "tablet:p-4"},
    {"unreported_variants", [] { return unreported_variants_diagnostic(8, 1, "a:b:p-4"); },
     "unknown-variant",
     R"(Only the first 8 unknown variants in "a:b:p-4" are reported; the token has 1 more.)",
     "a:b:p-4"},
    {"negative_z_index", [] { return negative_z_index_diagnostic("-z-10"); },
     "unsupported-negative-z-index", "Negative z-index is not supported on Roblox `ZIndex`.",
     "-z-10"},
    {"unknown_theme_key", [] { return unknown_theme_key_diagnostic("spacing", "13", "p-13"); },
     "unknown-theme-key", R"(Unknown theme key "13" for spacing utility in className literal.)",
     "p-13"},
    {"unsupported_scale", [] { return unsupported_scale_diagnostic("x-50", "scale-x-50"); },
     "unsupported-scale-value",
     "Tailwind `scale-x-50` is not supported; Roblox `UIScale` is uniform, and supported "
     "values are `scale-0`, `scale-50`, `scale-75`, `scale-90`, `scale-95`, `scale-100`, "
     "`scale-105`, `scale-110`, `scale-125`, and `scale-150`.",
     "scale-x-50"},
    {"unknown_breakpoint",
     [] { return unknown_breakpoint_diagnostic("tablet", "max-tablet:p-4", kDefaultRegistry); },
     "unknown-breakpoint",
     R"(Unknown breakpoint "tablet" in "max-tablet:p-4"; configured breakpoints are sm, md, lg, xl, 2xl. Add one under `theme.screens` in `tolv.config.ts`.)",
     "max-tablet:p-4"},
    {"color_missing_shade",
     [] {
         // The palette name, shade and family label are quoted into the message as given. The
         // token is only copied into the token field, not into the message text.
         return color_missing_shade_diagnostic("background color", "blue", "550", "bg-blue-550");
     },
     "color-invalid-shade",
     R"(Color palette "blue" for background color utility does not define shade "550" in className literal.)",
     "bg-blue-550"},
    {"motion_on_component", [] { return motion_on_component_diagnostic(); }, "motion-on-component",
     "Transitions and preset animations need direct access to a Roblox instance, which a "
     "component element cannot provide; apply them to a host element (for example the "
     "`asChild` child) instead.",
     std::nullopt},
    {"color_requires_shade",
     [] { return color_requires_shade_diagnostic("text color", "slate", "text-slate"); },
     "color-missing-shade",
     R"(Color palette "slate" for text color utility has no "DEFAULT" shade, so it requires an explicit shade such as "slate-500" in className literal.)",
     "text-slate"},
    {"no_roblox_equivalent", [] { return no_roblox_equivalent_diagnostic("blur", "blur-sm"); },
     "no-roblox-equivalent",
     R"(Tailwind "blur" utilities have no Roblox equivalent, so "blur-sm" is ignored.)", "blur-sm"},
    {"unsupported_overflow",
     [] { return unsupported_overflow_diagnostic("scroll", "overflow-scroll"); },
     "unsupported-overflow-value",
     "Tailwind `overflow-scroll` is not supported; supported values are `overflow-hidden`, "
     "`overflow-clip`, and `overflow-visible`.",
     "overflow-scroll"},
    {"unsupported_text_size", [] { return unsupported_text_size_diagnostic("10xl", "text-10xl"); },
     "unsupported-text-size",
     "Tailwind `text-10xl` is not a supported font size; supported values are `text-xs` "
     "through `text-9xl`.",
     "text-10xl"},
    {"overridden_class_property", [] { return overridden_class_property_diagnostic("Size"); },
     "overridden-class-property",
     "The element's own `Size` attribute overrides what `className` sets for it, so the class "
     "value is not written.",
     std::nullopt},
    {"decoration_on_richtext", [] { return decoration_on_richtext_diagnostic(); },
     "decoration-on-richtext",
     "This element already sets `RichText`, so underline/line-through would double-escape its "
     "markup; the decoration is ignored.",
     std::nullopt},
    {"invalid_custom_variant",
     [] { return invalid_custom_variant_diagnostic("hover", "collides with a built-in variant"); },
     "invalid-custom-variant",
     R"(`plugins.variants` registered "hover", which collides with a built-in variant. The registration is ignored.)",
     std::nullopt},
    {"unsupported_grid_value",
     [] { return unsupported_grid_value_diagnostic("13", "grid-cols-13"); },
     "unsupported-grid-value",
     R"(Grid cell count "13" is not supported; use an integer between 1 and 12.)", "grid-cols-13"},
    {"unsupported_canvas_size",
     [] { return unsupported_canvas_size_diagnostic("both", "canvas-both"); },
     "unsupported-canvas-size-value",
     R"(Canvas size "both" is not supported; use auto, auto-x, auto-y, or none.)", "canvas-both"},
    {"unsupported_font_weight",
     [] { return unsupported_font_weight_diagnostic("heavy", "font-heavy"); },
     "unsupported-font-weight",
     "Tailwind `font-heavy` is not supported; supported values are `font-thin`, "
     "`font-extralight`, `font-light`, `font-normal`, `font-medium`, `font-semibold`, "
     "`font-bold`, `font-extrabold`, and `font-black`.",
     "font-heavy"},
    {"unsupported_space_value",
     [] { return unsupported_space_value_diagnostic("huge", "space-x-huge"); },
     "unsupported-space-value",
     R"(Space value "huge" is not supported; use a spacing key from `tolv.config.ts`.)",
     "space-x-huge"},
    {"invalid_breakpoint_range",
     [] { return invalid_breakpoint_range_diagnostic(1024, 4294967295u, "lg:max-md:p-4"); },
     "invalid-breakpoint-range",
     R"("lg:max-md:p-4" needs a viewport at least 1024px wide and narrower than 4294967295px, which no viewport is; the utility never applies.)",
     "lg:max-md:p-4"},
    {"unsupported_anchor_value",
     [] { return unsupported_anchor_value_diagnostic("middle", "origin-middle"); },
     "unsupported-anchor-value",
     "`origin-middle` is not supported; supported values are `origin-top-left`, `origin-top`, "
     "`origin-top-right`, `origin-left`, `origin-center`, `origin-right`, "
     "`origin-bottom-left`, `origin-bottom`, and `origin-bottom-right`.",
     "origin-middle"},
    {"unsupported_aspect_value",
     [] { return unsupported_aspect_value_diagnostic("wide", "aspect-wide"); },
     "unsupported-aspect-value",
     "Tailwind `aspect-wide` is not supported; supported values are `aspect-square`, "
     "`aspect-video`, and arbitrary ratios such as `aspect-[4/3]`.",
     "aspect-wide"},
    {"unsupported_border_value",
     [] { return unsupported_border_value_diagnostic("dashed", "border-dashed"); },
     "unsupported-border-value",
     "Tailwind `border-dashed` is not supported yet; supported border utilities are `border`, "
     "`border-0`, `border-1`, `border-2`, `border-4`, `border-transparent`, and "
     "`border-{color}`.",
     "border-dashed"},
    {"unsupported_divide_value",
     [] { return unsupported_divide_value_diagnostic("3", "divide-x-3"); },
     "unsupported-divide-value", R"(Divide thickness "3" is not supported; use 0, 1, 2, 4, or 8.)",
     "divide-x-3"},
    {"unsupported_margin_value",
     [] { return unsupported_margin_value_diagnostic("huge", "m-huge"); },
     "unsupported-margin-value",
     R"(Margin value "huge" is not supported; use a spacing key, or mx-auto/my-auto for centering.)",
     "m-huge"},
    {"unsupported_scroll_value",
     [] { return unsupported_scroll_value_diagnostic("z", "scroll-z"); },
     "unsupported-scroll-value", R"(Scroll value "z" is not supported; use x, y, xy, or none.)",
     "scroll-z"},
    {"unsupported_shadow_inset", [] { return unsupported_shadow_inset_diagnostic("shadow-inner"); },
     "unsupported-shadow-inset",
     "Tailwind `shadow-inner` is not supported; Roblox `UIShadow` cannot render inset shadows.",
     "shadow-inner"},
    {"unsupported_stroke_value",
     [] { return unsupported_stroke_value_diagnostic("ring", "3", "ring-3"); },
     "unsupported-stroke-value",
     R"(The ring value "3" is not supported; use a thickness (0, 1, 2, 4, 8) or a theme color.)",
     "ring-3"},
    {"unsupported_z_index_auto", [] { return unsupported_z_index_auto_diagnostic("z-auto"); },
     "unsupported-z-index-auto", "Roblox `ZIndex` does not support Tailwind `auto`.", "z-auto"},
    {"unsupported_color_keyword",
     [] {
         // The code here is "unsupported-color-key", not a form of the builder's name, so editor
         // tooling matching on codes must use this exact string.
         return unsupported_color_keyword_diagnostic("background color", "current", "bg-current");
     },
     "unsupported-color-key",
     R"(Unsupported color keyword "current" for background color utility in className literal.)",
     "bg-current"},
    {"unsupported_opacity_value",
     [] { return unsupported_opacity_value_diagnostic("150", "opacity-150"); },
     "unsupported-opacity-value",
     "Tailwind `opacity-150` is not supported; opacity must be an integer between 0 and 100.",
     "opacity-150"},
    {"unsupported_z_index_value", [] { return unsupported_z_index_value_diagnostic("60", "z-60"); },
     "unsupported-z-index-value",
     "Tailwind `z-60` is not supported yet; supported values are z-0, z-10, z-20, z-30, z-40, "
     "and z-50.",
     "z-60"},
    {"transition_without_runtime", [] { return transition_without_runtime_diagnostic(); },
     "transition-without-runtime",
     "Transition utilities have no effect without runtime variants or a dynamic className, so "
     "they are ignored.",
     std::nullopt},
    {"unsupported_flex_direction",
     [] { return unsupported_flex_direction_diagnostic("row-reverse", "flex-row-reverse"); },
     "unsupported-flex-direction",
     "Tailwind `flex-row-reverse` is not supported; supported values are `flex`, `flex-row`, "
     "and `flex-col`.",
     "flex-row-reverse"},
    {"unsupported_rotation_value",
     [] { return unsupported_rotation_value_diagnostic("7", "rotate-7"); },
     "unsupported-rotation-value",
     "Tailwind `rotate-7` is not supported yet; supported values are rotate-0, rotate-1, "
     "rotate-2, rotate-3, rotate-6, rotate-12, rotate-45, rotate-90, and rotate-180.",
     "rotate-7"},
    {"unsupported_text_alignment_align",
     [] { return unsupported_text_alignment_diagnostic("align", "baseline", "align-baseline"); },
     "unsupported-text-alignment",
     "Tailwind `align-baseline` is not supported; supported values are `align-top`, "
     "`align-middle`, and `align-bottom`.",
     "align-baseline"},
    {"unsupported_text_alignment_text",
     [] { return unsupported_text_alignment_diagnostic("text", "justify", "text-justify"); },
     "unsupported-text-alignment",
     "Tailwind `text-justify` is not supported; supported values are `text-left`, "
     "`text-center`, and `text-right`.",
     "text-justify"},
    {"unsupported_utility_family",
     [] { return unsupported_utility_family_diagnostic("hover:foo-bar"); },
     "unsupported-utility-family", R"(Unsupported utility family "foo" in className literal.)",
     "hover:foo-bar"},
    {"color_does_not_accept_shade",
     [] {
         // Shares its code with color_missing_shade but uses a different sentence. That sentence
         // explains that a singleton semantic color takes no shade at all, as opposed to a palette
         // lacking one.
         return color_does_not_accept_shade_diagnostic("text color", "primary", "500",
                                                       "text-primary-500");
     },
     "color-invalid-shade",
     R"(Color "primary" for text color utility is a singleton semantic color and does not accept shade "500" in className literal.)",
     "text-primary-500"},
    {"malformed_attribute_variant",
     [] {
         // The variant text, the error value and the full token are passed separately. For
         // missing_equals the message ends with advice to name the value to compare against, and
         // the token field holds the whole class token including the utility.
         return malformed_attribute_variant_diagnostic(
             "attr-[State]", AttributeVariantError::missing_equals(), "attr-[State]:p-4");
     },
     "malformed-attribute-variant",
     R"(Attribute variant "attr-[State]" in "attr-[State]:p-4" is malformed; name the value to compare against, as `attr-[State=open]`.)",
     "attr-[State]:p-4"},
    {"unsupported_alignment_value_justify",
     [] { return unsupported_alignment_value_diagnostic("justify", "normal", "justify-normal"); },
     "unsupported-alignment-value",
     "Tailwind `justify-normal` is not supported; supported values are `justify-start`, "
     "`justify-center`, `justify-end`, `justify-between`, `justify-around`, `justify-evenly`, "
     "and `justify-stretch`.",
     "justify-normal"},
    {"unsupported_alignment_value_items",
     [] { return unsupported_alignment_value_diagnostic("self", "baseline", "self-baseline"); },
     "unsupported-alignment-value",
     "Tailwind `self-baseline` is not supported; supported values are `items-start`, "
     "`items-center`, `items-end`, and `items-stretch`.",
     "self-baseline"},
    {"unsupported_animation_value",
     [] { return unsupported_animation_value_diagnostic("ping", "animate-ping"); },
     "unsupported-animation-value",
     R"(Animation "ping" is not supported; use spin, pulse, bounce, or none.)", "animate-ping"},
    {"unsupported_arbitrary_value",
     [] { return unsupported_arbitrary_value_diagnostic("[3vw]", "p-[3vw]"); },
     "unsupported-arbitrary-value",
     R"(Arbitrary value "[3vw]" is not supported yet; use a theme key from `tolv.config.ts` instead.)",
     "p-[3vw]"},
    {"unsupported_negative_margin", [] { return unsupported_negative_margin_diagnostic("-mr-4"); },
     "unsupported-negative-margin",
     R"(Negative margins can only pull from the top or left edge in Roblox, so "-mr-4" is ignored; use -mt-* or -ml-*.)",
     "-mr-4"},
    {"unsupported_object_fit_value",
     [] { return unsupported_object_fit_value_diagnostic("none", "object-none"); },
     "unsupported-object-fit-value",
     R"(Object fit "none" is not supported; use cover, contain, fill, or tile.)", "object-none"},
    {"unsupported_opacity_modifier",
     [] { return unsupported_opacity_modifier_diagnostic("50", "rounded-md/50"); },
     "unsupported-opacity-modifier",
     R"(Color opacity modifier "/50" is not supported; this family has no Roblox transparency channel, so use an `opacity-*` utility instead.)",
     "rounded-md/50"},
    {"unsupported_overscroll_value",
     [] { return unsupported_overscroll_value_diagnostic("x", "overscroll-x"); },
     "unsupported-overscroll-value",
     R"(Overscroll value "x" is not supported; use auto, contain, or none.)", "overscroll-x"},
    {"unsupported_transition_value",
     [] { return unsupported_transition_value_diagnostic("duration", "slow", "duration-slow"); },
     "unsupported-transition-value", R"(The duration value "slow" is not supported.)",
     "duration-slow"},
    {"unsupported_whitespace_value",
     [] { return unsupported_whitespace_value_diagnostic("pre", "whitespace-pre"); },
     "unsupported-whitespace-value",
     R"(Whitespace value "pre" is not supported; use normal or nowrap.)", "whitespace-pre"},
    {"unsupported_arbitrary_z_index",
     [] { return unsupported_arbitrary_z_index_diagnostic("z-[5]"); },
     "unsupported-arbitrary-z-index",
     "Arbitrary z-index values are not supported yet on Roblox `ZIndex`.", "z-[5]"},
    {"unsupported_line_height_value",
     [] { return unsupported_line_height_value_diagnostic("7", "leading-7"); },
     "unsupported-line-height-value",
     R"(Line height "7" is not supported; use none, tight, snug, normal, relaxed, or loose.)",
     "leading-7"},
    {"unsupported_gradient_direction",
     [] { return unsupported_gradient_direction_diagnostic("x", "bg-gradient-to-x"); },
     "unsupported-gradient-direction",
     "Tailwind `bg-gradient-to-x` is not supported; supported directions are `t`, `tr`, `r`, "
     "`br`, `b`, `bl`, `l`, and `tl`.",
     "bg-gradient-to-x"},
    {"unsupported_layout_order_value",
     [] { return unsupported_layout_order_value_diagnostic("middle", "order-middle"); },
     "unsupported-layout-order-value",
     R"(LayoutOrder value "middle" is not supported; use an integer, first, last, or none.)",
     "order-middle"},
    {"unsupported_size_spacing_value",
     [] { return unsupported_size_spacing_value_diagnostic("new UDim(0.5, 0)", "w-half"); },
     "unsupported-size-spacing-value",
     R"x(Spacing value "new UDim(0.5, 0)" for size utility must be an offset-only UDim expression.)x",
     "w-half"},
    {"unsupported_scrollbar_thickness",
     [] { return unsupported_scrollbar_thickness_diagnostic("huge", "scrollbar-huge"); },
     "unsupported-scrollbar-thickness",
     R"(Scrollbar thickness "huge" is not supported; use a spacing key from `tolv.config.ts`.)",
     "scrollbar-huge"},
    {"unsupported_pointer_events_value",
     [] { return unsupported_pointer_events_value_diagnostic("all", "pointer-events-all"); },
     "unsupported-pointer-events-value",
     R"(Pointer events value "all" is not supported; use none or auto.)", "pointer-events-all"},
};

// An empty fixture that exists only to bind Golden as the parameter type for TEST_P.
class DiagnosticGoldens : public ::testing::TestWithParam<Golden> {};

// Every catalogued builder must produce a warning with no editor range. Placing a record in the
// source is left to the caller.
TEST_P(DiagnosticGoldens, BuildsTheCataloguedRecord) {
    const Golden& golden = GetParam();
    // The builder runs fresh for each case, so no Diagnostic is shared between cases.
    const Diagnostic diagnostic = golden.build();
    // The level is compared as text, so every builder in the table must spell it exactly as
    // "warning".
    EXPECT_EQ(diagnostic.level, "warning");
    EXPECT_EQ(diagnostic.code, golden.code);
    EXPECT_EQ(diagnostic.message, golden.message);
    // The token is compared as an optional, so an entry expecting std::nullopt fails if its
    // builder fills in even an empty string.
    EXPECT_EQ(diagnostic.token, golden.token);
    // None of these builders receive source positions. host_utility_diagnostic, tested below, is
    // the builder that fills a range when given start and end offsets.
    EXPECT_EQ(diagnostic.range, std::nullopt);
}

// Case names come from Golden::name. googletest requires them to be unique and limited to letters,
// digits and underscores, hence the snake_case names and suffixes such as _justify and _items on
// builders listed twice.
INSTANTIATE_TEST_SUITE_P(Catalogue, DiagnosticGoldens, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) { return info.param.name; });

// With no screens, the whole "the breakpoints … and their `max-` forms" clause disappears from the
// variant list, leaving the built-in names and then the attribute form.
TEST(DiagnosticLists, RegistryWithoutScreensListsVariantsThenAttributes) {
    const VariantRegistry::ScreenMap no_screens;
    const VariantRegistry registry{no_screens, kNoVariants};
    EXPECT_EQ(
        unknown_variant_diagnostic("x", "x:p-4", registry).message,
        R"(Unknown variant "x" in "x:p-4"; supported variants are active, dark, focus, gamepad, hover, landscape, mouse, portrait, touch, and `attr-[Name=value]`.)");
    // With no screens the breakpoint list is the empty string, so "are" is followed directly by "
    // ." and the rest of the sentence is unchanged.
    EXPECT_EQ(
        unknown_breakpoint_diagnostic("md", "max-md:p-4", registry).message,
        R"(Unknown breakpoint "md" in "max-md:p-4"; configured breakpoints are . Add one under `theme.screens` in `tolv.config.ts`.)");
}

// Custom variant keys are merged into the built-in names and ordered by byte value. "Open" comes
// first because 'O' (0x4F) is below 'a' (0x61), and "zebra" lands after "touch". The listed text
// is the map key, not the VariantDefinition's first field, as "zebra" shows against "Zebra".
TEST(DiagnosticLists, CustomVariantsSortByBytesAmongBuiltIns) {
    // Both screens share width 500 and are written here as b then a, yet both messages list them
    // as "a, b".
    const VariantRegistry::ScreenMap screens{{"b", 500}, {"a", 500}};
    // The attribute values true and 1.0 do not appear in either message; only the keys do.
    const VariantRegistry::VariantMap variants{
        {"Open", VariantDefinition{"Open", AttributeValue{true}}},
        {"zebra", VariantDefinition{"Zebra", AttributeValue{1.0}}}};
    const VariantRegistry registry{screens, variants};
    EXPECT_EQ(
        unknown_variant_diagnostic("x", "x:p-4", registry).message,
        R"(Unknown variant "x" in "x:p-4"; supported variants are Open, active, dark, focus, gamepad, hover, landscape, mouse, portrait, touch, zebra, the breakpoints a, b and their `max-` forms, and `attr-[Name=value]`.)");
    EXPECT_EQ(
        unknown_breakpoint_diagnostic("c", "max-c:p-4", registry).message,
        R"(Unknown breakpoint "c" in "max-c:p-4"; configured breakpoints are a, b. Add one under `theme.screens` in `tolv.config.ts`.)");
}

// The root is what is left after everything up to the last ':' is dropped and the rest is cut at
// its first '-'. For example, "md:hover:foo-bar-baz" loses "md:hover:", leaving "foo-bar-baz",
// whose first hyphen gives "foo". A leading hyphen ("-foo-bar") or nothing after the colon
// ("hover:") yields an empty root.
TEST(DiagnosticLists, UtilityRootIgnoresVariantsAndStopsAtTheFirstHyphen) {
    const std::pair<const char*, const char*> cases[] = {
        {"foo", "foo"},   {"md:hover:foo-bar-baz", "foo"},
        {"-foo-bar", ""}, {"attr-[A=b:c]:qux-1", "qux"},
        {"hover:", ""},
    };
    // Streaming the token labels which case failed, since all cases share one EXPECT_EQ.
    for (const auto& [token, root] : cases) {
        EXPECT_EQ(unsupported_utility_family_diagnostic(token).message,
                  std::string("Unsupported utility family \"") + root + "\" in className literal.")
            << token;
    }
}

// An empty value still produces its quotes, and an empty token is kept as an engaged optional
// holding "" rather than becoming std::nullopt.
TEST(DiagnosticTexts, EmptyAndUnusualTextsAreCopiedUnchanged) {
    const Diagnostic empty = unsupported_grid_value_diagnostic("", "");
    EXPECT_EQ(empty.message,
              R"(Grid cell count "" is not supported; use an integer between 1 and 12.)");
    EXPECT_EQ(empty.token, "");
    // Braces and quotes inside a fill are not placeholders.
    const Diagnostic braces = unsupported_arbitrary_value_diagnostic("{}\"", "p-[{}]");
    // The value's own double quote is not escaped, so it runs straight into the closing quote of
    // the message.
    EXPECT_EQ(braces.message, "Arbitrary value \"{}\"\" is not supported yet; use a theme key from "
                              "`tolv.config.ts` instead.");
}

// A host that rejects a family yields an "unsupported-host-utility" warning. The host name is
// quoted in backticks and the offsets become the range. Here 19 − 7 = 12, the length of
// "text-red-500".
TEST(HostUtilityDiagnostic, WarnsWithTheTokenRangeWhenTheHostRejectsTheFamily) {
    const std::optional<Diagnostic> warning =
        host_utility_diagnostic("frame", UtilityFamily::TextColor, "text-red-500", 7, 19);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(*warning,
              (Diagnostic{"warning", "unsupported-host-utility",
                          R"(Utility "text-red-500" is not valid on Roblox `frame` elements.)",
                          "text-red-500", EditorRange{7, 19}}));
}

// The unplaced overload must equal the placed record with its range cleared, so the offsets affect
// nothing but the range.
TEST(HostUtilityDiagnostic, WithoutAPlaceTheRecordLeavesTheRangeToTheCaller) {
    std::optional<Diagnostic> placed = host_utility_diagnostic(
        "textlabel", UtilityFamily::ScrollbarThickness, "scrollbar-w-2", 3, 16);
    ASSERT_TRUE(placed.has_value());
    // Clears only the range so the remaining fields can be compared with the unplaced result.
    placed->range.reset();
    EXPECT_EQ(
        host_utility_diagnostic("textlabel", UtilityFamily::ScrollbarThickness, "scrollbar-w-2"),
        placed);
    // No host means no record, with or without offsets.
    EXPECT_EQ(host_utility_diagnostic(std::nullopt, UtilityFamily::TextColor, "text-red-500"),
              std::nullopt);
}

// std::nullopt is returned both when the host is unknown and when the host accepts the family.
// Here text colour on a textlabel and background colour on a frame are both accepted.
TEST(HostUtilityDiagnostic, NothingWithoutHostOrForAnAllowedFamily) {
    EXPECT_EQ(
        host_utility_diagnostic(std::nullopt, UtilityFamily::ImageColor, "image-red-500", 0, 13),
        std::nullopt);
    EXPECT_EQ(host_utility_diagnostic("textlabel", UtilityFamily::TextColor, "text-red-500", 0, 12),
              std::nullopt);
    EXPECT_EQ(host_utility_diagnostic("frame", UtilityFamily::BackgroundColor, "bg-red-500", 0, 10),
              std::nullopt);
}

} // namespace
} // namespace tolv
