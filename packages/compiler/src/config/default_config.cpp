#include <cstdio>
#include <cstdlib>

#include <tolv/config_input.hpp>
#include <tolv/config_merge.hpp>
#include <tolv/default_config.hpp>

#include "config/default_config_build.hpp"
#include "config/default_config_json.hpp"

namespace tolv {
namespace config {

JsonResult<TailwindConfig> build_default_config(std::string_view document) {
    JsonResult<TailwindConfig> resolved = TailwindConfig::deserialize(document);
    if (resolved) {
        return resolved;
    }
    JsonResult<TailwindConfigInput> input = TailwindConfigInput::deserialize(document);
    if (!input) {
        return input.error();
    }
    return resolve_config_input_at(std::move(*input), TailwindConfig{}, 0);
}

} // namespace config

namespace {

TailwindConfig build_embedded_default_config() {
    JsonResult<TailwindConfig> built = config::build_default_config(config::DEFAULT_CONFIG_JSON);
    if (!built) {
        // The document ships with the library; no user input can reach this.
        std::fprintf(stderr,
                     "packages/config/src/defaults.json must be valid TailwindConfig-compatible "
                     "JSON: %s\n",
                     built.error().text().c_str());
        std::abort();
    }
    return std::move(*built);
}

} // namespace

const TailwindConfig& default_config_ref() {
    // Function-local statics are initialised exactly once, concurrent first callers waiting. The
    // value is never destroyed, so threads still running while the process exits can read it.
    static const TailwindConfig* const DEFAULT_CONFIG =
        new TailwindConfig(build_embedded_default_config());
    return *DEFAULT_CONFIG;
}

} // namespace tolv
