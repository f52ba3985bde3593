#pragma once

// Reading the params of protocol messages. Every reader is strict: a missing field or a value of
// the wrong type throws InvalidParams with a message naming it, never anything else.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "documents.hpp"
#include "jsonrpc.hpp"
#include "state.hpp"

namespace tolv::lsp {

const Json& required_member(const Json& object, std::string_view key);
const std::string& string_value(const Json& value);
std::uint32_t uint32_value(const Json& value);
std::int32_t int32_value(const Json& value);

Position position_value(const Json& value);
Range range_value(const Json& value);
// params.textDocument.uri
const std::string& text_document_uri(const Json& params);
std::vector<ContentChange> content_changes(const Json& params);

// The initialization options the editor extension sends.
struct InitializationOptions {
    std::optional<std::string> workspaceRoot;
    std::vector<ConfigEntry> configs;
    std::optional<bool> inlayHints;
};

// The options; throws InvalidParams naming the field when any part of them is unreadable.
InitializationOptions initialization_options(const Json& value);
// The entries of "tolv-vedaz/setConfigs".
std::vector<ConfigEntry> set_configs_params(const Json& params);
// `tolvVedaz.inlayHints.enabled` of workspace settings; nothing when it is absent or null, or
// when the settings are unreadable.
std::optional<bool> inlay_hint_setting(const Json& settings);

} // namespace tolv::lsp
