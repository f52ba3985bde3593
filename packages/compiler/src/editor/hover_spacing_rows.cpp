// Spacing: padding, gaps, margins, child spacing and auto margins.

#include <array>

#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// By side sub-kind: all, x, y, top, right, bottom, left.
constexpr std::array<std::string_view, 7> padding_properties = {
    "UIPadding",
    "UIPadding.PaddingLeft / PaddingRight",
    "UIPadding.PaddingTop / PaddingBottom",
    "UIPadding.PaddingTop",
    "UIPadding.PaddingRight",
    "UIPadding.PaddingBottom",
    "UIPadding.PaddingLeft",
};

// Phrases for the sides a margin covers, indexed by the same side sub-kind as padding_properties:
// all, x, y, top, right, bottom, left.
constexpr std::array<std::string_view, 7> margin_sides = {
    "all sides", "the left and right", "the top and bottom", "the top",
    "the right", "the bottom",         "the left",
};

// Resolves the utility's value through the configured spacing scale. It gives nothing when the
// utility has no value or the value does not resolve, and each reader below then returns no
// arguments.
std::optional<std::string> spacing_expression(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    return resolve_spacing_value(input.config, *value);
}

// The test is on the whole utility text, so a leading "-m" matches a negative margin on any side,
// e.g. "-mt-4" or "-mx-2".
bool is_negative_margin(const FamilyTextInput& input) {
    return input.utility().starts_with("-m");
}

std::optional<HoverArgs> read_padding(const FamilyTextInput& input) {
    const auto expression = spacing_expression(input);
    // A sub-kind past the seven table entries gives no arguments rather than indexing past the
    // array.
    if (!expression || input.sub() >= padding_properties.size()) {
        return std::nullopt;
    }
    // {0} is the UIPadding property for the side, which also fills the row's "{0}" label; {1} is
    // the value text.
    return HoverArgs{std::string(padding_properties[input.sub()]),
                     udim_value_text(input.config, *expression)};
}

// Used for gap. The single argument is the rem label of the UDim offset, or the whole expression
// in backticks.
std::optional<HoverArgs> read_spacing(const FamilyTextInput& input) {
    if (const auto expression = spacing_expression(input)) {
        return HoverArgs{udim_value_text(input.config, *expression)};
    }
    return std::nullopt;
}

// How far a negative margin shifts the element: its offset negated, with its rem label.
std::optional<HoverArgs> read_negative_margin(const FamilyTextInput& input) {
    // Positive margins are left to read_margin, which in turn rejects negative ones, so a token
    // gets arguments from at most one of the two Margin rows.
    if (!is_negative_margin(input)) {
        return std::nullopt;
    }
    const auto expression = spacing_expression(input);
    if (!expression) {
        return std::nullopt;
    }
    // Example: if the expression's offset text is "16", px parses to 16 and the label is built for
    // -16, which with a rem base of 16 reads as -1rem and -16px.
    if (const auto offset = spacing_value_to_offset(*expression)) {
        if (const auto px = parse_decimal_number(*offset)) {
            if (auto label = rem_offset_label(input.config, -*px)) {
                return HoverArgs{std::move(*label)};
            }
        }
    }
    // When the offset can't be read as a number or no rem label applies, the expression itself is
    // shown with a '-' in front.
    return HoverArgs{"`-" + *expression + "`"};
}

std::optional<HoverArgs> read_margin(const FamilyTextInput& input) {
    // Negative margins are left to read_negative_margin, and an out-of-range side sub-kind gives
    // no arguments.
    if (is_negative_margin(input) || input.sub() >= margin_sides.size()) {
        return std::nullopt;
    }
    if (const auto expression = spacing_expression(input)) {
        // {0} is the value text and {1} the side phrase, e.g. "the top" for sub-kind 3.
        return HoverArgs{udim_value_text(input.config, *expression),
                         std::string(margin_sides[input.sub()])};
    }
    return std::nullopt;
}

// Shared by both child-spacing families. {1} names the FillDirection: Horizontal for
// HorizontalSpacing and Vertical for any other family.
std::optional<HoverArgs> read_child_spacing(const FamilyTextInput& input) {
    const auto expression = spacing_expression(input);
    if (!expression) {
        return std::nullopt;
    }
    return HoverArgs{udim_value_text(input.config, *expression),
                     input.family() == F::HorizontalSpacing ? "Horizontal" : "Vertical"};
}

// Needs no value, because the axis comes from the family alone: X for HorizontalAutoMargin, Y
// otherwise. It never returns nothing.
std::optional<HoverArgs> read_auto_margin_axis(const FamilyTextInput& input) {
    return HoverArgs{input.family() == F::HorizontalAutoMargin ? "X" : "Y"};
}

// Each row pairs a family set with the reader that builds its arguments, a label and a sentence;
// the {N} placeholders in the label and sentence take the reader's arguments by position. The two
// Margin rows are listed negative first.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::Padding), read_padding, "{0}", "Sets `{0}` to {1}."},
    {FamilySet(F::Gap), read_spacing, "UIListLayout.Padding",
     "Sets `UIListLayout.Padding` to {0}."},
    {FamilySet(F::Margin), read_negative_margin, "margin box",
     "Shifts `Position` by {0} (negative margins pull from the top/left edge)."},
    {FamilySet(F::Margin), read_margin, "margin box",
     "Wraps the element in a transparent margin box padded by {0} on {1}."},
    {FamilySet(F::HorizontalSpacing, F::VerticalSpacing), read_child_spacing,
     "UIListLayout.Padding",
     "Sets `UIListLayout.Padding` to {0} with `FillDirection = Enum.FillDirection.{1}`."},
    {FamilySet(F::HorizontalAutoMargin, F::VerticalAutoMargin), read_auto_margin_axis,
     "AnchorPoint + Position",
     "Centers the element on the {0} axis with `AnchorPoint.{0} = 0.5` and `Position.{0} = "
     "UDim(0.5, 0)`."},
});

} // namespace

// Returns a view of the file-scope constant table, so the span stays valid for the whole program.
std::span<const HoverRow> spacing_hover_rows() {
    return rows;
}

} // namespace tolv::editor
