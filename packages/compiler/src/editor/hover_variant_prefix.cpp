/*
 * Builds the opening sentence of a hover from a token's parsed variants. The first variant with a
 * breakpoint or attribute error decides the sentence. Otherwise, all variants without a kind are
 * named together in one unknown-variant sentence. Only when every variant has a kind does it
 * describe the runtime condition, joining the variant texts with ':' and their conditions with "
 * and ".
 */
#include "editor/hover_variant_prefix.hpp"

#include <string>
#include <vector>

namespace tolv::editor {

namespace {

// Puts the separator between parts, never before the first or after the last; no parts give an
// empty string.
std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

// A variant whose mistake makes the class never apply: an unknown breakpoint or a malformed
// attribute variant. Unknown prefixes are reported together afterwards.
std::optional<std::string> variant_mistake(const ParsedVariant& variant,
                                           const VariantRegistry& registry) {
    if (!variant.error) {
        return std::nullopt;
    }
    if (const auto* unknown = variant.error->get<VariantError::UnknownBreakpoint>()) {
        return "Unknown breakpoint `" + unknown->breakpoint + "` in `" + variant.text +
               "`; configured breakpoints are " + join(registry.screen_names(), ", ") +
               ". This class never applies at runtime. ";
    }
    if (const auto* malformed = variant.error->get<VariantError::MalformedAttribute>()) {
        return "Malformed attribute variant `" + variant.text + "`: " + malformed->error.message() +
               ". This class never applies at runtime. ";
    }
    return std::nullopt;
}

} // namespace

std::string variant_prefix(std::span<const ParsedVariant> variants,
                           const VariantRegistry& registry) {
    if (variants.empty()) {
        return {};
    }
    // Errors are checked before unknown variants, so a bad breakpoint is reported even when other
    // variants are unknown.
    for (const ParsedVariant& variant : variants) {
        if (auto mistake = variant_mistake(variant, registry)) {
            return std::move(*mistake);
        }
    }
    std::vector<std::string> unknown;
    for (const ParsedVariant& variant : variants) {
        if (!variant.kind) {
            unknown.push_back(variant.text);
        }
    }
    if (!unknown.empty()) {
        return "Unknown variant `" + join(unknown, "`, `") +
               "`; this class never applies at runtime. ";
    }
    std::vector<std::string> texts;
    std::vector<std::string> conditions;
    for (const ParsedVariant& variant : variants) {
        texts.push_back(variant.text);
        // Every kind is set at this point, because any variant without one returned above.
        conditions.push_back(describe_variant_kind(*variant.kind));
    }
    // Example: variants "md" and "hover" give "Runtime variant `md:hover`; applies when ", then
    // the two conditions joined by " and ", then ". ".
    return "Runtime variant `" + join(texts, ":") + "`; applies when " + join(conditions, " and ") +
           ". ";
}

} // namespace tolv::editor
