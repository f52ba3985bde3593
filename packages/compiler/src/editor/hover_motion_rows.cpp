// Motion: transitions, their timing and easing, and the preset animations.

#include <array>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>

#include "editor/hover_rows.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// What a transition's property group covers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> transition_coverage = {{
    {"transform", "`Position`, `Size`, `Rotation`, `AnchorPoint`, and `UIScale.Scale`"},
    {"opacity", "transparency props, including `UIStroke.Transparency` and "
                "`UIShadow.Transparency`"},
    {"colors", "colour props, including `UIStroke.Color` and `UIShadow.Color`"},
    {"shadow", "the `UIShadow` helper"},
}};

// The coverage text for any group name that transition_coverage does not list.
constexpr std::string_view every_tweenable_prop =
    "every tweenable prop, on the element and on the UI* helpers under it";

// Both transition readers classify the same value through this toggle; the off row precedes the on
// row in the table.
TransitionToggle transition_toggle(const FamilyTextInput& input) {
    return resolve_transition_toggle(input.value());
}

// Accepts with no texts, as the off sentence has no placeholders.
std::optional<HoverArgs> read_transition_off(const FamilyTextInput& input) {
    if (transition_toggle(input).is_off()) {
        return HoverArgs{};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_transition_on(const FamilyTextInput& input) {
    const TransitionToggle toggle = transition_toggle(input);
    // as_on yields no group unless the toggle is on, and the row then declines. A listed group,
    // e.g. "opacity", picks its entry's text; any other group picks every_tweenable_prop.
    const std::string_view* group = toggle.as_on();
    if (!group) {
        return std::nullopt;
    }
    for (const auto& [name, coverage] : transition_coverage) {
        if (name == *group) {
            return HoverArgs{std::string(coverage)};
        }
    }
    return HoverArgs{std::string(every_tweenable_prop)};
}

std::optional<HoverArgs> read_timing(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    const auto seconds = resolve_duration_seconds(*value);
    if (!seconds) {
        return std::nullopt;
    }
    // Duration fills {0} with "duration"; Delay, the only other family on this row, fills it with
    // "delay". The seconds are formatted by format_number into {1}, which the sentence follows
    // with "s".
    return HoverArgs{input.family() == F::Duration ? "duration" : "delay", format_number(*seconds)};
}

std::optional<HoverArgs> read_ease(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (const auto ease = resolve_ease_value(*value)) {
        // The easing style fills {0} and the direction {1}, each naming an Enum member in the
        // sentence.
        return HoverArgs{std::string(ease->style), std::string(ease->direction)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_animation(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    // Exact-name linear search; an unknown preset name declines, leaving the token without hover
    // text.
    for (const AnimationPreset& preset : animation_presets()) {
        if (preset.name == *value) {
            return HoverArgs{std::string(preset.description)};
        }
    }
    return std::nullopt;
}

// The Animation row's sentence is just "{0}", so each preset's description is the entire sentence.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::Transition), read_transition_off, "TweenService",
     "Disables the transition; runtime style changes apply instantly."},
    {FamilySet(F::Transition), read_transition_on, "TweenService",
     "Tweens runtime style changes with TweenService (0.15s by default), covering {0}. Combine "
     "with `duration-*`, `ease-*`, and `delay-*`."},
    {FamilySet(F::Duration, F::Delay), read_timing, "TweenInfo",
     "Sets the transition {0} to `{1}s`."},
    {FamilySet(F::Easing), read_ease, "TweenInfo",
     "Sets the transition easing to `Enum.EasingStyle.{0}` / `Enum.EasingDirection.{1}`."},
    {FamilySet(F::Animation), read_animation, "TweenService loop", "{0}"},
});

} // namespace

// Static table; the returned span stays valid for the whole run.
std::span<const HoverRow> motion_hover_rows() {
    return rows;
}

} // namespace tolv::editor
