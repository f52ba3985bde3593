// Layout: list and grid layouts, alignment, flex items, visibility, clipping and wrapping.

#include <array>

#include <tolv/keyword_resolvers.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"
#include "semantic/value_reading.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// Only "stretch" has an item flex value, "Fill"; any other item alignment declines on the
// VerticalFlex row and falls to the shared VerticalAlignment row.
constexpr std::array<KeywordEntry, 1> items_flex_values = {{{"stretch", "Fill"}}};
constexpr std::array<KeywordEntry, 2> visibility_values = {
    {{"visible", "true"}, {"hidden", "false"}}};
// Both "hidden" and "clip" turn ClipsDescendants on; "visible" turns it off.
constexpr std::array<KeywordEntry, 3> overflow_values = {
    {{"hidden", "true"}, {"clip", "true"}, {"visible", "false"}}};
// Backs wrap_value, which lives outside this anonymous namespace because the header declares it
// for text wrapping rows too.
constexpr std::array<KeywordEntry, 2> wrap_values = {{{"wrap", "true"}, {"nowrap", "false"}}};

std::optional<std::string_view> items_flex_value(std::string_view value) {
    return lookup_keyword(items_flex_values, value);
}
std::optional<std::string_view> visibility_value(std::string_view value) {
    return lookup_keyword(visibility_values, value);
}
std::optional<std::string_view> overflow_value(std::string_view value) {
    return lookup_keyword(overflow_values, value);
}

// The optional value goes to the resolver unchecked, so the resolver itself decides what a missing
// value yields.
std::optional<HoverArgs> read_flex_direction(const FamilyTextInput& input) {
    if (const auto direction = resolve_flex_direction_value(input.value())) {
        return HoverArgs{std::string(*direction)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_grid_cells(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (auto count = resolve_grid_cell_count(*value)) {
        // GridColumns gives "Horizontal"; GridRows, the only other family on this reader's row,
        // gives "Vertical". The resolved count becomes {1}.
        return HoverArgs{input.family() == F::GridColumns ? "Horizontal" : "Vertical",
                         std::move(*count)};
    }
    return std::nullopt;
}

// Declines without a value, or when the value does not resolve as spacing against the config.
std::optional<HoverArgs> read_grid_cross_axis(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (const auto expression = resolve_spacing_value(input.config, *value)) {
        // AutoRows gives "Y" and AutoColumns "X". That text fills only the target, e.g.
        // "UIGridLayout.CellSize.Y", while the spacing value becomes the UDim text of {1} in the
        // sentence.
        return HoverArgs{input.family() == F::AutoRows ? "Y" : "X",
                         udim_value_text(input.config, *expression)};
    }
    return std::nullopt;
}

// Shared by the ItemAlignment and ContentAlignment rows, so both name the same target and
// sentence.
constexpr std::string_view vertical_flex_target = "UIListLayout.VerticalFlex";
constexpr std::string_view vertical_flex_sentence =
    "Sets `UIListLayout.VerticalFlex` to `Enum.UIFlexAlignment.{0}`.";

// Rows of one family are tried top to bottom. HorizontalJustification tries the flex alignment
// before the plain alignment, ItemAlignment tries its "stretch" row before the shared
// VerticalAlignment row, and ContentAlignment tries the flex alignment before that same shared
// row. Moving a row changes which text such a token gets.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::FlexDirection), read_flex_direction, "UIListLayout.FillDirection",
     "Sets `UIListLayout.FillDirection` to `{0}`."},
    {FamilySet(F::HorizontalJustification), read_resolved_value<resolve_justify_flex_value>,
     "UIListLayout.HorizontalFlex",
     "Sets `UIListLayout.HorizontalFlex` to `Enum.UIFlexAlignment.{0}`."},
    {FamilySet(F::HorizontalJustification), read_resolved_value<resolve_justify_value>,
     "UIListLayout.HorizontalAlignment", "Sets `UIListLayout.HorizontalAlignment` to `{0}`."},
    {FamilySet(F::ItemAlignment), read_resolved_value<items_flex_value>, vertical_flex_target,
     vertical_flex_sentence},
    {FamilySet(F::ContentAlignment), read_resolved_value<resolve_justify_flex_value>,
     vertical_flex_target, vertical_flex_sentence},
    {FamilySet(F::ItemAlignment, F::ContentAlignment),
     read_resolved_value<resolve_align_items_value>, "UIListLayout.VerticalAlignment",
     "Sets `UIListLayout.VerticalAlignment` to `{0}`."},
    {FamilySet(F::SelfAlignment), read_resolved_value<resolve_align_self_value>,
     "UIFlexItem.ItemLineAlignment",
     "Adds a Roblox UIFlexItem with `ItemLineAlignment = Enum.ItemLineAlignment.{0}`."},
    {FamilySet(F::Grid), read_nothing, "UIGridLayout",
     "Adds a Roblox UIGridLayout with `SortOrder = Enum.SortOrder.LayoutOrder`. Combine with "
     "`grid-cols-*`, `grid-rows-*`, and `gap-*`."},
    {FamilySet(F::GridColumns, F::GridRows), read_grid_cells, "UIGridLayout.FillDirectionMaxCells",
     "Adds a Roblox UIGridLayout with `FillDirection = Enum.FillDirection.{0}` and "
     "`FillDirectionMaxCells = {1}`."},
    {FamilySet(F::AutoRows, F::AutoColumns), read_grid_cross_axis, "UIGridLayout.CellSize.{0}",
     "Sets the cross axis of `UIGridLayout.CellSize` to {1}. `grid-cols-*`/`grid-rows-*` size "
     "the axis they fill; this names the other one."},
    {FamilySet(F::Visibility), read_resolved_value<visibility_value>, "Visible",
     "Sets `Visible` to `{0}`."},
    {FamilySet(F::Overflow), read_resolved_value<overflow_value>, "ClipsDescendants",
     "Sets `ClipsDescendants` to `{0}`."},
    {FamilySet(F::FlexWrapping), read_resolved_value<wrap_value>, "UIListLayout.Wraps",
     "Sets `UIListLayout.Wraps` to `{0}`."},
    {FamilySet(F::FlexItemMode), read_resolved_utility<resolve_flex_item_mode>,
     "UIFlexItem.FlexMode", "Adds a Roblox UIFlexItem with `FlexMode = Enum.UIFlexMode.{0}`."},
});

} // namespace

// Reads wrap_values, so "wrap" and "nowrap" are the keywords it knows.
std::optional<std::string_view> wrap_value(std::string_view value) {
    return lookup_keyword(wrap_values, value);
}

// Static table; the span stays valid for the whole run.
std::span<const HoverRow> layout_hover_rows() {
    return rows;
}

} // namespace tolv::editor
