#pragma once

#include <string_view>

namespace tolv::config {

// The bytes of packages/config/src/defaults.json, embedded when the build is configured.
extern const std::string_view DEFAULT_CONFIG_JSON;

} // namespace tolv::config
