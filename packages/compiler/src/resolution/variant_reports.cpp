#include <unordered_set>

#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>

namespace tolv {
namespace {

using Issue = SemanticIssue;

// The variant text that names a problem which skips the token, or nothing for other issues.
std::optional<std::string_view> skipping_variant(const SemanticIssue& issue) {
    if (const auto* unknown = issue.get<Issue::UnknownVariant>()) {
        return unknown->variant;
    }
    if (const auto* breakpoint = issue.get<Issue::UnknownBreakpoint>()) {
        return breakpoint->variant;
    }
    if (const auto* malformed = issue.get<Issue::MalformedAttributeVariant>()) {
        return malformed->variant;
    }
    return std::nullopt;
}

Diagnostic skipping_variant_diagnostic(const SemanticIssue& issue, std::string_view token,
                                       const VariantRegistry& registry) {
    if (const auto* breakpoint = issue.get<Issue::UnknownBreakpoint>()) {
        return unknown_breakpoint_diagnostic(breakpoint->breakpoint, token, registry);
    }
    if (const auto* malformed = issue.get<Issue::MalformedAttributeVariant>()) {
        return malformed_attribute_variant_diagnostic(malformed->variant, malformed->error, token);
    }
    return unknown_variant_diagnostic(issue.get<Issue::UnknownVariant>()->variant, token, registry);
}

} // namespace

bool push_variant_diagnostics(const AnalyzedClassToken& token, const VariantRegistry& registry,
                              std::vector<Diagnostic>& diagnostics) {
    if (token.issues.empty()) {
        return false; // nearly every token, which needs no set of prefixes
    }
    const std::string_view text = token.parsed.raw;
    // Every report copies the token, so a token of many bad prefixes is reported once per
    // distinct prefix, and only up to a cap: its reports stay in proportion to its length.
    std::unordered_set<std::string_view> seen;
    std::size_t reported = 0;
    for (const SemanticIssue& issue : token.issues) {
        if (const auto variant = skipping_variant(issue)) {
            if (!seen.insert(*variant).second) {
                continue;
            }
            if (reported < kMaxVariantReportsPerToken) {
                diagnostics.push_back(skipping_variant_diagnostic(issue, text, registry));
                ++reported;
            }
        } else if (const auto* range = issue.get<Issue::InvalidBreakpointRange>()) {
            // The class never applies, but the author sees its rule.
            diagnostics.push_back(
                invalid_breakpoint_range_diagnostic(range->min_width, range->max_width, text));
        }
    }
    if (seen.size() > reported) {
        diagnostics.push_back(
            unreported_variants_diagnostic(reported, seen.size() - reported, text));
    }
    return !seen.empty();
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
