// The keyword resolvers that are plain tables from a utility value to a Roblox text.

#include <array>

#include <tolv/keyword_resolvers.hpp>

#include "semantic/value_reading.hpp"

namespace tolv {

namespace {

constexpr std::array<KeywordEntry, 2> flex_directions = {{
    {"row", "Enum.FillDirection.Horizontal"},
    {"col", "Enum.FillDirection.Vertical"},
}};

constexpr std::array<KeywordEntry, 3> justify_values = {{
    {"start", "Enum.HorizontalAlignment.Left"},
    {"center", "Enum.HorizontalAlignment.Center"},
    {"end", "Enum.HorizontalAlignment.Right"},
}};

constexpr std::array<KeywordEntry, 4> justify_flex_values = {{
    {"between", "SpaceBetween"},
    {"around", "SpaceAround"},
    {"evenly", "SpaceEvenly"},
    {"stretch", "Fill"},
}};

constexpr std::array<KeywordEntry, 3> align_items_values = {{
    {"start", "Enum.VerticalAlignment.Top"},
    {"center", "Enum.VerticalAlignment.Center"},
    {"end", "Enum.VerticalAlignment.Bottom"},
}};

constexpr std::array<KeywordEntry, 5> align_self_values = {{
    {"auto", "Automatic"},
    {"start", "Start"},
    {"center", "Center"},
    {"end", "End"},
    {"stretch", "Stretch"},
}};

constexpr std::array<KeywordEntry, 8> flex_item_modes = {{
    {"flex-1", "Fill"},
    {"flex-auto", "Fill"},
    {"flex-initial", "Shrink"},
    {"flex-none", "None"},
    {"grow", "Grow"},
    {"grow-0", "None"},
    {"shrink", "Shrink"},
    {"shrink-0", "None"},
}};

constexpr std::array<KeywordEntry, 3> overscroll_values = {{
    {"auto", "Always"},
    {"contain", "WhenScrollable"},
    {"none", "Never"},
}};

constexpr std::array<KeywordEntry, 2> whitespace_values = {{
    {"normal", "true"},
    {"nowrap", "false"},
}};

constexpr std::array<KeywordEntry, 4> object_fit_values = {{
    {"cover", "Crop"},
    {"contain", "Fit"},
    {"fill", "Stretch"},
    {"tile", "Tile"},
}};

constexpr std::array<KeywordEntry, 4> canvas_size_values = {{
    {"auto", "XY"},
    {"auto-x", "X"},
    {"auto-y", "Y"},
    {"none", "None"},
}};

constexpr std::array<KeywordEntry, 3> scroll_directions = {{
    {"x", "X"},
    {"y", "Y"},
    {"xy", "XY"},
}};

constexpr std::array<KeywordEntry, 2> pointer_events_values = {{
    {"none", "false"},
    {"auto", "true"},
}};

constexpr std::array<KeywordEntry, 3> text_x_alignments = {{
    {"left", "Enum.TextXAlignment.Left"},
    {"center", "Enum.TextXAlignment.Center"},
    {"right", "Enum.TextXAlignment.Right"},
}};

constexpr std::array<KeywordEntry, 3> text_y_alignments = {{
    {"top", "Enum.TextYAlignment.Top"},
    {"middle", "Enum.TextYAlignment.Center"},
    {"bottom", "Enum.TextYAlignment.Bottom"},
}};

constexpr std::array<KeywordEntry, 4> text_transforms = {{
    {"uppercase", "upper"},
    {"lowercase", "lower"},
    {"capitalize", "capitalize"},
    {"normal-case", "none"},
}};

constexpr std::array<KeywordEntry, 3> text_decorations = {{
    {"underline", "underline"},
    {"line-through", "strike"},
    {"no-underline", "none"},
}};

constexpr std::array<KeywordEntry, 2> font_styles = {{
    {"italic", "Italic"},
    {"not-italic", "Normal"},
}};

constexpr std::array<KeywordEntry, 8> gradient_rotations = {{
    {"t", "270"},
    {"tr", "315"},
    {"r", "0"},
    {"br", "45"},
    {"b", "90"},
    {"bl", "135"},
    {"l", "180"},
    {"tl", "225"},
}};

constexpr std::array<KeywordEntry, 3> line_joins = {{
    {"round", "Round"},
    {"bevel", "Bevel"},
    {"miter", "Miter"},
}};

constexpr std::array<KeywordEntry, 9> anchor_points = {{
    {"top-left", "new Vector2(0, 0)"},
    {"top", "new Vector2(0.5, 0)"},
    {"top-right", "new Vector2(1, 0)"},
    {"left", "new Vector2(0, 0.5)"},
    {"center", "new Vector2(0.5, 0.5)"},
    {"right", "new Vector2(1, 0.5)"},
    {"bottom-left", "new Vector2(0, 1)"},
    {"bottom", "new Vector2(0.5, 1)"},
    {"bottom-right", "new Vector2(1, 1)"},
}};

} // namespace

std::optional<std::string_view>
resolve_flex_direction_value(std::optional<std::string_view> value) {
    return lookup_keyword(flex_directions, value.value_or("row"));
}

std::optional<std::string_view> resolve_justify_value(std::string_view value) {
    return lookup_keyword(justify_values, value);
}

std::optional<std::string_view> resolve_justify_flex_value(std::string_view value) {
    return lookup_keyword(justify_flex_values, value);
}

std::optional<std::string_view> resolve_align_items_value(std::string_view value) {
    return lookup_keyword(align_items_values, value);
}

std::optional<std::string_view> resolve_align_self_value(std::string_view value) {
    return lookup_keyword(align_self_values, value);
}

std::optional<std::string_view> resolve_flex_item_mode(std::string_view utility) {
    return lookup_keyword(flex_item_modes, utility);
}

std::optional<std::string_view> resolve_overscroll_value(std::string_view value) {
    return lookup_keyword(overscroll_values, value);
}

std::optional<std::string_view> resolve_whitespace_value(std::string_view value) {
    return lookup_keyword(whitespace_values, value);
}

std::optional<std::string_view> resolve_object_fit_value(std::string_view value) {
    return lookup_keyword(object_fit_values, value);
}

std::optional<std::string_view> resolve_canvas_size_value(std::string_view value) {
    return lookup_keyword(canvas_size_values, value);
}

std::optional<std::string_view> resolve_scroll_direction_value(std::string_view value) {
    return lookup_keyword(scroll_directions, value);
}

std::optional<std::string_view> resolve_pointer_events_value(std::string_view value) {
    return lookup_keyword(pointer_events_values, value);
}

std::optional<std::string_view> resolve_text_x_alignment_value(std::string_view value) {
    return lookup_keyword(text_x_alignments, value);
}

std::optional<std::string_view> resolve_text_y_alignment_value(std::string_view value) {
    return lookup_keyword(text_y_alignments, value);
}

std::optional<std::string_view> resolve_text_transform_value(std::string_view value) {
    return lookup_keyword(text_transforms, value);
}

std::optional<std::string_view> resolve_text_decoration_value(std::string_view value) {
    return lookup_keyword(text_decorations, value);
}

std::optional<std::string_view> resolve_font_style_value(std::string_view value) {
    return lookup_keyword(font_styles, value);
}

std::optional<std::string_view> resolve_gradient_rotation(std::string_view value) {
    return lookup_keyword(gradient_rotations, value);
}

std::optional<std::string_view> resolve_line_join_value(std::string_view value) {
    return lookup_keyword(line_joins, value);
}

std::optional<std::string_view> resolve_anchor_point_value(std::string_view value) {
    return lookup_keyword(anchor_points, value);
}

} // namespace tolv
