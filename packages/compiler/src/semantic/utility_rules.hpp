#pragma once

// The rules that decide a utility's family, in their order of trial: the keyword rules, then the
// prefix table. The first rule that matches wins.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <tolv/utility_parser.hpp>

namespace tolv::semantic {

enum class Match : std::uint8_t { Exact, Prefix };

// Where a keyword rule's value comes from.
enum class ValueSource : std::uint8_t {
    Absent, // a bare keyword
    Rest,   // the text after the prefix
    Whole,  // the whole utility
    Fixed,  // a text of the rule's own
};

using FamilyOfValue = UtilityFamily (*)(std::string_view value);

// A rule tried before the prefix table: an exact keyword, or a prefix whose root is not simply
// the prefix itself or whose family depends on the value.
struct KeywordRule {
    Match match = Match::Exact;
    std::string_view text;
    UtilityFamily family = UtilityFamily::Unknown;
    std::string_view root;
    ValueSource value = ValueSource::Absent;
    std::string_view fixed_value;
    std::uint8_t sub = 0;
    FamilyOfValue family_of_value = nullptr;
};

// The family of a "font-" utility: a weight word, else a font family.
UtilityFamily classify_font_utility(std::string_view value);

namespace keyword_rule_builders {

constexpr KeywordRule prefix(std::string_view text, UtilityFamily family, std::string_view root,
                             std::uint8_t sub = 0) {
    return {Match::Prefix, text, family, root, ValueSource::Rest, {}, sub, nullptr};
}

constexpr KeywordRule classified_prefix(std::string_view text, std::string_view root,
                                        FamilyOfValue family_of_value) {
    return {Match::Prefix,  text, UtilityFamily::Unknown, root, ValueSource::Rest, {}, 0,
            family_of_value};
}

constexpr KeywordRule bare(std::string_view text, UtilityFamily family, std::string_view root) {
    return {Match::Exact, text, family, root, ValueSource::Absent, {}, 0, nullptr};
}

constexpr KeywordRule fixed(std::string_view text, UtilityFamily family, std::string_view root,
                            std::string_view value, std::uint8_t sub = 0) {
    return {Match::Exact, text, family, root, ValueSource::Fixed, value, sub, nullptr};
}

constexpr KeywordRule word(std::string_view text, UtilityFamily family, std::string_view root) {
    return {Match::Exact, text, family, root, ValueSource::Whole, {}, 0, nullptr};
}

constexpr KeywordRule word(std::string_view text, UtilityFamily family) {
    return word(text, family, text);
}

} // namespace keyword_rule_builders

// In order; the first rule that matches decides.
inline constexpr auto keyword_rules = [] {
    using namespace keyword_rule_builders;
    using F = UtilityFamily;
    return std::to_array<KeywordRule>({
        // Negative forms: no other utility takes a leading '-'.
        prefix("-z-", F::ZIndex, "z"),
        prefix("-rotate-", F::Rotation, "rotate"),
        prefix("-top-", F::TopPosition, "top"),
        prefix("-left-", F::LeftPosition, "left"),
        prefix("-right-", F::RightPosition, "right"),
        prefix("-bottom-", F::BottomPosition, "bottom"),
        prefix("-inset-", F::Inset, "inset"),
        prefix("-order-", F::LayoutOrder, "order"),
        prefix("-translate-x-", F::HorizontalTranslation, "translate"),
        prefix("-translate-y-", F::VerticalTranslation, "translate"),
        prefix("-mx-", F::Margin, "mx", 1),
        prefix("-my-", F::Margin, "my", 2),
        prefix("-mt-", F::Margin, "mt", 3),
        prefix("-mr-", F::Margin, "mr", 4),
        prefix("-mb-", F::Margin, "mb", 5),
        prefix("-ml-", F::Margin, "ml", 6),
        prefix("-m-", F::Margin, "m", 0),
        // Bare words and the scrollbar thickness (ahead of the scrollbar colour).
        bare("grid", F::Grid, "grid"),
        bare("border", F::Border, "border"),
        prefix("scrollbar-w-", F::ScrollbarThickness, "scrollbar"),
        fixed("scrollbar-none", F::ScrollbarThickness, "scrollbar", "none"),
        // Keywords without a value.
        bare("ring", F::Ring, "ring"),
        bare("outline", F::Outline, "outline"),
        bare("mx-auto", F::HorizontalAutoMargin, "mx"),
        bare("my-auto", F::VerticalAutoMargin, "my"),
        bare("divide-x", F::HorizontalDivider, "divide"),
        bare("divide-y", F::VerticalDivider, "divide"),
        bare("truncate", F::Truncate, "truncate"),
        bare("transition", F::Transition, "transition"),
        // Bare corner radii stand for the theme's "DEFAULT" radius.
        fixed("rounded", F::CornerRadius, "rounded", "DEFAULT", 0),
        fixed("rounded-t", F::CornerRadius, "rounded-t", "DEFAULT", 1),
        fixed("rounded-r", F::CornerRadius, "rounded-r", "DEFAULT", 2),
        fixed("rounded-b", F::CornerRadius, "rounded-b", "DEFAULT", 3),
        fixed("rounded-l", F::CornerRadius, "rounded-l", "DEFAULT", 4),
        fixed("rounded-tl", F::CornerRadius, "rounded-tl", "DEFAULT", 5),
        fixed("rounded-tr", F::CornerRadius, "rounded-tr", "DEFAULT", 6),
        fixed("rounded-bl", F::CornerRadius, "rounded-bl", "DEFAULT", 7),
        fixed("rounded-br", F::CornerRadius, "rounded-br", "DEFAULT", 8),
        // Font style, text transform and text decoration words.
        word("italic", F::FontStyle),
        word("not-italic", F::FontStyle),
        word("uppercase", F::TextTransform),
        word("lowercase", F::TextTransform),
        word("capitalize", F::TextTransform),
        word("normal-case", F::TextTransform),
        word("underline", F::TextDecoration),
        word("line-through", F::TextDecoration),
        word("no-underline", F::TextDecoration),
        // Utilities whose family depends on the value, and the gradient directions (ahead of
        // "bg-").
        classified_prefix("text-", "text", classify_text_utility),
        prefix("bg-gradient-to-", F::GradientDirection, "gradient"),
        bare("shadow", F::ShadowPreset, "shadow"),
        prefix("bg-linear-to-", F::GradientDirection, "gradient"),
        classified_prefix("shadow-", "shadow", classify_shadow_utility),
        // Flex keywords (ahead of the "flex-" direction prefix).
        bare("flex", F::FlexDirection, "flex"),
        fixed("flex-wrap", F::FlexWrapping, "flex", "wrap"),
        fixed("flex-nowrap", F::FlexWrapping, "flex", "nowrap"),
        word("flex-1", F::FlexItemMode, "flex"),
        word("flex-auto", F::FlexItemMode, "flex"),
        word("flex-initial", F::FlexItemMode, "flex"),
        word("flex-none", F::FlexItemMode, "flex"),
        word("grow", F::FlexItemMode, "flex"),
        word("grow-0", F::FlexItemMode, "grow"),
        word("shrink", F::FlexItemMode, "flex"),
        word("shrink-0", F::FlexItemMode, "shrink"),
        // Visibility, and fonts (a weight word, else a family).
        word("hidden", F::Visibility),
        word("visible", F::Visibility),
        classified_prefix("font-", "font", classify_font_utility),
    });
}();

struct PrefixRow {
    std::string_view prefix;
    UtilityFamily family = UtilityFamily::Unknown;
    std::uint8_t sub = 0;
};

// In order; the first row whose prefix starts the utility wins, so a longer prefix stands before
// a shorter one that would also match it, and "top-" before "to-".
inline constexpr auto prefix_table = [] {
    using F = UtilityFamily;
    return std::to_array<PrefixRow>({
        {"bg-", F::BackgroundColor},
        {"align-", F::VerticalTextAlignment},
        {"image-", F::ImageColor},
        {"placeholder-", F::PlaceholderColor},
        {"border-", F::Border},
        {"rounded-tl-", F::CornerRadius, 5},
        {"rounded-tr-", F::CornerRadius, 6},
        {"rounded-bl-", F::CornerRadius, 7},
        {"rounded-br-", F::CornerRadius, 8},
        {"rounded-t-", F::CornerRadius, 1},
        {"rounded-r-", F::CornerRadius, 2},
        {"rounded-b-", F::CornerRadius, 3},
        {"rounded-l-", F::CornerRadius, 4},
        {"rounded-", F::CornerRadius, 0},
        {"z-", F::ZIndex},
        {"p-", F::Padding, 0},
        {"px-", F::Padding, 1},
        {"py-", F::Padding, 2},
        {"pt-", F::Padding, 3},
        {"pr-", F::Padding, 4},
        {"pb-", F::Padding, 5},
        {"pl-", F::Padding, 6},
        {"gap-", F::Gap},
        {"mx-", F::Margin, 1},
        {"my-", F::Margin, 2},
        {"mt-", F::Margin, 3},
        {"mr-", F::Margin, 4},
        {"mb-", F::Margin, 5},
        {"ml-", F::Margin, 6},
        {"m-", F::Margin, 0},
        {"min-w-", F::MinWidth},
        {"max-w-", F::MaxWidth},
        {"min-h-", F::MinHeight},
        {"max-h-", F::MaxHeight},
        {"w-", F::Width},
        {"h-", F::Height},
        {"size-", F::Size},
        {"overflow-", F::Overflow},
        {"rotate-", F::Rotation},
        {"scale-", F::Scale},
        {"opacity-", F::Opacity},
        {"aspect-", F::AspectRatio},
        {"flex-", F::FlexDirection},
        {"justify-", F::HorizontalJustification},
        {"items-", F::ItemAlignment},
        {"from-", F::GradientStartColor},
        {"via-", F::GradientMiddleColor},
        {"top-", F::TopPosition},
        {"to-", F::GradientEndColor},
        {"left-", F::LeftPosition},
        {"right-", F::RightPosition},
        {"bottom-", F::BottomPosition},
        {"inset-", F::Inset},
        {"origin-", F::TransformOrigin},
        {"content-", F::ContentAlignment},
        {"self-", F::SelfAlignment},
        {"order-", F::LayoutOrder},
        {"leading-", F::LineHeight},
        {"grid-cols-", F::GridColumns},
        {"grid-rows-", F::GridRows},
        {"auto-rows-", F::AutoRows},
        {"auto-cols-", F::AutoColumns},
        {"basis-", F::FlexBasis},
        {"translate-x-", F::HorizontalTranslation},
        {"translate-y-", F::VerticalTranslation},
        {"object-", F::ObjectFit},
        {"pointer-events-", F::PointerEvents},
        {"space-x-", F::HorizontalSpacing},
        {"space-y-", F::VerticalSpacing},
        {"whitespace-", F::Whitespace},
        {"overscroll-", F::Overscroll},
        {"scrollbar-", F::ScrollbarColor},
        {"scroll-", F::ScrollingDirection},
        {"canvas-", F::CanvasSize},
        {"ring-", F::Ring},
        {"outline-", F::Outline},
        {"divide-x-", F::HorizontalDivider},
        {"divide-y-", F::VerticalDivider},
        {"divide-", F::DividerColor},
        {"transition-", F::Transition},
        {"duration-", F::Duration},
        {"ease-", F::Easing},
        {"delay-", F::Delay},
        {"animate-", F::Animation},
    });
}();
static_assert(prefix_table.size() == 84);

// Rule n is keyword rule n for n below keyword_rules.size(), else prefix row
// n - keyword_rules.size().
inline constexpr std::size_t utility_rule_count = keyword_rules.size() + prefix_table.size();

// The number of the first rule that matches `utility`, or nothing.
std::optional<std::size_t> find_utility_rule(std::string_view utility);

} // namespace tolv::semantic
