/*
 * Checks plugin property names against JSX attribute syntax and strips the failing names from the
 * configuration, collecting one warning for each.
 */
#include "transform/plugin_property_names.hpp"

#include <string>

#include <tolv/text/utf8.hpp>

#include "syntax/lexer.hpp"

namespace tolv::transform {
namespace {

bool is_jsx_identifier(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    bool first = true;
    // Each step decodes one UTF-8 character and advances by its length. The first character must
    // start an identifier; later ones may continue one or be '-', so `data-id` passes while `-x`
    // fails.
    for (std::size_t pos = 0; pos < name.size(); first = false) {
        const text::Utf8Char c = text::decode_utf8(name, pos);
        if (!(first ? syntax::is_id_start(c.code)
                    : (c.code == '-' || syntax::is_id_continue(c.code)))) {
            return false;
        }
        pos += c.length;
    }
    return true;
}

Diagnostic invalid_plugin_property_diagnostic(std::string_view plugin, std::string_view property) {
    return {
        .level = "warning",
        .code = "invalid-plugin-property",
        .message = "Plugin utility \"" + std::string(plugin) + "\" sets the property \"" +
                   std::string(property) +
                   "\", which is not a valid JSX attribute name; the property is skipped.",
        .token = std::nullopt,
        .range = std::nullopt,
    };
}

} // namespace

bool is_jsx_attribute_name(std::string_view name) {
    // Only the first ':' splits. A second colon lands in the right part and fails there, and an
    // empty side, as in `a:`, fails too.
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        return is_jsx_identifier(name);
    }
    return is_jsx_identifier(name.substr(0, colon)) && is_jsx_identifier(name.substr(colon + 1));
}

std::vector<Diagnostic> drop_invalid_plugin_properties(TailwindConfig& config) {
    std::vector<Diagnostic> diagnostics;
    for (auto& [plugin, utility] : config.plugins.utilities) {
        auto* props = std::get_if<PluginUtility::Props>(&utility.value);
        if (props == nullptr) {
            continue;
        }
        // erase returns the following iterator, so the loop advances only past a kept name and
        // never skips the name after a removal.
        for (auto it = props->begin(); it != props->end();) {
            if (is_jsx_attribute_name(it->first)) {
                ++it;
                continue;
            }
            diagnostics.push_back(invalid_plugin_property_diagnostic(plugin, it->first));
            it = props->erase(it);
        }
    }
    return diagnostics;
}

} // namespace tolv::transform
