#include <algorithm>

#include <tolv/class_token.hpp>
#include <tolv/plugin_expansion.hpp>

#include "semantic/variant_cut.hpp"

namespace tolv {
namespace {

// Takes `bytes` from the budget. When they do not fit, the budget is spent and the rest of the
// expansion is dropped.
bool spend(PluginExpansionState& state, std::size_t bytes) {
    if (state.classes_left == 0 || bytes > state.bytes_left) {
        state.classes_left = 0;
        state.bytes_left = 0;
        return false;
    }
    state.bytes_left -= bytes;
    return true;
}

// The bytes a property-map record copies, counted only as far as the budget reaches.
std::size_t props_bytes(const PluginUtility::Props& props, std::size_t limit) {
    std::size_t bytes = 0;
    for (const auto& [name, value] : props) {
        bytes += name.size() + value.size();
        if (bytes > limit) {
            break;
        }
    }
    return bytes;
}

ExpandedToken plugin_record(std::string_view token, std::string_view origin,
                            const TailwindConfig& config, const PluginUtility::Props& props) {
    ExpandedToken::Plugin plugin;
    plugin.origin = std::string(origin);
    plugin.variants = VariantRegistry(config).split(token).first;
    plugin.props.assign(props.begin(), props.end());
    return ExpandedToken{std::move(plugin)};
}

void expand_class_list(std::string_view token, std::string_view name, std::string_view origin,
                       std::string_view classes, const TailwindConfig& config,
                       PluginExpansionState& state, std::vector<ExpandedToken>& out,
                       std::uint32_t depth) {
    // The token's prefixes as written, each with its colon.
    const std::string_view prefix = token.substr(0, token.size() - name.size());
    // Reading the list counts too: a long list named many times must not be scanned each time.
    if (!spend(state, classes.size())) {
        return;
    }
    state.stack.push_back(name);
    std::string nested;
    for (const std::string_view entry : tokenize_class_name(classes)) {
        if (!spend(state, prefix.size() + entry.size())) {
            break;
        }
        nested.assign(prefix);
        nested.append(entry);
        expand_into(nested, origin, config, state, out, depth + 1);
    }
    state.stack.pop_back();
}

} // namespace

std::vector<ExpandedToken> expand_class_token(std::string_view token,
                                              const TailwindConfig& config) {
    std::vector<ExpandedToken> out;
    if (config.plugins.utilities.empty()) {
        out.push_back(ExpandedToken{ExpandedToken::Class{std::string(token), std::nullopt}});
        return out;
    }
    PluginExpansionState state;
    expand_into(token, std::nullopt, config, state, out, 0);
    return out;
}

void expand_into(std::string_view token, std::optional<std::string_view> origin,
                 const TailwindConfig& config, PluginExpansionState& state,
                 std::vector<ExpandedToken>& out, std::uint32_t depth) {
    if (state.classes_left == 0) {
        return;
    }
    --state.classes_left;

    const std::string_view utility = semantic::utility_text_of(token);
    const auto plugin = config.plugins.utilities.find(utility);
    if (plugin == config.plugins.utilities.end()) {
        if (origin && !spend(state, origin->size())) {
            return;
        }
        out.push_back(ExpandedToken{ExpandedToken::Class{
            std::string(token), origin ? std::optional<std::string>(*origin) : std::nullopt}});
        return;
    }
    if (depth > kMaxPluginDepth ||
        std::find(state.stack.begin(), state.stack.end(), utility) != state.stack.end()) {
        return;
    }
    const std::string_view effective_origin = origin ? *origin : token;
    if (const auto* props = plugin->second.as_props()) {
        if (spend(state, effective_origin.size() + props_bytes(*props, state.bytes_left))) {
            out.push_back(plugin_record(token, effective_origin, config, *props));
        }
        return;
    }
    // The stack keeps the map's own key, which outlives every token text built below.
    expand_class_list(token, plugin->first, effective_origin, *plugin->second.as_class_list(),
                      config, state, out, depth);
}

} // namespace tolv
