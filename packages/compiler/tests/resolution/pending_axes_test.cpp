// Composition of the parts that several classes build together, in the order the style record
// receives them.

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include <tolv/pending_axes.hpp>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

// Builds one axis from its scale and offset texts, kept exactly as written.
SizeAxisValue axis(std::string scale, std::string offset) {
    return SizeAxisValue{std::move(scale), std::move(offset)};
}

// A flush case: a name, a lambda that fills the pending parts, the expected base props and helpers
// in string form, and whether the flush is for a rule.
struct FlushCase {
    std::string name;
    std::function<void(PendingAxes&)> fill;
    std::vector<std::string> props;        // "Name=value"
    std::vector<std::string> helpers = {}; // "tag.Name=value"
    // When true, each size axis is written as its own SizeX or SizeY prop instead of one combined
    // Size.
    bool in_rule = false;
    // Helpers the element already has before the composition.
    std::vector<std::string> existing_helpers = {};
};

void PrintTo(const FlushCase& row, std::ostream* out) {
    *out << row.name;
}

// Before flushing, seeds the base helpers with empty entries for the given tags, because the grid
// parts are written only into a uigridlayout the element already has.
StyleIr flushed(const FlushCase& row) {
    StyleIr style;
    for (const std::string& tag : row.existing_helpers) {
        style.base.helpers.push_back(HelperEntry{tag, {}});
    }
    PendingAxes pending;
    row.fill(pending);
    // flush consumes the pending parts, which is why it is called on an rvalue; pending is not
    // used afterwards.
    std::move(pending).flush(style, row.in_rule);
    return style;
}

class PendingFlush : public ::testing::TestWithParam<FlushCase> {};

// Even with in_rule set, the output goes to style.base, which is what this test compares.
TEST_P(PendingFlush, WritesPropertiesAndHelpersInOrder) {
    const StyleIr style = flushed(GetParam());
    EXPECT_EQ(describe_props(style.base.props), GetParam().props);
    EXPECT_EQ(describe_helpers(style.base.helpers), GetParam().helpers);
}

// Size takes the shortest form: UDim2.fromOffset when both scales are 0, UDim2.fromScale when both
// offsets are 0, otherwise new UDim2. A missing axis counts as (0, 0). In a rule each set axis
// gets its own SizeX or SizeY prop, X first whatever the order they were set in. AutomaticSize
// comes after Size, and two flags join as XY.
INSTANTIATE_TEST_SUITE_P(
    Size, PendingFlush,
    ::testing::Values(FlushCase{"OffsetsOnly",
                                [](PendingAxes& p) {
                                    p.size_x = axis("0", "40");
                                    p.size_y = axis("0", "80");
                                },
                                {"Size=UDim2.fromOffset(40, 80)"}},
                      FlushCase{"ScaleOnly",
                                [](PendingAxes& p) { p.size_x = axis("1", "0"); },
                                {"Size=UDim2.fromScale(1, 0)"}},
                      FlushCase{"Mixed",
                                [](PendingAxes& p) {
                                    p.size_x = axis("1", "0");
                                    p.size_y = axis("0", "40");
                                },
                                {"Size=new UDim2(1, 0, 0, 40)"}},
                      FlushCase{"WidthAlone",
                                [](PendingAxes& p) { p.size_x = axis("0", "40"); },
                                {"Size=UDim2.fromOffset(40, 0)"}},
                      // Zero is recognised by its text only.
                      FlushCase{"WrittenZeroIsNotZero",
                                [](PendingAxes& p) { p.size_x = axis("0.0", "40"); },
                                {"Size=new UDim2(0.0, 40, 0, 0)"}},
                      FlushCase{"RuleNamesOnlyItsAxis",
                                [](PendingAxes& p) { p.size_x = axis("0", "40"); },
                                {"SizeX=new UDim(0, 40)"},
                                {},
                                true},
                      FlushCase{"RuleWithBothAxes",
                                [](PendingAxes& p) {
                                    // Y is set before X, yet the output lists SizeX first.
                                    p.size_y = axis("0.5", "0");
                                    p.size_x = axis("0", "40");
                                },
                                {"SizeX=new UDim(0, 40)", "SizeY=new UDim(0.5, 0)"},
                                {},
                                true},
                      FlushCase{"AutomaticX",
                                [](PendingAxes& p) { p.automatic_size_x = true; },
                                {"AutomaticSize=Enum.AutomaticSize.X"}},
                      FlushCase{"AutomaticY",
                                [](PendingAxes& p) { p.automatic_size_y = true; },
                                {"AutomaticSize=Enum.AutomaticSize.Y"}},
                      FlushCase{
                          "AutomaticBothAfterSize",
                          [](PendingAxes& p) {
                              // Both flags together give AutomaticSize XY, and Size is still
                              // written first.
                              p.automatic_size_x = p.automatic_size_y = true;
                              p.size_x = axis("0", "16");
                          },
                          {"Size=UDim2.fromOffset(16, 0)", "AutomaticSize=Enum.AutomaticSize.XY"}}),
    [](const auto& info) { return info.param.name; });

// A translate's scale becomes the anchor with its sign flipped, and center also anchors at 0.5;
// AnchorPoint is written before Position. Translate offsets and negative margins add to the
// position offset. Positive margins never move the element.
INSTANTIATE_TEST_SUITE_P(
    AnchorAndPosition, PendingFlush,
    ::testing::Values(
        FlushCase{"TranslateFractionAnchors",
                  [](PendingAxes& p) {
                      // The scale -0.5 is negated into AnchorPoint X 0.5, while position_x is
                      // written unchanged.
                      p.translate_x = axis("-0.5", "0");
                      p.position_x = axis("0.5", "0");
                  },
                  {"AnchorPoint=new Vector2(0.5, 0)", "Position=UDim2.fromScale(0.5, 0)"}},
        FlushCase{"CentredAxis",
                  [](PendingAxes& p) {
                      // center_x produces the same anchor that a -0.5 translate would.
                      p.center_x = true;
                      p.position_x = axis("0.5", "0");
                  },
                  {"AnchorPoint=new Vector2(0.5, 0)", "Position=UDim2.fromScale(0.5, 0)"}},
        FlushCase{"CentredVerticallyAlone",
                  [](PendingAxes& p) { p.center_y = true; },
                  {"AnchorPoint=new Vector2(0, 0.5)"}},
        FlushCase{"TranslateOffsetMoves",
                  [](PendingAxes& p) { p.translate_x = axis("0", "16"); },
                  {"Position=UDim2.fromOffset(16, 0)"}},
        FlushCase{"TranslateOffsetAddsToPosition",
                  [](PendingAxes& p) {
                      // The translate offset -4 adds to the position offset -16, giving -20; the
                      // scale 1 is kept.
                      p.translate_y = axis("0", "-4");
                      p.position_y = axis("1", "-16");
                  },
                  {"Position=new UDim2(0, 0, 1, -20)"}},
        FlushCase{"NegativeTopMarginMoves",
                  [](PendingAxes& p) { p.margin_top = -16.0; },
                  {"Position=UDim2.fromOffset(0, -16)"}},
        FlushCase{"NegativeLeftMarginAndTranslate",
                  [](PendingAxes& p) {
                      // -8 + 2.5 = -5.5. Scale 0 and the zero Y axis fill in because no position
                      // was set.
                      p.margin_left = -8.0;
                      p.translate_x = axis("0", "2.5");
                  },
                  {"Position=UDim2.fromOffset(-5.5, 0)"}},
        FlushCase{"PositiveMarginNeverMoves", [](PendingAxes& p) { p.margin_top = 16.0; }, {}},
        FlushCase{"FractionKeepsTenDecimals",
                  [](PendingAxes& p) { p.translate_x = axis("0.33333333333333", "0"); },
                  {"AnchorPoint=new Vector2(-0.3333333333, 0)"}},
        FlushCase{"NearIntegerFraction",
                  [](PendingAxes& p) { p.translate_y = axis("-2.00000000001", "0"); },
                  {"AnchorPoint=new Vector2(0, 2)"}},
        // A sum beyond the largest double does not resolve: no position is written at all.
        FlushCase{"OverflowingShiftDoesNotResolve",
                  [](PendingAxes& p) {
                      // The two shifts add to -3.4e308, past the largest double, so no Position is
                      // written, and position_y's 4 is dropped with it.
                      p.translate_x = axis("0", "-1.7e308");
                      p.margin_left = -1.7e308;
                      p.position_y = axis("0", "4");
                  },
                  {}},
        FlushCase{"OverflowingOffsetDoesNotResolve",
                  [](PendingAxes& p) {
                      // Here the sum 1.7e308 + 1.7e308 overflows the position's own offset, with
                      // the same result.
                      p.position_x = axis("0", "1.7e308");
                      p.translate_x = axis("0", "1.7e308");
                  },
                  {}},
        // An offset that is not a number is replaced by the shift.
        FlushCase{"UnreadableOffsetTakesTheShift",
                  [](PendingAxes& p) {
                      // The scale 1 is kept, and only the offset takes the shift 3.
                      p.position_x = axis("1", "auto");
                      p.translate_x = axis("0", "3");
                  },
                  {"Position=new UDim2(1, 3, 0, 0)"}}),
    [](const auto& info) { return info.param.name; });

// Any min or max bound fills one uisizeconstraint helper, creating it if needed, with MinSize
// before MaxSize. An unset min side is 0 and an unset max side is math.huge. Any font part builds
// FontFace with the SourceSansPro family and Regular weight as defaults, and adds the style only
// when it is not Normal.
INSTANTIATE_TEST_SUITE_P(
    ConstraintsAndFont, PendingFlush,
    ::testing::Values(
        FlushCase{"MinimumWidth",
                  [](PendingAxes& p) { p.min_width = "100"; },
                  {},
                  {"uisizeconstraint.MinSize=new Vector2(100, 0)"}},
        FlushCase{"MaximumHeight",
                  [](PendingAxes& p) { p.max_height = "200"; },
                  {},
                  {"uisizeconstraint.MaxSize=new Vector2(math.huge, 200)"}},
        FlushCase{"BothConstraints",
                  [](PendingAxes& p) {
                      p.max_width = "300";
                      p.min_height = "20";
                  },
                  {},
                  {"uisizeconstraint.MinSize=new Vector2(0, 20)",
                   "uisizeconstraint.MaxSize=new Vector2(300, math.huge)"}},
        FlushCase{"WeightAlone",
                  [](PendingAxes& p) { p.font_weight = "Bold"; },
                  {"FontFace=new Font(\"rbxasset://fonts/families/SourceSansPro.json\", "
                   "Enum.FontWeight.Bold)"}},
        FlushCase{"StyleAlone",
                  [](PendingAxes& p) { p.font_style = "Italic"; },
                  {"FontFace=new Font(\"rbxasset://fonts/families/SourceSansPro.json\", "
                   "Enum.FontWeight.Regular, Enum.FontStyle.Italic)"}},
        FlushCase{"NormalStyleIsTheShortForm",
                  [](PendingAxes& p) {
                      p.font_style = "Normal";
                      p.font_family = "rbxasset://fonts/families/RobotoMono.json";
                  },
                  {"FontFace=new Font(\"rbxasset://fonts/families/RobotoMono.json\", "
                   "Enum.FontWeight.Regular)"}}),
    [](const auto& info) { return info.param.name; });

// Cells split the width equally when the template's flag is true, or the height when it is false.
// Each cell takes its share of the gaps from its offset. The other side uses the auto track, or
// 100 when there is none. CellPadding repeats the gap on both sides.
INSTANTIATE_TEST_SUITE_P(
    Grid, PendingFlush,
    ::testing::Values(
        FlushCase{"ThreeColumnsWithGap",
                  [](PendingAxes& p) {
                      // 3 columns with gap 16 give scale 1/3 and offset -(2 * 16) / 3 =
                      // -10.6666666667, rounded to ten decimals.
                      p.grid_template = GridTemplate{3, true};
                      p.grid_gap = "16";
                  },
                  {},
                  {"uigridlayout.CellSize=new UDim2(0.3333333333, -10.6666666667, 0, 100)",
                   "uigridlayout.CellPadding=UDim2.fromOffset(16, 16)"},
                  false,
                  {"uigridlayout"}},
        FlushCase{"OneColumnNoGap",
                  [](PendingAxes& p) {
                      // One column has no gaps to share, so it gets scale 1 and offset 0, and with
                      // no gap set there is no CellPadding.
                      p.grid_template = GridTemplate{1, true};
                  },
                  {},
                  {"uigridlayout.CellSize=new UDim2(1, 0, 0, 100)"},
                  false,
                  {"uigridlayout"}},
        FlushCase{"RowsWithAutoTrack",
                  [](PendingAxes& p) {
                      // 2 rows with gap 16 give scale 0.5 and offset -16 / 2 = -8; the auto track
                      // 24 becomes the fixed cell width.
                      p.grid_template = GridTemplate{2, false};
                      p.grid_gap = "16";
                      p.grid_auto_track = "24";
                  },
                  {},
                  {"uigridlayout.CellSize=new UDim2(0, 24, 0.5, -8)",
                   "uigridlayout.CellPadding=UDim2.fromOffset(16, 16)"},
                  false,
                  {"uigridlayout"}},
        // A share of the gaps that rounds to nothing is written without a sign.
        FlushCase{"TinyGapShareIsUnsignedZero",
                  [](PendingAxes& p) {
                      p.grid_template = GridTemplate{3, false};
                      // The gap share is -(2 * 0.0000000014) / 3, about -9.3e-10. This rounds to 0
                      // at ten decimals, while the padding keeps the gap text as given.
                      p.grid_gap = "0.0000000014";
                  },
                  {},
                  {"uigridlayout.CellSize=new UDim2(0, 100, 0.3333333333, 0)",
                   "uigridlayout.CellPadding=UDim2.fromOffset(0.0000000014, 0.0000000014)"},
                  false,
                  {"uigridlayout"}},
        FlushCase{"WithoutGridHelperNothing",
                  [](PendingAxes& p) {
                      // Nothing seeds a uigridlayout, so neither CellSize nor CellPadding is
                      // written.
                      p.grid_template = GridTemplate{3, true};
                      p.grid_gap = "16";
                  },
                  {}},
        // A count of zero has no cell size; the gap still pads.
        FlushCase{"ZeroTracksDoNotResolve",
                  [](PendingAxes& p) {
                      p.grid_template = GridTemplate{0, true};
                      p.grid_gap = "4";
                  },
                  {},
                  {"uigridlayout.CellPadding=UDim2.fromOffset(4, 4)"},
                  false,
                  {"uigridlayout"}},
        FlushCase{"OverflowingGapDoesNotResolve",
                  [](PendingAxes& p) {
                      p.grid_template = GridTemplate{3, true};
                      // Twice 1e308 overflows, so CellSize is dropped, while CellPadding still
                      // repeats the gap text.
                      p.grid_gap = "1e308";
                  },
                  {},
                  {"uigridlayout.CellPadding=UDim2.fromOffset(1e308, 1e308)"},
                  false,
                  {"uigridlayout"}}),
    [](const auto& info) { return info.param.name; });

// Colour texts for the gradient stops. kWhite is in prop form: it is the white BackgroundColor3 a
// gradient adds to the base, and the three-stop case also passes it as a stop colour.
const std::string kRedStop = "Color3.fromRGB(255, 0, 0)";
const std::string kBlueStop = "Color3.fromRGB(0, 0, 255)";
const std::string kWhite = "BackgroundColor3=Color3.fromRGB(255, 255, 255)";

// Any stop adds a uigradient Color and the white background prop. Up to two stops use the plain
// list form; three become keypoints at 0, 0.5 and 1, in from, via, to order. A stop with no
// transparency counts as 0. Transparency is left out when no stop sets one. Rotation is copied as
// text but needs a stop.
INSTANTIATE_TEST_SUITE_P(
    Gradient, PendingFlush,
    ::testing::Values(
        FlushCase{"OneStop",
                  [](PendingAxes& p) {
                      p.gradient_to = GradientStop{kBlueStop, {}};
                  },
                  {kWhite},
                  {"uigradient.Color=new ColorSequence(" + kBlueStop + ")"}},
        FlushCase{"TwoStopsOneTransparency",
                  [](PendingAxes& p) {
                      // The from stop has 0.5 and the to stop has none, so the result is
                      // NumberSequence(0.5, 0).
                      p.gradient_from = GradientStop{kRedStop, "0.5"};
                      p.gradient_to = GradientStop{kBlueStop, {}};
                      p.gradient_rotation = "90";
                  },
                  {kWhite},
                  {"uigradient.Color=new ColorSequence(" + kRedStop + ", " + kBlueStop + ")",
                   "uigradient.Transparency=new NumberSequence(0.5, 0)", "uigradient.Rotation=90"}},
        FlushCase{"ThreeStopsAsKeypoints",
                  [](PendingAxes& p) {
                      // The stops are set out of order, but the keypoints still run from, via, to.
                      p.gradient_to = GradientStop{kBlueStop, "0.25"};
                      p.gradient_via = GradientStop{kWhite, {}};
                      p.gradient_from = GradientStop{kRedStop, {}};
                      p.gradient_rotation = "0";
                  },
                  {kWhite},
                  {"uigradient.Color=new ColorSequence([new ColorSequenceKeypoint(0, " + kRedStop +
                       "), new ColorSequenceKeypoint(0.5, " + kWhite +
                       "), new ColorSequenceKeypoint(1, " + kBlueStop + ")])",
                   "uigradient.Transparency=new NumberSequence([new NumberSequenceKeypoint(0, 0), "
                   "new NumberSequenceKeypoint(0.5, 0), new NumberSequenceKeypoint(1, 0.25)])"}},
        FlushCase{"RotationWithoutStopsIsIgnored",
                  [](PendingAxes& p) { p.gradient_rotation = "45"; },
                  {}}),
    [](const auto& info) { return info.param.name; });

// The optional parts of the record, as its JSON form.
struct PartsCase {
    std::string name;
    std::function<void(PendingAxes&)> fill;
    std::string json_tail; // what follows `"runtimeClassValue":false`
};

void PrintTo(const PartsCase& row, std::ostream* out) {
    *out << row.name;
}

class PendingParts : public ::testing::TestWithParam<PartsCase> {};

// The whole serialized record is compared, so a part written where none is expected fails the
// case.
TEST_P(PendingParts, BecomeTheRecordsOptionalParts) {
    StyleIr style;
    PendingAxes pending;
    GetParam().fill(pending);
    std::move(pending).flush(style, false);
    EXPECT_EQ(style.serialize(), R"j({"base":{"props":[],"helpers":[]},"runtimeRules":[],)j"
                                 R"j("runtimeClassValue":false)j" +
                                     GetParam().json_tail + "}");
}

// A transition appears when a duration is set or it is enabled. Its defaults are time 0.15, Quad,
// Out, delay 0 and property all. Setting enabled to false removes it even when a duration is set.
// An animation or text word of "none" counts as absent. Margin lists all four sides, unset ones as
// 0.0. A divider needs its axis, and its thickness defaults to 1.0.
INSTANTIATE_TEST_SUITE_P(
    Parts, PendingParts,
    ::testing::Values(
        PartsCase{"Nothing", [](PendingAxes&) {}, ""},
        PartsCase{"DurationAlone", [](PendingAxes& p) { p.transition_duration = 0.3; },
                  R"j(,"transition":{"time":0.3,"style":"Quad","direction":"Out","delay":0.0,)j"
                  R"j("property":"all"})j"},
        PartsCase{"EnabledWithEverything",
                  [](PendingAxes& p) {
                      // No duration is set, so time takes its default of 0.15.
                      p.transition_enabled = true;
                      p.transition_property = "colors";
                      p.transition_ease = TransitionEase{"Linear", "InOut"};
                      p.transition_delay = 0.1;
                  },
                  R"j(,"transition":{"time":0.15,"style":"Linear","direction":"InOut",)j"
                  R"j("delay":0.1,"property":"colors"})j"},
        PartsCase{"DisabledWinsOverDuration",
                  [](PendingAxes& p) {
                      p.transition_duration = 0.3;
                      // Disabling after the duration is set removes the whole transition.
                      p.transition_enabled = false;
                  },
                  ""},
        PartsCase{"AnimationNone", [](PendingAxes& p) { p.animation = "none"; }, ""},
        PartsCase{"Animation", [](PendingAxes& p) { p.animation = "spin"; },
                  R"j(,"animation":"spin")j"},
        // Only sides at least zero count; a negative one moves the element instead.
        PartsCase{"PositiveMarginSides",
                  [](PendingAxes& p) {
                      // right is never set, yet it appears as 0.0; left is set to 0.0, which
                      // counts as not negative.
                      p.margin_top = 16.0;
                      p.margin_left = 0.0;
                      p.margin_bottom = 2.5;
                  },
                  R"j(,"margin":{"top":16.0,"right":0.0,"bottom":2.5,"left":0.0})j"},
        PartsCase{"DividerDefaults",
                  [](PendingAxes& p) {
                      // Only axis and transparency are set; thickness falls back to 1.0 and colour
                      // is left out.
                      p.divide_axis = "y";
                      p.divide_transparency = 0.5;
                  },
                  R"j(,"divide":{"axis":"y","thickness":1.0,"transparency":0.5})j"},
        PartsCase{"DividerColourWithoutAxisIsDropped",
                  [](PendingAxes& p) { p.divide_color = "Color3.fromRGB(0, 0, 0)"; }, ""},
        PartsCase{"TextWordsNoneCountAsAbsent",
                  [](PendingAxes& p) {
                      p.text_transform = "none";
                      p.text_decoration = "underline";
                  },
                  R"j(,"text":{"decoration":"underline"})j"},
        PartsCase{"TextNoneOnly", [](PendingAxes& p) { p.text_transform = "none"; }, ""}),
    [](const auto& info) { return info.param.name; });

// One number and its two expected texts: as a translate, with ten decimals, and as a gradient stop
// position, with four.
struct NumberCase {
    double value;
    std::string translate;
    std::string stop;
};

TEST(PendingNumberTexts, TranslateAndStopPositions) {
    // Both forms drop a near-integer tail (2.00000000001 gives 2), round -1e-10 to an unsigned 0,
    // and give empty text for infinity and NaN. 0.00001 survives at ten decimals but becomes 0 at
    // four.
    const NumberCase cases[] = {
        {0.5, "0.5", "0.5"},
        {1.0 / 3.0, "0.3333333333", "0.3333"},
        {2.00000000001, "2", "2"},
        {-2.5, "-2.5", "-2.5"},
        {-1e-10, "0", "0"},
        {0.00001, "0.00001", "0"},
        {std::numeric_limits<double>::infinity(), "", ""},
        {std::numeric_limits<double>::quiet_NaN(), "", ""},
    };
    for (const NumberCase& row : cases) {
        EXPECT_EQ(format_translate_number(row.value), row.translate) << row.value;
        EXPECT_EQ(format_stop_position(row.value), row.stop) << row.value;
    }
}

TEST(PendingAxesHelpers, UDim2FormsAndMissingAxes) {
    // The arguments are X then Y. A missing axis counts as (0, 0), so Y = (1, 0) alone still fits
    // UDim2.fromScale(0, 1).
    EXPECT_EQ(format_udim2_prop(std::nullopt, std::nullopt), "UDim2.fromOffset(0, 0)");
    EXPECT_EQ(format_udim2_prop(std::nullopt, axis("1", "0")), "UDim2.fromScale(0, 1)");
    EXPECT_EQ(format_udim2_prop(axis("0.5", "4"), std::nullopt), "new UDim2(0.5, 4, 0, 0)");
}

TEST(PendingAxesHelpers, ShiftAndSplit) {
    // A zero shift with no axis creates nothing.
    EXPECT_EQ(shift_position_axis(std::nullopt, 0.0), std::nullopt);
    // A shift of 1e-10 is too small to change an existing axis, so even the unreadable offset "x"
    // stays as it is.
    EXPECT_EQ(shift_position_axis(axis("1", "x"), 1e-10), axis("1", "x"));
    // A real shift with no axis starts a new axis with scale 0.
    EXPECT_EQ(shift_position_axis(std::nullopt, -16.0), axis("0", "-16"));
    // An offset that is no whole decimal text is not added to.
    EXPECT_EQ(shift_position_axis(axis("0", " 4"), 2.0), axis("0", "2"));
    // 1.7e308 + 1.7e308 overflows, so the axis resolves to nothing.
    EXPECT_EQ(shift_position_axis(axis("0.5", "1.7e308"), 1.7e308), std::nullopt);

    const TranslateSplit none = split_translate_axis(std::nullopt);
    // With no axis there is no anchor and the shift is 0.
    EXPECT_EQ(none.anchor, std::nullopt);
    EXPECT_EQ(none.shift, 0.0);
    // A scale of 1e-10 rounds away, leaving no anchor, and the unreadable offset "abc" shifts by
    // 0.
    const TranslateSplit tiny = split_translate_axis(axis("0.0000000001", "abc"));
    EXPECT_EQ(tiny.anchor, std::nullopt);
    EXPECT_EQ(tiny.shift, 0.0);
    // Leading blanks and hexadecimal are not numbers.
    const TranslateSplit blank = split_translate_axis(axis(" 0.5", "0x10"));
    EXPECT_EQ(blank.anchor, std::nullopt);
    EXPECT_EQ(blank.shift, 0.0);
}

} // namespace
} // namespace tolv::testing
