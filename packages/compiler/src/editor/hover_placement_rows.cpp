// Position and transform: stacking, rotation, edge offsets, anchor point, translation and scale.

#include <array>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>
#include <tolv/theme_resolvers.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// A utility of the position and transform families, with the prefix of its negative form.
struct Placement {
    UtilityFamily family;
    // Compared with starts_with against the utility as written, e.g. "-rotate-45" starts with
    // "-rotate-" and so counts as negated.
    std::string_view negative_prefix;
    // The property named in the texts: a Position axis, the whole Position for Inset, or "X"/"Y"
    // for the translations.
    std::string_view property;
    std::string_view edge; // the far edge an offset is measured from; empty for the near edges
};

// Each family appears at most once, since placement_of returns the first match. ZIndex,
// TransformOrigin and Scale have no entry; their readers never call placement_of.
constexpr std::array<Placement, 9> placements = {{
    {F::Rotation, "-rotate-", "Rotation", ""},
    {F::LayoutOrder, "-order-", "LayoutOrder", ""},
    {F::LeftPosition, "-left-", "Position.X", ""},
    {F::TopPosition, "-top-", "Position.Y", ""},
    {F::Inset, "-inset-", "Position", ""},
    {F::RightPosition, "-right-", "Position.X", "right"},
    {F::BottomPosition, "-bottom-", "Position.Y", "bottom"},
    {F::HorizontalTranslation, "-translate-x-", "X", ""},
    {F::VerticalTranslation, "-translate-y-", "Y", ""},
}};

// Returns a pointer into the static table, or null for a family without an entry; every caller
// then declines.
const Placement* placement_of(UtilityFamily family) {
    for (const Placement& placement : placements) {
        if (placement.family == family) {
            return &placement;
        }
    }
    return nullptr;
}

bool is_negated(const FamilyTextInput& input, const Placement& placement) {
    return input.utility().starts_with(placement.negative_prefix);
}

std::optional<HoverArgs> read_z_index(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    // Resolver diagnostics land here and are discarded; the hover needs only the resolved value.
    std::vector<Diagnostic> dropped;
    if (auto z = resolve_z_index_value(*value, input.token, dropped)) {
        return HoverArgs{std::move(*z)};
    }
    return std::nullopt;
}

// Rotation and layout order: a number that the negative form negates.
std::optional<HoverArgs> read_signed_number(const FamilyTextInput& input) {
    const Placement* placement = placement_of(input.family());
    const auto value = input.value();
    if (!placement || !value) {
        return std::nullopt;
    }
    const bool negated = is_negated(input, *placement);
    // The negative prefix is passed as a flag, so the resolver applies the sign. Rotation resolves
    // as a rotation; LayoutOrder, the only other family given this reader, resolves as a layout
    // order.
    auto number = input.family() == F::Rotation ? resolve_rotation_value(*value, negated)
                                                : resolve_layout_order_value(*value, negated);
    if (number) {
        return HoverArgs{std::move(*number)};
    }
    return std::nullopt;
}

// Shared by the edge and translation readers: resolves the value as a position axis with the
// negative form flagged, and drops the diagnostics.
std::optional<SizeAxisValue> position_axis(const FamilyTextInput& input,
                                           const Placement& placement) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    std::vector<Diagnostic> dropped;
    return resolve_position_axis_value(input.config, dropped, *value, input.token,
                                       is_negated(input, placement));
}

std::optional<HoverArgs> read_near_edge_offset(const FamilyTextInput& input) {
    const Placement* placement = placement_of(input.family());
    // Entries with a far edge belong to read_far_edge_offset; here only near-edge entries pass,
    // e.g. a left-* token fills {"Position.X", axis text}.
    if (!placement || !placement->edge.empty()) {
        return std::nullopt;
    }
    if (const auto axis = position_axis(input, *placement)) {
        return HoverArgs{std::string(placement->property),
                         describe_size_axis_value(input.config, *axis)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_far_edge_offset(const FamilyTextInput& input) {
    const Placement* placement = placement_of(input.family());
    // The mirror check: only the right and bottom entries pass, and the edge name fills {1} in
    // "from the {1} edge".
    if (!placement || placement->edge.empty()) {
        return std::nullopt;
    }
    if (const auto axis = position_axis(input, *placement)) {
        return HoverArgs{std::string(placement->property), std::string(placement->edge),
                         describe_size_axis_value(input.config, end_relative_position_axis(*axis))};
    }
    return std::nullopt;
}

// A translation by a pixel offset (scale "0") or by a share of the element's own size.
struct Translation {
    // The placement's property, "X" or "Y" for the two translation families; it fills the axis in
    // `Position.{0}`.
    std::string_view axis;
    SizeAxisValue value;
};

std::optional<Translation> translation(const FamilyTextInput& input) {
    const Placement* placement = placement_of(input.family());
    if (!placement) {
        return std::nullopt;
    }
    if (auto axis = position_axis(input, *placement)) {
        return Translation{placement->property, std::move(*axis)};
    }
    return std::nullopt;
}

std::optional<std::string> translation_offset_label(const FamilyTextInput& input,
                                                    const SizeAxisValue& value) {
    // Declines when the offset text does not parse as a decimal number; otherwise the label comes
    // from rem_offset_label with the config.
    if (const auto px = parse_decimal_number(value.offset)) {
        return rem_offset_label(input.config, *px);
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_offset_translation(const FamilyTextInput& input) {
    const auto shift = translation(input);
    // A nonzero scale belongs to read_scale_translation; the scale is compared as text against
    // "0".
    if (!shift || shift->value.scale != "0") {
        return std::nullopt;
    }
    if (auto label = translation_offset_label(input, shift->value)) {
        return HoverArgs{std::string(shift->axis), std::move(*label)};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_pixel_translation(const FamilyTextInput& input) {
    const auto shift = translation(input);
    // Declines wherever read_offset_translation would accept. With scale "0" exactly one of the
    // two rows applies: the labelled one when a label exists, and this raw pixel one otherwise.
    if (!shift || shift->value.scale != "0" || translation_offset_label(input, shift->value)) {
        return std::nullopt;
    }
    return HoverArgs{std::string(shift->axis), shift->value.offset};
}

std::optional<HoverArgs> read_scale_translation(const FamilyTextInput& input) {
    const auto shift = translation(input);
    if (!shift || shift->value.scale == "0") {
        return std::nullopt;
    }
    // Scale comes before axis here, unlike the other translation rows, to match {0} and {1} in
    // this row's sentence.
    return HoverArgs{shift->value.scale, std::string(shift->axis)};
}

// The three translation rows share this set and split their tokens by scale and label.
constexpr FamilySet translations(F::HorizontalTranslation, F::VerticalTranslation);

// The three translation readers are mutually exclusive by their checks, so a resolved translation
// gets exactly one of their sentences whatever their order.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::ZIndex), read_z_index, "ZIndex", "Sets `ZIndex` to `{0}`."},
    {FamilySet(F::Rotation), read_signed_number, "Rotation", "Sets `Rotation` to `{0}`."},
    {FamilySet(F::LayoutOrder), read_signed_number, "LayoutOrder", "Sets `LayoutOrder` to `{0}`."},
    {FamilySet(F::LeftPosition, F::TopPosition, F::Inset), read_near_edge_offset, "Roblox {0}",
     "Sets `{0}` using {1}."},
    {FamilySet(F::RightPosition, F::BottomPosition), read_far_edge_offset, "Roblox {0}",
     "Sets `{0}` from the {1} edge using {2}."},
    {FamilySet(F::TransformOrigin), read_resolved_value<resolve_anchor_point_value>, "AnchorPoint",
     "Sets `AnchorPoint` to `{0}`."},
    {translations, read_offset_translation, "Roblox transform", "Shifts `Position.{0}` by {1}."},
    {translations, read_pixel_translation, "Roblox transform",
     "Shifts `Position.{0}` by `{1}` pixels."},
    {translations, read_scale_translation, "Roblox transform",
     "Shifts the element by `{0}` of its own size on the {1} axis via `AnchorPoint`."},
    {FamilySet(F::Scale), read_resolved_value<resolve_scale_value>, "UIScale.Scale",
     "Sets `UIScale.Scale` to `{0}`."},
});

} // namespace

// Static table; the span stays valid for the whole run.
std::span<const HoverRow> placement_hover_rows() {
    return rows;
}

} // namespace tolv::editor
