#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolv {

// The family of a utility: decides which resolver reads its value and which properties it sets.
// The numeric codes are stable and used as such (ordering, tables, host allow-list).
enum class UtilityFamily : std::uint8_t {
    BackgroundColor = 0,          // bg-
    TextColor = 1,                // text-
    ImageColor = 2,               // image-
    PlaceholderColor = 3,         // placeholder-
    Border = 4,                   // border
    CornerRadius = 5,             // rounded
    ZIndex = 6,                   // z-
    Padding = 7,                  // p-
    Gap = 8,                      // gap-
    Width = 9,                    // w-
    Height = 10,                  // h-
    Size = 11,                    // size-
    Rotation = 12,                // rotate-
    Opacity = 13,                 // opacity-
    AspectRatio = 14,             // aspect-
    FlexDirection = 15,           // flex
    HorizontalJustification = 16, // justify-
    ItemAlignment = 17,           // items-
    LeftPosition = 18,            // left-
    TopPosition = 19,             // top-
    RightPosition = 20,           // right-
    BottomPosition = 21,          // bottom-
    Inset = 22,                   // inset-
    TransformOrigin = 23,         // origin-
    ContentAlignment = 24,        // content-
    SelfAlignment = 25,           // self-
    LayoutOrder = 26,             // order-
    LineHeight = 27,              // leading-
    FontStyle = 28,               // italic, not-italic
    Grid = 29,                    // grid
    GridColumns = 30,             // grid-cols-
    GridRows = 31,                // grid-rows-
    AutoRows = 32,                // auto-rows-
    AutoColumns = 33,             // auto-cols-
    FlexBasis = 34,               // basis-
    HorizontalTranslation = 35,   // translate-x-
    VerticalTranslation = 36,     // translate-y-
    ObjectFit = 37,               // object-
    PointerEvents = 38,           // pointer-events-
    Transition = 39,              // transition
    Duration = 40,                // duration-
    Easing = 41,                  // ease-
    Delay = 42,                   // delay-
    Animation = 43,               // animate-
    TextTransform = 44,           // uppercase, lowercase, capitalize, normal-case
    TextDecoration = 45,          // underline, line-through, no-underline
    Margin = 46,                  // m-
    HorizontalDivider = 47,       // divide-x
    VerticalDivider = 48,         // divide-y
    DividerColor = 49,            // divide-
    HorizontalSpacing = 50,       // space-x-
    VerticalSpacing = 51,         // space-y-
    Whitespace = 52,              // whitespace-
    Overscroll = 53,              // overscroll-
    ScrollingDirection = 54,      // scroll-
    ScrollbarThickness = 55,      // scrollbar-w-, scrollbar-none
    ScrollbarColor = 56,          // scrollbar-
    CanvasSize = 57,              // canvas-
    Ring = 58,                    // ring
    Outline = 59,                 // outline
    HorizontalAutoMargin = 60,    // mx-auto
    VerticalAutoMargin = 61,      // my-auto
    TextSize = 62,                // text-sm, text-[14px]
    FontWeight = 63,              // font-bold
    FontFamily = 64,              // font-sans
    HorizontalTextAlignment = 65, // text-left, text-center
    VerticalTextAlignment = 66,   // align-
    TextWrapping = 67,            // text-wrap, text-nowrap
    Truncate = 68,                // truncate
    Visibility = 69,              // hidden, visible
    Overflow = 70,                // overflow-
    FlexWrapping = 71,            // flex-wrap, flex-nowrap
    MinWidth = 72,                // min-w-
    MaxWidth = 73,                // max-w-
    MinHeight = 74,               // min-h-
    MaxHeight = 75,               // max-h-
    ShadowPreset = 76,            // shadow, shadow-lg
    ShadowColor = 77,             // shadow-red-500
    GradientDirection = 78,       // bg-gradient-to-, bg-linear-to-
    GradientStartColor = 79,      // from-
    GradientMiddleColor = 80,     // via-
    GradientEndColor = 81,        // to-
    FlexItemMode = 82,            // flex-1, grow, shrink-0
    Scale = 83,                   // scale-
    Unknown = 84,
};

inline constexpr std::size_t utility_family_count = 85;

constexpr std::uint8_t utility_family_code(UtilityFamily family) {
    return static_cast<std::uint8_t>(family);
}

// Families whose value is a theme colour key (ring and outline also take a thickness).
bool is_color_family(UtilityFamily family);

// The parsed utility of one class token.
struct ParsedUtility {
    std::string raw;  // the whole utility, a leading '-' of a negative form included
    std::string root; // the root word that messages quote ("rounded-tl", "px")
    std::optional<std::string> value; // the text after the matched prefix; absent for bare keywords
    UtilityFamily family = UtilityFamily::Unknown;
    // Side for Padding and Margin: 0 all, 1 x, 2 y, 3 top, 4 right, 5 bottom, 6 left.
    // Corner for CornerRadius: 0 all, 1 t, 2 r, 3 b, 4 l, 5 tl, 6 tr, 7 bl, 8 br. Else 0.
    std::uint8_t sub = 0;

    friend bool operator==(const ParsedUtility&, const ParsedUtility&) = default;
};

// Parses the utility part of a class token (the text after its last variant prefix). Never
// fails: what no rule recognises is the Unknown family, rooted at the text before its first '-'.
ParsedUtility parse_utility(std::string_view utility);

// The family of a "text-" utility from its value: TextSize, HorizontalTextAlignment,
// TextWrapping or TextColor.
UtilityFamily classify_text_utility(std::string_view value);

// The family of a "shadow-" utility from its value: ShadowPreset or ShadowColor.
UtilityFamily classify_shadow_utility(std::string_view value);

// The Enum.FontWeight member name of a font-weight word ("bold" gives "Bold", "black" gives
// "Heavy"), or nothing.
std::optional<std::string_view> resolve_font_weight_enum(std::string_view word);

// A bracketed length or percentage. The number is always finite; a Percent holds the written
// percentage divided by 100.
struct ArbitraryValue {
    enum Kind : std::uint8_t { Px, Rem, Percent };

    Kind kind = Px;
    double number = 0;

    friend bool operator==(const ArbitraryValue&, const ArbitraryValue&) = default;
};

// A length: a decimal number with an optional "px" or "rem" suffix ("4", "4 px", "1.5rem").
// Gives Px or Rem.
std::optional<ArbitraryValue> parse_length(std::string_view text);

// A whole bracketed value: "[50%]" (Percent 0.5), "[ 12px ]" (Px 12), "[1.5rem]" (Rem 1.5).
std::optional<ArbitraryValue> parse_arbitrary_value(std::string_view text);

// Whether the family may be used on the host element (a lower-case supported host tag such as
// "textlabel"); every family is allowed when the host is unknown.
bool is_utility_allowed_on_host(std::optional<std::string_view> host, UtilityFamily family);

// By family code: whether only some hosts allow the family. Every host allows the others, which
// lets the check for each class skip the host lookup.
extern const std::array<bool, utility_family_count> family_restricted_to_hosts;

} // namespace tolv
