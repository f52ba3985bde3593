// Settings that only some hosts have: image scaling and scrolling frames, and pointer events.

#include <array>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/rem_offset_label.hpp>
#include <tolv/theme_resolvers.hpp>

#include "editor/hover_rows.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// Accepts only "none" and gives no texts, since its sentence has no placeholders; any other value,
// or no value at all, declines.
std::optional<HoverArgs> read_scrolling_disabled(const FamilyTextInput& input) {
    if (input.value() == "none") {
        return HoverArgs{};
    }
    return std::nullopt;
}

// "none" hides the scroll bar; any other value is a spacing offset.
std::optional<HoverArgs> read_scrollbar_thickness(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    std::optional<std::string> thickness;
    if (*value == "none") {
        // "none" becomes the offset "0", which then goes through offset_value_text like any
        // resolved spacing offset.
        thickness = "0";
    } else if (const auto expression = resolve_spacing_value(input.config, *value)) {
        thickness = spacing_value_to_offset(*expression);
    }
    // Reached when the value is neither "none" nor a spacing value that resolves; the row
    // declines, and no other row here has this family.
    if (!thickness) {
        return std::nullopt;
    }
    return HoverArgs{offset_value_text(input.config, *thickness)};
}

// Both ScrollingDirection rows rely on table order: the ScrollingEnabled row comes first, so a
// "none" value is described as disabling scrolling before the direction resolver sees it.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::ObjectFit), read_resolved_value<resolve_object_fit_value>, "ScaleType",
     "Sets `ScaleType` to `Enum.ScaleType.{0}`."},
    {FamilySet(F::PointerEvents), read_resolved_value<resolve_pointer_events_value>, "Interactable",
     "Sets `Interactable` to `{0}`."},
    {FamilySet(F::Overscroll), read_resolved_value<resolve_overscroll_value>, "ElasticBehavior",
     "Sets `ElasticBehavior` to `Enum.ElasticBehavior.{0}`."},
    {FamilySet(F::ScrollingDirection), read_scrolling_disabled, "ScrollingEnabled",
     "Sets `ScrollingEnabled` to `false`."},
    {FamilySet(F::ScrollingDirection), read_resolved_value<resolve_scroll_direction_value>,
     "ScrollingDirection", "Sets `ScrollingDirection` to `Enum.ScrollingDirection.{0}`."},
    {FamilySet(F::ScrollbarThickness), read_scrollbar_thickness, "ScrollBarThickness",
     "Sets `ScrollBarThickness` to {0}."},
    {FamilySet(F::CanvasSize), read_resolved_value<resolve_canvas_size_value>,
     "AutomaticCanvasSize", "Sets `AutomaticCanvasSize` to `Enum.AutomaticSize.{0}`."},
});

} // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const HoverRow> host_setting_hover_rows() {
    return rows;
}

} // namespace tolv::editor
