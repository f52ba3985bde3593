// Resolves arbitrary class lists under arbitrary configurations, for every kind of host.
// Input: a configuration JSON text, a NUL byte, then a class string. Without a NUL byte the whole
// input is the class string under the built-in defaults, whose values are all well-formed: then
// no resolved value may be empty or spell a non-finite number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/rem_scaling.hpp>

#include "fuzz_support.hpp"

namespace {

using fuzz_support::check;

constexpr std::optional<std::string_view> kHosts[] = {
    std::nullopt, "frame", "textlabel", "imagebutton", "canvasgroup",
};

void check_value(std::string_view value, bool trusted_theme) {
    if (trusted_theme) {
        check(!value.empty());
        check(value.find("inf") == std::string_view::npos);
        check(value.find("nan") == std::string_view::npos);
    }
}

void check_bundle(const tolv::StyleEffectBundle& bundle, bool trusted_theme,
                  tolv::RemScaler& scaler) {
    for (const tolv::PropEntry& prop : bundle.props) {
        check_value(prop.value, trusted_theme);
        static_cast<void>(scaler.prop(prop));
    }
    for (const tolv::HelperEntry& helper : bundle.helpers) {
        for (const tolv::PropEntry& prop : helper.props) {
            check_value(prop.value, trusted_theme);
        }
        static_cast<void>(scaler.helper(helper.tag, helper.props));
    }
}

void check_diagnostics(const std::vector<tolv::Diagnostic>& diagnostics) {
    for (const tolv::Diagnostic& diagnostic : diagnostics) {
        check(diagnostic.level == "warning");
        check(diagnostic.token.has_value());
        check(!diagnostic.range.has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [config_text, classes] = fuzz_support::split_config_and_classes(data, size);
    const auto loaded = tolv::parse_config_with_diagnostic(config_text);
    const bool trusted_theme = !config_text.has_value();
    const std::vector<std::string_view> tokens = tolv::tokenize_class_name(classes);

    const auto alpha = tolv::static_opacity_alpha(tokens, loaded.config);
    check(!alpha || (*alpha >= 0.0 && *alpha <= 1.0));

    for (const auto host : kHosts) {
        std::vector<tolv::Diagnostic> diagnostics;
        tolv::StyleIr style = tolv::resolve_class_tokens(tokens, loaded.config, host, diagnostics);
        check_diagnostics(diagnostics);
        check(!host || !style.opacityAlpha);
        check(!style.opacityAlpha || std::isfinite(*style.opacityAlpha));

        tolv::RemScaler scaler;
        check_bundle(style.base, trusted_theme, scaler);
        for (const tolv::RuntimeRule& rule : style.runtimeRules) {
            check_bundle(rule.effects, trusted_theme, scaler);
        }
        if (alpha) {
            tolv::compose_inherited_opacity(style, host, {}, true, *alpha);
        }
        check(!style.serialize().empty());
    }

    // The editor resolves one token at a time: each class reports the same problems alone as in
    // its list, in the same order.
    std::vector<tolv::Diagnostic> whole;
    static_cast<void>(tolv::resolve_class_tokens(tokens, loaded.config, std::nullopt, whole));
    std::vector<tolv::Diagnostic> one_by_one;
    for (const std::string_view token : tokens) {
        static_cast<void>(tolv::resolve_class_tokens(std::span(&token, 1), loaded.config,
                                                     std::nullopt, one_by_one));
    }
    check(whole == one_by_one);
    return 0;
}
