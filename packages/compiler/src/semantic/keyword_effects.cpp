// Motion and effect keywords: transitions, shadow presets, animation presets and easing.

#include <array>

#include <tolv/keyword_resolvers.hpp>

namespace tolv {

namespace {

// Transition groups accepted by name; "none" is handled separately as an off switch.
constexpr std::array<std::string_view, 5> transition_groups = {"all", "colors", "opacity",
                                                               "transform", "shadow"};

struct ShadowRow {
    std::string_view size;
    ShadowPreset preset;
};

// Shadow size suffixes matched by exact text; the preset numbers are copied out unchanged.
constexpr std::array<ShadowRow, 5> shadow_sizes = {{
    {"sm", {"0.95", 2, 1, 0}},
    {"md", {"0.9", 6, 4, -1}},
    {"lg", {"0.9", 15, 10, -3}},
    {"xl", {"0.9", 25, 20, -5}},
    {"2xl", {"0.75", 50, 25, -12}},
}};

// The preset for a shadow utility with no size suffix.
constexpr ShadowPreset bare_shadow = {"0.9", 3, 1, 0};

// Each preset's name is what resolve_animation_value returns; the text beside it describes the
// preset.
constexpr std::array<AnimationPreset, 4> animation_table = {{
    {"spin", "Loop Rotation a full turn every second."},
    {"pulse", "Fade BackgroundTransparency toward 0.5 and back."},
    {"bounce", "Bob the element up by a quarter of its height."},
    {"none", "Stop the preset animation."},
}};

struct EaseRow {
    std::string_view value;
    EaseValue ease;
};

// Ease keywords matched exactly, so only "in", not "ease-in", is found here.
constexpr std::array<EaseRow, 4> ease_table = {{
    {"linear", {"Linear", "InOut"}},
    {"in", {"Quad", "In"}},
    {"out", {"Quad", "Out"}},
    {"in-out", {"Quad", "InOut"}},
}};

} // namespace

// No value turns transitions on for "all", and "none" turns them off. A listed group is returned
// as a view into the static table, so it outlives the caller's text. Anything else is NotSupported
// rather than an absent result.
TransitionToggle resolve_transition_toggle(std::optional<std::string_view> value) {
    if (!value) {
        return TransitionToggle{TransitionToggle::On{"all"}};
    }
    if (*value == "none") {
        return TransitionToggle{TransitionToggle::Off{}};
    }
    for (const std::string_view group : transition_groups) {
        if (group == *value) {
            return TransitionToggle{TransitionToggle::On{group}};
        }
    }
    return TransitionToggle{TransitionToggle::NotSupported{}};
}

// A missing size gives the bare preset, while an unknown size gives nullopt, so callers can tell
// "shadow" apart from "shadow-huge".
std::optional<ShadowPreset> resolve_shadow_preset(std::optional<std::string_view> size) {
    if (!size) {
        return bare_shadow;
    }
    for (const ShadowRow& row : shadow_sizes) {
        if (row.size == *size) {
            return row.preset;
        }
    }
    return std::nullopt;
}

// A span over the static table, valid for the whole program.
std::span<const AnimationPreset> animation_presets() {
    return animation_table;
}

std::optional<std::string_view> resolve_animation_value(std::string_view value) {
    for (const AnimationPreset& preset : animation_table) {
        // Returns the table's own view instead of the argument, so the result does not depend on
        // the caller's buffer.
        if (preset.name == value) {
            return preset.name;
        }
    }
    return std::nullopt;
}

std::optional<EaseValue> resolve_ease_value(std::string_view value) {
    for (const EaseRow& row : ease_table) {
        if (row.value == value) {
            return row.ease;
        }
    }
    return std::nullopt;
}

} // namespace tolv
