#include <array>
#include <optional>
#include <string>
#include <utility>

#include <tolv/config_input.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/config_merge.hpp>
#include <tolv/default_config.hpp>
#include <tolv/diagnostics.hpp>

#include "config/input_form_shape.hpp"

namespace tolv {
namespace {

constexpr std::string_view NOT_A_CLASS_PREFIX = "is not a usable class prefix";
constexpr std::string_view BUILT_IN_VARIANT = "is a built-in tolv variant";
constexpr std::string_view READ_AS_RANGE_OR_ATTRIBUTE =
    "tolv reads as a breakpoint range or an inline attribute variant";
constexpr std::string_view ALREADY_A_BREAKPOINT = "is already a breakpoint in `theme.screens`";

constexpr std::array<std::string_view, 9> BUILT_IN_VARIANTS = {
    "dark", "touch", "mouse", "hover", "focus", "active", "gamepad", "portrait", "landscape"};

bool is_ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_usable_class_prefix(std::string_view name) {
    if (name.empty() || !is_ascii_alnum(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!is_ascii_alnum(c) && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

Diagnostic invalid_config_json_diagnostic(const JsonError& error) {
    return Diagnostic{"error", "invalid-config-json",
                      "configJson is not a valid tolv config (" + error.text() +
                          "); compiling against the default theme instead.",
                      std::nullopt, std::nullopt};
}

bool sets_nothing(const ThemeConfigExtendInput& extend) {
    const auto empty = [](const auto& map) { return !map || map->empty(); };
    return empty(extend.colors) && empty(extend.radius) && empty(extend.spacing) &&
           empty(extend.fontFamily) && empty(extend.screens) &&
           (!extend.rem || *extend.rem == RemConfigInput{});
}

// Whether merging the input over the defaults leaves them as they are but for the framework.
// Some inputs that set a default's own value would too; they are merged like any other.
bool sets_nothing_but_framework(const TailwindConfigInput& input) {
    if ((input.presets && !input.presets->empty()) || input.preflight || input.plugins) {
        return false;
    }
    if (!input.theme) {
        return true;
    }
    const ThemeConfigInput& theme = *input.theme;
    return !theme.colors && !theme.radius && !theme.spacing && !theme.fontFamily &&
           !theme.screens && !theme.rem && (!theme.extend || sets_nothing(*theme.extend));
}

// Whether an input form that was read shows a member that only the input form has. Such a text
// declares the input form (a repeated key fails the read), so its shape need not be checked
// apart. A null member reads as absent and so shows nothing.
bool shows_input_form(const TailwindConfigInput& input) {
    return input.presets || (input.theme && input.theme->extend);
}

// The input form read over the defaults, or only its framework when it leaves them as they are
// otherwise.
JsonResult<ConfigOverDefaults> over_defaults(JsonResult<TailwindConfigInput>& input) {
    if (!input) {
        return input.error();
    }
    if (sets_nothing_but_framework(*input)) {
        return ConfigOverDefaults{std::nullopt, {}, input->framework.value_or(Framework::React)};
    }
    return ConfigOverDefaults{
        resolve_config_input_at(std::move(*input), default_config_ref().clone(), 0), {}};
}

// The text as a resolved form, taken exactly as read.
std::optional<ConfigOverDefaults> read_resolved(std::string_view text) {
    JsonResult<TailwindConfig> resolved = TailwindConfig::deserialize(text);
    if (!resolved) {
        return std::nullopt;
    }
    return ConfigOverDefaults{std::move(*resolved), {}};
}

// The configuration of a text. A text that does not declare the input form is tried as a
// resolved form first; otherwise the input form is read, and its error is the one the user sees.
// A text that may declare the input form is read as that form at once: when it shows that form,
// no other pass is needed.
JsonResult<ConfigOverDefaults> read_config(std::string_view text) {
    const bool may_declare = config::mentions_input_form(text);
    if (!may_declare) {
        if (std::optional<ConfigOverDefaults> resolved = read_resolved(text)) {
            return std::move(*resolved);
        }
    }
    JsonResult<TailwindConfigInput> input = TailwindConfigInput::deserialize(text);
    if (may_declare && !(input && shows_input_form(*input)) && !config::declares_input_form(text)) {
        if (std::optional<ConfigOverDefaults> resolved = read_resolved(text)) {
            return std::move(*resolved);
        }
    }
    return over_defaults(input);
}

} // namespace

const TailwindConfig& ConfigOverDefaults::config() const {
    return own ? *own : default_config_ref();
}

ConfigOverDefaults load_config_over_defaults(std::optional<std::string_view> text) {
    if (!text) {
        return {};
    }
    JsonResult<ConfigOverDefaults> read = read_config(*text);
    if (!read) {
        return {std::nullopt, {invalid_config_json_diagnostic(read.error())}};
    }
    ConfigOverDefaults loaded = std::move(*read);
    if (loaded.own) {
        loaded.diagnostics = prune_invalid_variants(*loaded.own);
    }
    return loaded;
}

LoadedConfig parse_config_with_diagnostic(std::optional<std::string_view> text) {
    ConfigOverDefaults loaded = load_config_over_defaults(text);
    if (loaded.own) {
        return LoadedConfig{std::move(*loaded.own), std::move(loaded.diagnostics)};
    }
    LoadedConfig shared{default_config_ref().clone(), std::move(loaded.diagnostics)};
    shared.config.framework = loaded.shared_framework;
    return shared;
}

std::optional<std::string> config_read_error(std::string_view text) {
    JsonResult<ConfigOverDefaults> read = read_config(text);
    if (read) {
        return std::nullopt;
    }
    return read.error().text();
}

std::optional<std::string_view> custom_variant_problem(std::string_view name,
                                                       const ConfigMap<std::uint32_t>& screens) {
    if (!is_usable_class_prefix(name)) {
        return NOT_A_CLASS_PREFIX;
    }
    for (std::string_view built_in : BUILT_IN_VARIANTS) {
        if (name == built_in) {
            return BUILT_IN_VARIANT;
        }
    }
    if (name.starts_with("max-") || name.starts_with("attr-")) {
        return READ_AS_RANGE_OR_ATTRIBUTE;
    }
    if (screens.contains(name)) {
        return ALREADY_A_BREAKPOINT;
    }
    return std::nullopt;
}

std::vector<Diagnostic> prune_invalid_variants(TailwindConfig& config) {
    std::vector<std::pair<std::string, std::string_view>> offending;
    for (const auto& [name, definition] : config.plugins.variants) {
        if (std::optional<std::string_view> problem =
                custom_variant_problem(name, config.theme.screens)) {
            offending.emplace_back(name, *problem);
        }
    }
    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(offending.size());
    for (const auto& [name, problem] : offending) {
        config.plugins.variants.erase(name);
        diagnostics.push_back(invalid_custom_variant_diagnostic(name, problem));
    }
    return diagnostics;
}

} // namespace tolv
