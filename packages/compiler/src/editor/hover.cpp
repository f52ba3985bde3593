/*
 * Builds the hover for the class token under the cursor. get_hover_impl finds the class-name
 * context at the position and the token whose range holds it. describe_token then turns that token
 * into a quoted display line and a sentence. The sentence starts with the variant-prefix
 * explanation and then comes, in this order of precedence, from a plugin utility, a host refusal,
 * or the family texts.
 */
#include <tolv/class_analysis.hpp>
#include <tolv/class_name_contexts.hpp>
#include <tolv/class_resolution.hpp>
#include <tolv/completion.hpp>
#include <tolv/hover.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_variant_prefix.hpp"
#include "editor/request_config.hpp"

namespace tolv {

namespace {

std::string in_backticks(std::string_view token) {
    std::string quoted = "`";
    quoted += token;
    quoted += '`';
    return quoted;
}

// A text that names what the token sets must not be shown for a utility that the transform
// refuses: resolved alone it reports a problem and sets nothing. Variant prefixes are left out,
// because the prefix sentence already explains a class that never applies.
bool compiler_refuses(std::string_view utility, const TailwindConfig& config,
                      std::optional<std::string_view> host) {
    std::vector<Diagnostic> diagnostics;
    const std::string_view tokens[] = {utility};
    const StyleIr style = resolve_class_tokens(tokens, config, host, diagnostics);
    // A utility counts as refused only when a problem is reported and the style stays empty. A
    // token that warns but still sets a property keeps its hover.
    return !diagnostics.empty() && style == StyleIr{};
}

} // namespace

std::optional<HoverContent> describe_token(std::string_view token, const TailwindConfig& config,
                                           std::optional<std::string_view> host) {
    const VariantRegistry registry(config);
    const AnalyzedClassToken analysis = analyze_class_token(token, registry);
    std::string prefix = editor::variant_prefix(analysis.parsed.variants, registry);

    const std::string_view utility = split_variant_prefixes(token).second;
    // Plugin utilities are looked up by the utility text without prefixes, and they take
    // precedence over the host check and the family texts.
    const auto plugin = config.plugins.utilities.find(utility);
    if (plugin != config.plugins.utilities.end()) {
        return HoverContent{in_backticks(token), prefix + describe_plugin_utility(plugin->second)};
    }
    if (!is_utility_allowed_on_host(host, analysis.family)) {
        return HoverContent{in_backticks(token), prefix + "This utility is not valid on Roblox `" +
                                                     std::string(*host) + "` elements."};
    }

    const editor::FamilyTextInput input{token, analysis, config, host};
    auto text = editor::describe_family(input);
    // Texts with an empty target, such as unsupported-utility notes, are shown even when compiling
    // refuses the utility.
    if (!text || (!text->target.empty() && compiler_refuses(utility, config, host))) {
        return std::nullopt;
    }
    std::string display = in_backticks(token);
    if (!text->target.empty()) {
        display += " -> ";
        display += text->target;
    }
    return HoverContent{std::move(display), std::move(prefix) + text->sentence};
}

HoverResponse get_hover_impl(HoverRequest request) {
    const TailwindConfig config = editor::request_config(request.options);

    const auto context = class_name_context_at_position(request.source, request.position);
    if (!context) {
        return {};
    }
    for (const ClassToken& token : context_class_tokens(*context)) {
        // Both ends are inclusive, so a cursor just after a token's last character still hovers
        // that token.
        if (token.start > request.position || token.end < request.position) {
            continue;
        }
        std::optional<std::string_view> host;
        if (context->host_tag) {
            host = *context->host_tag;
        }
        auto content = describe_token(token.text, config, host);
        // The first token containing the position decides. A token without a description gives an
        // empty hover instead of trying the next token.
        if (!content) {
            return {};
        }
        return HoverResponse{std::move(content), EditorRange{token.start, token.end}};
    }
    return {};
}

} // namespace tolv
