/*
 * Builds the compiler's warning diagnostics from one fixed catalogue of message templates. Each
 * public constructor picks an `Id` and passes its fills to `make`, which looks up the template at
 * that `Id`'s position and fills its "{}" holes in order through `fill`. The entry's
 * `carries_token` flag decides whether the token is stored on the diagnostic. A compile-time check
 * keeps the catalogue in the same order as `Id`, so the lookup by position lands on the right
 * entry. The host-utility constructors return an empty optional when the utility is allowed, and
 * the positioned overload adds an editor range.
 */
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include <tolv/diagnostics.hpp>

namespace tolv {
namespace {

// One entry per constructor; `message` fills each "{}" in order with the constructor's fills.
enum class Id : std::size_t {
    // The enumerators' order is the lookup order: `make` indexes `kCatalogue` by an enumerator's
    // numeric value, so each new id needs an entry at the matching position in the catalogue.
    UnknownVariant,
    // Codes are not unique per id: this entry shares "unknown-variant" with `UnknownVariant`, and
    // `ColorMissingShade` shares its code with `ColorDoesNotAcceptShade`.
    UnreportedVariants,
    NegativeZIndex,
    UnknownThemeKey,
    UnsupportedScale,
    UnknownBreakpoint,
    ColorMissingShade,
    MotionOnComponent,
    ColorRequiresShade,
    NoRobloxEquivalent,
    UnsupportedOverflow,
    UnsupportedTextSize,
    DecorationOnRichtext,
    InvalidCustomVariant,
    UnsupportedGridValue,
    UnsupportedCanvasSize,
    UnsupportedFontWeight,
    UnsupportedSpaceValue,
    InvalidBreakpointRange,
    UnsupportedAnchorValue,
    UnsupportedAspectValue,
    UnsupportedBorderValue,
    UnsupportedDivideValue,
    UnsupportedMarginValue,
    UnsupportedScrollValue,
    UnsupportedShadowInset,
    UnsupportedStrokeValue,
    UnsupportedZIndexAuto,
    UnsupportedColorKeyword,
    UnsupportedOpacityValue,
    UnsupportedZIndexValue,
    TransitionWithoutRuntime,
    UnsupportedFlexDirection,
    UnsupportedRotationValue,
    UnsupportedTextAlignment,
    UnsupportedUtilityFamily,
    ColorDoesNotAcceptShade,
    MalformedAttributeVariant,
    UnsupportedAlignmentValue,
    UnsupportedAnimationValue,
    UnsupportedArbitraryValue,
    UnsupportedNegativeMargin,
    UnsupportedObjectFitValue,
    UnsupportedOpacityModifier,
    UnsupportedOverscrollValue,
    UnsupportedTransitionValue,
    UnsupportedWhitespaceValue,
    UnsupportedArbitraryZIndex,
    UnsupportedLineHeightValue,
    UnsupportedGradientDirection,
    UnsupportedLayoutOrderValue,
    UnsupportedSizeSpacingValue,
    UnsupportedScrollbarThickness,
    UnsupportedPointerEventsValue,
    HostUtility,
    OverriddenClassProperty,
    // Not a diagnostic: its value equals the number of ids above, and it sizes `kCatalogue`.
    Count,
};

// One catalogue row: the id it answers to, the code and message pattern copied into the
// diagnostic, and whether the caller's token is kept.
struct Template {
    // Repeated in each row only so `catalogue_is_in_id_order` can prove that the row sits at the
    // id's own position.
    Id id;
    // Copied unchanged into `Diagnostic::code`.
    std::string_view code;
    // A pattern whose "{}" holes `fill` replaces left to right; any other braces are literal text.
    std::string_view message;
    // When false, `make` leaves `diagnostic.token` at its default even if a token was passed in,
    // as for `InvalidCustomVariant` and `OverriddenClassProperty`.
    bool carries_token;
};

// The array has exactly `Id::Count` slots, so a surplus row fails to compile. A missing trailing
// row is value-initialised with id 0, which the static assertion below then rejects.
constexpr std::array<Template, static_cast<std::size_t>(Id::Count)> kCatalogue{{
    {Id::UnknownVariant, "unknown-variant",
     R"(Unknown variant "{}" in "{}"; supported variants are {}.)", true},
    {Id::UnreportedVariants, "unknown-variant",
     R"(Only the first {} unknown variants in "{}" are reported; the token has {} more.)", true},
    {Id::NegativeZIndex, "unsupported-negative-z-index",
     "Negative z-index is not supported on Roblox `ZIndex`.", true},
    {Id::UnknownThemeKey, "unknown-theme-key",
     R"(Unknown theme key "{}" for {} utility in className literal.)", true},
    {Id::UnsupportedScale, "unsupported-scale-value",
     "Tailwind `scale-{}` is not supported; Roblox `UIScale` is uniform, and supported values are "
     "`scale-0`, `scale-50`, `scale-75`, `scale-90`, `scale-95`, `scale-100`, `scale-105`, "
     "`scale-110`, `scale-125`, and `scale-150`.",
     true},
    {Id::UnknownBreakpoint, "unknown-breakpoint",
     R"(Unknown breakpoint "{}" in "{}"; configured breakpoints are {}. Add one under )"
     "`theme.screens` in `tolv.config.ts`.",
     true},
    {Id::ColorMissingShade, "color-invalid-shade",
     R"(Color palette "{}" for {} utility does not define shade "{}" in className literal.)", true},
    {Id::MotionOnComponent, "motion-on-component",
     "Transitions and preset animations need direct access to a Roblox instance, which a "
     "component element cannot provide; apply them to a host element (for example the `asChild` "
     "child) instead.",
     false},
    {Id::ColorRequiresShade, "color-missing-shade",
     R"(Color palette "{}" for {} utility has no "DEFAULT" shade, so it requires an explicit )"
     R"(shade such as "{}-500" in className literal.)",
     true},
    {Id::NoRobloxEquivalent, "no-roblox-equivalent",
     R"(Tailwind "{}" utilities have no Roblox equivalent, so "{}" is ignored.)", true},
    {Id::UnsupportedOverflow, "unsupported-overflow-value",
     "Tailwind `overflow-{}` is not supported; supported values are `overflow-hidden`, "
     "`overflow-clip`, and `overflow-visible`.",
     true},
    {Id::UnsupportedTextSize, "unsupported-text-size",
     "Tailwind `text-{}` is not a supported font size; supported values are `text-xs` through "
     "`text-9xl`.",
     true},
    {Id::DecorationOnRichtext, "decoration-on-richtext",
     "This element already sets `RichText`, so underline/line-through would double-escape its "
     "markup; the decoration is ignored.",
     false},
    {Id::InvalidCustomVariant, "invalid-custom-variant",
     R"(`plugins.variants` registered "{}", which {}. The registration is ignored.)", false},
    {Id::UnsupportedGridValue, "unsupported-grid-value",
     R"(Grid cell count "{}" is not supported; use an integer between 1 and 12.)", true},
    {Id::UnsupportedCanvasSize, "unsupported-canvas-size-value",
     R"(Canvas size "{}" is not supported; use auto, auto-x, auto-y, or none.)", true},
    {Id::UnsupportedFontWeight, "unsupported-font-weight",
     "Tailwind `font-{}` is not supported; supported values are `font-thin`, `font-extralight`, "
     "`font-light`, `font-normal`, `font-medium`, `font-semibold`, `font-bold`, "
     "`font-extrabold`, and `font-black`.",
     true},
    {Id::UnsupportedSpaceValue, "unsupported-space-value",
     R"(Space value "{}" is not supported; use a spacing key from `tolv.config.ts`.)", true},
    {Id::InvalidBreakpointRange, "invalid-breakpoint-range",
     R"("{}" needs a viewport at least {}px wide and narrower than {}px, which no viewport is; )"
     "the utility never applies.",
     true},
    {Id::UnsupportedAnchorValue, "unsupported-anchor-value",
     "`origin-{}` is not supported; supported values are `origin-top-left`, `origin-top`, "
     "`origin-top-right`, `origin-left`, `origin-center`, `origin-right`, `origin-bottom-left`, "
     "`origin-bottom`, and `origin-bottom-right`.",
     true},
    {Id::UnsupportedAspectValue, "unsupported-aspect-value",
     "Tailwind `aspect-{}` is not supported; supported values are `aspect-square`, "
     "`aspect-video`, and arbitrary ratios such as `aspect-[4/3]`.",
     true},
    // The braces in `border-{color}` are literal text: only "{}" is a placeholder.
    {Id::UnsupportedBorderValue, "unsupported-border-value",
     "Tailwind `border-{}` is not supported yet; supported border utilities are `border`, "
     "`border-0`, `border-1`, `border-2`, `border-4`, `border-transparent`, and "
     "`border-{color}`.",
     true},
    {Id::UnsupportedDivideValue, "unsupported-divide-value",
     R"(Divide thickness "{}" is not supported; use 0, 1, 2, 4, or 8.)", true},
    {Id::UnsupportedMarginValue, "unsupported-margin-value",
     R"(Margin value "{}" is not supported; use a spacing key, or mx-auto/my-auto for centering.)",
     true},
    {Id::UnsupportedScrollValue, "unsupported-scroll-value",
     R"(Scroll value "{}" is not supported; use x, y, xy, or none.)", true},
    {Id::UnsupportedShadowInset, "unsupported-shadow-inset",
     "Tailwind `shadow-inner` is not supported; Roblox `UIShadow` cannot render inset shadows.",
     true},
    {Id::UnsupportedStrokeValue, "unsupported-stroke-value",
     R"(The {} value "{}" is not supported; use a thickness (0, 1, 2, 4, 8) or a theme color.)",
     true},
    {Id::UnsupportedZIndexAuto, "unsupported-z-index-auto",
     "Roblox `ZIndex` does not support Tailwind `auto`.", true},
    {Id::UnsupportedColorKeyword, "unsupported-color-key",
     R"(Unsupported color keyword "{}" for {} utility in className literal.)", true},
    {Id::UnsupportedOpacityValue, "unsupported-opacity-value",
     "Tailwind `opacity-{}` is not supported; opacity must be an integer between 0 and 100.", true},
    {Id::UnsupportedZIndexValue, "unsupported-z-index-value",
     "Tailwind `z-{}` is not supported yet; supported values are z-0, z-10, z-20, z-30, z-40, "
     "and z-50.",
     true},
    {Id::TransitionWithoutRuntime, "transition-without-runtime",
     "Transition utilities have no effect without runtime variants or a dynamic className, so "
     "they are ignored.",
     false},
    {Id::UnsupportedFlexDirection, "unsupported-flex-direction",
     "Tailwind `flex-{}` is not supported; supported values are `flex`, `flex-row`, and "
     "`flex-col`.",
     true},
    {Id::UnsupportedRotationValue, "unsupported-rotation-value",
     "Tailwind `rotate-{}` is not supported yet; supported values are rotate-0, rotate-1, "
     "rotate-2, rotate-3, rotate-6, rotate-12, rotate-45, rotate-90, and rotate-180.",
     true},
    {Id::UnsupportedTextAlignment, "unsupported-text-alignment",
     "Tailwind `{}-{}` is not supported; supported values are {}.", true},
    {Id::UnsupportedUtilityFamily, "unsupported-utility-family",
     R"(Unsupported utility family "{}" in className literal.)", true},
    {Id::ColorDoesNotAcceptShade, "color-invalid-shade",
     R"(Color "{}" for {} utility is a singleton semantic color and does not accept shade "{}" )"
     "in className literal.",
     true},
    {Id::MalformedAttributeVariant, "malformed-attribute-variant",
     R"(Attribute variant "{}" in "{}" is malformed; {}.)", true},
    {Id::UnsupportedAlignmentValue, "unsupported-alignment-value",
     "Tailwind `{}-{}` is not supported; supported values are {}.", true},
    {Id::UnsupportedAnimationValue, "unsupported-animation-value",
     R"(Animation "{}" is not supported; use spin, pulse, bounce, or none.)", true},
    {Id::UnsupportedArbitraryValue, "unsupported-arbitrary-value",
     R"(Arbitrary value "{}" is not supported yet; use a theme key from `tolv.config.ts` )"
     "instead.",
     true},
    {Id::UnsupportedNegativeMargin, "unsupported-negative-margin",
     R"(Negative margins can only pull from the top or left edge in Roblox, so "{}" is )"
     "ignored; use -mt-* or -ml-*.",
     true},
    {Id::UnsupportedObjectFitValue, "unsupported-object-fit-value",
     R"(Object fit "{}" is not supported; use cover, contain, fill, or tile.)", true},
    {Id::UnsupportedOpacityModifier, "unsupported-opacity-modifier",
     R"(Color opacity modifier "/{}" is not supported; this family has no Roblox transparency )"
     "channel, so use an `opacity-*` utility instead.",
     true},
    {Id::UnsupportedOverscrollValue, "unsupported-overscroll-value",
     R"(Overscroll value "{}" is not supported; use auto, contain, or none.)", true},
    {Id::UnsupportedTransitionValue, "unsupported-transition-value",
     R"(The {} value "{}" is not supported.)", true},
    {Id::UnsupportedWhitespaceValue, "unsupported-whitespace-value",
     R"(Whitespace value "{}" is not supported; use normal or nowrap.)", true},
    {Id::UnsupportedArbitraryZIndex, "unsupported-arbitrary-z-index",
     "Arbitrary z-index values are not supported yet on Roblox `ZIndex`.", true},
    {Id::UnsupportedLineHeightValue, "unsupported-line-height-value",
     R"(Line height "{}" is not supported; use none, tight, snug, normal, relaxed, or loose.)",
     true},
    {Id::UnsupportedGradientDirection, "unsupported-gradient-direction",
     "Tailwind `bg-gradient-to-{}` is not supported; supported directions are `t`, `tr`, `r`, "
     "`br`, `b`, `bl`, `l`, and `tl`.",
     true},
    {Id::UnsupportedLayoutOrderValue, "unsupported-layout-order-value",
     R"(LayoutOrder value "{}" is not supported; use an integer, first, last, or none.)", true},
    {Id::UnsupportedSizeSpacingValue, "unsupported-size-spacing-value",
     R"(Spacing value "{}" for size utility must be an offset-only UDim expression.)", true},
    {Id::UnsupportedScrollbarThickness, "unsupported-scrollbar-thickness",
     R"(Scrollbar thickness "{}" is not supported; use a spacing key from `tolv.config.ts`.)",
     true},
    {Id::UnsupportedPointerEventsValue, "unsupported-pointer-events-value",
     R"(Pointer events value "{}" is not supported; use none or auto.)", true},
    {Id::HostUtility, "unsupported-host-utility",
     R"(Utility "{}" is not valid on Roblox `{}` elements.)", true},
    {Id::OverriddenClassProperty, "overridden-class-property",
     "The element's own `{}` attribute overrides what `className` sets for it, so the class "
     "value is not written.",
     false},
}};

// Compares each row's stored id with its index; evaluated at compile time, so it can only use
// constexpr operations.
constexpr bool catalogue_is_in_id_order() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].id) != i) {
            return false;
        }
    }
    return true;
}
// Inserting or reordering an `Id` without moving its row stops the build here rather than giving a
// diagnostic the wrong code and message.
static_assert(catalogue_is_in_id_order(), "catalogue entries must follow the order of Id");

// Replaces each "{}" of `pattern` with the next fill; surplus placeholders stay as written.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> fills) {
    // Starts from the pattern's length as a capacity hint; longer fills make the string grow past
    // it.
    std::string out;
    out.reserve(pattern.size());
    auto next = fills.begin();
    std::size_t at = 0;
    // An empty pattern skips the loop and yields an empty string.
    while (at < pattern.size()) {
        // The search resumes after the previous hole in the pattern, never in the output, so a
        // fill that itself contains "{}" is kept literally.
        const std::size_t hole = pattern.find("{}", at);
        // Extra fills are ignored, and holes without a fill are kept verbatim: fill("a {} b {}",
        // {"x"}) gives "a x b {}".
        if (hole == std::string_view::npos || next == fills.end()) {
            out.append(pattern.substr(at));
            break;
        }
        out.append(pattern.substr(at, hole - at));
        out.append(*next++);
        // Skips the two characters of the hole just filled.
        at = hole + 2;
    }
    return out;
}

// Every diagnostic is built at level "warning". The token defaults to empty for the constructors
// that have none.
Diagnostic make(Id id, std::initializer_list<std::string_view> fills, std::string_view token = {}) {
    // Indexing by position is valid because the static assertion above ties each row to its `Id`.
    const Template& entry = kCatalogue[static_cast<std::size_t>(id)];
    Diagnostic diagnostic;
    diagnostic.level = "warning";
    diagnostic.code = std::string(entry.code);
    diagnostic.message = fill(entry.message, fills);
    // The token is stored only for rows flagged to carry it; the other rows keep the diagnostic's
    // default token.
    if (entry.carries_token) {
        diagnostic.token = std::string(token);
    }
    return diagnostic;
}

// Only the prefix "align" selects the vertical list; any other prefix gets the `text-` alignment
// list.
std::string_view text_alignment_list(std::string_view prefix) {
    return prefix == "align" ? "`align-top`, `align-middle`, and `align-bottom`"
                             : "`text-left`, `text-center`, and `text-right`";
}

// Only the prefix "justify" selects the justify list; every other prefix is answered with the
// `items-` list.
std::string_view alignment_value_list(std::string_view prefix) {
    return prefix == "justify"
               ? "`justify-start`, `justify-center`, `justify-end`, `justify-between`, "
                 "`justify-around`, `justify-evenly`, and `justify-stretch`"
               : "`items-start`, `items-center`, `items-end`, and `items-stretch`";
}

// The separator goes only between names: {"sm", "md"} with ", " gives "sm, md", one name gives
// that name alone, and an empty list gives an empty string.
std::string join(const std::vector<std::string>& names, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out.append(separator);
        }
        out.append(names[i]);
    }
    return out;
}

// The utility part of the token up to its first '-'.
std::string_view utility_root(std::string_view token) {
    const std::string_view utility = split_variant_prefixes(token).second;
    // With no '-' in the utility, `find` returns npos and the whole utility is kept: "grid-cols-x"
    // gives "grid", while "flex" stays "flex".
    return utility.substr(0, utility.find('-'));
}

} // namespace

// The fills follow the message's order of holes: the variant, then the whole token, then the
// registry's list of supported variants.
Diagnostic unknown_variant_diagnostic(std::string_view variant, std::string_view token,
                                      const VariantRegistry& registry) {
    return make(Id::UnknownVariant, {variant, token, registry.supported_variant_list()}, token);
}

Diagnostic unreported_variants_diagnostic(std::size_t reported, std::size_t left_out,
                                          std::string_view token) {
    // The counts are turned into decimal text. With reported 3 and left_out 2 the message reads
    // "Only the first 3 unknown variants in ... are reported; the token has 2 more."
    return make(Id::UnreportedVariants, {std::to_string(reported), token, std::to_string(left_out)},
                token);
}

Diagnostic unknown_breakpoint_diagnostic(std::string_view name, std::string_view token,
                                         const VariantRegistry& registry) {
    // The configured screen names are listed comma-separated in the registry's order.
    return make(Id::UnknownBreakpoint, {name, token, join(registry.screen_names(), ", ")}, token);
}

Diagnostic invalid_breakpoint_range_diagnostic(std::uint32_t min_width, std::uint32_t max_width,
                                               std::string_view token) {
    // The token fills the first hole, ahead of the widths. Min 768 and max 640 give "... at least
    // 768px wide and narrower than 640px ...".
    return make(Id::InvalidBreakpointRange,
                {token, std::to_string(min_width), std::to_string(max_width)}, token);
}

Diagnostic malformed_attribute_variant_diagnostic(std::string_view variant,
                                                  const AttributeVariantError& error,
                                                  std::string_view token) {
    return make(Id::MalformedAttributeVariant, {variant, token, error.message()}, token);
}

// Takes no token, and the row's `carries_token` is false, so the diagnostic has none.
Diagnostic invalid_custom_variant_diagnostic(std::string_view name, std::string_view reason) {
    return make(Id::InvalidCustomVariant, {name, reason});
}

Diagnostic unknown_theme_key_diagnostic(std::string_view label, std::string_view key,
                                        std::string_view token) {
    // The key is passed before the label because the message names the key first, then the utility
    // label.
    return make(Id::UnknownThemeKey, {key, label}, token);
}

Diagnostic color_missing_shade_diagnostic(std::string_view label, std::string_view palette,
                                          std::string_view shade, std::string_view token) {
    // The palette, label and shade fill the holes in the order the message names them.
    return make(Id::ColorMissingShade, {palette, label, shade}, token);
}

Diagnostic color_requires_shade_diagnostic(std::string_view label, std::string_view palette,
                                           std::string_view token) {
    // The palette fills two holes, once as the palette name and once in the suggested shade:
    // palette "brand" suggests "brand-500".
    return make(Id::ColorRequiresShade, {palette, label, palette}, token);
}

Diagnostic color_does_not_accept_shade_diagnostic(std::string_view label, std::string_view color,
                                                  std::string_view shade, std::string_view token) {
    // The same order as the missing-shade case: color, then label, then the rejected shade.
    return make(Id::ColorDoesNotAcceptShade, {color, label, shade}, token);
}

Diagnostic unsupported_color_keyword_diagnostic(std::string_view label, std::string_view keyword,
                                                std::string_view token) {
    // The keyword precedes the label, matching the order of holes in the message.
    return make(Id::UnsupportedColorKeyword, {keyword, label}, token);
}

Diagnostic unsupported_arbitrary_value_diagnostic(std::string_view value, std::string_view token) {
    return make(Id::UnsupportedArbitraryValue, {value}, token);
}

Diagnostic unsupported_size_spacing_value_diagnostic(std::string_view spacing_expression,
                                                     std::string_view token) {
    return make(Id::UnsupportedSizeSpacingValue, {spacing_expression}, token);
}

Diagnostic unsupported_opacity_modifier_diagnostic(std::string_view modifier,
                                                   std::string_view token) {
    return make(Id::UnsupportedOpacityModifier, {modifier}, token);
}

Diagnostic no_roblox_equivalent_diagnostic(std::string_view root, std::string_view token) {
    // The token fills the message's second hole and is also stored on the diagnostic.
    return make(Id::NoRobloxEquivalent, {root, token}, token);
}

Diagnostic unsupported_utility_family_diagnostic(std::string_view token) {
    // The message names only the utility's root, while the diagnostic still keeps the full token.
    return make(Id::UnsupportedUtilityFamily, {utility_root(token)}, token);
}

Diagnostic motion_on_component_diagnostic() {
    // No fills and no token: the message has no holes, and the row does not keep a token.
    return make(Id::MotionOnComponent, {});
}

Diagnostic decoration_on_richtext_diagnostic() {
    // Same shape as the motion diagnostic: a fixed message with no token.
    return make(Id::DecorationOnRichtext, {});
}

Diagnostic transition_without_runtime_diagnostic() {
    // Same shape again: a fixed message, and no token kept.
    return make(Id::TransitionWithoutRuntime, {});
}

Diagnostic overridden_class_property_diagnostic(std::string_view property) {
    // The property fills the one hole; the row drops any token, so none is passed.
    return make(Id::OverriddenClassProperty, {property});
}

Diagnostic negative_z_index_diagnostic(std::string_view token) {
    // The message has no hole, so the token is only stored, not quoted.
    return make(Id::NegativeZIndex, {}, token);
}

Diagnostic unsupported_z_index_auto_diagnostic(std::string_view token) {
    // Like the negative z-index case: the token is stored but does not appear in the text.
    return make(Id::UnsupportedZIndexAuto, {}, token);
}

Diagnostic unsupported_arbitrary_z_index_diagnostic(std::string_view token) {
    // Same shape: a fixed message, with the token only stored.
    return make(Id::UnsupportedArbitraryZIndex, {}, token);
}

Diagnostic unsupported_shadow_inset_diagnostic(std::string_view token) {
    // Same shape: a fixed message, with the token only stored.
    return make(Id::UnsupportedShadowInset, {}, token);
}

Diagnostic unsupported_negative_margin_diagnostic(std::string_view token) {
    // The token is both the message's only fill and the stored token.
    return make(Id::UnsupportedNegativeMargin, {token}, token);
}

Diagnostic unsupported_stroke_value_diagnostic(std::string_view word, std::string_view value,
                                               std::string_view token) {
    // `word` names the kind of value in the message's first hole; the rejected value fills the
    // second.
    return make(Id::UnsupportedStrokeValue, {word, value}, token);
}

Diagnostic unsupported_transition_value_diagnostic(std::string_view word, std::string_view value,
                                                   std::string_view token) {
    // The same two-hole order as the stroke case: word, then value.
    return make(Id::UnsupportedTransitionValue, {word, value}, token);
}

Diagnostic unsupported_text_alignment_diagnostic(std::string_view prefix, std::string_view value,
                                                 std::string_view token) {
    // Three fills: prefix "align" and value "baseline" give "Tailwind `align-baseline` is not
    // supported; supported values are `align-top`, `align-middle`, and `align-bottom`."
    return make(Id::UnsupportedTextAlignment, {prefix, value, text_alignment_list(prefix)}, token);
}

Diagnostic unsupported_alignment_value_diagnostic(std::string_view prefix, std::string_view value,
                                                  std::string_view token) {
    // The prefix picks the list shown, so "justify" lists the justify values and any other prefix
    // lists the `items-` values.
    return make(Id::UnsupportedAlignmentValue, {prefix, value, alignment_value_list(prefix)},
                token);
}

// The constructors whose message names only the rejected value.
#define TOLV_VALUE_DIAGNOSTIC(function, id)                                                        \
    Diagnostic function(std::string_view value, std::string_view token) {                          \
        return make(Id::id, {value}, token);                                                       \
    }

// Each line below defines one public constructor taking (value, token) that fills the single hole
// with the value and stores the token.
TOLV_VALUE_DIAGNOSTIC(unsupported_z_index_value_diagnostic, UnsupportedZIndexValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_scale_diagnostic, UnsupportedScale)
TOLV_VALUE_DIAGNOSTIC(unsupported_overflow_diagnostic, UnsupportedOverflow)
TOLV_VALUE_DIAGNOSTIC(unsupported_text_size_diagnostic, UnsupportedTextSize)
TOLV_VALUE_DIAGNOSTIC(unsupported_grid_value_diagnostic, UnsupportedGridValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_canvas_size_diagnostic, UnsupportedCanvasSize)
TOLV_VALUE_DIAGNOSTIC(unsupported_font_weight_diagnostic, UnsupportedFontWeight)
TOLV_VALUE_DIAGNOSTIC(unsupported_space_value_diagnostic, UnsupportedSpaceValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_anchor_value_diagnostic, UnsupportedAnchorValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_aspect_value_diagnostic, UnsupportedAspectValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_border_value_diagnostic, UnsupportedBorderValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_divide_value_diagnostic, UnsupportedDivideValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_margin_value_diagnostic, UnsupportedMarginValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_scroll_value_diagnostic, UnsupportedScrollValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_opacity_value_diagnostic, UnsupportedOpacityValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_flex_direction_diagnostic, UnsupportedFlexDirection)
TOLV_VALUE_DIAGNOSTIC(unsupported_rotation_value_diagnostic, UnsupportedRotationValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_animation_value_diagnostic, UnsupportedAnimationValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_object_fit_value_diagnostic, UnsupportedObjectFitValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_overscroll_value_diagnostic, UnsupportedOverscrollValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_whitespace_value_diagnostic, UnsupportedWhitespaceValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_line_height_value_diagnostic, UnsupportedLineHeightValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_gradient_direction_diagnostic, UnsupportedGradientDirection)
TOLV_VALUE_DIAGNOSTIC(unsupported_layout_order_value_diagnostic, UnsupportedLayoutOrderValue)
TOLV_VALUE_DIAGNOSTIC(unsupported_scrollbar_thickness_diagnostic, UnsupportedScrollbarThickness)
TOLV_VALUE_DIAGNOSTIC(unsupported_pointer_events_value_diagnostic, UnsupportedPointerEventsValue)

#undef TOLV_VALUE_DIAGNOSTIC

std::optional<Diagnostic> restricted_host_utility_diagnostic(std::string_view host,
                                                             UtilityFamily family,
                                                             std::string_view token) {
    // An allowed utility yields an empty optional, so callers emit nothing.
    if (is_utility_allowed_on_host(host, family)) {
        return std::nullopt;
    }
    // The token fills the first hole and the host name the second.
    return make(Id::HostUtility, {token, host}, token);
}

std::optional<Diagnostic> host_utility_diagnostic(std::optional<std::string_view> host,
                                                  UtilityFamily family, std::string_view token,
                                                  std::uint32_t start, std::uint32_t end) {
    // Delegates to the three-argument overload with the same host, family and token.
    std::optional<Diagnostic> diagnostic = host_utility_diagnostic(host, family, token);
    // A range is attached only when a diagnostic was produced; start and end are stored as given.
    if (diagnostic) {
        diagnostic->range = EditorRange{start, end};
    }
    return diagnostic;
}

} // namespace tolv
