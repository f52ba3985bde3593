// Colour utilities: element colours, separators, shadows and gradient stops.

#include <array>

#include <tolv/keyword_resolvers.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// The label names the family in the resolver's messages, which the hover drops; it is passed so
// that the colour resolves exactly as the transform resolves it.
struct ColorDescriptor {
    // The three gradient stops share one descriptor, so they resolve with the same label and
    // property.
    FamilySet families;
    std::string_view label;
    std::string_view property;
    std::string_view transparency; // empty when the family has no transparency property
};

// Each family appears in at most one descriptor, so the first match found by color_descriptor is
// the only one.
constexpr std::array<ColorDescriptor, 11> color_descriptors = {{
    {FamilySet(F::BackgroundColor), "background color", "BackgroundColor3",
     "BackgroundTransparency"},
    {FamilySet(F::TextColor), "text color", "TextColor3", "TextTransparency"},
    {FamilySet(F::ImageColor), "image color", "ImageColor3", "ImageTransparency"},
    {FamilySet(F::PlaceholderColor), "placeholder color", "PlaceholderColor3", ""},
    {FamilySet(F::DividerColor), "divide color", "BackgroundColor3", ""},
    {FamilySet(F::ScrollbarColor), "scrollbar color", "ScrollBarImageColor3",
     "ScrollBarImageTransparency"},
    {FamilySet(F::ShadowColor), "shadow color", "Color", "Transparency"},
    {FamilySet(F::GradientStartColor, F::GradientMiddleColor, F::GradientEndColor),
     "gradient color", "Color", ""},
    {FamilySet(F::Border), "border color", "Color", "Transparency"},
    {FamilySet(F::Ring), "ring color", "Color", "Transparency"},
    {FamilySet(F::Outline), "outline color", "Color", "Transparency"},
}};

// Returns a pointer into static storage, or nullptr for a family with no colour; in that case
// resolve_token_color gives nothing.
const ColorDescriptor* color_descriptor(UtilityFamily family) {
    for (const ColorDescriptor& descriptor : color_descriptors) {
        if (descriptor.families.contains(family)) {
            return &descriptor;
        }
    }
    return nullptr;
}

// `sentence` filled with the modifier's transparency, or nothing without a modifier.
std::string opacity_tail(const TokenColor& color, std::string_view sentence) {
    // {0} gets the descriptor's transparency property and {1} the modifier's transparency text.
    // The divide and gradient sentences use only {1}.
    const auto transparency = opacity_modifier_transparency(color.opacity);
    if (!transparency) {
        return {};
    }
    const std::array<std::string, 2> args = {std::string(color.transparency), *transparency};
    return fill_template(sentence, args);
}

std::optional<HoverArgs> read_element_color_transparent(const FamilyTextInput& input) {
    if (const auto color = transparent_color(input, true)) {
        return HoverArgs{std::string(color->property)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_element_color(const FamilyTextInput& input) {
    const auto color = expression_color(input, true);
    if (!color) {
        return std::nullopt;
    }
    std::string tail;
    // A family without a transparency property, such as placeholder colour, gets no tail even when
    // its value carries a modifier.
    if (!color->transparency.empty()) {
        tail = opacity_tail(*color, " Sets `{0}` to `{1}`.");
    }
    // The tail is appended directly after the first sentence as {2}, which is why each tail
    // template begins with a space.
    return HoverArgs{std::string(color->property), *color->resolution.as_color_expression(),
                     std::move(tail)};
}

std::optional<HoverArgs> read_divide_color(const FamilyTextInput& input) {
    const auto color = expression_color(input, true);
    if (!color) {
        return std::nullopt;
    }
    return HoverArgs{
        *color->resolution.as_color_expression(),
        opacity_tail(*color, " Sets each separator's `BackgroundTransparency` to `{1}`.")};
}

std::optional<HoverArgs> read_whole_color(const FamilyTextInput& input) {
    // No opacity split is made: the value, including any modifier part, is handed to the resolver
    // whole.
    if (const auto color = expression_color(input, false)) {
        return HoverArgs{*color->resolution.as_color_expression()};
    }
    return std::nullopt;
}

std::string_view gradient_stop_word(UtilityFamily family) {
    switch (family) {
    case F::GradientStartColor:
        return "from";
    case F::GradientMiddleColor:
        return "via";
    // Only the gradient-stop rows call this, so the default case stands for GradientEndColor.
    default:
        return "to";
    }
}

std::optional<HoverArgs> read_gradient_stop(const FamilyTextInput& input) {
    const auto color = expression_color(input, true);
    if (!color) {
        return std::nullopt;
    }
    return HoverArgs{
        std::string(gradient_stop_word(input.family())), *color->resolution.as_color_expression(),
        opacity_tail(*color, " Sets its `UIGradient.Transparency` keypoint to `{1}`.")};
}

constexpr FamilySet element_colors(F::BackgroundColor, F::TextColor, F::ImageColor,
                                   F::PlaceholderColor, F::ScrollbarColor);
constexpr FamilySet gradient_stops(F::GradientStartColor, F::GradientMiddleColor,
                                   F::GradientEndColor);

// Each transparent row precedes the colour row of the same families. A value that resolves to
// transparent therefore gets its own sentence before the expression reader is tried.
constexpr auto rows = std::to_array<HoverRow>({
    {element_colors, read_element_color_transparent, "{0}",
     "Sets the matching Roblox transparency prop for `{0}`."},
    {element_colors, read_element_color, "{0}", "Sets `{0}` to `{1}`.{2}"},
    {FamilySet(F::DividerColor), read_divide_color, "separator color",
     "Paints the `divide-x`/`divide-y` separators with `{0}`.{1}"},
    {FamilySet(F::ShadowColor), read_transparent_color<false>, "UIShadow.Color",
     "Sets `UIShadow.Transparency` to `1`."},
    {FamilySet(F::ShadowColor), read_whole_color, "UIShadow.Color",
     "Sets `UIShadow.Color` to `{0}`."},
    {FamilySet(F::GradientDirection), read_resolved_value<resolve_gradient_rotation>,
     "UIGradient.Rotation",
     "Creates a Roblox UIGradient with `Rotation = {0}`. Combine with `from-*`, `via-*`, and "
     "`to-*` color stops."},
    {gradient_stops, read_transparent_color<true>, "UIGradient.Color",
     "`transparent` gradient stops are not lowered to UIGradient yet."},
    {gradient_stops, read_gradient_stop, "UIGradient.Color",
     "Adds a `{0}` color stop `{1}` to the parent's UIGradient.{2}"},
});

} // namespace

// Shared by transparent_color and expression_color. It picks the family's descriptor, splits off
// an opacity modifier only when asked, and resolves the colour part with the descriptor's label.
// The resolver's diagnostics are dropped.
std::optional<TokenColor> resolve_token_color(const FamilyTextInput& input, bool split_opacity) {
    const ColorDescriptor* descriptor = color_descriptor(input.family());
    const auto value = input.value();
    if (!descriptor || !value) {
        return std::nullopt;
    }
    // Without a split, the whole value is the colour and there is no opacity.
    ColorOpacitySplit split{*value, std::nullopt};
    if (split_opacity) {
        split = split_color_opacity(*value);
    }
    std::vector<Diagnostic> dropped;
    auto resolution =
        resolve_color_value(input.config, dropped, descriptor->label, split.color, input.token);
    if (!resolution) {
        return std::nullopt;
    }
    return TokenColor{split.color, split.opacity, std::move(*resolution), descriptor->property,
                      descriptor->transparency};
}

std::optional<TokenColor> transparent_color(const FamilyTextInput& input, bool split_opacity) {
    auto color = resolve_token_color(input, split_opacity);
    if (color && color->resolution.is_transparent()) {
        return color;
    }
    return std::nullopt;
}

std::optional<TokenColor> expression_color(const FamilyTextInput& input, bool split_opacity) {
    auto color = resolve_token_color(input, split_opacity);
    // Keeping only expression resolutions lets the readers dereference as_color_expression()
    // without a check.
    if (color && color->resolution.as_color_expression()) {
        return color;
    }
    return std::nullopt;
}

std::span<const HoverRow> color_hover_rows() {
    return rows;
}

} // namespace tolv::editor
