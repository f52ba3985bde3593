// The catalogue families of layout, motion, dividers and margins, grid and basis, typography and
// flex alignment.

#include "editor/completion_catalogue.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// A lone empty word, shared by the groups whose single item has no suffix: flex, transition, grid
// and truncate.
constexpr std::array bare = {Word{""}};
// Shared by "scroll", "scrollbar" and "transition"; under "scroll" and "transition" it sits in a
// group of its own, so "none" carries documentation different from the other words under that
// prefix.
constexpr std::array none = {Word{"none"}};
// Used only by the "items" group that documents VerticalFlex fill, apart from the start, center
// and end words that set VerticalAlignment.
constexpr std::array stretch = {Word{"stretch"}};

// Layout.

constexpr std::string_view position_doc = "Set Roblox {} using `{}-{}`.";
// Two placeholders: the spacing key and the fill direction, which the space-x and space-y groups
// pass as "Horizontal" and "Vertical" in arguments.
constexpr std::string_view space_doc = "Set Roblox UIListLayout.Padding from spacing `{}` with "
                                       "`FillDirection = Enum.FillDirection.{}`.";

constexpr std::array aspects = {Word{"square"}, Word{"video"}};
constexpr std::array directions = {Word{"row"}, Word{"col"}};
// Seven packing words for "content"; the last four reappear under "justify" through
// flex_distributions.
constexpr std::array content_packings = {Word{"start"},   Word{"center"}, Word{"end"},
                                         Word{"between"}, Word{"around"}, Word{"evenly"},
                                         Word{"stretch"}};
// Each word pairs the class suffix with a capitalised Enum.ItemLineAlignment item name, for
// example auto with Automatic.
constexpr std::array self_alignments = {Word{"auto", "Automatic"}, Word{"start", "Start"},
                                        Word{"center", "Center"}, Word{"end", "End"},
                                        Word{"stretch", "Stretch"}};
// Fifteen words: first, last and none, then 1 to 12, in the fixed order in which completion meets
// them.
constexpr std::array orders = {Word{"first"}, Word{"last"}, Word{"none"}, Word{"1"},  Word{"2"},
                               Word{"3"},     Word{"4"},    Word{"5"},    Word{"6"},  Word{"7"},
                               Word{"8"},     Word{"9"},    Word{"10"},   Word{"11"}, Word{"12"}};
// Suffix and ScaleType item differ in name: cover pairs with Crop, contain with Fit, fill with
// Stretch, tile with Tile.
constexpr std::array object_fits = {Word{"cover", "Crop"}, Word{"contain", "Fit"},
                                    Word{"fill", "Stretch"}, Word{"tile", "Tile"}};
// The second string is the Interactable value: none gives false, auto gives true.
constexpr std::array pointer_events = {Word{"none", "false"}, Word{"auto", "true"}};
// normal pairs with true and nowrap with false, the TextWrapped values.
constexpr std::array whitespaces = {Word{"normal", "true"}, Word{"nowrap", "false"}};
// ElasticBehavior items: auto gives Always, contain gives WhenScrollable, none gives Never.
constexpr std::array overscrolls = {Word{"auto", "Always"}, Word{"contain", "WhenScrollable"},
                                    Word{"none", "Never"}};
// xy is a word of its own, not a combination of the x and y items.
constexpr std::array scroll_directions = {Word{"x", "X"}, Word{"y", "Y"}, Word{"xy", "XY"}};
// auto picks both axes (XY), auto-x and auto-y a single axis, and none the None item.
constexpr std::array canvas_sizes = {Word{"auto", "XY"}, Word{"auto-x", "X"}, Word{"auto-y", "Y"},
                                     Word{"none", "None"}};

// Each position key gives the class and its negative, documented alike.
constexpr CandidateGroup position(std::string_view root, UtilityFamily family,
                                  std::string_view target) {
    // Items come from KeyList::Position rather than a word list; arguments carries the target and
    // then the root, in the order of the first two of position_doc's three placeholders.
    return {.prefix = root,
            .keys = KeyList::Position,
            .family = family,
            .category = "layout",
            .documentation = position_doc,
            .arguments = {target, root},
            .negatives = Negatives::SameText};
}

// Both "flex" groups share FlexDirection and both "scroll" groups share ScrollingDirection, so
// their relative order matters, since item order decides which of two equal labels survives.
// whitespace is the one group here filed under the typography category.
constexpr std::array layout_groups = {
    CandidateGroup{.prefix = "aspect",
                   .words = aspects,
                   .family = F::AspectRatio,
                   .category = "layout",
                   .documentation =
                       "Set Roblox UIAspectRatioConstraint.AspectRatio from `aspect-{}`."},
    CandidateGroup{.prefix = "flex",
                   .words = bare,
                   .family = F::FlexDirection,
                   .category = "layout",
                   .documentation =
                       "Create a Roblox UIListLayout with a horizontal fill direction."},
    CandidateGroup{.prefix = "flex",
                   .words = directions,
                   .family = F::FlexDirection,
                   .category = "layout",
                   .documentation = "Set Roblox UIListLayout.FillDirection from `flex-{}`."},
    position("left", F::LeftPosition, "Position.X"),
    position("top", F::TopPosition, "Position.Y"),
    position("right", F::RightPosition, "Position.X"),
    position("bottom", F::BottomPosition, "Position.Y"),
    position("inset", F::Inset, "Position"),
    position("translate-x", F::HorizontalTranslation, "Position.X shift"),
    position("translate-y", F::VerticalTranslation, "Position.Y shift"),
    CandidateGroup{.prefix = "content",
                   .words = content_packings,
                   .family = F::ContentAlignment,
                   .category = "layout",
                   .documentation =
                       "Set Roblox UIListLayout cross-axis packing from `content-{}`."},
    CandidateGroup{.prefix = "self",
                   .words = self_alignments,
                   .family = F::SelfAlignment,
                   .category = "layout",
                   .documentation = "Add a Roblox UIFlexItem with `ItemLineAlignment = "
                                    "Enum.ItemLineAlignment.{}`."},
    CandidateGroup{.prefix = "order",
                   .words = orders,
                   .family = F::LayoutOrder,
                   .category = "layout",
                   .documentation = "Set Roblox LayoutOrder from `order-{}`."},
    CandidateGroup{.prefix = "object",
                   .words = object_fits,
                   .family = F::ObjectFit,
                   .category = "layout",
                   .documentation = "Set Roblox ScaleType to `Enum.ScaleType.{}`."},
    CandidateGroup{.prefix = "pointer-events",
                   .words = pointer_events,
                   .family = F::PointerEvents,
                   .category = "layout",
                   .documentation = "Set Roblox Interactable to `{}`."},
    CandidateGroup{.prefix = "space-x",
                   .keys = KeyList::Spacing,
                   .family = F::HorizontalSpacing,
                   .category = "layout",
                   .documentation = space_doc,
                   .arguments = {"Horizontal"},
                   .value_slot = 0},
    CandidateGroup{.prefix = "space-y",
                   .keys = KeyList::Spacing,
                   .family = F::VerticalSpacing,
                   .category = "layout",
                   .documentation = space_doc,
                   .arguments = {"Vertical"},
                   .value_slot = 0},
    CandidateGroup{.prefix = "whitespace",
                   .words = whitespaces,
                   .family = F::Whitespace,
                   .category = "typography",
                   .documentation = "Set Roblox TextWrapped to `{}`."},
    CandidateGroup{.prefix = "overscroll",
                   .words = overscrolls,
                   .family = F::Overscroll,
                   .category = "layout",
                   .documentation = "Set Roblox ElasticBehavior to `Enum.ElasticBehavior.{}`."},
    CandidateGroup{.prefix = "scroll",
                   .words = scroll_directions,
                   .family = F::ScrollingDirection,
                   .category = "layout",
                   .documentation =
                       "Set Roblox ScrollingDirection to `Enum.ScrollingDirection.{}`."},
    CandidateGroup{.prefix = "scroll",
                   .words = none,
                   .family = F::ScrollingDirection,
                   .category = "layout",
                   .documentation = "Set Roblox ScrollingEnabled to `false`."},
    CandidateGroup{.prefix = "scrollbar-w",
                   .keys = KeyList::Spacing,
                   .family = F::ScrollbarThickness,
                   .category = "layout",
                   .documentation = "Set Roblox ScrollBarThickness from spacing `{}`."},
    CandidateGroup{.prefix = "scrollbar",
                   .words = none,
                   .family = F::ScrollbarThickness,
                   .category = "layout",
                   .documentation = "Hide the scrollbar by setting `ScrollBarThickness = 0`."},
    CandidateGroup{.prefix = "canvas",
                   .words = canvas_sizes,
                   .family = F::CanvasSize,
                   .category = "layout",
                   .documentation = "Set Roblox AutomaticCanvasSize to `Enum.AutomaticSize.{}`."},
};

// Motion.

constexpr std::string_view timing_doc = "Set the transition {} to `{}ms`.";

// "transition-all" is the bare "transition" and has no item of its own.
constexpr std::array transition_toggles = {
    Word{"colors", "colour props, including `UIStroke.Color` and `UIShadow.Color`"},
    Word{"opacity", "transparency props, including `UIStroke.Transparency` and "
                    "`UIShadow.Transparency`"},
    Word{"transform", "`Position`, `Size`, `Rotation`, `AnchorPoint`, and `UIScale.Scale`"},
    Word{"shadow", "the `UIShadow` helper"},
};
// Shared by "duration" and "delay"; the two groups differ only in prefix, family and the argument
// that names the setting in timing_doc.
constexpr std::array timings = {Word{"75"},  Word{"100"}, Word{"150"}, Word{"200"},
                                Word{"300"}, Word{"500"}, Word{"700"}, Word{"1000"}};
// Each word carries a full sentence of its own, and the animate group's documentation is a bare
// "{}" placeholder.
constexpr std::array animations = {
    Word{"spin", "Loop Rotation a full turn every second."},
    Word{"pulse", "Fade BackgroundTransparency toward 0.5 and back."},
    Word{"bounce", "Bob the element up by a quarter of its height."},
    Word{"none", "Stop the preset animation."},
};
// Three strings per word for the two placeholders of the ease documentation: linear pairs Linear
// with InOut, and the other words use Quad with In, Out or InOut.
constexpr std::array easings = {Word{"linear", "Linear", "InOut"}, Word{"in", "Quad", "In"},
                                Word{"out", "Quad", "Out"}, Word{"in-out", "Quad", "InOut"}};

// Three "transition" groups come before duration and delay: bare, none and the narrowing toggles,
// each with its own documentation.
constexpr std::array motion_groups = {
    CandidateGroup{.prefix = "transition",
                   .words = bare,
                   .family = F::Transition,
                   .category = "effects",
                   .documentation =
                       "Tween runtime style changes with TweenService (0.15s by default)."},
    CandidateGroup{.prefix = "transition",
                   .words = none,
                   .family = F::Transition,
                   .category = "effects",
                   .documentation =
                       "Disable the transition; runtime style changes apply instantly."},
    CandidateGroup{.prefix = "transition",
                   .words = transition_toggles,
                   .family = F::Transition,
                   .category = "effects",
                   .documentation = "Tween runtime style changes, narrowed to {}."},
    CandidateGroup{.prefix = "duration",
                   .words = timings,
                   .family = F::Duration,
                   .category = "effects",
                   .documentation = timing_doc,
                   .arguments = {"duration"}},
    CandidateGroup{.prefix = "delay",
                   .words = timings,
                   .family = F::Delay,
                   .category = "effects",
                   .documentation = timing_doc,
                   .arguments = {"delay"}},
    CandidateGroup{.prefix = "animate",
                   .words = animations,
                   .family = F::Animation,
                   .category = "effects",
                   .documentation = "{}"},
    CandidateGroup{.prefix = "ease",
                   .words = easings,
                   .family = F::Easing,
                   .category = "effects",
                   .documentation = "Set the transition easing to `Enum.EasingStyle.{}` / "
                                    "`Enum.EasingDirection.{}`."},
};

// Dividers and margins.

constexpr std::string_view default_divider_doc =
    "Insert a {} {} separator frame between children (not for LayoutOrder lists).";
// Used for the explicit widths; the bare default width uses default_divider_doc, which adds the
// LayoutOrder caveat.
constexpr std::string_view divider_doc = "Insert a {} {} separator frame between children.";
// Two placeholders: the spacing key and the sides phrase that each margin() group passes in
// arguments.
constexpr std::string_view margin_doc =
    "Wrap the element in a margin box padded by spacing `{}` on {}.";
// Only the spacing placeholder, so margin_pull passes no arguments.
constexpr std::string_view margin_pull_doc =
    "Shift Position by negative spacing `{}` (margin pull).";
// The axis comes from the centring words, not from arguments.
constexpr std::string_view centring_doc =
    "Center the element on the {} axis via AnchorPoint and Position.";

// A single word with an empty suffix and the width 1, for the divider class written without a
// width.
constexpr std::array default_divider_width = {Word{"", "1"}};
// Explicit widths; 1 appears here as well as in the bare default word.
constexpr std::array divider_widths = {Word{"0"}, Word{"1"}, Word{"2"}, Word{"4"}, Word{"8"}};

// Returns, for one root, the default-width group and then the explicit-width group; both share the
// family, the orientation argument, value_slot 0 and Measure::DividerWidth.
constexpr std::array<CandidateGroup, 2> divider(std::string_view root, UtilityFamily family,
                                                std::string_view orientation) {
    // The outer braces build the std::array, the inner ones its two designated-initialiser
    // elements.
    return {{
        {.prefix = root,
         .words = default_divider_width,
         .family = family,
         .category = "layout",
         .documentation = default_divider_doc,
         .arguments = {orientation},
         .value_slot = 0,
         .measure = Measure::DividerWidth},
        {.prefix = root,
         .words = divider_widths,
         .family = family,
         .category = "layout",
         .documentation = divider_doc,
         .arguments = {orientation},
         .value_slot = 0,
         .measure = Measure::DividerWidth},
    }};
}

// side is stored in sub; within F::Margin it is what tells the seven margin prefixes apart.
constexpr CandidateGroup margin(std::string_view prefix, std::uint8_t side,
                                std::string_view sides) {
    return {.prefix = prefix,
            .keys = KeyList::Spacing,
            .family = F::Margin,
            .sub = side,
            .category = "layout",
            .documentation = margin_doc,
            .arguments = {sides},
            .value_slot = 0};
}

// Like margin() but with margin_pull_doc and no arguments or value_slot; side reuses the code of
// the matching positive prefix.
constexpr CandidateGroup margin_pull(std::string_view prefix, std::uint8_t side) {
    return {.prefix = prefix,
            .keys = KeyList::Spacing,
            .family = F::Margin,
            .sub = side,
            .category = "layout",
            .documentation = margin_pull_doc};
}

// The empty suffix makes mx-auto and my-auto single items, with X or Y filling centring_doc's
// axis.
constexpr std::array centring_x = {Word{"", "X"}};
constexpr std::array centring_y = {Word{"", "Y"}};

// divide-x uses family HorizontalDivider with the word "vertical" in its documentation; divide-y
// uses VerticalDivider with "horizontal".
constexpr auto vertical_divider_groups = divider("divide-x", F::HorizontalDivider, "vertical");
constexpr auto horizontal_divider_groups = divider("divide-y", F::VerticalDivider, "horizontal");

// Margins take sub 0 for m through 6 for ml; -mt and -ml reuse 3 and 6, the codes of mt and ml.
constexpr std::array divider_color_and_margin_groups = {
    CandidateGroup{.prefix = "divide",
                   .keys = KeyList::Color,
                   .family = F::DividerColor,
                   .category = "color",
                   .documentation = "Paint the divide separators from theme color `{}`."},
    margin("m", 0, "all sides"),
    margin("mx", 1, "the left and right"),
    margin("my", 2, "the top and bottom"),
    margin("mt", 3, "the top"),
    margin("mr", 4, "the right"),
    margin("mb", 5, "the bottom"),
    margin("ml", 6, "the left"),
    // Only the top and left margins have negative forms.
    margin_pull("-mt", 3),
    margin_pull("-ml", 6),
    CandidateGroup{.prefix = "mx-auto",
                   .words = centring_x,
                   .family = F::HorizontalAutoMargin,
                   .category = "layout",
                   .documentation = centring_doc},
    CandidateGroup{.prefix = "my-auto",
                   .words = centring_y,
                   .family = F::VerticalAutoMargin,
                   .category = "layout",
                   .documentation = centring_doc},
};

// Grid and basis.

constexpr std::string_view grid_doc = "Add a Roblox UIGridLayout with `FillDirection = "
                                      "Enum.FillDirection.{}` and `FillDirectionMaxCells = {}`.";
// Twelve cell counts shared by grid-cols and grid-rows, whose groups differ in family and in the
// fill direction argument.
constexpr std::array grid_cells = {Word{"1"}, Word{"2"},  Word{"3"},  Word{"4"},
                                   Word{"5"}, Word{"6"},  Word{"7"},  Word{"8"},
                                   Word{"9"}, Word{"10"}, Word{"11"}, Word{"12"}};
// Nine anchor names in reading order, top row first.
constexpr std::array origins = {Word{"top-left"},    Word{"top"},    Word{"top-right"},
                                Word{"left"},        Word{"center"}, Word{"right"},
                                Word{"bottom-left"}, Word{"bottom"}, Word{"bottom-right"}};

// The bare grid group comes first, then columns, rows, basis from the size keys, and origin.
constexpr std::array grid_and_basis_groups = {
    CandidateGroup{.prefix = "grid",
                   .words = bare,
                   .family = F::Grid,
                   .category = "layout",
                   .documentation = "Add a Roblox UIGridLayout ordered by LayoutOrder."},
    CandidateGroup{.prefix = "grid-cols",
                   .words = grid_cells,
                   .family = F::GridColumns,
                   .category = "layout",
                   .documentation = grid_doc,
                   .arguments = {"Horizontal"}},
    CandidateGroup{.prefix = "grid-rows",
                   .words = grid_cells,
                   .family = F::GridRows,
                   .category = "layout",
                   .documentation = grid_doc,
                   .arguments = {"Vertical"}},
    CandidateGroup{.prefix = "basis",
                   .keys = KeyList::Size,
                   .family = F::FlexBasis,
                   .category = "layout",
                   .documentation = "Set the main-axis (row) size from `basis-{}`."},
    CandidateGroup{.prefix = "origin",
                   .words = origins,
                   .family = F::TransformOrigin,
                   .category = "layout",
                   .documentation = "Set Roblox AnchorPoint from `origin-{}`."},
};

// Typography.

constexpr std::array text_sizes = {
    Word{"xs", "12"},  Word{"sm", "14"},  Word{"base", "16"}, Word{"lg", "18"},  Word{"xl", "20"},
    Word{"2xl", "24"}, Word{"3xl", "30"}, Word{"4xl", "36"},  Word{"5xl", "48"}, Word{"6xl", "60"},
    Word{"7xl", "72"}, Word{"8xl", "96"}, Word{"9xl", "128"}};
// "font" also prefixes the FontFamily group before it; these fixed words pair each weight with an
// Enum.FontWeight item, black with Heavy.
constexpr std::array font_weights = {
    Word{"thin", "Thin"},      Word{"extralight", "ExtraLight"}, Word{"light", "Light"},
    Word{"normal", "Regular"}, Word{"medium", "Medium"},         Word{"semibold", "SemiBold"},
    Word{"bold", "Bold"},      Word{"extrabold", "ExtraBold"},   Word{"black", "Heavy"}};
// The second strings are the LineHeight values the documentation names, none giving 1 and loose
// giving 2.
constexpr std::array line_heights = {Word{"none", "1"},        Word{"tight", "1.25"},
                                     Word{"snug", "1.375"},    Word{"normal", "1.5"},
                                     Word{"relaxed", "1.625"}, Word{"loose", "2"}};
// Whole class names listed under an empty prefix, each with its own sentence for the bare "{}"
// documentation.
constexpr std::array text_transforms = {
    Word{"uppercase", "Uppercase the element's Text (ASCII letters only)."},
    Word{"lowercase", "Lowercase the element's Text (ASCII letters only)."},
    Word{"capitalize", "Uppercase the first ASCII letter of each word in the element's Text."},
    Word{"normal-case", "Remove the text transform."}};
// Like text_transforms: whole class names under an empty prefix, each with its own sentence.
constexpr std::array text_decorations = {
    Word{"underline", "Enable RichText and wrap the escaped Text in `<u>...</u>`."},
    Word{"line-through", "Enable RichText and wrap the escaped Text in `<s>...</s>`."},
    Word{"no-underline", "Remove the text decoration."}};
// Pairs italic with Italic and not-italic with Normal for Enum.FontStyle.
constexpr std::array font_styles = {Word{"italic", "Italic"}, Word{"not-italic", "Normal"}};
// Shares the "text" prefix with text_sizes and text_wrappings; the three suffix sets do not
// overlap.
constexpr std::array text_x_alignments = {Word{"left"}, Word{"center"}, Word{"right"}};
// Vertical alignment uses the "align" prefix and middle rather than center.
constexpr std::array text_y_alignments = {Word{"top"}, Word{"middle"}, Word{"bottom"}};
// Also sets TextWrapped, as the whitespace words do under another prefix and another family.
constexpr std::array text_wrappings = {Word{"wrap"}, Word{"nowrap"}};

// Three groups have an empty prefix and list whole class names as words; "text" appears three
// times and "font" twice, each with a different family.
constexpr std::array typography_groups = {
    CandidateGroup{.prefix = "text",
                   .words = text_sizes,
                   .family = F::TextSize,
                   .category = "typography",
                   .documentation = "Set Roblox TextSize to `{}`."},
    CandidateGroup{.prefix = "font",
                   .keys = KeyList::FontFamily,
                   .family = F::FontFamily,
                   .category = "typography",
                   .documentation = "Set the Roblox FontFace family from font family `{}`."},
    CandidateGroup{.prefix = "font",
                   .words = font_weights,
                   .family = F::FontWeight,
                   .category = "typography",
                   .documentation = "Set Roblox FontFace weight to `{}`."},
    CandidateGroup{.prefix = "leading",
                   .words = line_heights,
                   .family = F::LineHeight,
                   .category = "typography",
                   .documentation = "Set Roblox LineHeight to `{}`."},
    CandidateGroup{.prefix = "",
                   .words = text_transforms,
                   .family = F::TextTransform,
                   .category = "typography",
                   .documentation = "{}"},
    CandidateGroup{.prefix = "",
                   .words = text_decorations,
                   .family = F::TextDecoration,
                   .category = "typography",
                   .documentation = "{}"},
    CandidateGroup{.prefix = "",
                   .words = font_styles,
                   .family = F::FontStyle,
                   .category = "typography",
                   .documentation = "Set Roblox FontFace style to `Enum.FontStyle.{}`."},
    CandidateGroup{.prefix = "text",
                   .words = text_x_alignments,
                   .family = F::HorizontalTextAlignment,
                   .category = "typography",
                   .documentation = "Set Roblox TextXAlignment from `text-{}`."},
    CandidateGroup{.prefix = "align",
                   .words = text_y_alignments,
                   .family = F::VerticalTextAlignment,
                   .category = "typography",
                   .documentation = "Set Roblox TextYAlignment from `align-{}`."},
    CandidateGroup{.prefix = "text",
                   .words = text_wrappings,
                   .family = F::TextWrapping,
                   .category = "typography",
                   .documentation = "Set Roblox TextWrapped from `text-{}`."},
    CandidateGroup{.prefix = "truncate",
                   .words = bare,
                   .family = F::Truncate,
                   .category = "typography",
                   .documentation = "Set Roblox TextTruncate to `Enum.TextTruncate.AtEnd`."},
};

// Flex alignment.

constexpr std::string_view alignment_doc = "Set Roblox {} from `{}-{}`.";
// start, center and end, shared by justify and items with different arguments for alignment_doc.
constexpr std::array main_alignments = {Word{"start"}, Word{"center"}, Word{"end"}};
// The same four words as the tail of content_packings, here under justify with HorizontalFlex
// documentation.
constexpr std::array flex_distributions = {Word{"between"}, Word{"around"}, Word{"evenly"},
                                           Word{"stretch"}};
// Whole class names listed under an empty prefix.
constexpr std::array flex_item_modes = {Word{"flex-1"},    Word{"flex-auto"}, Word{"flex-initial"},
                                        Word{"flex-none"}, Word{"grow"},      Word{"grow-0"},
                                        Word{"shrink"},    Word{"shrink-0"}};

// justify and items each have two groups on one family, the alignment words first and the flex
// words after.
constexpr std::array flex_alignment_groups = {
    CandidateGroup{.prefix = "justify",
                   .words = main_alignments,
                   .family = F::HorizontalJustification,
                   .category = "layout",
                   .documentation = alignment_doc,
                   .arguments = {"UIListLayout.HorizontalAlignment", "justify"}},
    CandidateGroup{.prefix = "items",
                   .words = main_alignments,
                   .family = F::ItemAlignment,
                   .category = "layout",
                   .documentation = alignment_doc,
                   .arguments = {"UIListLayout.VerticalAlignment", "items"}},
    CandidateGroup{.prefix = "justify",
                   .words = flex_distributions,
                   .family = F::HorizontalJustification,
                   .category = "layout",
                   .documentation = "Set Roblox UIListLayout.HorizontalFlex from `justify-{}`."},
    CandidateGroup{.prefix = "items",
                   .words = stretch,
                   .family = F::ItemAlignment,
                   .category = "layout",
                   .documentation =
                       "Set Roblox UIListLayout.VerticalFlex to `Enum.UIFlexAlignment.Fill`."},
    CandidateGroup{.prefix = "",
                   .words = flex_item_modes,
                   .family = F::FlexItemMode,
                   .category = "layout",
                   .documentation = "Add a Roblox UIFlexItem from `{}`."},
};

} // namespace

// Hands layout_groups to collect_candidates, which appends the kept items in array order.
void layout_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {layout_groups});
}

// Hands motion_groups to collect_candidates in the same way.
void motion_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                       const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {motion_groups});
}

// The arrays are passed in the order their items are met: divide-x groups, divide-y groups, then
// divider colour and margins.
void divide_and_margin_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                                  const CandidateFilter& filter) {
    collect_candidates(
        out, inputs, filter,
        {vertical_divider_groups, horizontal_divider_groups, divider_color_and_margin_groups});
}

// Hands grid_and_basis_groups to collect_candidates.
void grid_and_basis_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                               const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {grid_and_basis_groups});
}

// Hands typography_groups to collect_candidates.
void typography_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                           const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {typography_groups});
}

// Hands flex_alignment_groups to collect_candidates.
void flex_alignment_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                               const CandidateFilter& filter) {
    collect_candidates(out, inputs, filter, {flex_alignment_groups});
}

} // namespace tolv::editor
