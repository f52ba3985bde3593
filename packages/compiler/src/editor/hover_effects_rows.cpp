// Effects: opacity, child separators and shadows.

#include <array>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>
#include <tolv/rem_scaling.hpp>
#include <tolv/theme_resolvers.hpp>

#include "editor/hover_rows.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// The transparency properties an opacity class sets on each kind of host element.
struct OpacityTargets {
    // Host tags are lowercase. The shorter lists are padded with empty strings.
    std::array<std::string_view, 3> hosts;
    std::string_view properties;
};

constexpr std::array<OpacityTargets, 3> opacity_targets = {{
    {{"textbox", "textlabel", "textbutton"}, "BackgroundTransparency, TextTransparency"},
    {{"imagelabel", "imagebutton", ""}, "BackgroundTransparency, ImageTransparency"},
    {{"canvasgroup", "", ""}, "GroupTransparency"},
}};

// "imagebutton" gives "BackgroundTransparency, ImageTransparency", and "canvasgroup" gives
// "GroupTransparency". A host not listed, such as "frame", falls back to BackgroundTransparency.
std::string_view opacity_properties(std::string_view host) {
    for (const OpacityTargets& targets : opacity_targets) {
        for (const std::string_view tag : targets.hosts) {
            // The empty check stops an empty host tag from matching the padding entries.
            if (!tag.empty() && tag == host) {
                return targets.properties;
            }
        }
    }
    return "BackgroundTransparency";
}

std::optional<std::string> opacity_transparency(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    return resolve_opacity_value(*value);
}

std::optional<HoverArgs> read_component_opacity(const FamilyTextInput& input) {
    // With no host tag the class sits on a component, so the subtree sentence applies;
    // read_element_opacity covers the opposite case.
    if (input.host) {
        return std::nullopt;
    }
    if (auto transparency = opacity_transparency(input)) {
        return HoverArgs{std::move(*transparency)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_element_opacity(const FamilyTextInput& input) {
    if (!input.host) {
        return std::nullopt;
    }
    if (auto transparency = opacity_transparency(input)) {
        return HoverArgs{std::move(*transparency), std::string(opacity_properties(*input.host))};
    }
    return std::nullopt;
}

// The separator thickness as written ("1" when absent), with its rem label or in pixels.
std::optional<HoverArgs> read_divider(const FamilyTextInput& input) {
    // A missing value stands for 1. A value that parses as a number goes through rem_offset_label,
    // and anything else is shown as written with "px" appended.
    const std::string_view width = input.value().value_or("1");
    std::optional<std::string> thickness;
    if (const auto px = parse_decimal_number(width)) {
        thickness = rem_offset_label(input.config, *px);
    }
    return HoverArgs{thickness.value_or(std::string(width) + "px"),
                     input.family() == F::HorizontalDivider ? "vertical" : "horizontal"};
}

std::optional<HoverArgs> read_shadow_word(const FamilyTextInput& input, std::string_view word) {
    if (input.value() == word) {
        return HoverArgs{};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_shadow_none(const FamilyTextInput& input) {
    return read_shadow_word(input, "none");
}

std::optional<HoverArgs> read_shadow_inner(const FamilyTextInput& input) {
    return read_shadow_word(input, "inner");
}

// Tried after the none and inner rows, so those two words get their own sentences before preset
// resolution.
std::optional<HoverArgs> read_shadow_preset(const FamilyTextInput& input) {
    const auto preset = resolve_shadow_preset(input.value());
    if (!preset) {
        return std::nullopt;
    }
    // The blur radius follows the viewport whenever rem values can vary, whatever the base.
    std::string rem_note;
    // Only the configuration's rem settings decide whether the viewport note is added.
    if (rem_values_can_vary(input.config.theme.rem)) {
        rem_note = " `BlurRadius` scales with the viewport rem.";
    }
    return HoverArgs{std::to_string(preset->blur_radius), std::to_string(preset->offset_y),
                     std::string(preset->transparency), std::move(rem_note)};
}

// Exactly one of the two opacity rows can apply to a token, depending on whether a host tag is
// known.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::Opacity), read_component_opacity, "the component's subtree",
     "Fades everything this component renders to `{0}` transparency, multiplied with any fade it "
     "is already nested in."},
    {FamilySet(F::Opacity), read_element_opacity, "{1}",
     "Fades this element to `{0}` transparency, and composes into the subtree under it."},
    {FamilySet(F::HorizontalDivider, F::VerticalDivider), read_divider, "child separators",
     "Inserts a {0} {1} separator frame between the element's children. Not compatible with "
     "children that set an explicit `LayoutOrder`."},
    {FamilySet(F::ShadowPreset), read_shadow_none, "UIShadow.Enabled",
     "Sets `UIShadow.Enabled` to `false`."},
    {FamilySet(F::ShadowPreset), read_shadow_inner, "",
     "`shadow-inner` is not supported; Roblox `UIShadow` cannot render inset shadows."},
    {FamilySet(F::ShadowPreset), read_shadow_preset, "UIShadow",
     "Creates a Roblox UIShadow with `BlurRadius = {0}`, `Offset = (0, {1})`, and `Transparency = "
     "{2}`.{3}"},
});

} // namespace

std::span<const HoverRow> effects_hover_rows() {
    return rows;
}

} // namespace tolv::editor
