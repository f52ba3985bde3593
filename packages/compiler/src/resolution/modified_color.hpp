#pragma once

// A colour value with its optional opacity modifier ("red-500/50"), as the colour families of
// helpers (strokes, shadows, dividers, gradient stops) read it.

#include <cstdint>
#include <optional>
#include <string_view>

#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"

namespace tolv::families {

struct ModifiedColor {
    ColorResolution color;
    std::string_view color_text;          // the value without its modifier
    std::optional<std::uint32_t> opacity; // 0..100
};

// Splits the modifier off and resolves the colour under `label`; nothing after the resolver has
// appended its diagnostic.
std::optional<ModifiedColor> resolve_modified_color(const TailwindConfig& config,
                                                    std::vector<Diagnostic>& diagnostics,
                                                    std::string_view label, std::string_view value,
                                                    std::string_view token);

// The colour of helper `tag` (a stroke, a shadow) from the class value under `label`: its
// "Color" and, with a modifier, its "Transparency"; a keyword colour such as "transparent" only
// hides the helper. Without a modifier the transparency becomes `unmodified_transparency`, or
// stays as it was when that is nothing.
void apply_helper_color(const FamilyInput& in, std::string_view tag, std::string_view label,
                        std::optional<std::string_view> unmodified_transparency);

} // namespace tolv::families
