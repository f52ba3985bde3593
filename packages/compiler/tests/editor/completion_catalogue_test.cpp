// The built-in completion catalogue: the items of each family, their order and their texts.

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/default_config.hpp>

#include "editor/completion_catalogue.hpp"

namespace tolv::editor {
namespace {

using Family = FamilyCandidates;

// Builds every item a family offers for the given config. The family function appends catalogue
// entries into a vector, and build_candidate then turns each entry into a CompletionSpec. The
// result keeps the family's own listing order, which the order tests rely on.
std::vector<CompletionSpec> items_of(Family family, const TailwindConfig& config) {
    CatalogueInputs inputs(config);
    std::vector<CatalogueEntry> entries;
    family(entries, inputs, CandidateFilter());
    std::vector<CompletionSpec> candidates;
    for (CatalogueEntry& entry : entries) {
        // Each entry is moved into build_candidate and is not read again afterwards.
        candidates.push_back(build_candidate(inputs, std::move(entry)));
    }
    return candidates;
}

// Projects candidates to their labels, keeping their order, so whole sequences can be compared
// with EXPECT_EQ.
std::vector<std::string> labels_of(const std::vector<CompletionSpec>& candidates) {
    std::vector<std::string> labels;
    for (const CompletionSpec& candidate : candidates) {
        labels.push_back(candidate.item.label);
    }
    return labels;
}

// Returns at most count leading labels. The std::min keeps resize from padding a short list with
// empty strings when the family offers fewer than count items.
std::vector<std::string> first_labels(Family family, const TailwindConfig& config,
                                      std::size_t count) {
    std::vector<std::string> labels = labels_of(items_of(family, config));
    labels.resize(std::min(labels.size(), count));
    return labels;
}

// Returns the first candidate whose label matches, or nullptr. The pointer points into candidates,
// so it is only usable while that vector lives. The absent lambda passes a temporary and therefore
// only compares the result with nullptr.
const CompletionSpec* find_label(const std::vector<CompletionSpec>& candidates,
                                 std::string_view label) {
    const auto found =
        std::find_if(candidates.begin(), candidates.end(), [&](const CompletionSpec& candidate) {
            return candidate.item.label == label;
        });
    return found == candidates.end() ? nullptr : &*found;
}

// Rem values that cannot follow the viewport: every rem label falls back.
TailwindConfig fixed_rem_config() {
    // The shared default is cloned so that changing the rem bounds cannot leak into other tests
    // that read default_config_ref.
    TailwindConfig config = default_config_ref().clone();
    // Setting base, min and max to the same value removes any range for rem to scale over. For
    // example, border documentation changes from `0.0625rem` (1px at the base viewport) to a plain
    // `1`.
    config.theme.rem.base = 16;
    config.theme.rem.min = 16;
    config.theme.rem.max = 16;
    return config;
}

// One expected catalogue item: the family to ask, the label to find, and the texts, utility family
// and swatch colour it must carry.
struct ItemCase {
    Family family;
    std::string label;
    std::string category;
    std::string documentation;
    UtilityFamily utility_family;
    // The expected sub value, 0 unless a case gives one. For example, rounded-t-lg expects 1,
    // while pl-0.5, ml-0 and -ml-1 all expect 6.
    std::uint8_t sub = 0;
    // The expected swatch hex. It stays nullopt for items with no theme colour, such as the
    // transparent keywords.
    std::optional<std::string> color = std::nullopt;
    // Selects fixed_rem_config instead of the default, so the same label can be checked with and
    // without rem text.
    bool fixed_rem = false;
};

class CatalogueItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(CatalogueItem, HasItsTexts) {
    const ItemCase& c = GetParam();
    // The config is built per case, so the fixed-rem cases and the default cases for a shared
    // label such as "border" see different documentation.
    const TailwindConfig config = c.fixed_rem ? fixed_rem_config() : default_config_ref().clone();
    const std::vector<CompletionSpec> candidates = items_of(c.family, config);
    const CompletionSpec* candidate = find_label(candidates, c.label);
    // Asserting stops the test before a null candidate is dereferenced, and the label is streamed
    // to identify the missing item.
    ASSERT_NE(candidate, nullptr) << c.label;
    // Every item must insert exactly its label, be of kind "utility", and set neither replacement
    // nor sortText. Only category, documentation, family, sub and colour differ from case to case.
    EXPECT_EQ(candidate->item.insertText, c.label);
    EXPECT_EQ(candidate->item.kind, "utility");
    EXPECT_EQ(candidate->item.category, c.category);
    EXPECT_EQ(candidate->item.documentation, c.documentation);
    EXPECT_EQ(candidate->family, c.utility_family);
    EXPECT_EQ(candidate->sub, c.sub);
    EXPECT_EQ(candidate->item.color, c.color);
    EXPECT_EQ(candidate->item.replacement, std::nullopt);
    EXPECT_EQ(candidate->item.sortText, std::nullopt);
}

using F = UtilityFamily;

// Theme colour items carry the hex of their colour as a swatch. Transparent keyword items keep the
// default nullopt colour and use their own wording.
INSTANTIATE_TEST_SUITE_P(
    Colours, CatalogueItem,
    ::testing::Values(ItemCase{color_candidates, "bg-blue-500", "color",
                               "Set Roblox BackgroundColor3 from theme color `blue-500`.",
                               F::BackgroundColor, 0, "#2b7fff"},
                      ItemCase{color_candidates, "bg-black", "color",
                               "Set Roblox BackgroundColor3 from theme color `black`.",
                               F::BackgroundColor, 0, "#000000"},
                      ItemCase{color_candidates, "bg-transparent", "color",
                               "Use the transparent keyword for Roblox BackgroundColor3.",
                               F::BackgroundColor},
                      ItemCase{color_candidates, "text-transparent", "color",
                               "Use the transparent keyword for Roblox TextColor3.", F::TextColor},
                      ItemCase{color_candidates, "image-white", "color",
                               "Set Roblox ImageColor3 from theme color `white`.", F::ImageColor, 0,
                               "#ffffff"},
                      ItemCase{color_candidates, "placeholder-white", "color",
                               "Set Roblox PlaceholderColor3 from theme color `white`.",
                               F::PlaceholderColor, 0, "#ffffff"},
                      ItemCase{color_candidates, "scrollbar-transparent", "color",
                               "Use the transparent keyword for Roblox ScrollBarImageColor3.",
                               F::ScrollbarColor}));

// With the default rem settings, thicknesses are given as rem over a 16px base: 1px is 1/16 =
// `0.0625rem` and 2px is `0.125rem`. The fixed-rem cases expect the plain number instead.
// border-red-500 belongs to the Border family but has the "color" category.
INSTANTIATE_TEST_SUITE_P(
    Borders, CatalogueItem,
    ::testing::Values(
        ItemCase{border_candidates, "border", "border",
                 "Create a Roblox UIStroke with `Thickness` set to `0.0625rem` (1px at the base "
                 "viewport).",
                 F::Border},
        ItemCase{border_candidates, "border", "border",
                 "Create a Roblox UIStroke with `Thickness` set to `1`.", F::Border, 0,
                 std::nullopt, true},
        ItemCase{border_candidates, "border-0", "border", "Set Roblox UIStroke.Thickness to `0`.",
                 F::Border},
        ItemCase{border_candidates, "border-2", "border",
                 "Set Roblox UIStroke.Thickness to `0.125rem` (2px at the base viewport).",
                 F::Border},
        ItemCase{border_candidates, "border-2", "border", "Set Roblox UIStroke.Thickness to `2`.",
                 F::Border, 0, std::nullopt, true},
        ItemCase{border_candidates, "border-transparent", "border",
                 "Set Roblox UIStroke.Transparency to `1`.", F::Border},
        ItemCase{border_candidates, "border-bevel", "border",
                 "Set Roblox UIStroke.LineJoinMode from `border-bevel`.", F::Border},
        ItemCase{border_candidates, "border-red-500", "color",
                 "Set Roblox UIStroke.Color from theme color `red-500`.", F::Border, 0,
                 "#fb2c36"}));

// Corner-specific labels expect a non-zero sub, and the bare rounded item reads the DEFAULT theme
// radius.
INSTANTIATE_TEST_SUITE_P(
    RadiusAndStacking, CatalogueItem,
    ::testing::Values(
        ItemCase{radius_and_stacking_candidates, "rounded", "radius",
                 "Set UICorner.CornerRadius from theme radius `DEFAULT`.", F::CornerRadius},
        ItemCase{radius_and_stacking_candidates, "rounded-t-lg", "radius",
                 "Set UICorner.TopLeftRadius, UICorner.TopRightRadius from theme radius `lg`.",
                 F::CornerRadius, 1},
        ItemCase{radius_and_stacking_candidates, "rounded-l", "radius",
                 "Set UICorner.TopLeftRadius, UICorner.BottomLeftRadius from theme radius "
                 "`DEFAULT`.",
                 F::CornerRadius, 4},
        ItemCase{radius_and_stacking_candidates, "rounded-br-full", "radius",
                 "Set UICorner.BottomRightRadius from theme radius `full`.", F::CornerRadius, 8},
        ItemCase{radius_and_stacking_candidates, "z-50", "stacking", "Set Roblox ZIndex to `50`.",
                 F::ZIndex}));

// Spacing labels cite their spacing key, and size labels quote the whole label in the text.
INSTANTIATE_TEST_SUITE_P(
    SpacingAndSizes, CatalogueItem,
    ::testing::Values(ItemCase{spacing_and_size_candidates, "p-4", "spacing",
                               "Set Roblox UIPadding from spacing `4`.", F::Padding},
                      ItemCase{spacing_and_size_candidates, "pl-0.5", "spacing",
                               "Set Roblox UIPadding from spacing `0.5`.", F::Padding, 6},
                      ItemCase{spacing_and_size_candidates, "gap-2", "spacing",
                               "Set Roblox UIListLayout.Padding from spacing `2`.", F::Gap},
                      ItemCase{spacing_and_size_candidates, "w-1/2", "size",
                               "Set Roblox Size using `w-1/2`.", F::Width},
                      ItemCase{spacing_and_size_candidates, "h-full", "size",
                               "Set Roblox Size using `h-full`.", F::Height},
                      ItemCase{spacing_and_size_candidates, "size-11/12", "size",
                               "Set Roblox Size using `size-11/12`.", F::Size}));

// A negative rotation label documents the negative value, so -rotate-180 gives `-180`. Opacity
// items fall under the "effects" category.
INSTANTIATE_TEST_SUITE_P(
    TransformAndOpacity, CatalogueItem,
    ::testing::Values(ItemCase{transform_and_opacity_candidates, "rotate-45", "transform",
                               "Set Roblox Rotation to `45`.", F::Rotation},
                      ItemCase{transform_and_opacity_candidates, "-rotate-180", "transform",
                               "Set Roblox Rotation to `-180`.", F::Rotation},
                      ItemCase{transform_and_opacity_candidates, "scale-105", "transform",
                               "Set Roblox UIScale.Scale from `scale-105`.", F::Scale},
                      ItemCase{transform_and_opacity_candidates, "opacity-75", "effects",
                               "Fade this element to `75%` opacity, children included.",
                               F::Opacity}));

// outline-8 expects `0.5rem`, which is 8/16. Under the fixed rem config, ring-1 expects a plain
// `1`.
INSTANTIATE_TEST_SUITE_P(
    Strokes, CatalogueItem,
    ::testing::Values(
        ItemCase{stroke_effect_candidates, "ring", "effects",
                 "Set UIStroke.Thickness with `ApplyStrokeMode = Border`; shares the same "
                 "UIStroke as `border-*`.",
                 F::Ring},
        ItemCase{stroke_effect_candidates, "outline-8", "effects",
                 "Set UIStroke.Thickness to `0.5rem` (8px at the base viewport).", F::Outline},
        ItemCase{stroke_effect_candidates, "ring-1", "effects", "Set UIStroke.Thickness to `1`.",
                 F::Ring, 0, std::nullopt, true},
        ItemCase{stroke_effect_candidates, "outline-black", "color",
                 "Set UIStroke.Color from theme color `black`.", F::Outline, 0, "#000000"}));

// This suite mixes three families. overflow-hidden and overflow-clip expect identical
// documentation, so only the label tells them apart.
INSTANTIATE_TEST_SUITE_P(
    VisibilityShadowsAndConstraints, CatalogueItem,
    ::testing::Values(
        ItemCase{visibility_candidates, "hidden", "layout", "Set Roblox Visible to `false`.",
                 F::Visibility},
        ItemCase{visibility_candidates, "overflow-hidden", "layout",
                 "Set Roblox ClipsDescendants to `true`.", F::Overflow},
        ItemCase{visibility_candidates, "overflow-clip", "layout",
                 "Set Roblox ClipsDescendants to `true`.", F::Overflow},
        ItemCase{visibility_candidates, "flex-nowrap", "layout",
                 "Set Roblox UIListLayout.Wraps to `false`.", F::FlexWrapping},
        ItemCase{shadow_and_gradient_candidates, "shadow", "effects",
                 "Create a Roblox UIShadow with the default drop shadow.", F::ShadowPreset},
        ItemCase{shadow_and_gradient_candidates, "shadow-2xl", "effects",
                 "Create a Roblox UIShadow sized like Tailwind `shadow-2xl`.", F::ShadowPreset},
        ItemCase{shadow_and_gradient_candidates, "shadow-none", "effects",
                 "Disable the UIShadow via `UIShadow.Enabled = false`.", F::ShadowPreset},
        ItemCase{shadow_and_gradient_candidates, "shadow-white", "color",
                 "Set Roblox UIShadow.Color from theme color `white`.", F::ShadowColor, 0,
                 "#ffffff"},
        ItemCase{shadow_and_gradient_candidates, "bg-gradient-to-br", "effects",
                 "Create a Roblox UIGradient pointing `br`. Combine with "
                 "`from-*`/`via-*`/`to-*`.",
                 F::GradientDirection},
        ItemCase{shadow_and_gradient_candidates, "via-black", "color",
                 "Add a `via` UIGradient color stop from theme color `black`.",
                 F::GradientMiddleColor, 0, "#000000"},
        ItemCase{size_constraint_candidates, "max-h-8", "size",
                 "Set Roblox UISizeConstraint.MaxSize.Y from spacing `8`.", F::MaxHeight}));

// Negative position and translate labels such as -left-4 quote the label without its minus sign.
// whitespace-nowrap comes from layout_candidates yet has the "typography" category.
INSTANTIATE_TEST_SUITE_P(
    Layout, CatalogueItem,
    ::testing::Values(
        ItemCase{layout_candidates, "aspect-video", "layout",
                 "Set Roblox UIAspectRatioConstraint.AspectRatio from `aspect-video`.",
                 F::AspectRatio},
        ItemCase{layout_candidates, "flex", "layout",
                 "Create a Roblox UIListLayout with a horizontal fill direction.",
                 F::FlexDirection},
        ItemCase{layout_candidates, "flex-col", "layout",
                 "Set Roblox UIListLayout.FillDirection from `flex-col`.", F::FlexDirection},
        ItemCase{layout_candidates, "-left-4", "layout", "Set Roblox Position.X using `left-4`.",
                 F::LeftPosition},
        ItemCase{layout_candidates, "inset-1/3", "layout", "Set Roblox Position using `inset-1/3`.",
                 F::Inset},
        ItemCase{layout_candidates, "-translate-y-px", "layout",
                 "Set Roblox Position.Y shift using `translate-y-px`.", F::VerticalTranslation},
        ItemCase{layout_candidates, "content-evenly", "layout",
                 "Set Roblox UIListLayout cross-axis packing from `content-evenly`.",
                 F::ContentAlignment},
        ItemCase{layout_candidates, "self-auto", "layout",
                 "Add a Roblox UIFlexItem with `ItemLineAlignment = "
                 "Enum.ItemLineAlignment.Automatic`.",
                 F::SelfAlignment},
        ItemCase{layout_candidates, "order-12", "layout", "Set Roblox LayoutOrder from `order-12`.",
                 F::LayoutOrder},
        ItemCase{layout_candidates, "object-fill", "layout",
                 "Set Roblox ScaleType to `Enum.ScaleType.Stretch`.", F::ObjectFit},
        ItemCase{layout_candidates, "pointer-events-none", "layout",
                 "Set Roblox Interactable to `false`.", F::PointerEvents},
        ItemCase{layout_candidates, "space-y-4", "layout",
                 "Set Roblox UIListLayout.Padding from spacing `4` with `FillDirection = "
                 "Enum.FillDirection.Vertical`.",
                 F::VerticalSpacing},
        ItemCase{layout_candidates, "whitespace-nowrap", "typography",
                 "Set Roblox TextWrapped to `false`.", F::Whitespace},
        ItemCase{layout_candidates, "overscroll-contain", "layout",
                 "Set Roblox ElasticBehavior to `Enum.ElasticBehavior.WhenScrollable`.",
                 F::Overscroll},
        ItemCase{layout_candidates, "scroll-xy", "layout",
                 "Set Roblox ScrollingDirection to `Enum.ScrollingDirection.XY`.",
                 F::ScrollingDirection},
        ItemCase{layout_candidates, "scroll-none", "layout",
                 "Set Roblox ScrollingEnabled to `false`.", F::ScrollingDirection},
        ItemCase{layout_candidates, "scrollbar-w-2", "layout",
                 "Set Roblox ScrollBarThickness from spacing `2`.", F::ScrollbarThickness},
        ItemCase{layout_candidates, "scrollbar-none", "layout",
                 "Hide the scrollbar by setting `ScrollBarThickness = 0`.", F::ScrollbarThickness},
        ItemCase{layout_candidates, "canvas-auto-x", "layout",
                 "Set Roblox AutomaticCanvasSize to `Enum.AutomaticSize.X`.", F::CanvasSize}));

// The bare transition item documents a 0.15s default. Each narrowed variant lists the properties
// it tweens.
INSTANTIATE_TEST_SUITE_P(
    Motion, CatalogueItem,
    ::testing::Values(
        ItemCase{motion_candidates, "transition", "effects",
                 "Tween runtime style changes with TweenService (0.15s by default).",
                 F::Transition},
        ItemCase{motion_candidates, "transition-none", "effects",
                 "Disable the transition; runtime style changes apply instantly.", F::Transition},
        ItemCase{motion_candidates, "transition-colors", "effects",
                 "Tween runtime style changes, narrowed to colour props, including "
                 "`UIStroke.Color` and `UIShadow.Color`.",
                 F::Transition},
        ItemCase{motion_candidates, "transition-transform", "effects",
                 "Tween runtime style changes, narrowed to `Position`, `Size`, `Rotation`, "
                 "`AnchorPoint`, and `UIScale.Scale`.",
                 F::Transition},
        ItemCase{motion_candidates, "duration-1000", "effects",
                 "Set the transition duration to `1000ms`.", F::Duration},
        ItemCase{motion_candidates, "delay-75", "effects", "Set the transition delay to `75ms`.",
                 F::Delay},
        ItemCase{motion_candidates, "animate-bounce", "effects",
                 "Bob the element up by a quarter of its height.", F::Animation},
        ItemCase{motion_candidates, "ease-linear", "effects",
                 "Set the transition easing to `Enum.EasingStyle.Linear` / "
                 "`Enum.EasingDirection.InOut`.",
                 F::Easing},
        ItemCase{motion_candidates, "ease-out", "effects",
                 "Set the transition easing to `Enum.EasingStyle.Quad` / "
                 "`Enum.EasingDirection.Out`.",
                 F::Easing}));

// divide-x-0 reads 0px even with the default rem settings, while divide-x-1 gets rem text. Under
// fixed rem, the bare divide-x and divide-y-8 fall back to px. Negative margins such as -mt-4
// shift Position rather than wrapping the element in a margin box.
INSTANTIATE_TEST_SUITE_P(
    DividersAndMargins, CatalogueItem,
    ::testing::Values(
        ItemCase{divide_and_margin_candidates, "divide-x", "layout",
                 "Insert a `0.0625rem` (1px at the base viewport) vertical separator frame "
                 "between children (not for LayoutOrder lists).",
                 F::HorizontalDivider},
        ItemCase{divide_and_margin_candidates, "divide-x", "layout",
                 "Insert a 1px vertical separator frame between children (not for LayoutOrder "
                 "lists).",
                 F::HorizontalDivider, 0, std::nullopt, true},
        ItemCase{divide_and_margin_candidates, "divide-x-1", "layout",
                 "Insert a `0.0625rem` (1px at the base viewport) vertical separator frame "
                 "between children.",
                 F::HorizontalDivider},
        ItemCase{divide_and_margin_candidates, "divide-x-0", "layout",
                 "Insert a 0px vertical separator frame between children.", F::HorizontalDivider},
        ItemCase{divide_and_margin_candidates, "divide-y-8", "layout",
                 "Insert a 8px horizontal separator frame between children.", F::VerticalDivider, 0,
                 std::nullopt, true},
        ItemCase{divide_and_margin_candidates, "divide-red-500", "color",
                 "Paint the divide separators from theme color `red-500`.", F::DividerColor, 0,
                 "#fb2c36"},
        ItemCase{divide_and_margin_candidates, "m-4", "layout",
                 "Wrap the element in a margin box padded by spacing `4` on all sides.", F::Margin},
        ItemCase{divide_and_margin_candidates, "my-2", "layout",
                 "Wrap the element in a margin box padded by spacing `2` on the top and bottom.",
                 F::Margin, 2},
        ItemCase{divide_and_margin_candidates, "ml-0", "layout",
                 "Wrap the element in a margin box padded by spacing `0` on the left.", F::Margin,
                 6},
        ItemCase{divide_and_margin_candidates, "-mt-4", "layout",
                 "Shift Position by negative spacing `4` (margin pull).", F::Margin, 3},
        ItemCase{divide_and_margin_candidates, "-ml-1", "layout",
                 "Shift Position by negative spacing `1` (margin pull).", F::Margin, 6},
        ItemCase{divide_and_margin_candidates, "mx-auto", "layout",
                 "Center the element on the X axis via AnchorPoint and Position.",
                 F::HorizontalAutoMargin},
        ItemCase{divide_and_margin_candidates, "my-auto", "layout",
                 "Center the element on the Y axis via AnchorPoint and Position.",
                 F::VerticalAutoMargin}));

// Column and row counts appear both in the label and as FillDirectionMaxCells in the
// documentation.
INSTANTIATE_TEST_SUITE_P(
    GridAndBasis, CatalogueItem,
    ::testing::Values(
        ItemCase{grid_and_basis_candidates, "grid", "layout",
                 "Add a Roblox UIGridLayout ordered by LayoutOrder.", F::Grid},
        ItemCase{grid_and_basis_candidates, "grid-cols-3", "layout",
                 "Add a Roblox UIGridLayout with `FillDirection = Enum.FillDirection.Horizontal` "
                 "and `FillDirectionMaxCells = 3`.",
                 F::GridColumns},
        ItemCase{grid_and_basis_candidates, "grid-rows-12", "layout",
                 "Add a Roblox UIGridLayout with `FillDirection = Enum.FillDirection.Vertical` "
                 "and `FillDirectionMaxCells = 12`.",
                 F::GridRows},
        ItemCase{grid_and_basis_candidates, "basis-auto", "layout",
                 "Set the main-axis (row) size from `basis-auto`.", F::FlexBasis},
        ItemCase{grid_and_basis_candidates, "origin-bottom-right", "layout",
                 "Set Roblox AnchorPoint from `origin-bottom-right`.", F::TransformOrigin}));

// Typography items cover size, font face, line height, text transform, decoration and alignment.
// Some of them, such as capitalize and line-through, describe a rewrite of the element's Text
// rather than setting a single property.
INSTANTIATE_TEST_SUITE_P(
    Typography, CatalogueItem,
    ::testing::Values(
        ItemCase{typography_candidates, "text-9xl", "typography", "Set Roblox TextSize to `128`.",
                 F::TextSize},
        ItemCase{typography_candidates, "font-mono", "typography",
                 "Set the Roblox FontFace family from font family `mono`.", F::FontFamily},
        ItemCase{typography_candidates, "font-black", "typography",
                 "Set Roblox FontFace weight to `Heavy`.", F::FontWeight},
        ItemCase{typography_candidates, "font-normal", "typography",
                 "Set Roblox FontFace weight to `Regular`.", F::FontWeight},
        ItemCase{typography_candidates, "leading-snug", "typography",
                 "Set Roblox LineHeight to `1.375`.", F::LineHeight},
        ItemCase{typography_candidates, "capitalize", "typography",
                 "Uppercase the first ASCII letter of each word in the element's Text.",
                 F::TextTransform},
        ItemCase{typography_candidates, "line-through", "typography",
                 "Enable RichText and wrap the escaped Text in `<s>...</s>`.", F::TextDecoration},
        ItemCase{typography_candidates, "no-underline", "typography", "Remove the text decoration.",
                 F::TextDecoration},
        ItemCase{typography_candidates, "not-italic", "typography",
                 "Set Roblox FontFace style to `Enum.FontStyle.Normal`.", F::FontStyle},
        ItemCase{typography_candidates, "text-center", "typography",
                 "Set Roblox TextXAlignment from `text-center`.", F::HorizontalTextAlignment},
        ItemCase{typography_candidates, "align-middle", "typography",
                 "Set Roblox TextYAlignment from `align-middle`.", F::VerticalTextAlignment},
        ItemCase{typography_candidates, "text-nowrap", "typography",
                 "Set Roblox TextWrapped from `text-nowrap`.", F::TextWrapping},
        ItemCase{typography_candidates, "truncate", "typography",
                 "Set Roblox TextTruncate to `Enum.TextTruncate.AtEnd`.", F::Truncate}));

// justify-center and justify-evenly both belong to HorizontalJustification but target different
// UIListLayout properties: HorizontalAlignment and HorizontalFlex.
INSTANTIATE_TEST_SUITE_P(
    FlexAlignment, CatalogueItem,
    ::testing::Values(
        ItemCase{flex_alignment_candidates, "justify-center", "layout",
                 "Set Roblox UIListLayout.HorizontalAlignment from `justify-center`.",
                 F::HorizontalJustification},
        ItemCase{flex_alignment_candidates, "items-end", "layout",
                 "Set Roblox UIListLayout.VerticalAlignment from `items-end`.", F::ItemAlignment},
        ItemCase{flex_alignment_candidates, "justify-evenly", "layout",
                 "Set Roblox UIListLayout.HorizontalFlex from `justify-evenly`.",
                 F::HorizontalJustification},
        ItemCase{flex_alignment_candidates, "items-stretch", "layout",
                 "Set Roblox UIListLayout.VerticalFlex to `Enum.UIFlexAlignment.Fill`.",
                 F::ItemAlignment},
        ItemCase{flex_alignment_candidates, "shrink-0", "layout",
                 "Add a Roblox UIFlexItem from `shrink-0`.", F::FlexItemMode}));

// The order in which a family lists its items decides which of two equal labels survives.
struct OrderCase {
    // The family whose listing order is checked.
    Family family;
    // The number of leading labels dropped before the comparison. For example, typography uses 13,
    // so its items at positions 13 to 17 are compared.
    std::size_t skip;
    // The expected labels, compared as a prefix of whatever remains after the skip.
    std::vector<std::string> labels;
};

class CatalogueOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CatalogueOrder, ListsItemsInOrder) {
    const OrderCase& c = GetParam();
    std::vector<std::string> labels = labels_of(items_of(c.family, default_config_ref()));
    // Asserting first ensures that the erase below and the shrinking resize stay within the list.
    ASSERT_GE(labels.size(), c.skip + c.labels.size());
    // Iterator arithmetic takes a signed difference, hence the cast from size_t.
    labels.erase(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(c.skip));
    labels.resize(c.labels.size());
    EXPECT_EQ(labels, c.labels);
}

// The radius order follows ASCII order of the theme keys, with DEFAULT producing the bare label:
// "2xl" to "4xl" sort before "DEFAULT", which sorts before the lowercase keys. Rotations place
// each positive value before its negative, and zero has no negative. Position roots do list
// -left-0.
INSTANTIATE_TEST_SUITE_P(
    BuiltinConfiguration, CatalogueOrder,
    ::testing::Values(
        OrderCase{
            color_candidates, 0, {"bg-amber-100", "bg-amber-200", "bg-amber-300", "bg-amber-400"}},
        OrderCase{border_candidates,
                  0,
                  {"border", "border-0", "border-1", "border-2", "border-4", "border-transparent",
                   "border-round", "border-bevel", "border-miter", "border-amber-100"}},
        OrderCase{radius_and_stacking_candidates,
                  0,
                  {"rounded-2xl", "rounded-3xl", "rounded-4xl", "rounded", "rounded-full",
                   "rounded-lg", "rounded-md", "rounded-none", "rounded-sm", "rounded-xl",
                   "rounded-xs", "rounded-t-2xl", "rounded-t-3xl", "rounded-t-4xl", "rounded-t"}},
        OrderCase{spacing_and_size_candidates,
                  0,
                  {"p-4", "p-0", "p-0.5", "p-1", "p-1.5", "p-2", "p-3", "p-6", "p-8", "p-12",
                   "p-16", "p-20", "p-24", "p-32", "p-40", "p-64", "p-80", "px-4"}},
        OrderCase{transform_and_opacity_candidates,
                  0,
                  {"rotate-0", "rotate-1", "-rotate-1", "rotate-2", "-rotate-2", "rotate-3",
                   "-rotate-3", "rotate-6", "-rotate-6", "rotate-12", "-rotate-12", "rotate-45",
                   "-rotate-45", "rotate-90", "-rotate-90", "rotate-180", "-rotate-180",
                   "scale-0"}},
        OrderCase{layout_candidates,
                  0,
                  {"aspect-square", "aspect-video", "flex", "flex-row", "flex-col", "left-4",
                   "-left-4", "left-0", "-left-0", "left-0.5"}},
        OrderCase{stroke_effect_candidates,
                  0,
                  {"ring", "ring-0", "ring-1", "ring-2", "ring-4", "ring-8", "ring-amber-100"}},
        OrderCase{motion_candidates,
                  0,
                  {"transition", "transition-none", "transition-colors", "transition-opacity",
                   "transition-transform", "transition-shadow", "duration-75"}},
        OrderCase{divide_and_margin_candidates,
                  0,
                  {"divide-x", "divide-x-0", "divide-x-1", "divide-x-2", "divide-x-4", "divide-x-8",
                   "divide-y", "divide-y-0", "divide-y-1", "divide-y-2", "divide-y-4", "divide-y-8",
                   "divide-amber-100"}},
        OrderCase{grid_and_basis_candidates, 0, {"grid", "grid-cols-1", "grid-cols-2"}},
        OrderCase{typography_candidates,
                  13,
                  {"font-mono", "font-sans", "font-serif", "font-thin", "font-extralight"}},
        OrderCase{visibility_candidates,
                  0,
                  {"hidden", "visible", "overflow-hidden", "overflow-clip", "overflow-visible",
                   "flex-wrap", "flex-nowrap"}},
        OrderCase{shadow_and_gradient_candidates,
                  0,
                  {"shadow", "shadow-sm", "shadow-md", "shadow-lg", "shadow-xl", "shadow-2xl",
                   "shadow-none", "shadow-amber-100"}},
        OrderCase{size_constraint_candidates, 0, {"min-w-4", "min-w-0", "min-w-0.5"}},
        OrderCase{flex_alignment_candidates,
                  0,
                  {"justify-start", "justify-center", "justify-end", "items-start", "items-center",
                   "items-end", "justify-between", "justify-around", "justify-evenly",
                   "justify-stretch", "items-stretch", "flex-1", "flex-auto", "flex-initial",
                   "flex-none", "grow", "grow-0", "shrink", "shrink-0"}}));

// Checks both where the margin block starts and where the family ends. A failing find stops the
// test before the iterator is moved.
TEST(CatalogueOrder, MarginItemsFollowTheDividerColoursAndEndWithTheCentringItems) {
    const std::vector<std::string> labels =
        labels_of(items_of(divide_and_margin_candidates, default_config_ref()));
    const auto margin = std::find(labels.begin(), labels.end(), "m-4");
    ASSERT_NE(margin, labels.end());
    // The item just before m-4 must be the last divider colour, so margins come straight after the
    // divider colours.
    EXPECT_EQ(*std::prev(margin), "divide-zinc");
    EXPECT_EQ(std::vector<std::string>(margin, margin + 3),
              (std::vector<std::string>{"m-4", "m-0", "m-0.5"}));
    // The last three labels must be the final negative left margin followed by the two
    // auto-centring items.
    EXPECT_EQ(std::vector<std::string>(labels.end() - 3, labels.end()),
              (std::vector<std::string>{"-ml-80", "mx-auto", "my-auto"}));
}

// Without theme keys only the fixed groups remain; the spacing-based groups keep the 17 built-in
// spacing numbers.
struct CountCase {
    // The family under test.
    Family family;
    // The exact number of items expected from a config with no theme keys.
    std::size_t count;
};

class CatalogueCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CatalogueCount, EmptyThemeKeepsTheFixedGroups) {
    // A default-constructed TailwindConfig carries no theme keys, unlike the clone of
    // default_config_ref.
    const TailwindConfig empty;
    EXPECT_EQ(items_of(GetParam().family, empty).size(), GetParam().count);
}

// Worked totals: spacing gives 8 * 17 + 3 * 35 = 241, layout gives 52 + 392 + 51 = 495, transform
// gives 41, dividers and margins give 14 + 153 = 167, grid gives 69, and size constraints give 68.
INSTANTIATE_TEST_SUITE_P(
    EmptyTheme, CatalogueCount,
    ::testing::Values(CountCase{color_candidates, 4}, CountCase{border_candidates, 9},
                      CountCase{radius_and_stacking_candidates, 6},
                      // Seven padding roots and gap over 17 keys, three size roots over 35.
                      CountCase{spacing_and_size_candidates, 8 * 17 + 3 * 35},
                      CountCase{transform_and_opacity_candidates, 17 + 10 + 14},
                      // 52 fixed items, 7 position roots with negatives over 28 keys, three
                      // spacing roots.
                      CountCase{layout_candidates, 52 + 7 * 2 * 28 + 3 * 17},
                      CountCase{stroke_effect_candidates, 12}, CountCase{motion_candidates, 30},
                      CountCase{divide_and_margin_candidates, 14 + 9 * 17},
                      CountCase{grid_and_basis_candidates, 34 + 35},
                      CountCase{typography_candidates, 46}, CountCase{visibility_candidates, 7},
                      CountCase{shadow_and_gradient_candidates, 15},
                      CountCase{size_constraint_candidates, 4 * 17},
                      CountCase{flex_alignment_candidates, 19}));

TEST(CatalogueItems, AbsentLabels) {
    const TailwindConfig& config = default_config_ref();
    // Each call builds the family afresh and only tests for a match, so the temporary vector never
    // outlives the pointer it is compared against.
    const auto absent = [&](Family family, std::string_view label) {
        return find_label(items_of(family, config), label) == nullptr;
    };
    EXPECT_TRUE(absent(color_candidates, "placeholder-transparent"));
    EXPECT_TRUE(absent(border_candidates, "border-8"));
    EXPECT_TRUE(absent(transform_and_opacity_candidates, "-rotate-0"));
    EXPECT_TRUE(absent(motion_candidates, "transition-all"));
    EXPECT_TRUE(absent(shadow_and_gradient_candidates, "shadow-inner"));
    // Negative margin items exist only for top and left, as in -mt-4 and -ml-1 above. The
    // all-sides, axis, right and bottom forms must be missing.
    for (const std::string_view root : {"-m-4", "-mx-4", "-my-4", "-mr-4", "-mb-4"}) {
        EXPECT_TRUE(absent(divide_and_margin_candidates, root)) << root;
    }
}

// Starting from an empty config, every colour, radius and spacing item comes from the keys set
// here.
TEST(CatalogueItems, ThemeKeysShapeTheirGroups) {
    TailwindConfig config;
    config.theme.colors = {
        {"brand", ColorValue{std::string("Color3.fromRGB(30, 144, 255)")}},
        {"odd", ColorValue{std::string("Color3.new(1, 0, 0)")}},
        {"accent", ColorValue{ColorValue::Palette{{"DEFAULT", "Color3.fromRGB(1, 2, 3)"},
                                                  {"light", "Color3.fromRGB(4, 5, 6)"}}}},
    };
    config.theme.radius = {{"lg", "new UDim(0, 8)"}};
    // The vector is kept in a named variable so the pointers find_label returns below stay valid.
    const std::vector<CompletionSpec> colors = items_of(color_candidates, config);
    // Keys were written as brand, odd, accent, yet the labels come out as accent, brand, odd. A
    // palette's DEFAULT entry gives the bare bg-accent, which is followed by its suffixed
    // bg-accent-light. The bg-transparent keyword comes after the theme colours.
    EXPECT_EQ(first_labels(color_candidates, config, 5),
              (std::vector<std::string>{"bg-accent", "bg-accent-light", "bg-brand", "bg-odd",
                                        "bg-transparent"}));
    // The swatch is each channel in two hex digits: 30 is 1e, 144 is 90 and 255 is ff.
    EXPECT_EQ(find_label(colors, "bg-brand")->item.color, "#1e90ff");
    // bg-accent takes its swatch from the palette's DEFAULT entry, so channels 1, 2 and 3 give
    // #010203.
    EXPECT_EQ(find_label(colors, "bg-accent")->item.color, "#010203");
    // A colour that is not written with integer fromRGB channels still gets its item.
    EXPECT_EQ(find_label(colors, "text-odd")->item.color, std::nullopt);
    // An empty key is still joined to its prefix.
    config.theme.spacing = {{"", "new UDim(0, 1)"}};
    EXPECT_EQ(first_labels(spacing_and_size_candidates, config, 2),
              (std::vector<std::string>{"p-", "p-0"}));
    // Without a "DEFAULT" radius there is no bare corner item.
    EXPECT_EQ(first_labels(radius_and_stacking_candidates, config, 3),
              (std::vector<std::string>{"rounded-lg", "rounded-t-lg", "rounded-r-lg"}));
}

} // namespace
} // namespace tolv::editor
