#pragma once

// The hover texts of the utility families as data. Each row names the families it describes, a
// reader that takes what the texts need from the token (or declines), and the two templates. The
// rows of a family are tried in order and the first reader that accepts decides; a family whose
// readers all decline gets no hover. Templates refer to the reader's texts as {0}, {1}, ...

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/config.hpp>
#include <tolv/theme_resolvers.hpp>
#include <tolv/utility_parser.hpp>

namespace tolv::editor {

// What every family text reads.
struct FamilyTextInput {
    std::string_view token; // as written, variant prefixes included
    const AnalyzedClassToken& analysis;
    const TailwindConfig& config;
    std::optional<std::string_view> host;

    UtilityFamily family() const { return analysis.family; }
    std::uint8_t sub() const { return analysis.sub; }
    // The utility as written, a negative form's '-' included.
    std::string_view utility() const { return analysis.parsed.utility.raw; }
    // The text after the family's prefix, opacity modifier included.
    std::optional<std::string_view> value() const {
        if (const auto& value = analysis.parsed.utility.value) {
            return *value;
        }
        return std::nullopt;
    }
};

using HoverArgs = std::vector<std::string>;
using HoverReader = std::optional<HoverArgs> (*)(const FamilyTextInput&);

// A set of family codes.
class FamilySet {
  public:
    template <typename... Families>
    constexpr explicit FamilySet(Families... families) {
        (add(families), ...);
    }

    constexpr bool contains(UtilityFamily family) const {
        const std::uint8_t code = utility_family_code(family);
        return (bits_[code / 64] >> (code % 64)) & 1U;
    }

  private:
    constexpr void add(UtilityFamily family) {
        const std::uint8_t code = utility_family_code(family);
        bits_[code / 64] |= std::uint64_t{1} << (code % 64);
    }

    std::array<std::uint64_t, 2> bits_{};
};

struct HoverRow {
    FamilySet families;
    HoverReader read;
    // What the display names after " -> "; empty when the row sets nothing (the display is then
    // the token alone).
    std::string_view target;
    std::string_view sentence;
};

// The rows of each group of families.
std::span<const HoverRow> color_hover_rows();
std::span<const HoverRow> border_hover_rows();
std::span<const HoverRow> size_hover_rows();
std::span<const HoverRow> spacing_hover_rows();
std::span<const HoverRow> motion_hover_rows();
std::span<const HoverRow> effects_hover_rows();
std::span<const HoverRow> host_setting_hover_rows();
std::span<const HoverRow> placement_hover_rows();
std::span<const HoverRow> layout_hover_rows();
std::span<const HoverRow> typography_hover_rows();

// The texts of the first row of the token's family whose reader accepts: the display target
// (empty when the row sets nothing) and the family sentence.
struct FamilyText {
    std::string target;
    std::string sentence;
};
std::optional<FamilyText> describe_family(const FamilyTextInput& input);

// Readers shared by the rows: the token's value, turned into one text by `resolve`.
template <auto resolve>
std::optional<HoverArgs> read_resolved_value(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    if (const auto resolved = resolve(*value)) {
        return HoverArgs{std::string(*resolved)};
    }
    return std::nullopt;
}

// The same for resolvers that read the whole utility ("flex-1", "uppercase").
template <auto resolve>
std::optional<HoverArgs> read_resolved_utility(const FamilyTextInput& input) {
    if (const auto resolved = resolve(input.utility())) {
        return HoverArgs{std::string(*resolved)};
    }
    return std::nullopt;
}

// The colour value of a colour family or of a stroke's colour form, resolved against the theme.
struct TokenColor {
    std::string_view color; // the value without its opacity modifier
    std::optional<std::uint32_t> opacity;
    ColorResolution resolution;
    // The Roblox colour property and, where the family has one, its transparency property.
    std::string_view property;
    std::string_view transparency;
};

// Nothing without a value or when the colour does not resolve. `split_opacity` cuts an opacity
// modifier off first; without it the whole value is the colour.
std::optional<TokenColor> resolve_token_color(const FamilyTextInput& input, bool split_opacity);
// The same, kept only when the colour is "transparent", or only when it is a colour expression.
std::optional<TokenColor> transparent_color(const FamilyTextInput& input, bool split_opacity);
std::optional<TokenColor> expression_color(const FamilyTextInput& input, bool split_opacity);

// Rows whose colour is "transparent" describe the keyword alone.
template <bool split_opacity>
std::optional<HoverArgs> read_transparent_color(const FamilyTextInput& input) {
    if (transparent_color(input, split_opacity)) {
        return HoverArgs{};
    }
    return std::nullopt;
}

// "true" for "wrap", "false" for "nowrap": flex and text wrapping.
std::optional<std::string_view> wrap_value(std::string_view value);

// Rows that describe the utility alone.
inline std::optional<HoverArgs> read_nothing(const FamilyTextInput&) {
    return HoverArgs{};
}

} // namespace tolv::editor
