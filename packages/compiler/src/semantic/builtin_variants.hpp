/*
 * Holds the built-in variants in one constant table with their names and descriptions, and finds
 * them by name or by enum value.
 */
#pragma once

// The nine built-in variants, in the order in which documentation lists them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolv::semantic {

// The enumerators follow the table's order, because builtin_description indexes the table with the
// enum's value. A new variant needs its entry at the same position.
enum class BuiltinVariant : std::uint8_t {
    Portrait,
    Landscape,
    Touch,
    Mouse,
    Gamepad,
    Hover,
    Active,
    Focus,
    Dark,
};

struct BuiltinVariantEntry {
    BuiltinVariant variant;
    std::string_view name;
    std::string_view description;
};

inline constexpr std::array<BuiltinVariantEntry, 9> kBuiltinVariants{{
    {BuiltinVariant::Portrait, "portrait", "the viewport is taller than it is wide"},
    {BuiltinVariant::Landscape, "landscape", "the viewport is wider than it is tall"},
    {BuiltinVariant::Touch, "touch", "the last input was touch"},
    {BuiltinVariant::Mouse, "mouse", "the last input was a mouse or keyboard"},
    {BuiltinVariant::Gamepad, "gamepad", "the last input was a gamepad"},
    {BuiltinVariant::Hover, "hover", "the pointer is over the element"},
    {BuiltinVariant::Active, "active", "the element is being pressed"},
    {BuiltinVariant::Focus, "focus", "the element holds input focus"},
    {BuiltinVariant::Dark, "dark", "the player's color scheme is dark"},
}};

// Matches the name exactly and case-sensitively. The empty name is refused first, since front() on
// it would be undefined.
inline constexpr std::optional<BuiltinVariant> find_builtin_variant(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    // Names of one length mostly differ in their first byte, which spares the comparison.
    for (const auto& entry : kBuiltinVariants) {
        if (entry.name.size() == name.size() && entry.name.front() == name.front() &&
            entry.name == name) {
            return entry.variant;
        }
    }
    return std::nullopt;
}

// The variant must be one of the nine enumerators: a value cast from anything else would index
// outside the table.
inline constexpr std::string_view builtin_description(BuiltinVariant variant) {
    return kBuiltinVariants[static_cast<std::size_t>(variant)].description;
}

} // namespace tolv::semantic
