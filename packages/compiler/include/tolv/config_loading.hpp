#pragma once

// Turning a configuration JSON text, in its resolved or its input form, into the configuration a
// library call works on. Loading never fails: an unreadable text gives the built-in defaults and
// one "invalid-config-json" error; unusable custom variant names are removed with one
// "invalid-custom-variant" warning each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>

namespace tolv {

struct LoadedConfig {
    TailwindConfig config;
    // Empty, only "invalid-custom-variant" warnings, or exactly one "invalid-config-json" error.
    std::vector<Diagnostic> diagnostics;
};

// No text (the caller has no configuration) gives the built-in defaults without diagnostics; an
// empty text is read like any other and fails.
LoadedConfig parse_config_with_diagnostic(std::optional<std::string_view> text);

// What `parse_config_with_diagnostic` gives, without a copy of the built-in defaults when they
// apply as they are: no text, an unreadable one, or an input form that sets nothing but perhaps
// the framework (such as `{"theme":{"extend":{}}}`). `own` is then empty, `config()` is the
// shared defaults and `framework()` the framework the text chose.
struct ConfigOverDefaults {
    std::optional<TailwindConfig> own;
    std::vector<Diagnostic> diagnostics;
    Framework shared_framework = Framework::React;

    const TailwindConfig& config() const;
    Framework framework() const { return own ? own->framework : shared_framework; }
};
ConfigOverDefaults load_config_over_defaults(std::optional<std::string_view> text);

// Why a configuration text cannot be read: the reader's message, with the line and column where
// it stopped; nothing when `parse_config_with_diagnostic` reads the text.
std::optional<std::string> config_read_error(std::string_view text);

// Why a custom variant name cannot work, completing the sentence "... registered "{name}", which
// {problem}."; nothing when the name is usable.
std::optional<std::string_view> custom_variant_problem(std::string_view name,
                                                       const ConfigMap<std::uint32_t>& screens);

// Removes every custom variant whose name has a problem, with one warning each in name order.
std::vector<Diagnostic> prune_invalid_variants(TailwindConfig& config);

} // namespace tolv
