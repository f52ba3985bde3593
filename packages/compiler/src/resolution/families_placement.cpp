/*
 * Turns sizing, positioning, translation, auto-margin and margin classes into fields of
 * `PendingAxes`. Each family's target fields come from a small constexpr table that `row_for`
 * looks up by family. Each apply function reads one class through `FamilyInput`, and a later class
 * of the same family overwrites the fields an earlier one set. `kPlacementArms` pairs every family
 * with its function and with whether it needs a value. `placement_family_arms` hands that table to
 * the dispatch.
 */
#include <array>
#include <span>

#include <tolv/diagnostics.hpp>
#include <tolv/number_text.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"

// Families that record where the element sits and how large it is: sizes, positions,
// translations, centring and margins. They only fill pending fields; the axes are composed into
// `Size`, `Position` and `AnchorPoint` after the last class.

namespace tolv::families {
namespace {

using F = UtilityFamily;
using PendingAxis = std::optional<SizeAxisValue> PendingAxes::*;
using PendingFlag = bool PendingAxes::*;
using PendingPixels = std::optional<double> PendingAxes::*;

struct SizeFamily {
    UtilityFamily family;
    // A family that lists one field leaves the second entry a null member pointer, which the apply
    // loops skip; only `Size` fills both axes.
    PendingAxis axes[2];
    PendingFlag automatic[2];
};

constexpr std::array kSizeFamilies{
    SizeFamily{F::Width, {&PendingAxes::size_x}, {&PendingAxes::automatic_size_x}},
    SizeFamily{F::FlexBasis, {&PendingAxes::size_x}, {&PendingAxes::automatic_size_x}},
    SizeFamily{F::Height, {&PendingAxes::size_y}, {&PendingAxes::automatic_size_y}},
    SizeFamily{F::Size,
               {&PendingAxes::size_x, &PendingAxes::size_y},
               {&PendingAxes::automatic_size_x, &PendingAxes::automatic_size_y}},
};

// A content-fitting value turns on automatic sizing for good and leaves the axes alone.
void apply_size(const FamilyInput& in) {
    // `row_for` aborts if the family has no row, but only the four families listed above are wired
    // to `apply_size` in `kPlacementArms`.
    const SizeFamily& row = row_for<kSizeFamilies>(in.utility.family);
    // Comparing the optional to a literal is false when no value is present, and `needs_value`
    // keeps valueless size classes from reaching here in any case.
    if (in.value == "fit" || in.value == "auto") {
        for (PendingFlag flag : row.automatic) {
            if (flag) {
                in.pending.*flag = true;
            }
        }
        return;
    }
    // The dereference relies on every size arm having `needs_value` set, so the dispatch has
    // already checked that a value exists.
    const auto axis = resolve_size_axis_value(in.config, in.diagnostics, *in.value, in.token);
    for (PendingAxis field : row.axes) {
        if (field) {
            in.pending.*field = axis;
        }
    }
}

// One row per offset family: which position or translation axes it writes and whether the length
// counts from the far edge.
struct OffsetFamily {
    UtilityFamily family;
    PendingAxis axes[2];
    bool from_far_edge; // right and bottom measure from the far edge
};

constexpr std::array kOffsetFamilies{
    OffsetFamily{F::LeftPosition, {&PendingAxes::position_x}, false},
    OffsetFamily{F::TopPosition, {&PendingAxes::position_y}, false},
    OffsetFamily{F::RightPosition, {&PendingAxes::position_x}, true},
    OffsetFamily{F::BottomPosition, {&PendingAxes::position_y}, true},
    OffsetFamily{F::Inset, {&PendingAxes::position_x, &PendingAxes::position_y}, false},
    OffsetFamily{F::HorizontalTranslation, {&PendingAxes::translate_x}, false},
    OffsetFamily{F::VerticalTranslation, {&PendingAxes::translate_y}, false},
};

// An unresolved value clears the axes too (its resolver has reported it).
void apply_offset(const FamilyInput& in) {
    const OffsetFamily& row = row_for<kOffsetFamilies>(in.utility.family);
    auto axis =
        resolve_position_axis_value(in.config, in.diagnostics, *in.value, in.token, in.negated);
    // Only a resolved axis is converted, so `right-4` fills the same `position_x` field as
    // `left-4` but measured from the far edge.
    if (axis && row.from_far_edge) {
        axis = end_relative_position_axis(*axis);
    }
    for (PendingAxis field : row.axes) {
        if (field) {
            in.pending.*field = axis;
        }
    }
}

// The centring flag and the position axis that an auto margin writes for one axis.
struct AutoMarginFamily {
    UtilityFamily family;
    PendingFlag centred;
    PendingAxis position;
};

constexpr std::array kAutoMarginFamilies{
    AutoMarginFamily{F::HorizontalAutoMargin, &PendingAxes::center_x, &PendingAxes::position_x},
    AutoMarginFamily{F::VerticalAutoMargin, &PendingAxes::center_y, &PendingAxes::position_y},
};

void apply_auto_margin(const FamilyInput& in) {
    const AutoMarginFamily& row = row_for<kAutoMarginFamilies>(in.utility.family);
    // Centring is recorded twice: the flag makes the flush use 0.5 as this axis's anchor
    // component, and the position becomes half the parent's scale, overwriting any earlier
    // position on that axis.
    in.pending.*row.centred = true;
    in.pending.*row.position = SizeAxisValue::from_scale("0.5");
}

using MarginSides = std::span<const PendingPixels>;

constexpr PendingPixels kTop = &PendingAxes::margin_top;
constexpr PendingPixels kRight = &PendingAxes::margin_right;
constexpr PendingPixels kBottom = &PendingAxes::margin_bottom;
constexpr PendingPixels kLeft = &PendingAxes::margin_left;

// The side sets must keep the order in which `kMarginSides` indexes them. That order makes side
// code 0 all sides, 1 x, 2 y, 3 top, 4 right, 5 bottom and 6 left.
constexpr PendingPixels kAllSides[] = {kTop, kRight, kBottom, kLeft};
constexpr PendingPixels kXSides[] = {kLeft, kRight};
constexpr PendingPixels kYSides[] = {kTop, kBottom};
constexpr PendingPixels kTopSide[] = {kTop};
constexpr PendingPixels kRightSide[] = {kRight};
constexpr PendingPixels kBottomSide[] = {kBottom};
constexpr PendingPixels kLeftSide[] = {kLeft};

// The margin fields of each side code, in writing order.
constexpr std::array<MarginSides, 7> kMarginSides{
    kAllSides, kXSides, kYSides, kTopSide, kRightSide, kBottomSide, kLeftSide,
};

// These two codes must stay equal to the indices of `kTopSide` and `kLeftSide` in `kMarginSides`.
constexpr std::uint8_t kTopCode = 3;
constexpr std::uint8_t kLeftCode = 6;

std::optional<double> margin_pixels(const FamilyInput& in) {
    const auto offset = resolve_spacing_offset(in.config, *in.value);
    // Nothing when the spacing scale has no entry for the value or when its offset text is not a
    // decimal number.
    return offset ? parse_decimal_number(*offset) : std::nullopt;
}

// Only top and left margins can be negative: they shift `Position`, and nothing can pull the
// element from its far edges.
void apply_margin(const FamilyInput& in) {
    const auto pixels = margin_pixels(in);
    if (!pixels) {
        in.report(unsupported_margin_value_diagnostic(*in.value, in.token));
        return;
    }
    // The side code chosen by parsing, an index into `kMarginSides`.
    const std::uint8_t sub = in.utility.sub;
    if (in.negated) {
        if (sub != kTopCode && sub != kLeftCode) {
            in.report(unsupported_negative_margin_diagnostic(in.token));
            return;
        }
        // "-mt-0" is no shift at all rather than a negative zero.
        in.pending.*kMarginSides[sub].front() = *pixels == 0.0 ? 0.0 : -*pixels;
        return;
    }
    // A side code outside the seven sets writes nothing and reports nothing.
    if (sub >= kMarginSides.size()) {
        return;
    }
    for (PendingPixels field : kMarginSides[sub]) {
        in.pending.*field = *pixels;
    }
}

// Every placement family needs a value except the two auto margins, whose function reads none.
constexpr std::array kPlacementArms{
    FamilyArm{F::Width, true, apply_size},
    FamilyArm{F::FlexBasis, true, apply_size},
    FamilyArm{F::Height, true, apply_size},
    FamilyArm{F::Size, true, apply_size},
    FamilyArm{F::LeftPosition, true, apply_offset},
    FamilyArm{F::TopPosition, true, apply_offset},
    FamilyArm{F::RightPosition, true, apply_offset},
    FamilyArm{F::BottomPosition, true, apply_offset},
    FamilyArm{F::Inset, true, apply_offset},
    FamilyArm{F::HorizontalTranslation, true, apply_offset},
    FamilyArm{F::VerticalTranslation, true, apply_offset},
    FamilyArm{F::HorizontalAutoMargin, false, apply_auto_margin},
    FamilyArm{F::VerticalAutoMargin, false, apply_auto_margin},
    FamilyArm{F::Margin, true, apply_margin},
};

} // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const FamilyArm> placement_family_arms() {
    return kPlacementArms;
}

} // namespace tolv::families
