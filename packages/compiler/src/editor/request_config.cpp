/*
 * Parses the request's configuration JSON, or no text when it is absent, and keeps only the
 * resulting config, dropping any diagnostic.
 */
#include "editor/request_config.hpp"

#include <tolv/config_loading.hpp>

namespace tolv::editor {

TailwindConfig request_config(const std::optional<EditorOptions>& options) {
    std::optional<std::string_view> text;
    if (options && options->configJson) {
        text = *options->configJson;
    }
    return parse_config_with_diagnostic(text).config;
}

} // namespace tolv::editor
