/*
 * Parses one utility class name into a ParsedUtility that holds the full text, a root, an optional
 * value, a family and a sub number. `parse_utility` asks `find_utility_rule` for the first
 * matching rule and turns its number into either a keyword rule or a prefix row. Keyword rules may
 * take their value from the rest of the text, the whole text or a fixed text, and some choose
 * their family from that value through the classify functions defined here. Text that matches no
 * rule is split at its first dash into root and value, with the family Unknown.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include <tolv/class_token.hpp>
#include <tolv/utility_parser.hpp>

#include "semantic/utility_rules.hpp"

namespace tolv {

namespace {

using F = UtilityFamily;
using semantic::KeywordRule;
using semantic::PrefixRow;
using semantic::ValueSource;

constexpr auto color_families = std::to_array<UtilityFamily>({
    F::BackgroundColor,
    F::TextColor,
    F::ImageColor,
    F::PlaceholderColor,
    F::DividerColor,
    F::Ring,
    F::Outline,
    F::ShadowColor,
    F::GradientStartColor,
    F::GradientMiddleColor,
    F::GradientEndColor,
});

constexpr auto text_sizes = std::to_array<std::string_view>(
    {"xs", "sm", "base", "lg", "xl", "2xl", "3xl", "4xl", "5xl", "6xl", "7xl", "8xl", "9xl"});
constexpr auto text_alignments =
    std::to_array<std::string_view>({"left", "right", "center", "justify"});
constexpr auto text_wrappings = std::to_array<std::string_view>({"wrap", "nowrap"});
constexpr auto shadow_presets =
    std::to_array<std::string_view>({"sm", "md", "lg", "xl", "2xl", "none", "inner"});

struct FontWeightWord {
    std::string_view word;
    std::string_view member;
};

constexpr auto font_weights = std::to_array<FontWeightWord>({
    {"thin", "Thin"},
    {"extralight", "ExtraLight"},
    {"light", "Light"},
    {"normal", "Regular"},
    {"medium", "Medium"},
    {"semibold", "SemiBold"},
    {"bold", "Bold"},
    {"extrabold", "ExtraBold"},
    {"black", "Heavy"},
});

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

template <std::size_t N>
constexpr std::size_t longest(const std::array<std::string_view, N>& words) {
    return std::ranges::max(words, {}, &std::string_view::size).size();
}

// No size, alignment or wrapping word is longer: most colour values ("slate-900") are.
constexpr std::size_t kLongestTextWord =
    std::max({longest(text_sizes), longest(text_alignments), longest(text_wrappings)});

bool is_bracketed(std::string_view value) {
    return value.size() >= 2 && value.front() == '[' && value.back() == ']';
}

// The value that `rule` reads from `utility`, built in the place it is returned to.
std::optional<std::string> keyword_value(const KeywordRule& rule, std::string_view utility) {
    // An Absent source breaks out of the switch and falls through to nullopt.
    switch (rule.value) {
    case ValueSource::Absent:
        break;
    case ValueSource::Rest:
        // Rest drops the matched text, so "-z-10" under "-z-" yields "10".
        return std::optional<std::string>(std::in_place, utility.substr(rule.text.size()));
    case ValueSource::Whole:
        return std::optional<std::string>(std::in_place, utility);
    case ValueSource::Fixed:
        return std::optional<std::string>(std::in_place, rule.fixed_value);
    }
    return std::nullopt;
}

ParsedUtility from_keyword_rule(const KeywordRule& rule, std::string_view utility) {
    // Every member computed: a constant among them (an absent value) made the compiler clear
    // the whole record before building it.
    ParsedUtility parsed{std::string(utility), std::string(rule.root), keyword_value(rule, utility),
                         rule.family, rule.sub};
    // Only classified prefixes set this, and they always read Rest, so the value dereferenced here
    // is present.
    if (rule.family_of_value != nullptr) {
        parsed.family = rule.family_of_value(*parsed.value);
    }
    return parsed;
}

ParsedUtility from_prefix_row(const PrefixRow& row, std::string_view utility) {
    std::string_view root = row.prefix;
    // Drops the prefix's trailing '-': "min-w-4" gets root "min-w" and value "4".
    root.remove_suffix(1);
    return {std::string(utility), std::string(root), std::string(utility.substr(row.prefix.size())),
            row.family, row.sub};
}

// Used when no rule matches: "foo-bar-baz" gives root "foo" and value "bar-baz", while "foo" gives
// root "foo" and no value.
ParsedUtility unknown_utility(std::string_view utility) {
    const std::size_t dash = utility.find('-');
    if (dash == std::string_view::npos) {
        return {std::string(utility), std::string(utility), std::nullopt, F::Unknown, 0};
    }
    return {std::string(utility), std::string(utility.substr(0, dash)),
            std::string(utility.substr(dash + 1)), F::Unknown, 0};
}

} // namespace

// A linear search over the eleven colour families listed above.
bool is_color_family(UtilityFamily family) {
    return std::ranges::find(color_families, family) != color_families.end();
}

ParsedUtility parse_utility(std::string_view utility) {
    const auto rule = semantic::find_utility_rule(utility);
    if (!rule) {
        return unknown_utility(utility);
    }
    // Rule numbers below the keyword count name keyword rules, and the rest index the prefix table
    // from zero.
    if (*rule < semantic::keyword_rules.size()) {
        return from_keyword_rule(semantic::keyword_rules[*rule], utility);
    }
    return from_prefix_row(semantic::prefix_table[*rule - semantic::keyword_rules.size()], utility);
}

UtilityFamily classify_text_utility(std::string_view value) {
    // With kLongestTextWord at 7 ("justify"), longer values skip the three word searches and go
    // straight to the bracket test.
    if (value.size() <= kLongestTextWord) {
        if (contains(text_sizes, value)) {
            return F::TextSize;
        }
        if (contains(text_alignments, value)) {
            return F::HorizontalTextAlignment;
        }
        if (contains(text_wrappings, value)) {
            return F::TextWrapping;
        }
    }
    // "[14px]" counts as a size only if its trimmed inner text parses as a length, and otherwise
    // it falls back to colour.
    if (is_bracketed(value) && parse_length(trim_white_space(value.substr(1, value.size() - 2)))) {
        return F::TextSize;
    }
    // Any other value, such as "red-500", is treated as a colour.
    return F::TextColor;
}

UtilityFamily classify_shadow_utility(std::string_view value) {
    return contains(shadow_presets, value) ? F::ShadowPreset : F::ShadowColor;
}

// Maps a weight word to its member name, which differs for "normal" ("Regular") and "black"
// ("Heavy"). Unknown words give nothing.
std::optional<std::string_view> resolve_font_weight_enum(std::string_view word) {
    const auto found = std::ranges::find(font_weights, word, &FontWeightWord::word);
    if (found == font_weights.end()) {
        return std::nullopt;
    }
    return found->member;
}

} // namespace tolv

namespace tolv::semantic {

// "font-bold" is a weight, while "font-sans" or any other word that is not a weight becomes a font
// family.
UtilityFamily classify_font_utility(std::string_view value) {
    return resolve_font_weight_enum(value) ? UtilityFamily::FontWeight : UtilityFamily::FontFamily;
}

} // namespace tolv::semantic
