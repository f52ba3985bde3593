#pragma once

// Resolvers of the font and text-size families, and the `Font` constructor texts the hover shows.
// Pure functions of their arguments and the configuration; none fails or reports.

#include <optional>
#include <string>
#include <string_view>

#include <tolv/config.hpp>

namespace tolv {

inline constexpr std::string_view default_font_asset =
    "rbxasset://fonts/families/SourceSansPro.json";

// A copy of the `theme.fontFamily` text at the key (exact match).
std::optional<std::string> resolve_font_family_value(const TailwindConfig& config,
                                                     std::string_view key);

// new Font("asset", Enum.FontWeight.Weight), with ", Enum.FontStyle.Style" before the closing
// parenthesis when a style other than "Normal" is given. The asset defaults to the Source Sans
// Pro family and the weight to "Regular". The asset is written as a string literal, its quotation
// marks, backslashes and control characters escaped, so no configured text can end the literal
// early. `weight` and `style` are enum member names.
std::string font_face_expression(std::optional<std::string_view> asset,
                                 std::optional<std::string_view> weight,
                                 std::optional<std::string_view> style);

// The default font at the weight of a font-weight word ("bold", "black" for Heavy).
std::optional<std::string> resolve_font_weight_value(std::string_view word);

// The TextSize of "xs" ... "9xl", or of a bracketed length (a rem length times
// `theme.rem.base`; nothing when that is not finite).
std::optional<std::string> resolve_text_size_value(const TailwindConfig& config,
                                                   std::string_view value);

} // namespace tolv
