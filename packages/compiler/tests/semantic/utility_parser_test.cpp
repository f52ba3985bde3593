/*
 * Checks the utility parser's public functions against tables of expected results. The functions
 * covered are parse_utility's split of a utility text into family, root, value and sub index,
 * is_color_family over every family code, resolve_font_weight_enum, parse_length,
 * parse_arbitrary_value and is_utility_allowed_on_host. Each test walks a constant array of cases
 * and checks each field with EXPECT_EQ, so one wrong row is reported without stopping the rest.
 * The cases share no state; each call works only on its own input text.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include <tolv/utility_parser.hpp>

namespace tolv {
namespace {

using F = UtilityFamily;

// One row of the parse_utility table. The expected raw text is the input itself, so it is not
// stored separately.
struct UtilityCase {
    const char* utility;
    UtilityFamily family;
    const char* root;
    // An optional C string lets a row tell "no value" (nullopt) from an empty value (""). The
    // table relies on this, e.g. "" expects nullopt while "-" expects "".
    std::optional<const char*> value; // nullopt: absent
    // Defaults to 0, so rows for families without a side index can leave it out. The margin,
    // padding and corner radius rows set it, e.g. "-mt-2" expects 3, "-ml-2" expects 6 and "pl-0"
    // expects 6.
    std::uint8_t sub = 0;
};

// A leading "-" is a negative form only for the roots listed under that heading: "-p-4" and "-w-4"
// stay Unknown with an empty root and the rest as value. Matching is case-sensitive, so "P-4" is
// Unknown. After "text-", the value decides the family: "text-justifyx" is longer than any
// alignment word and falls through to TextColor.
TEST(ParseUtility, DecidesFamilyRootValueAndSub) {
    // A corner radius with no size gets the value "DEFAULT", and a side suffix stays part of the
    // root ("rounded-tl-lg" has root "rounded-tl", value "lg", sub 5). "divide-x-2" likewise keeps
    // "divide-x" as its root, while a bare "divide-x" has root "divide" and no value.
    const UtilityCase cases[] = {
        // Empty and degenerate texts.
        {"", F::Unknown, "", std::nullopt},
        {"-", F::Unknown, "", ""},
        {"-p-4", F::Unknown, "", "p-4"},
        {"-w-4", F::Unknown, "", "w-4"},
        {"!p-4", F::Unknown, "!p", "4"},
        {"P-4", F::Unknown, "P", "4"},
        {"grid-flow-row", F::Unknown, "grid", "flow-row"},
        {"foo", F::Unknown, "foo", std::nullopt},
        // Negative forms.
        {"-z-", F::ZIndex, "z", ""},
        {"-z-10", F::ZIndex, "z", "10"},
        {"-rotate-45", F::Rotation, "rotate", "45"},
        {"-top-4", F::TopPosition, "top", "4"},
        {"-order-3", F::LayoutOrder, "order", "3"},
        {"-translate-x-4", F::HorizontalTranslation, "translate", "4"},
        {"-translate-y-1/2", F::VerticalTranslation, "translate", "1/2"},
        {"-mt-2", F::Margin, "mt", "2", 3},
        {"-ml-2", F::Margin, "ml", "2", 6},
        {"-m-2", F::Margin, "m", "2", 0},
        // Bare words and scrollbars.
        {"grid", F::Grid, "grid", std::nullopt},
        {"border", F::Border, "border", std::nullopt},
        {"border-2", F::Border, "border", "2"},
        {"border-t", F::Border, "border", "t"},
        {"scrollbar-w-2", F::ScrollbarThickness, "scrollbar", "2"},
        {"scrollbar-none", F::ScrollbarThickness, "scrollbar", "none"},
        {"scrollbar-red-500", F::ScrollbarColor, "scrollbar", "red-500"},
        {"ring", F::Ring, "ring", std::nullopt},
        {"ring-2", F::Ring, "ring", "2"},
        {"outline", F::Outline, "outline", std::nullopt},
        {"mx-auto", F::HorizontalAutoMargin, "mx", std::nullopt},
        {"my-auto", F::VerticalAutoMargin, "my", std::nullopt},
        {"divide-x", F::HorizontalDivider, "divide", std::nullopt},
        {"divide-x-2", F::HorizontalDivider, "divide-x", "2"},
        {"divide-y", F::VerticalDivider, "divide", std::nullopt},
        {"divide-red-500", F::DividerColor, "divide", "red-500"},
        {"truncate", F::Truncate, "truncate", std::nullopt},
        {"transition", F::Transition, "transition", std::nullopt},
        {"transition-colors", F::Transition, "transition", "colors"},
        // Corner radii.
        {"rounded", F::CornerRadius, "rounded", "DEFAULT", 0},
        {"rounded-t", F::CornerRadius, "rounded-t", "DEFAULT", 1},
        {"rounded-br", F::CornerRadius, "rounded-br", "DEFAULT", 8},
        {"rounded-lg", F::CornerRadius, "rounded", "lg", 0},
        {"rounded-tl-lg", F::CornerRadius, "rounded-tl", "lg", 5},
        {"rounded-l-", F::CornerRadius, "rounded-l", "", 4},
        // Words that are their own value.
        {"italic", F::FontStyle, "italic", "italic"},
        {"not-italic", F::FontStyle, "not-italic", "not-italic"},
        {"normal-case", F::TextTransform, "normal-case", "normal-case"},
        {"line-through", F::TextDecoration, "line-through", "line-through"},
        {"hidden", F::Visibility, "hidden", "hidden"},
        // Text utilities.
        {"text-", F::TextColor, "text", ""},
        {"text-sm", F::TextSize, "text", "sm"},
        {"text-9xl", F::TextSize, "text", "9xl"},
        {"text-[14px]", F::TextSize, "text", "[14px]"},
        {"text-[ 1.5rem ]", F::TextSize, "text", "[ 1.5rem ]"},
        {"text-[#fff]", F::TextColor, "text", "[#fff]"},
        {"text-red-500", F::TextColor, "text", "red-500"},
        {"text-center", F::HorizontalTextAlignment, "text", "center"},
        {"text-nowrap", F::TextWrapping, "text", "nowrap"},
        // The longest word of each kind, and longer values, which only brackets make a size.
        {"text-justify", F::HorizontalTextAlignment, "text", "justify"},
        {"text-base", F::TextSize, "text", "base"},
        {"text-wrap", F::TextWrapping, "text", "wrap"},
        {"text-justifyx", F::TextColor, "text", "justifyx"},
        {"text-slate-900", F::TextColor, "text", "slate-900"},
        // Gradients, shadows, flex.
        {"bg-gradient-to-r", F::GradientDirection, "gradient", "r"},
        {"bg-linear-to-b", F::GradientDirection, "gradient", "b"},
        {"bg-red-500", F::BackgroundColor, "bg", "red-500"},
        {"shadow", F::ShadowPreset, "shadow", std::nullopt},
        {"shadow-inner", F::ShadowPreset, "shadow", "inner"},
        {"shadow-", F::ShadowColor, "shadow", ""},
        {"shadow-red-500", F::ShadowColor, "shadow", "red-500"},
        {"flex", F::FlexDirection, "flex", std::nullopt},
        {"flex-row", F::FlexDirection, "flex", "row"},
        {"flex-wrap", F::FlexWrapping, "flex", "wrap"},
        {"flex-nowrap", F::FlexWrapping, "flex", "nowrap"},
        {"flex-1", F::FlexItemMode, "flex", "flex-1"},
        {"flex-2", F::FlexDirection, "flex", "2"},
        {"grow", F::FlexItemMode, "flex", "grow"},
        {"grow-0", F::FlexItemMode, "grow", "grow-0"},
        {"shrink-0", F::FlexItemMode, "shrink", "shrink-0"},
        // Fonts.
        {"font-bold", F::FontWeight, "font", "bold"},
        {"font-black", F::FontWeight, "font", "black"},
        {"font-sans", F::FontFamily, "font", "sans"},
        {"font-", F::FontFamily, "font", ""},
        {"font-Bold", F::FontFamily, "font", "Bold"},
        // Prefix table order.
        {"p-4", F::Padding, "p", "4", 0},
        {"px-4", F::Padding, "px", "4", 1},
        {"pl-0", F::Padding, "pl", "0", 6},
        {"mb-2", F::Margin, "mb", "2", 5},
        {"min-w-0", F::MinWidth, "min-w", "0"},
        {"max-h-full", F::MaxHeight, "max-h", "full"},
        {"w-1/2", F::Width, "w", "1/2"},
        {"translate-x-4", F::HorizontalTranslation, "translate-x", "4"},
        {"top-4", F::TopPosition, "top", "4"},
        {"top-", F::TopPosition, "top", ""},
        {"to-red-500", F::GradientEndColor, "to", "red-500"},
        {"grid-cols-3", F::GridColumns, "grid-cols", "3"},
        {"pointer-events-none", F::PointerEvents, "pointer-events", "none"},
        {"scroll-x", F::ScrollingDirection, "scroll", "x"},
        {"align-top", F::VerticalTextAlignment, "align", "top"},
        {"z-10", F::ZIndex, "z", "10"},
        {"animate-spin", F::Animation, "animate", "spin"},
    };
    for (const UtilityCase& c : cases) {
        const ParsedUtility parsed = parse_utility(c.utility);
        // Tags every failure in this iteration with the utility text, since the checks are
        // otherwise identical for each row.
        SCOPED_TRACE(c.utility);
        // raw must echo the input unchanged for every row, including the empty text.
        EXPECT_EQ(parsed.raw, c.utility);
        EXPECT_EQ(parsed.family, c.family);
        EXPECT_EQ(parsed.root, c.root);
        // The row's optional C string becomes an optional std::string before comparing. nullopt
        // then meets nullopt, and a present value is compared by its characters rather than by
        // pointer.
        EXPECT_EQ(parsed.value, c.value ? std::optional<std::string>(*c.value) : std::nullopt);
        // Checked for every row, so a row that does not set sub demands 0.
        EXPECT_EQ(parsed.sub, c.sub);
    }
}

TEST(ParseUtility, ColourFamilies) {
    // Casts every code from 0 to utility_family_count - 1 back to the enum, so every family is
    // checked, including those never named in the test.
    for (unsigned code = 0; code < utility_family_count; ++code) {
        const auto family = static_cast<UtilityFamily>(code);
        // The colour set is written as numeric codes: 0 to 3, 49, 58, 59, 77 and 79 to 81.
        // Inserting or reordering enumerators shifts these codes, and this expression must then be
        // updated to match.
        const bool colour = code <= 3 || code == 49 || code == 58 || code == 59 || code == 77 ||
                            (code >= 79 && code <= 81);
        // Streams the numeric code on failure, so the mismatching family can be found.
        EXPECT_EQ(is_color_family(family), colour) << code;
    }
}

// Weight words map to member names that may differ from the word: "normal" gives "Regular" and
// "black" gives "Heavy". Capitalised "Bold", the empty string and "heavy" give nullopt, even
// though "Heavy" is a member name.
TEST(ResolveFontWeightEnum, MapsWeightWords) {
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"thin", "Thin"},         {"extralight", "ExtraLight"}, {"normal", "Regular"},
        {"semibold", "SemiBold"}, {"black", "Heavy"},           {"Bold", std::nullopt},
        {"", std::nullopt},       {"heavy", std::nullopt},
    };
    for (const auto& [word, member] : cases) {
        EXPECT_EQ(resolve_font_weight_enum(word), member) << word;
    }
}

// One input text and its expected parse, where nullopt means the text is rejected. Shared by the
// parse_length and parse_arbitrary_value tables.
struct LengthCase {
    const char* text;
    std::optional<ArbitraryValue> value;
};

// A bare number is pixels ("4" gives Px 4). A px or rem suffix may follow, with or without a
// space, and a leading "+" or "-" is read. Rejected inputs include a unit alone, other units
// ("4em"), words, hex, a doubled unit, and values that are not finite: "inf", "nan", and
// "1e999px", which overflows a double.
TEST(ParseLength, ReadsPixelAndRemLengths) {
    const LengthCase cases[] = {
        {"4", ArbitraryValue{ArbitraryValue::Px, 4}},
        {"4px", ArbitraryValue{ArbitraryValue::Px, 4}},
        {"4 px", ArbitraryValue{ArbitraryValue::Px, 4}},
        {"4 rem", ArbitraryValue{ArbitraryValue::Rem, 4}},
        {"-2", ArbitraryValue{ArbitraryValue::Px, -2}},
        {"+3", ArbitraryValue{ArbitraryValue::Px, 3}},
        {"1.5rem", ArbitraryValue{ArbitraryValue::Rem, 1.5}},
        {"px", std::nullopt},
        {"rem", std::nullopt},
        {"4em", std::nullopt},
        {"four", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999px", std::nullopt},
        {"0x10", std::nullopt},
        {"4pxpx", std::nullopt},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(parse_length(c.text), c.value) << c.text;
    }
}

// The whole text must be bracketed, and spaces inside the brackets are ignored. Percentages are
// stored as fractions: "[50%]" gives 0.5 and "[ 25 % ]" gives 0.25. A bracketed bare number is
// pixels. These give nullopt: empty or blank brackets, a lone "%", words, an unbracketed or
// half-bracketed text, calc(...), and infinite or overflowing numbers.
TEST(ParseArbitraryValue, ReadsWholeBracketedValues) {
    const LengthCase cases[] = {
        {"[50%]", ArbitraryValue{ArbitraryValue::Percent, 0.5}},
        {"[ 25 % ]", ArbitraryValue{ArbitraryValue::Percent, 0.25}},
        {"[-10%]", ArbitraryValue{ArbitraryValue::Percent, -0.1}},
        {"[ 12px ]", ArbitraryValue{ArbitraryValue::Px, 12}},
        {"[1.5rem]", ArbitraryValue{ArbitraryValue::Rem, 1.5}},
        {"[7]", ArbitraryValue{ArbitraryValue::Px, 7}},
        {"[]", std::nullopt},
        {"[ ]", std::nullopt},
        {"[%]", std::nullopt},
        {"[abc]", std::nullopt},
        {"12px", std::nullopt},
        {"[12px", std::nullopt},
        {"]", std::nullopt},
        {"[inf%]", std::nullopt},
        {"[1e999%]", std::nullopt},
        {"[calc(100%-4px)]", std::nullopt},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(parse_arbitrary_value(c.text), c.value) << c.text;
    }
}

// The host is optional so a row can cover the case with no host class. With nullopt, TextColor is
// allowed.
struct HostCase {
    std::optional<std::string_view> host;
    UtilityFamily family;
    bool allowed;
};

// Families are allowed or refused by host class: "frame" refuses TextColor, ImageColor and
// ScrollbarThickness, "textlabel" refuses PlaceholderColor while "textbox" accepts it,
// "imagelabel" refuses FontWeight, and "canvasgroup" refuses Overscroll but accepts Unknown. Host
// names are compared case-sensitively, so "TextLabel" refuses TextColor, which "textlabel"
// accepts.
TEST(IsUtilityAllowedOnHost, RestrictsTextImageAndScrollingFamilies) {
    const HostCase cases[] = {
        {"frame", F::TextColor, false},          {"textlabel", F::TextColor, true},
        {std::nullopt, F::TextColor, true},      {"frame", F::BackgroundColor, true},
        {"imagebutton", F::ObjectFit, true},     {"textlabel", F::PlaceholderColor, false},
        {"textbox", F::PlaceholderColor, true},  {"textbutton", F::Truncate, true},
        {"imagelabel", F::FontWeight, false},    {"imagelabel", F::ImageColor, true},
        {"frame", F::ImageColor, false},         {"scrollingframe", F::CanvasSize, true},
        {"frame", F::ScrollbarThickness, false}, {"canvasgroup", F::Overscroll, false},
        {"TextLabel", F::TextColor, false},      {"canvasgroup", F::Unknown, true},
    };
    for (const HostCase& c : cases) {
        // On failure, prints the host, or "(none)" when it is absent, and the family as its
        // numeric code from utility_family_code.
        EXPECT_EQ(is_utility_allowed_on_host(c.host, c.family), c.allowed)
            << c.host.value_or("(none)") << " " << int(utility_family_code(c.family));
    }
}

} // namespace
} // namespace tolv
