#pragma once

// Configurations shared by the variant, plugin and analysis tests.

#include <string>
#include <utility>

#include <tolv/config.hpp>

namespace tolv::testing {

// The breakpoints of the built-in default configuration.
inline ConfigMap<std::uint32_t> default_screens() {
    return {{"sm", 640}, {"md", 768}, {"lg", 1024}, {"xl", 1280}, {"2xl", 1536}};
}

inline TailwindConfig config_with_default_screens() {
    TailwindConfig config;
    config.theme.screens = default_screens();
    return config;
}

inline PluginUtility class_list(std::string classes) {
    return PluginUtility{std::move(classes)};
}

inline PluginUtility props(PluginUtility::Props pairs) {
    return PluginUtility{std::move(pairs)};
}

} // namespace tolv::testing
