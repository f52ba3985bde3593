// The family dispatch for sizes, positions, spacing, list and grid layouts, text, fonts, motion
// and scrolling.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

class LayoutFamilies : public ::testing::TestWithParam<FamilyCase> {};

// Each row is checked by expect_family_case against family_theme.
TEST_P(LayoutFamilies, WritePropertiesAndPendingParts) {
    expect_family_case(GetParam());
}

// Axes print as (scale, offset): "w-4" uses the theme's 16 px, "basis-1/2" gives scale 0.5, and
// "h-auto h-full" keeps both the full axis and the automatic flag. "size-10" sets both axes to 40
// although the theme has no "10" key. The scale-only "wide" is rejected as a max width, while min
// and max sizes are kept as pixel text.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"w-4", {}, {}, "size_x=(0, 16)"},
        FamilyCase{"w-fit", {}, {}, "automatic_size_x"},
        // The automatic flag leaves the axis of an earlier class alone.
        FamilyCase{"w-4 w-fit", {}, {}, "size_x=(0, 16); automatic_size_x"},
        FamilyCase{"w-fit w-4", {}, {}, "size_x=(0, 16); automatic_size_x"},
        FamilyCase{"h-auto h-full", {}, {}, "size_y=(1, 0); automatic_size_y"},
        FamilyCase{"basis-1/2", {}, {}, "size_x=(0.5, 0)"},
        FamilyCase{"size-10", {}, {}, "size_x=(0, 40); size_y=(0, 40)"},
        FamilyCase{"size-fit", {}, {}, "automatic_size_x; automatic_size_y"},
        // An unresolved value clears the axis after its resolver has reported it.
        FamilyCase{"w-4 w-foo", {}, {}, "", {"unknown-theme-key w-foo"}},
        FamilyCase{"min-w-4 max-h-[200px]", {}, {}, "min_width=16; max_height=200"},
        FamilyCase{"min-w-4 min-w-foo", {}, {}, "", {"unknown-theme-key min-w-foo"}},
        FamilyCase{"max-w-wide", {}, {}, "", {"unsupported-size-spacing-value max-w-wide"}}));

// "right-4" gives (1, -16), i.e. full width minus 16 px; the leading minus negates the offset, as
// in "-top-4" giving (0, -16); "inset-0" sets both axes; an auto margin centres with scale 0.5 and
// raises the centre flag for that axis.
INSTANTIATE_TEST_SUITE_P(
    Positions, LayoutFamilies,
    ::testing::Values(FamilyCase{"left-4 top-2", {}, {}, "position_x=(0, 16); position_y=(0, 8)"},
                      // Right and bottom measure from the far edge.
                      FamilyCase{"right-4", {}, {}, "position_x=(1, -16)"},
                      FamilyCase{"bottom-1/2", {}, {}, "position_y=(0.5, 0)"},
                      FamilyCase{"inset-0", {}, {}, "position_x=(0, 0); position_y=(0, 0)"},
                      FamilyCase{"-top-4", {}, {}, "position_y=(0, -16)"},
                      FamilyCase{"left-4 left-foo", {}, {}, "", {"unknown-theme-key left-foo"}},
                      FamilyCase{"translate-x-1/2 -translate-y-4",
                                 {},
                                 {},
                                 "translate_x=(0.5, 0); translate_y=(0, -16)"},
                      FamilyCase{"mx-auto", {}, {}, "position_x=(0.5, 0); center_x"},
                      FamilyCase{"my-auto", {}, {}, "position_y=(0.5, 0); center_y"}));

// Among negative margins only the top and left sides are accepted; every other negative form is
// reported, one diagnostic per class, and sets nothing. "-mt-0" stays 0. An unknown key or the
// scale-only "wide" is reported as unsupported-margin-value, not as unknown-theme-key.
INSTANTIATE_TEST_SUITE_P(
    Margins, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"-mt-4", {}, {}, "margin_top=-16"},
        FamilyCase{"-ml-2", {}, {}, "margin_left=-8"}, FamilyCase{"-mt-0", {}, {}, "margin_top=0"},
        FamilyCase{"-mb-4", {}, {}, "", {"unsupported-negative-margin -mb-4"}},
        FamilyCase{"-m-4", {}, {}, "", {"unsupported-negative-margin -m-4"}},
        FamilyCase{"-mx-4 -my-4 -mr-4",
                   {},
                   {},
                   "",
                   {"unsupported-negative-margin -mx-4", "unsupported-negative-margin -my-4",
                    "unsupported-negative-margin -mr-4"}},
        FamilyCase{"my-4", {}, {}, "margin_top=16; margin_bottom=16"},
        FamilyCase{"mr-4 mb-2", {}, {}, "margin_right=16; margin_bottom=8"},
        FamilyCase{"m-2", {}, {}, "margin_top=8; margin_right=8; margin_bottom=8; margin_left=8"},
        FamilyCase{"mx-[10px]", {}, {}, "margin_right=10; margin_left=10"},
        FamilyCase{"mt-foo", {}, {}, "", {"unsupported-margin-value mt-foo"}},
        FamilyCase{"mt-wide", {}, {}, "", {"unsupported-margin-value mt-wide"}}));

// Helper properties keep insertion order: "px-4" writes left then right, "py" top then bottom, and
// separate classes in their own order. Unlike margins, padding takes the scale-only "wide".
INSTANTIATE_TEST_SUITE_P(
    Padding, LayoutFamilies,
    ::testing::Values(FamilyCase{"px-4",
                                 {},
                                 {"uipadding.PaddingLeft=new UDim(0, 16)",
                                  "uipadding.PaddingRight=new UDim(0, 16)"}},
                      // The later side replaces its value and moves to the end.
                      FamilyCase{"p-4 pt-2",
                                 {},
                                 {"uipadding.PaddingRight=new UDim(0, 16)",
                                  "uipadding.PaddingBottom=new UDim(0, 16)",
                                  "uipadding.PaddingLeft=new UDim(0, 16)",
                                  "uipadding.PaddingTop=new UDim(0, 8)"}},
                      FamilyCase{"py-wide",
                                 {},
                                 {"uipadding.PaddingTop=new UDim(0.5, 0)",
                                  "uipadding.PaddingBottom=new UDim(0.5, 0)"}},
                      FamilyCase{"pl-4 pb-4 pr-4",
                                 {},
                                 {"uipadding.PaddingLeft=new UDim(0, 16)",
                                  "uipadding.PaddingBottom=new UDim(0, 16)",
                                  "uipadding.PaddingRight=new UDim(0, 16)"}},
                      FamilyCase{"p-foo", {}, {}, "", {"unknown-theme-key p-foo"}}));

// "gap-4" writes the list padding and also records a grid gap of 16; a scale-only gap keeps only
// the list padding. Justify maps to either HorizontalFlex or HorizontalAlignment depending on the
// keyword, items and content map to the vertical side, and "self" writes to a separate flex-item
// helper. In "flex-1 shrink-0" only one FlexMode remains, set to None.
INSTANTIATE_TEST_SUITE_P(
    ListLayout, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"gap-4", {}, {"uilistlayout.Padding=new UDim(0, 16)"}, "grid_gap=16"},
        // The unknown key is reported and still clears the grid gap.
        FamilyCase{"gap-4 gap-foo",
                   {},
                   {"uilistlayout.Padding=new UDim(0, 16)"},
                   "",
                   {"unknown-theme-key gap-foo"}},
        FamilyCase{"gap-wide", {}, {"uilistlayout.Padding=new UDim(0.5, 0)"}},
        // A gap that is no plain pixel size clears the recorded grid gap.
        FamilyCase{"gap-4 gap-wide", {}, {"uilistlayout.Padding=new UDim(0.5, 0)"}},
        FamilyCase{"space-y-2",
                   {},
                   {"uilistlayout.Padding=new UDim(0, 8)",
                    "uilistlayout.FillDirection=Enum.FillDirection.Vertical"}},
        FamilyCase{"space-x-foo", {}, {}, "", {"unsupported-space-value space-x-foo"}},
        FamilyCase{"flex", {}, {"uilistlayout.FillDirection=Enum.FillDirection.Horizontal"}},
        FamilyCase{"flex-col", {}, {"uilistlayout.FillDirection=Enum.FillDirection.Vertical"}},
        FamilyCase{"flex-foo", {}, {}, "", {"unsupported-flex-direction flex-foo"}},
        FamilyCase{"flex-wrap", {}, {"uilistlayout.Wraps=true"}},
        FamilyCase{"justify-between",
                   {},
                   {"uilistlayout.HorizontalFlex=Enum.UIFlexAlignment.SpaceBetween"}},
        FamilyCase{"justify-center",
                   {},
                   {"uilistlayout.HorizontalAlignment=Enum.HorizontalAlignment.Center"}},
        FamilyCase{"justify-foo", {}, {}, "", {"unsupported-alignment-value justify-foo"}},
        FamilyCase{"items-stretch", {}, {"uilistlayout.VerticalFlex=Enum.UIFlexAlignment.Fill"}},
        FamilyCase{
            "items-end", {}, {"uilistlayout.VerticalAlignment=Enum.VerticalAlignment.Bottom"}},
        FamilyCase{
            "content-around", {}, {"uilistlayout.VerticalFlex=Enum.UIFlexAlignment.SpaceAround"}},
        FamilyCase{"content-foo", {}, {}, "", {"unsupported-alignment-value content-foo"}},
        FamilyCase{
            "self-center", {}, {"uiflexitem.ItemLineAlignment=Enum.ItemLineAlignment.Center"}},
        FamilyCase{"self-baseline", {}, {}, "", {"unsupported-alignment-value self-baseline"}},
        FamilyCase{"flex-1 shrink-0", {}, {"uiflexitem.FlexMode=Enum.UIFlexMode.None"}}));

// Every grid class in these rows adds SortOrder LayoutOrder; a column or row count fills that
// direction with at most that many cells, and a leading "+" on the count is accepted.
// "grid-cols-13" is reported and leaves no helper at all. "auto-rows-4" records a 16 px auto
// track.
INSTANTIATE_TEST_SUITE_P(
    Grid, LayoutFamilies,
    ::testing::Values(FamilyCase{"grid", {}, {"uigridlayout.SortOrder=Enum.SortOrder.LayoutOrder"}},
                      FamilyCase{"grid-cols-3",
                                 {},
                                 {"uigridlayout.SortOrder=Enum.SortOrder.LayoutOrder",
                                  "uigridlayout.FillDirection=Enum.FillDirection.Horizontal",
                                  "uigridlayout.FillDirectionMaxCells=3"},
                                 "grid_template=3 columns"},
                      FamilyCase{"grid-rows-+2",
                                 {},
                                 {"uigridlayout.SortOrder=Enum.SortOrder.LayoutOrder",
                                  "uigridlayout.FillDirection=Enum.FillDirection.Vertical",
                                  "uigridlayout.FillDirectionMaxCells=2"},
                                 "grid_template=2 rows"},
                      FamilyCase{
                          "grid-cols-13", {}, {}, "", {"unsupported-grid-value grid-cols-13"}},
                      FamilyCase{"auto-rows-4",
                                 {},
                                 {"uigridlayout.SortOrder=Enum.SortOrder.LayoutOrder"},
                                 "grid_auto_track=16"},
                      // Tracks that are no plain pixel size are ignored silently.
                      FamilyCase{"auto-cols-foo auto-cols-wide"}));

// For repeated keywords the later class wins, as in "z-10 z-[2]" and "hidden visible". Rotation
// accepts 45 and its negative but reports 7. "order-first" becomes -9999, and "origin-top-right"
// anchors at (1, 0).
INSTANTIATE_TEST_SUITE_P(
    ElementKeywords, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"z-10 z-[2]", {"ZIndex=2"}}, FamilyCase{"rotate-45", {"Rotation=45"}},
        FamilyCase{"-rotate-45", {"Rotation=-45"}},
        FamilyCase{"rotate-7", {}, {}, "", {"unsupported-rotation-value rotate-7"}},
        FamilyCase{"aspect-square", {}, {"uiaspectratioconstraint.AspectRatio=1"}},
        FamilyCase{"origin-top-right", {"AnchorPoint=new Vector2(1, 0)"}},
        FamilyCase{"origin-foo", {}, {}, "", {"unsupported-anchor-value origin-foo"}},
        FamilyCase{"order-first", {"LayoutOrder=-9999"}},
        FamilyCase{"-order-2", {"LayoutOrder=-2"}},
        FamilyCase{"object-cover", {"ScaleType=Enum.ScaleType.Crop"}},
        FamilyCase{"pointer-events-none", {"Interactable=false"}},
        FamilyCase{"hidden visible", {"Visible=true"}},
        FamilyCase{"overflow-hidden", {"ClipsDescendants=true"}},
        FamilyCase{"overflow-auto", {}, {}, "", {"unsupported-overflow-value overflow-auto"}}));

// Only alignment, size, wrapping, truncation and line height become element properties; case,
// decoration, font style, weight and family stay pending until the font face or text part is
// built. "text-wrap text-nowrap" keeps the later false, and "font-black" maps to the weight Heavy.
INSTANTIATE_TEST_SUITE_P(
    Text, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"text-center align-bottom",
                   {"TextXAlignment=Enum.TextXAlignment.Center",
                    "TextYAlignment=Enum.TextYAlignment.Bottom"}},
        FamilyCase{"align-foo", {}, {}, "", {"unsupported-text-alignment align-foo"}},
        FamilyCase{"text-[20px]", {"TextSize=20"}},
        FamilyCase{"text-wrap text-nowrap", {"TextWrapped=false"}},
        FamilyCase{"whitespace-normal", {"TextWrapped=true"}},
        FamilyCase{"whitespace-pre", {}, {}, "", {"unsupported-whitespace-value whitespace-pre"}},
        FamilyCase{"truncate", {"TextTruncate=Enum.TextTruncate.AtEnd"}},
        FamilyCase{"leading-[1.5]", {"LineHeight=1.5"}},
        FamilyCase{
            "uppercase underline", {}, {}, "text_transform=upper; text_decoration=underline"},
        FamilyCase{
            "line-through normal-case", {}, {}, "text_transform=none; text_decoration=strike"},
        FamilyCase{"italic", {}, {}, "font_style=Italic"},
        // Weight and family reach the font face in either order.
        FamilyCase{"font-bold font-mono",
                   {},
                   {},
                   "font_family=" + std::string(kMonoFont) + "; font_weight=Bold"},
        FamilyCase{"font-mono font-black",
                   {},
                   {},
                   "font_family=" + std::string(kMonoFont) + "; font_weight=Heavy"},
        FamilyCase{"font-foo", {}, {}, "", {"unknown-theme-key font-foo"}}));

// "transition" alone sets the property to all and enables it; a later "transition-none" keeps the
// property and only sets enabled to false. Durations and delays are read in milliseconds and kept
// in seconds, so 300 becomes 0.3 and 150 becomes 0.15. Bad durations and easings share one
// diagnostic code.
INSTANTIATE_TEST_SUITE_P(
    Motion, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"transition", {}, {}, "transition_property=all; transition_enabled=true"},
        FamilyCase{"transition transition-none",
                   {},
                   {},
                   "transition_property=all; transition_enabled=false"},
        FamilyCase{
            "transition-colors", {}, {}, "transition_property=colors; transition_enabled=true"},
        FamilyCase{"transition-foo", {}, {}, "", {"unsupported-transition-value transition-foo"}},
        FamilyCase{"duration-300 delay-150 ease-in-out",
                   {},
                   {},
                   "transition_duration=0.3; transition_delay=0.15; "
                   "transition_ease=Quad InOut"},
        FamilyCase{"duration-abc", {}, {}, "", {"unsupported-transition-value duration-abc"}},
        FamilyCase{"ease-foo", {}, {}, "", {"unsupported-transition-value ease-foo"}},
        FamilyCase{"animate-spin", {}, {}, "animation=spin"},
        FamilyCase{"animate-foo", {}, {}, "", {"unsupported-animation-value animate-foo"}}));

// "scrollbar-w-2" gives thickness 8, while the scale-only "wide" is reported as an unsupported
// scrollbar thickness.
INSTANTIATE_TEST_SUITE_P(
    Scrolling, LayoutFamilies,
    ::testing::Values(
        FamilyCase{"scroll-none", {"ScrollingEnabled=false"}},
        FamilyCase{"scroll-y", {"ScrollingDirection=Enum.ScrollingDirection.Y"}},
        FamilyCase{"scroll-z", {}, {}, "", {"unsupported-scroll-value scroll-z"}},
        FamilyCase{"scrollbar-none", {"ScrollBarThickness=0"}},
        FamilyCase{"scrollbar-w-2", {"ScrollBarThickness=8"}},
        FamilyCase{
            "scrollbar-w-wide", {}, {}, "", {"unsupported-scrollbar-thickness scrollbar-w-wide"}},
        FamilyCase{"overscroll-contain", {"ElasticBehavior=Enum.ElasticBehavior.WhenScrollable"}},
        FamilyCase{"canvas-auto-y", {"AutomaticCanvasSize=Enum.AutomaticSize.Y"}},
        FamilyCase{"canvas-foo", {}, {}, "", {"unsupported-canvas-size-value canvas-foo"}}));

// Each message names the family that failed, so the same unknown key "foo" is reported as a
// spacing key for gap and as a font family key for font.
TEST(LayoutDiagnostics, NameTheirFamily) {
    const Applied applied = apply_classes("gap-foo font-foo duration-abc");
    std::vector<std::string> messages;
    // Only message texts are gathered here; codes and tokens are checked by the table rows.
    for (const Diagnostic& diagnostic : applied.diagnostics) {
        messages.push_back(diagnostic.message);
    }
    // Messages appear in the order of the classes.
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  R"(Unknown theme key "foo" for spacing utility in className literal.)",
                  R"(Unknown theme key "foo" for font family utility in className literal.)",
                  R"(The duration value "abc" is not supported.)",
              }));
}

} // namespace
} // namespace tolv::testing
