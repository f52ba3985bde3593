#pragma once

#include <string_view>

#include <tolv/config.hpp>

namespace tolv::config {

// The configuration a default-configuration document describes: read as a resolved form, or else
// as an input form merged over the configuration read from `{}`. The error is the input-form
// reader's when neither form reads.
JsonResult<TailwindConfig> build_default_config(std::string_view document);

} // namespace tolv::config
