// The catalogue families of colours, strokes, corners, spacing and sizes, transforms, visibility,
// shadows and gradients, and size constraints.

#include "editor/completion_catalogue.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// A single empty word. The shadow, ring and outline groups use it for the entry whose
// documentation describes the utility with no suffix, such as the default drop shadow or a ring
// with no width given.
constexpr std::array bare = {Word{""}};

// Colours.

constexpr std::string_view theme_color_doc = "Set Roblox {} from theme color `{}`.";
// Has two {} slots. Every group that uses it passes exactly one argument, the Roblox colour
// property, and lists only the transparent word, with no theme keys.
constexpr std::string_view transparent_doc = "Use the transparent keyword for Roblox {}.";
// Each colour prefix gets it through a separate group placed next to its keyed group, so the
// theme-key list and the keyword never share one group.
constexpr std::array transparent = {Word{"transparent"}};

// Each prefix's groups use one family and one Roblox property, so a theme colour and the
// transparent keyword for that prefix both count as the same utility family. Only the placeholder
// prefix has a keyed group alone. The engine keeps the first candidate of each label, so the order
// of groups here matters if two of them ever yield the same label.
constexpr std::array color_groups = {
    CandidateGroup{.prefix = "bg",
                   .keys = KeyList::Color,
                   .family = F::BackgroundColor,
                   .category = "color",
                   .documentation = theme_color_doc,
                   .arguments = {"BackgroundColor3"}},
    CandidateGroup{.prefix = "bg",
                   .words = transparent,
                   .family = F::BackgroundColor,
                   .category = "color",
                   .documentation = transparent_doc,
                   .arguments = {"BackgroundColor3"}},
    CandidateGroup{.prefix = "text",
                   .keys = KeyList::Color,
                   .family = F::TextColor,
                   .category = "color",
                   .documentation = theme_color_doc,
                   .arguments = {"TextColor3"}},
    CandidateGroup{.prefix = "text",
                   .words = transparent,
                   .family = F::TextColor,
                   .category = "color",
                   .documentation = transparent_doc,
                   .arguments = {"TextColor3"}},
    CandidateGroup{.prefix = "image",
                   .keys = KeyList::Color,
                   .family = F::ImageColor,
                   .category = "color",
                   .documentation = theme_color_doc,
                   .arguments = {"ImageColor3"}},
    CandidateGroup{.prefix = "image",
                   .words = transparent,
                   .family = F::ImageColor,
                   .category = "color",
                   .documentation = transparent_doc,
                   .arguments = {"ImageColor3"}},
    // Placeholder text has no transparency of its own, so no transparent item.
    CandidateGroup{.prefix = "placeholder",
                   .keys = KeyList::Color,
                   .family = F::PlaceholderColor,
                   .category = "color",
                   .documentation = theme_color_doc,
                   .arguments = {"PlaceholderColor3"}},
    CandidateGroup{.prefix = "scrollbar",
                   .keys = KeyList::Color,
                   .family = F::ScrollbarColor,
                   .category = "color",
                   .documentation = theme_color_doc,
                   .arguments = {"ScrollBarImageColor3"}},
    CandidateGroup{.prefix = "scrollbar",
                   .words = transparent,
                   .family = F::ScrollbarColor,
                   .category = "color",
                   .documentation = transparent_doc,
                   .arguments = {"ScrollBarImageColor3"}},
};

// Borders.

constexpr std::array default_border_width = {Word{"", "1"}};
// Explicit widths for the border group tagged Measure::StrokeWidth. The empty default word above
// also carries the value 1, so a bare border stands for width 1 and is documented as creating the
// UIStroke.
constexpr std::array border_widths = {Word{"0"}, Word{"1"}, Word{"2"}, Word{"4"}};
// Joined with the border prefix, these are the classes that the group's `border-{}` documentation
// quotes.
constexpr std::array line_joins = {Word{"round"}, Word{"bevel"}, Word{"miter"}};

// Every group here uses F::Border, so width, transparency, line join and colour all describe one
// UIStroke. Only the colour group reports category "color" instead of "border". Only the two width
// groups carry Measure::StrokeWidth. The transparency and join groups pass no arguments.
constexpr std::array border_groups = {
    CandidateGroup{.prefix = "border",
                   .words = default_border_width,
                   .family = F::Border,
                   .category = "border",
                   .documentation = "Create a Roblox UIStroke with `Thickness` set to {}.",
                   .measure = Measure::StrokeWidth},
    CandidateGroup{.prefix = "border",
                   .words = border_widths,
                   .family = F::Border,
                   .category = "border",
                   .documentation = "Set Roblox UIStroke.Thickness to {}.",
                   .measure = Measure::StrokeWidth},
    CandidateGroup{.prefix = "border",
                   .words = transparent,
                   .family = F::Border,
                   .category = "border",
                   .documentation = "Set Roblox UIStroke.Transparency to `1`."},
    CandidateGroup{.prefix = "border",
                   .words = line_joins,
                   .family = F::Border,
                   .category = "border",
                   .documentation = "Set Roblox UIStroke.LineJoinMode from `border-{}`."},
    CandidateGroup{.prefix = "border",
                   .keys = KeyList::Color,
                   .family = F::Border,
                   .category = "color",
                   .documentation = "Set Roblox UIStroke.Color from theme color `{}`."},
};

// Corners and stacking.

constexpr std::string_view radius_doc = "Set {} from theme radius `{}`.";
// Stacking levels from 0 to 50 in steps of ten. The z group lists words rather than a theme key
// list, so these six are all it offers.
constexpr std::array z_indexes = {Word{"0"},  Word{"10"}, Word{"20"},
                                  Word{"30"}, Word{"40"}, Word{"50"}};

// Builds one radius group. sub tells the nine rounded prefixes apart within F::CornerRadius.
// properties, which is a comma-separated pair for a side, is the single argument for radius_doc.
constexpr CandidateGroup corner(std::string_view prefix, std::uint8_t sub,
                                std::string_view properties) {
    // Every corner group reads KeyList::Radius, so each rounded prefix offers the same radius
    // names. Only the property text in the documentation and sub differ between them.
    return {.prefix = prefix,
            .keys = KeyList::Radius,
            .family = F::CornerRadius,
            .sub = sub,
            .category = "radius",
            .documentation = radius_doc,
            .arguments = {properties}};
}

// Corner sub numbers are 0 for all corners, 1 to 4 for the sides t, r, b and l, and 5 to 8 for the
// single corners tl, tr, bl and br. The z group leaves sub at its default and uses words in place
// of keys.
constexpr std::array radius_and_stacking_groups = {
    corner("rounded", 0, "UICorner.CornerRadius"),
    corner("rounded-t", 1, "UICorner.TopLeftRadius, UICorner.TopRightRadius"),
    corner("rounded-r", 2, "UICorner.TopRightRadius, UICorner.BottomRightRadius"),
    corner("rounded-b", 3, "UICorner.BottomLeftRadius, UICorner.BottomRightRadius"),
    corner("rounded-l", 4, "UICorner.TopLeftRadius, UICorner.BottomLeftRadius"),
    corner("rounded-tl", 5, "UICorner.TopLeftRadius"),
    corner("rounded-tr", 6, "UICorner.TopRightRadius"),
    corner("rounded-bl", 7, "UICorner.BottomLeftRadius"),
    corner("rounded-br", 8, "UICorner.BottomRightRadius"),
    CandidateGroup{.prefix = "z",
                   .words = z_indexes,
                   .family = F::ZIndex,
                   .category = "stacking",
                   .documentation = "Set Roblox ZIndex to `{}`."},
};

// Spacing and sizes.

constexpr std::string_view spacing_doc = "Set Roblox {} from spacing `{}`.";
// Every size group passes its root as the only argument, so the first slot names the root: w, h or
// size.
constexpr std::string_view size_doc = "Set Roblox Size using `{}-{}`.";

// Padding groups differ only in prefix and side. 0 is p, 1 and 2 are the px and py axis pairs, and
// 3 to 6 are the single sides t, r, b and l.
constexpr CandidateGroup padding(std::string_view prefix, std::uint8_t side) {
    // All seven read theme spacing keys and name UIPadding. Within F::Padding, the side number is
    // the only field that tells p from pt.
    return {.prefix = prefix,
            .keys = KeyList::Spacing,
            .family = F::Padding,
            .sub = side,
            .category = "spacing",
            .documentation = spacing_doc,
            .arguments = {"UIPadding"}};
}

// Uses root twice, as the prefix and as the documentation argument. The family argument keeps w, h
// and size apart as F::Width, F::Height and F::Size.
constexpr CandidateGroup size(std::string_view root, UtilityFamily family) {
    // Size groups read KeyList::Size, not the spacing keys that padding, gap and the size
    // constraints use.
    return {.prefix = root,
            .keys = KeyList::Size,
            .family = family,
            .category = "size",
            .documentation = size_doc,
            .arguments = {root}};
}

// Gap shares spacing_doc and the spacing keys with padding, but it has its own family and names
// UIListLayout.Padding rather than UIPadding.
constexpr std::array spacing_and_size_groups = {
    padding("p", 0),
    padding("px", 1),
    padding("py", 2),
    padding("pt", 3),
    padding("pr", 4),
    padding("pb", 5),
    padding("pl", 6),
    CandidateGroup{.prefix = "gap",
                   .keys = KeyList::Spacing,
                   .family = F::Gap,
                   .category = "spacing",
                   .documentation = spacing_doc,
                   .arguments = {"UIListLayout.Padding"}},
    size("w", F::Width),
    size("h", F::Height),
    size("size", F::Size),
};

// Transform and opacity.

constexpr std::array rotations = {Word{"0"},  Word{"1"},  Word{"2"},  Word{"3"},  Word{"6"},
                                  Word{"12"}, Word{"45"}, Word{"90"}, Word{"180"}};
// The scale group quotes these in its documentation as `scale-{}`. Unlike rotate, it declares no
// negative form.
constexpr std::array scales = {Word{"0"},   Word{"50"},  Word{"75"},  Word{"90"},  Word{"95"},
                               Word{"100"}, Word{"105"}, Word{"110"}, Word{"125"}, Word{"150"}};
// Fourteen steps from 0 to 100. The group's documentation presents each one as a percentage that
// also applies to children.
constexpr std::array opacities = {Word{"0"},  Word{"5"},  Word{"10"}, Word{"20"}, Word{"25"},
                                  Word{"30"}, Word{"40"}, Word{"50"}, Word{"60"}, Word{"70"},
                                  Word{"75"}, Word{"80"}, Word{"90"}, Word{"100"}};

// Only rotate sets negatives to Negatives::NegatedValue, so it alone offers negated values. Rotate
// and scale are in category "transform", while opacity is in "effects".
constexpr std::array transform_and_opacity_groups = {
    CandidateGroup{.prefix = "rotate",
                   .words = rotations,
                   .family = F::Rotation,
                   .category = "transform",
                   .documentation = "Set Roblox Rotation to `{}`.",
                   .negatives = Negatives::NegatedValue},
    CandidateGroup{.prefix = "scale",
                   .words = scales,
                   .family = F::Scale,
                   .category = "transform",
                   .documentation = "Set Roblox UIScale.Scale from `scale-{}`."},
    CandidateGroup{.prefix = "opacity",
                   .words = opacities,
                   .family = F::Opacity,
                   .category = "effects",
                   .documentation = "Fade this element to `{}%` opacity, children included."},
};

// Ring and outline strokes.

constexpr std::array stroke_widths = {Word{"0"}, Word{"1"}, Word{"2"}, Word{"4"}, Word{"8"}};

// Returns three groups with the same layout for ring and outline: the bare prefix, explicit widths
// measured as stroke widths, and theme colours in category "color". Only root and family differ
// between the two calls.
constexpr std::array<CandidateGroup, 3> stroke(std::string_view root, UtilityFamily family) {
    // The outer braces initialise the std::array and the inner braces initialise its three
    // CandidateGroup aggregates in order.
    return {{
        {.prefix = root,
         .words = bare,
         .family = family,
         .category = "effects",
         .documentation = "Set UIStroke.Thickness with `ApplyStrokeMode = Border`; shares the "
                          "same UIStroke as `border-*`."},
        {.prefix = root,
         .words = stroke_widths,
         .family = family,
         .category = "effects",
         .documentation = "Set UIStroke.Thickness to {}.",
         .measure = Measure::StrokeWidth},
        {.prefix = root,
         .keys = KeyList::Color,
         .family = family,
         .category = "color",
         .documentation = "Set UIStroke.Color from theme color `{}`."},
    }};
}

// Evaluated at compile time. Each of these is a std::array of three groups, passed together to
// collect_candidates below.
constexpr auto ring_groups = stroke("ring", F::Ring);
constexpr auto outline_groups = stroke("outline", F::Outline);

// Visibility.

constexpr std::string_view set_to_doc = "Set Roblox {} to `{}`.";
// Each word pairs a class with the value written to Visible: hidden gives false and visible gives
// true.
constexpr std::array shown_or_hidden = {Word{"hidden", "false"}, Word{"visible", "true"}};
// Both hidden and clip set ClipsDescendants to true, and visible sets it to false. With the
// overflow prefix these labels differ from the bare hidden and visible above, so no label is
// repeated.
constexpr std::array clipping = {Word{"hidden", "true"}, Word{"clip", "true"},
                                 Word{"visible", "false"}};
// With the flex prefix, these set UIListLayout.Wraps to true and to false.
constexpr std::array wrapping = {Word{"wrap", "true"}, Word{"nowrap", "false"}};

// The visibility group has an empty prefix, so hidden and visible are offered as whole classes.
// All three groups share set_to_doc, with the Roblox property passed as the argument.
constexpr std::array visibility_groups = {
    CandidateGroup{.prefix = "",
                   .words = shown_or_hidden,
                   .family = F::Visibility,
                   .category = "layout",
                   .documentation = set_to_doc,
                   .arguments = {"Visible"}},
    CandidateGroup{.prefix = "overflow",
                   .words = clipping,
                   .family = F::Overflow,
                   .category = "layout",
                   .documentation = set_to_doc,
                   .arguments = {"ClipsDescendants"}},
    CandidateGroup{.prefix = "flex",
                   .words = wrapping,
                   .family = F::FlexWrapping,
                   .category = "layout",
                   .documentation = set_to_doc,
                   .arguments = {"UIListLayout.Wraps"}},
};

// Shadows and gradients.

constexpr std::array shadow_sizes = {Word{"sm"}, Word{"md"}, Word{"lg"}, Word{"xl"}, Word{"2xl"}};
// Gives shadow-none a group of its own, whose documentation turns the shadow off instead of sizing
// it.
constexpr std::array none = {Word{"none"}};
// Eight directions, from top and then clockwise to top-left. The group's documentation points to
// the from, via and to stops for the colours.
constexpr std::array gradient_directions = {Word{"t"}, Word{"tr"}, Word{"r"}, Word{"br"},
                                            Word{"b"}, Word{"bl"}, Word{"l"}, Word{"tl"}};
// The first slot is the stop name that color_stop passes as its argument, such as from, via or to.
constexpr std::string_view color_stop_doc =
    "Add a `{}` UIGradient color stop from theme color `{}`.";

// Builds one keyed colour group for a gradient stop, with root as both the prefix and the
// argument. The family tells start, middle and end apart.
constexpr CandidateGroup color_stop(std::string_view root, UtilityFamily family) {
    return {.prefix = root,
            .keys = KeyList::Color,
            .family = family,
            .category = "color",
            .documentation = color_stop_doc,
            .arguments = {root}};
}

// The three shadow preset groups share F::ShadowPreset, and shadow colours use F::ShadowColor. The
// gradient direction group sets only a direction, and each stop group adds one colour family.
constexpr std::array shadow_and_gradient_groups = {
    CandidateGroup{.prefix = "shadow",
                   .words = bare,
                   .family = F::ShadowPreset,
                   .category = "effects",
                   .documentation = "Create a Roblox UIShadow with the default drop shadow."},
    CandidateGroup{.prefix = "shadow",
                   .words = shadow_sizes,
                   .family = F::ShadowPreset,
                   .category = "effects",
                   .documentation = "Create a Roblox UIShadow sized like Tailwind `shadow-{}`."},
    CandidateGroup{.prefix = "shadow",
                   .words = none,
                   .family = F::ShadowPreset,
                   .category = "effects",
                   .documentation = "Disable the UIShadow via `UIShadow.Enabled = false`."},
    CandidateGroup{.prefix = "shadow",
                   .keys = KeyList::Color,
                   .family = F::ShadowColor,
                   .category = "color",
                   .documentation = "Set Roblox UIShadow.Color from theme color `{}`."},
    CandidateGroup{.prefix = "bg-gradient-to",
                   .words = gradient_directions,
                   .family = F::GradientDirection,
                   .category = "effects",
                   .documentation = "Create a Roblox UIGradient pointing `{}`. Combine with "
                                    "`from-*`/`via-*`/`to-*`."},
    color_stop("from", F::GradientStartColor),
    color_stop("via", F::GradientMiddleColor),
    color_stop("to", F::GradientEndColor),
};

// Size constraints.

constexpr CandidateGroup constraint(std::string_view root, UtilityFamily family,
                                    std::string_view property) {
    // Size constraints read theme spacing keys rather than size keys and reuse spacing_doc. The
    // property argument names the constraint and its axis, for example UISizeConstraint.MaxSize.X
    // for max-w.
    return {.prefix = root,
            .keys = KeyList::Spacing,
            .family = family,
            .category = "size",
            .documentation = spacing_doc,
            .arguments = {property}};
}

// One group for each of min and max on each axis, and each has its own family.
constexpr std::array size_constraint_groups = {
    constraint("min-w", F::MinWidth, "UISizeConstraint.MinSize.X"),
    constraint("max-w", F::MaxWidth, "UISizeConstraint.MaxSize.X"),
    constraint("min-h", F::MinHeight, "UISizeConstraint.MinSize.Y"),
    constraint("max-h", F::MaxHeight, "UISizeConstraint.MaxSize.Y"),
};

} // namespace

// Hands color_groups to collect_candidates with the caller's output, inputs and filter. The engine
// later breaks sort-text ties by the order in which entries were appended.
void color_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                      const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {color_groups});
}

// Passes border_groups as a one-element list, in the same way as every other family here.
void border_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {border_groups});
}

// Corner and z groups are collected in one call, in array order.
void radius_and_stacking_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                    const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {radius_and_stacking_groups});
}

// The padding, gap and size groups are collected together.
void spacing_and_size_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                 const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {spacing_and_size_groups});
}

// Collects rotate, scale and opacity in one call.
void transform_and_opacity_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                      const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {transform_and_opacity_groups});
}

// The only family here that passes two arrays: ring_groups comes before outline_groups in the
// list.
void stroke_effect_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                              const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {ring_groups, outline_groups});
}

// The three visibility groups are collected in one call.
void visibility_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                           const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {visibility_groups});
}

// Collects the shadow and gradient groups in array order.
void shadow_and_gradient_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                    const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {shadow_and_gradient_groups});
}

// Collects the four size constraint groups.
void size_constraint_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {size_constraint_groups});
}

} // namespace tolv::editor
