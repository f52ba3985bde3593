#pragma once

// Expansion of a class token through the configured plugin utilities: a class-list plugin turns
// into the classes of its list, each carrying the token's variant prefixes; a property-map plugin
// turns into one record of its properties and the token's variants.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

struct ExpandedToken {
    // A class to analyse as usual. `origin` is absent for the input token itself and is the
    // input token for a class that came out of a class-list plugin.
    struct Class {
        std::string token;
        std::optional<std::string> origin;
        friend bool operator==(const Class&, const Class&) = default;
    };
    // A property-map plugin reached by the expansion: `origin` is the input token, `variants` the
    // parsed prefixes of the token that named the plugin, `props` its pairs in key order.
    struct Plugin {
        std::string origin;
        std::vector<ParsedVariant> variants;
        std::vector<std::pair<std::string, std::string>> props;
        friend bool operator==(const Plugin&, const Plugin&) = default;
    };

    std::variant<Class, Plugin> value;

    const Class* as_class() const { return std::get_if<Class>(&value); }
    const Plugin* as_plugin() const { return std::get_if<Plugin>(&value); }

    friend bool operator==(const ExpandedToken&, const ExpandedToken&) = default;
};

// Plugin utilities nest at most this deep: one met deeper than this is dropped.
inline constexpr std::uint32_t kMaxPluginDepth = 7;
// A hostile configuration can multiply the classes at every level, or name a long class list or
// property map many times. One token's expansion visits at most this many classes and handles at
// most this many bytes of text: class lists read, class texts built, origins and properties
// copied into records. What lies beyond is dropped, as the depth limit drops.
inline constexpr std::size_t kMaxExpandedClasses = 1024;
inline constexpr std::size_t kMaxExpandedBytes = std::size_t{1} << 18;

// What one expansion carries from token to token.
struct PluginExpansionState {
    // The class-list plugins being expanded: the ancestors of the current token.
    std::vector<std::string_view> stack;
    std::size_t classes_left = kMaxExpandedClasses;
    std::size_t bytes_left = kMaxExpandedBytes;
};

// The records of `token` in the order in which they arise; possibly none.
std::vector<ExpandedToken> expand_class_token(std::string_view token, const TailwindConfig& config);

// Appends the records of one token at `depth` (0 for the input token) to `out`.
void expand_into(std::string_view token, std::optional<std::string_view> origin,
                 const TailwindConfig& config, PluginExpansionState& state,
                 std::vector<ExpandedToken>& out, std::uint32_t depth);

} // namespace tolv
