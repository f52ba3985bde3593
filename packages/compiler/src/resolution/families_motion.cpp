/*
 * Transition classes only record values in `in.pending` (enabled flag, property group, duration,
 * delay, ease), while scroll classes write element properties directly. Each function reports an
 * unsupported value through `in.report` and then leaves earlier state as it was. The Transition
 * arm is the one that accepts an absent value, passing the optional straight to its resolver.
 */
#include <array>
#include <cmath>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"

// Transitions, which the pending axes gather into one transition part, and scrolling.

namespace tolv::families {
namespace {

using F = UtilityFamily;

void apply_transition(const FamilyInput& in) {
    const TransitionToggle toggle = resolve_transition_toggle(in.value);
    // An on toggle records the property group it names.
    if (const std::string_view* group = toggle.as_on()) {
        in.pending.transition_enabled = true;
        in.pending.transition_property = std::string(*group);
    } else if (toggle.is_off()) {
        // An off toggle disables the transition and resets the group to "all".
        in.pending.transition_enabled = false;
        in.pending.transition_property = "all";
    } else {
        // An absent value is reported as empty text.
        in.report(
            unsupported_transition_value_diagnostic("transition", in.value.value_or(""), in.token));
    }
}

struct TimingFamily {
    UtilityFamily family;
    std::string_view word; // names the family in its diagnostic
    // The pending field the family writes its seconds into.
    std::optional<double> PendingAxes::*seconds;
};

constexpr std::array kTimingFamilies{
    TimingFamily{F::Duration, "duration", &PendingAxes::transition_duration},
    TimingFamily{F::Delay, "delay", &PendingAxes::transition_delay},
};

void apply_timing(const FamilyInput& in) {
    const TimingFamily& row = row_for<kTimingFamilies>(in.utility.family);
    const auto seconds = resolve_duration_seconds(*in.value);
    // A duration that resolves to an infinite or NaN number is rejected just like one that does
    // not resolve.
    if (!seconds || !std::isfinite(*seconds)) {
        in.report(unsupported_transition_value_diagnostic(row.word, *in.value, in.token));
        return;
    }
    in.pending.*row.seconds = *seconds;
}

void apply_easing(const FamilyInput& in) {
    const auto ease = resolve_ease_value(*in.value);
    if (!ease) {
        in.report(unsupported_transition_value_diagnostic("ease", *in.value, in.token));
        return;
    }
    // The style and direction are copied into owned strings for the pending ease.
    in.pending.transition_ease =
        TransitionEase{std::string(ease->style), std::string(ease->direction)};
}

void apply_scroll(const FamilyInput& in) {
    // "none" disables scrolling and leaves any direction an earlier class set.
    if (*in.value == "none") {
        in.style.set_prop("ScrollingEnabled", "false");
        return;
    }
    const auto direction = resolve_scroll_direction_value(*in.value);
    if (!direction) {
        in.report(unsupported_scroll_value_diagnostic(*in.value, in.token));
        return;
    }
    // The resolved direction is appended to the enum prefix, so a direction of X gives
    // Enum.ScrollingDirection.X.
    in.style.set_prop("ScrollingDirection",
                      std::string("Enum.ScrollingDirection.").append(*direction));
}

std::optional<std::string> scrollbar_thickness(const FamilyInput& in) {
    if (*in.value == "none") {
        // "none" means zero thickness; other values go through the spacing offset resolver, and an
        // unresolved one yields nothing.
        return "0";
    }
    return resolve_spacing_offset(in.config, *in.value);
}

void apply_scrollbar_thickness(const FamilyInput& in) {
    auto thickness = scrollbar_thickness(in);
    if (!thickness) {
        in.report(unsupported_scrollbar_thickness_diagnostic(*in.value, in.token));
        return;
    }
    in.style.set_prop("ScrollBarThickness", std::move(*thickness));
}

// Only the Transition arm runs without a value; Duration and Delay share `apply_timing`, which
// finds its row by family.
constexpr std::array kMotionArms{
    FamilyArm{F::Transition, false, apply_transition},
    FamilyArm{F::Duration, true, apply_timing},
    FamilyArm{F::Delay, true, apply_timing},
    FamilyArm{F::Easing, true, apply_easing},
    FamilyArm{F::ScrollingDirection, true, apply_scroll},
    FamilyArm{F::ScrollbarThickness, true, apply_scrollbar_thickness},
};

} // namespace

std::span<const FamilyArm> motion_family_arms() {
    return kMotionArms;
}

} // namespace tolv::families
