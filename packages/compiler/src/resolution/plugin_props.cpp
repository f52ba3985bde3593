/*
 * Turns a plugin utility's name-value pairs into style for one class token. With no variant
 * condition the pairs go straight into the style, and with one they become a single runtime rule.
 * An unrecognised variant gives a diagnostic instead.
 */
#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/variant_condition.hpp>

namespace tolv {

void apply_plugin_props(std::string_view token, const std::vector<ParsedVariant>& variants,
                        std::vector<std::pair<std::string, std::string>> props,
                        const VariantRegistry& registry, std::vector<Diagnostic>& diagnostics,
                        StyleIr& style) {
    VariantsCondition condition = variants_runtime_condition(variants);
    // A variant that cannot be recognised drops every pair, so nothing of the token is applied.
    if (condition.failed()) {
        diagnostics.push_back(unknown_variant_diagnostic(*condition.unrecognised, token, registry));
        return;
    }
    // Without a condition the pairs always hold; `props` is taken by value, so its strings can be
    // moved out.
    if (!condition.condition) {
        for (auto& [name, value] : props) {
            style.set_prop(name, std::move(value));
        }
        return;
    }
    // A rule keeps the pairs as the plugin lists them, and exists even without any.
    RuntimeRule rule{std::move(*condition.condition), {}};
    rule.effects.props.reserve(props.size());
    for (auto& [name, value] : props) {
        rule.effects.props.push_back(PropEntry{std::move(name), std::move(value)});
    }
    style.runtimeRules.push_back(std::move(rule));
}

} // namespace tolv
