#pragma once

// The arms of the family dispatch, one per utility family, grouped by the files that define them.
// The dispatch collects every group's arms into one table indexed by family code.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/pending_axes.hpp>
#include <tolv/style_ir.hpp>

namespace tolv::families {

// What an arm reads and where it writes, for one class.
struct FamilyInput {
    const TailwindConfig& config;
    std::vector<Diagnostic>& diagnostics;
    StyleIr& style;
    PendingAxes& pending;
    const ParsedUtility& utility;
    std::string_view token;                // the class as written, variant prefixes included
    std::optional<std::string_view> value; // absent for bare keywords ("border", "ring")
    bool negated = false;                  // a negative form such as "-mt-4"

    void report(Diagnostic diagnostic) const { diagnostics.push_back(std::move(diagnostic)); }
};

struct FamilyArm {
    UtilityFamily family;
    // Families that need a value do nothing for a class without one.
    bool needs_value;
    void (*apply)(const FamilyInput& in);
};

// Marks a family without a row in a group's index.
inline constexpr std::uint8_t kNoRow = 0xFF;

// The row of `family` in a family group's table `Rows`, found through an index by family code
// built with the table (the first row of a family, as a scan would find). Each group registers
// arms only for the families of its own rows, so the row always exists.
template <const auto& Rows>
const auto& row_for(UtilityFamily family) {
    static_assert(Rows.size() < kNoRow, "row numbers are bytes");
    static constexpr auto kRowOfFamily = [] {
        std::array<std::uint8_t, utility_family_count> rows{};
        rows.fill(kNoRow);
        for (std::size_t row = Rows.size(); row-- > 0;) {
            rows[utility_family_code(Rows[row].family)] = static_cast<std::uint8_t>(row);
        }
        return rows;
    }();
    const std::size_t code = utility_family_code(family);
    if (code >= kRowOfFamily.size() || kRowOfFamily[code] == kNoRow) {
        std::abort();
    }
    return Rows[kRowOfFamily[code]];
}

// Sets each of `properties` of the `tag` helper to `text`, in order; the last takes the text
// itself instead of a copy.
inline void set_helper_props(StyleIr& style, std::string_view tag,
                             std::span<const std::string_view> properties, std::string text) {
    for (std::size_t i = 0; i + 1 < properties.size(); ++i) {
        style.set_helper_prop(tag, properties[i], text);
    }
    if (!properties.empty()) {
        style.set_helper_prop(tag, properties.back(), std::move(text));
    }
}

// Colours of element properties, gradient stops and divider colours.
std::span<const FamilyArm> color_family_arms();
// Borders, rings and outlines: the `uistroke` helper.
std::span<const FamilyArm> stroke_family_arms();
// Corners, opacity, dividers, shadows, scale and the unknown family.
std::span<const FamilyArm> effect_family_arms();
// Families with one resolver and one target, and those with a fixed vocabulary.
std::span<const FamilyArm> keyword_family_arms();
// Sizes, positions, translations, centring and margins.
std::span<const FamilyArm> placement_family_arms();
// Padding, gaps, list and grid layouts.
std::span<const FamilyArm> layout_family_arms();
// Transitions and scrolling.
std::span<const FamilyArm> motion_family_arms();

} // namespace tolv::families
