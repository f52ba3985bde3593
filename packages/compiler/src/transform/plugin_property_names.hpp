#pragma once

// Plugin utilities that map Roblox properties to values write those names as JSX attributes, so
// a name that cannot stand as one is dropped from the configuration with a warning.

#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>

namespace tolv::transform {

// A JSX attribute name: an identifier that may hold '-', optionally `namespace:name`.
bool is_jsx_attribute_name(std::string_view name);

// Removes every plugin property whose name is not a JSX attribute name, with one warning each,
// in plugin and property order.
std::vector<Diagnostic> drop_invalid_plugin_properties(TailwindConfig& config);

} // namespace tolv::transform
