#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>

namespace tolv {

bool push_variant_diagnostics(const AnalyzedClassToken& token, const VariantRegistry& registry,
                              std::vector<Diagnostic>& diagnostics) {
    using Issue = SemanticIssue;
    const std::string_view text = token.parsed.raw;
    bool skip = false;
    for (const SemanticIssue& issue : token.issues) {
        if (const auto* unknown = issue.get<Issue::UnknownVariant>()) {
            diagnostics.push_back(unknown_variant_diagnostic(unknown->variant, text, registry));
            skip = true;
        } else if (const auto* breakpoint = issue.get<Issue::UnknownBreakpoint>()) {
            diagnostics.push_back(
                unknown_breakpoint_diagnostic(breakpoint->breakpoint, text, registry));
            skip = true;
        } else if (const auto* malformed = issue.get<Issue::MalformedAttributeVariant>()) {
            diagnostics.push_back(
                malformed_attribute_variant_diagnostic(malformed->variant, malformed->error, text));
            skip = true;
        } else if (const auto* range = issue.get<Issue::InvalidBreakpointRange>()) {
            // The class never applies, but the author sees its rule.
            diagnostics.push_back(
                invalid_breakpoint_range_diagnostic(range->min_width, range->max_width, text));
        }
    }
    return skip;
}

void repoint_plugin_diagnostics(std::span<Diagnostic> diagnostics, std::string_view origin,
                                std::string_view expanded) {
    const std::string_view utility = split_variant_prefixes(origin).second;
    for (Diagnostic& diagnostic : diagnostics) {
        std::string message = "Plugin utility \"";
        message += utility;
        message += "\" expands to \"";
        message += expanded;
        message += "\": ";
        message += diagnostic.message;
        diagnostic.message = std::move(message);
        diagnostic.token = std::string(origin);
        diagnostic.range.reset();
    }
}

} // namespace tolv
