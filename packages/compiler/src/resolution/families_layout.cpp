/*
 * Each apply function resolves its value against the theme in `in.config` or a keyword table,
 * reports a diagnostic when that fails, and writes to the `uipadding`, `uilistlayout` or
 * `uigridlayout` helpers. Grid families also record numbers in `in.pending` (the gap offset, the
 * template's track count and direction, the auto-track size) for a later step to size cells.
 * `kLayoutArms` pairs every family with its function, and all of them need a value.
 */
#include <array>
#include <span>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"
#include "semantic/value_text.hpp"

// Families that lay out the element's children: padding, list spacing and alignment, and grids.
// A gap serves both a list layout (its `Padding`) and a grid layout (recorded for the cell size).

namespace tolv::families {
namespace {

using F = UtilityFamily;

constexpr std::string_view kListLayout = "uilistlayout";
constexpr std::string_view kGridLayout = "uigridlayout";
// Written as the grid's SortOrder by both the template and auto-track families.
constexpr std::string_view kLayoutOrder = "Enum.SortOrder.LayoutOrder";

using PaddingSides = std::span<const std::string_view>;

constexpr std::string_view kTop = "PaddingTop";
constexpr std::string_view kRight = "PaddingRight";
constexpr std::string_view kBottom = "PaddingBottom";
constexpr std::string_view kLeft = "PaddingLeft";

constexpr std::string_view kAllSides[] = {kTop, kRight, kBottom, kLeft};
// The x sides write left before right.
constexpr std::string_view kXSides[] = {kLeft, kRight};
constexpr std::string_view kYSides[] = {kTop, kBottom};
constexpr std::string_view kTopSide[] = {kTop};
constexpr std::string_view kRightSide[] = {kRight};
constexpr std::string_view kBottomSide[] = {kBottom};
constexpr std::string_view kLeftSide[] = {kLeft};

// The `uipadding` properties of each side code, in writing order.
constexpr std::array<PaddingSides, 7> kPaddingSides{
    kAllSides, kXSides, kYSides, kTopSide, kRightSide, kBottomSide, kLeftSide,
};

// Works like the corner radius: the spacing is resolved once, an unknown key is reported, and the
// same text goes to every property of the side row.
void apply_padding(const FamilyInput& in) {
    auto spacing = resolve_spacing_value(in.config, *in.value);
    if (!spacing) {
        in.report(unknown_theme_key_diagnostic("spacing", *in.value, in.token));
        return;
    }
    // A side code past the seven rows is dropped without a report, and only after the spacing
    // resolved.
    if (in.utility.sub >= kPaddingSides.size()) {
        return;
    }
    // For example, side code 1 writes PaddingLeft and PaddingRight.
    set_helper_props(in.style, "uipadding", kPaddingSides[in.utility.sub], *std::move(spacing));
}

// An unknown key is reported and still clears the recorded grid gap.
void apply_gap(const FamilyInput& in) {
    auto spacing = resolve_spacing_value(in.config, *in.value);
    if (!spacing) {
        in.report(unknown_theme_key_diagnostic("spacing", *in.value, in.token));
        in.pending.grid_gap = std::nullopt;
        return;
    }
    // The offset read back from the expression is the one the value gives directly.
    in.pending.grid_gap = spacing_value_to_offset(*spacing);
    // The same spacing text is written as the list layout's Padding whether the element ends up
    // with a list or a grid.
    in.style.set_helper_prop(kListLayout, "Padding", *std::move(spacing));
}

// Unlike padding and gap, a failure here is reported as an unsupported space value rather than an
// unknown theme key.
void apply_space(const FamilyInput& in) {
    const auto spacing = resolve_spacing_value(in.config, *in.value);
    if (!spacing) {
        in.report(unsupported_space_value_diagnostic(*in.value, in.token));
        return;
    }
    in.style.set_helper_prop(kListLayout, "Padding", *spacing);
    // HorizontalSpacing fills horizontally; every other family routed here fills vertically.
    in.style.set_helper_prop(kListLayout, "FillDirection",
                             in.utility.family == F::HorizontalSpacing
                                 ? "Enum.FillDirection.Horizontal"
                                 : "Enum.FillDirection.Vertical");
}

using MemberResolver = std::optional<std::string_view> (*)(std::string_view value);

// Only "stretch" is a flex distribution for item alignment.
std::optional<std::string_view> items_flex(std::string_view value) {
    return value == "stretch" ? std::optional<std::string_view>("Fill") : std::nullopt;
}

std::optional<std::string_view> content_flex(std::string_view value) {
    constexpr std::array<std::array<std::string_view, 2>, 4> kWords{{
        {"between", "SpaceBetween"},
        {"around", "SpaceAround"},
        {"evenly", "SpaceEvenly"},
        {"stretch", "Fill"},
    }};
    // For example, "between" gives SpaceBetween; a word not in the table gives nothing.
    for (const auto& [word, member] : kWords) {
        if (word == value) {
            return member;
        }
    }
    return std::nullopt;
}

// A list-layout alignment: a flex distribution when the value names one, else a plain
// alignment expression.
struct AlignmentFamily {
    UtilityFamily family;
    std::string_view word; // names the family in its diagnostic
    std::string_view flex_property;
    MemberResolver flex;
    std::string_view alignment_property;
    MemberResolver alignment;
};

// ItemAlignment and ContentAlignment write the same two properties with the same alignment
// resolver; they differ only in which words count as flex distributions.
constexpr std::array kAlignmentFamilies{
    AlignmentFamily{F::HorizontalJustification, "justify", "HorizontalFlex",
                    resolve_justify_flex_value, "HorizontalAlignment", resolve_justify_value},
    AlignmentFamily{F::ItemAlignment, "items", "VerticalFlex", items_flex, "VerticalAlignment",
                    resolve_align_items_value},
    AlignmentFamily{F::ContentAlignment, "content", "VerticalFlex", content_flex,
                    "VerticalAlignment", resolve_align_items_value},
};

// A linear scan over three rows; a family with no row does nothing.
void apply_alignment(const FamilyInput& in) {
    for (const AlignmentFamily& row : kAlignmentFamilies) {
        if (row.family != in.utility.family) {
            continue;
        }
        // The flex word is tried first, so "stretch" writes the flex property as
        // Enum.UIFlexAlignment.Fill and never reaches the alignment resolver.
        if (const auto member = row.flex(*in.value)) {
            in.style.set_helper_prop(kListLayout, row.flex_property,
                                     concat_text({"Enum.UIFlexAlignment.", *member}));
        } else if (const auto alignment = row.alignment(*in.value)) {
            // The alignment result is written unchanged, with no prefix added.
            in.style.set_helper_prop(kListLayout, row.alignment_property, std::string(*alignment));
        } else {
            in.report(unsupported_alignment_value_diagnostic(row.word, *in.value, in.token));
        }
        return;
    }
}

void apply_grid_template(const FamilyInput& in) {
    const auto count = resolve_grid_cell_count(*in.value);
    if (!count) {
        in.report(unsupported_grid_value_diagnostic(*in.value, in.token));
        return;
    }
    // GridColumns fills horizontally and GridRows vertically.
    const bool columns = in.utility.family == F::GridColumns;
    in.style.set_helper_prop(kGridLayout, "SortOrder", std::string(kLayoutOrder));
    in.style.set_helper_prop(kGridLayout, "FillDirection",
                             columns ? "Enum.FillDirection.Horizontal"
                                     : "Enum.FillDirection.Vertical");
    // The count text is written even if it does not parse below.
    in.style.set_helper_prop(kGridLayout, "FillDirectionMaxCells", *count);
    // The template is recorded only when the count also parses as a uint32, so a count of 3 on
    // GridColumns records 3 tracks as columns; otherwise the pending template from earlier classes
    // stays.
    if (const auto tracks = parse_uint32(*count)) {
        in.pending.grid_template = GridTemplate{*tracks, columns};
    }
}

// Tracks that are no plain pixel size are ignored without a report.
void apply_auto_track(const FamilyInput& in) {
    auto offset = resolve_spacing_offset(in.config, *in.value);
    if (!offset) {
        return;
    }
    // SortOrder is set only when the size resolved.
    in.style.set_helper_prop(kGridLayout, "SortOrder", std::string(kLayoutOrder));
    in.pending.grid_auto_track = std::move(offset);
}

// Each family appears once; the paired families share a function that tells them apart by family.
constexpr std::array kLayoutArms{
    FamilyArm{F::Padding, true, apply_padding},
    FamilyArm{F::Gap, true, apply_gap},
    FamilyArm{F::HorizontalSpacing, true, apply_space},
    FamilyArm{F::VerticalSpacing, true, apply_space},
    FamilyArm{F::HorizontalJustification, true, apply_alignment},
    FamilyArm{F::ItemAlignment, true, apply_alignment},
    FamilyArm{F::ContentAlignment, true, apply_alignment},
    FamilyArm{F::GridColumns, true, apply_grid_template},
    FamilyArm{F::GridRows, true, apply_grid_template},
    FamilyArm{F::AutoRows, true, apply_auto_track},
    FamilyArm{F::AutoColumns, true, apply_auto_track},
};

} // namespace

std::span<const FamilyArm> layout_family_arms() {
    return kLayoutArms;
}

} // namespace tolv::families
