// Runs plugin expansion and class analysis on arbitrary tokens under arbitrary configurations.
// Input: a configuration JSON text, a NUL byte, then a class string. Without a NUL byte the whole
// input is the class string under the built-in defaults.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <tolv/class_analysis.hpp>
#include <tolv/class_token.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/plugin_expansion.hpp>
#include <tolv/variant_condition.hpp>

#include "fuzz_support.hpp"

namespace {

using fuzz_support::check;

void analyse(std::string_view token, const tolv::VariantRegistry& registry) {
    const auto analyzed = tolv::analyze_class_token(token, registry);
    bool invalid_variant = false;
    for (const auto& variant : analyzed.parsed.variants) {
        check(variant.kind.has_value() != variant.error.has_value());
        if (variant.kind) {
            check(!tolv::describe_variant_kind(*variant.kind).empty());
        } else {
            invalid_variant = true;
        }
    }
    check(!invalid_variant || (!analyzed.resolvable && !analyzed.condition));
    check(analyzed.has_condition == analyzed.condition.has_value());
}

void expand_and_analyse(std::string_view token, const tolv::TailwindConfig& config,
                        const tolv::VariantRegistry& registry) {
    const auto records = tolv::expand_class_token(token, config);
    check(records.size() <= tolv::kMaxExpandedClasses);
    // Only the input token passing through unchanged lies outside the byte budget.
    std::size_t bytes = 0;
    for (const auto& record : records) {
        if (const auto* cls = record.as_class()) {
            bytes += cls->origin ? cls->token.size() + cls->origin->size() : 0;
            analyse(cls->token, registry);
        } else {
            const auto* plugin = record.as_plugin();
            bytes += plugin->origin.size();
            for (const auto& [name, value] : plugin->props) {
                bytes += name.size() + value.size();
            }
            const auto condition = tolv::variants_runtime_condition(plugin->variants);
            check(!condition.failed() || !condition.condition);
        }
    }
    check(bytes <= tolv::kMaxExpandedBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [config_text, classes] = fuzz_support::split_config_and_classes(data, size);
    const auto loaded = tolv::parse_config_with_diagnostic(config_text);
    const tolv::VariantRegistry registry(loaded.config);

    // The raw text as one token (whitespace and all), then each token of the class string.
    expand_and_analyse(classes, loaded.config, registry);
    for (const std::string_view token : tolv::tokenize_class_name(classes)) {
        expand_and_analyse(token, loaded.config, registry);
    }
    if (config_text) {
        check(!registry.supported_variant_list().empty());
        check(registry.documented_variants().size() >= 9);
    }
    return 0;
}
