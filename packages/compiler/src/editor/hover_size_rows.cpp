// Sizes: widths, heights, both, flex basis, aspect ratio and size constraints.

#include <array>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// Takes the optional as is: a missing value equals neither keyword, so it counts as not automatic.
bool is_automatic_size(std::optional<std::string_view> value) {
    return value == "auto" || value == "fit";
}

// Ties each size family to its AutomaticSize member and the Size property it sets.
struct SizeAxes {
    UtilityFamily family;
    std::string_view automatic; // the Enum.AutomaticSize member of "auto" and "fit"
    std::string_view property;
};

// For example, w-auto gives "X" with the Width property "Size.X", while size-fit gives "XY" with
// the whole "Size".
constexpr std::array<SizeAxes, 3> size_axes = {{
    {F::Width, "X", "Size.X"},
    {F::Height, "Y", "Size.Y"},
    {F::Size, "XY", "Size"},
}};

const SizeAxes* axes_of(UtilityFamily family) {
    for (const SizeAxes& axes : size_axes) {
        if (axes.family == family) {
            return &axes;
        }
    }
    return nullptr;
}

// The first sizes row, so "auto" and "fit" are claimed here and never reach read_size.
std::optional<HoverArgs> read_automatic_size(const FamilyTextInput& input) {
    const SizeAxes* axes = axes_of(input.family());
    if (!axes || !is_automatic_size(input.value())) {
        return std::nullopt;
    }
    return HoverArgs{std::string(axes->automatic)};
}

// The axis text of the token's value as a size.
std::optional<std::string> size_axis_text(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    // Diagnostics from resolving are collected here and dropped.
    std::vector<Diagnostic> dropped;
    if (const auto axis = resolve_size_axis_value(input.config, dropped, *value, input.token)) {
        return describe_size_axis_value(input.config, *axis);
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_size(const FamilyTextInput& input) {
    const SizeAxes* axes = axes_of(input.family());
    if (!axes) {
        return std::nullopt;
    }
    if (auto axis = size_axis_text(input)) {
        // The property fills both "Roblox {0}" and the sentence's {0}, e.g. "Roblox Size.Y" for a
        // height.
        return HoverArgs{std::string(axes->property), std::move(*axis)};
    }
    return std::nullopt;
}

// The flex basis form of automatic sizing; it has no axes entry, and its sentence always names the
// X axis.
std::optional<HoverArgs> read_automatic_basis(const FamilyTextInput& input) {
    if (is_automatic_size(input.value())) {
        return HoverArgs{};
    }
    return std::nullopt;
}

// Non-automatic basis values go through the same size axis text as widths.
std::optional<HoverArgs> read_basis(const FamilyTextInput& input) {
    if (auto axis = size_axis_text(input)) {
        return HoverArgs{std::move(*axis)};
    }
    return std::nullopt;
}

std::string_view constraint_property(UtilityFamily family) {
    switch (family) {
    case F::MinWidth:
        return "UISizeConstraint.MinSize.X";
    case F::MaxWidth:
        return "UISizeConstraint.MaxSize.X";
    case F::MinHeight:
        return "UISizeConstraint.MinSize.Y";
    // MaxHeight and any other family land here; this helper is only used by the row of the four
    // constraint families.
    default:
        return "UISizeConstraint.MaxSize.Y";
    }
}

std::optional<HoverArgs> read_size_constraint(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    std::vector<Diagnostic> dropped;
    // Resolves the value as a size spacing offset; an unresolved value declines, and diagnostics
    // are dropped.
    const auto offset = resolve_size_spacing_offset(input.config, dropped, *value, input.token);
    if (!offset) {
        return std::nullopt;
    }
    // The property fills both the target "{0}" and the sentence, e.g. a MinWidth token gives
    // "UISizeConstraint.MinSize.X".
    return HoverArgs{std::string(constraint_property(input.family())),
                     offset_value_text(input.config, *offset)};
}

constexpr FamilySet sizes(F::Width, F::Height, F::Size);

// Order matters for sizes and FlexBasis: each automatic row precedes its general row, so "auto"
// and "fit" get the AutomaticSize text.
constexpr auto rows = std::to_array<HoverRow>({
    {sizes, read_automatic_size, "AutomaticSize",
     "Sets `AutomaticSize` to `Enum.AutomaticSize.{0}`."},
    {sizes, read_size, "Roblox {0}", "Sets `{0}` using {1}."},
    {FamilySet(F::AspectRatio), read_resolved_value<resolve_aspect_ratio_value>,
     "UIAspectRatioConstraint.AspectRatio", "Sets `UIAspectRatioConstraint.AspectRatio` to `{0}`."},
    {FamilySet(F::FlexBasis), read_automatic_basis, "AutomaticSize",
     "Enables `AutomaticSize` on the X axis."},
    {FamilySet(F::FlexBasis), read_basis, "Roblox Size.X",
     "Sets the main-axis (row) size `Size.X` using {0}."},
    {FamilySet(F::MinWidth, F::MaxWidth, F::MinHeight, F::MaxHeight), read_size_constraint, "{0}",
     "Sets `{0}` to {1}."},
});

} // namespace

// Static table; the span stays valid for the whole run.
std::span<const HoverRow> size_hover_rows() {
    return rows;
}

} // namespace tolv::editor
