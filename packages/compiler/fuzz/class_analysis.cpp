// Runs plugin expansion and class analysis on arbitrary tokens under arbitrary configurations.
// Input: a configuration JSON text, a NUL byte, then a class string. Without a NUL byte the whole
// input is the class string under the built-in defaults.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <tolv/class_analysis.hpp>
#include <tolv/class_token.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/plugin_expansion.hpp>
#include <tolv/variant_condition.hpp>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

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
    for (const auto& record : records) {
        if (const auto* cls = record.as_class()) {
            analyse(cls->token, registry);
        } else {
            const auto condition = tolv::variants_runtime_condition(record.as_plugin()->variants);
            check(!condition.failed() || !condition.condition);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::optional<std::string_view> config_text;
    std::string_view classes = input;
    if (split != std::string_view::npos) {
        config_text = input.substr(0, split);
        classes = input.substr(split + 1);
    }
    const auto loaded = tolv::parse_config_with_diagnostic(config_text);
    const tolv::VariantRegistry registry(loaded.config);

    // The raw text as one token (whitespace and all), then each token of the class string.
    expand_and_analyse(classes, loaded.config, registry);
    for (const std::string_view token : tolv::tokenize_class_name(classes)) {
        expand_and_analyse(token, loaded.config, registry);
    }
    if (split != std::string_view::npos) {
        check(!registry.supported_variant_list().empty());
        check(registry.documented_variants().size() >= 9);
    }
    return 0;
}
