#pragma once

// Everything the server knows between messages, behind one readers-writer lock.

#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "documents.hpp"

namespace tolv::lsp {

// A configuration the editor extension sent for the files under one directory. The directory is
// taken as it came, without checks or normalisation.
struct ConfigEntry {
    std::string dir;
    std::string json;

    friend bool operator==(const ConfigEntry&, const ConfigEntry&) = default;
};

struct ServerState {
    // Deepest directories first; entries of equal depth keep the client's order.
    std::vector<ConfigEntry> configs;
    std::optional<std::string> workspace_root;
    std::unordered_map<std::string, Document> documents;
    bool inlay_hints_enabled = false;
    // Counts configuration changes, so that diagnostics computed under an older configuration
    // are not published over newer ones.
    std::uint64_t config_epoch = 0;

    void set_configs(std::vector<ConfigEntry> entries);
    std::optional<Document> document_cloned(const std::string& uri) const;
    std::optional<Document> remove_document(const std::string& uri);
    Document upsert_document(const std::string& uri, std::string text,
                             std::optional<std::int32_t> version);
    bool apply_document_changes(const std::string& uri, const std::vector<ContentChange>& changes,
                                std::optional<std::int32_t> version);

    // The configuration text of the deepest entry whose directory contains `path`, if any.
    std::optional<std::string> config_json_for(const std::optional<std::string>& path) const;
    // The library options of a document of this state: its file name, the workspace root and
    // the configuration chosen for its path.
    EditorOptions options_for(const Document& document) const;

  private:
    std::uint64_t last_generation_ = 0;
};

// The state and the one lock that guards it. Holders copy or change data only, and release the
// lock before calling the library or writing to the client.
struct SharedState {
    mutable std::shared_mutex mutex;
    ServerState state;
};

// The number of components of a path: the root is one, and empty and "." components after the
// first are none.
std::size_t path_component_count(std::string_view path);
// True when `prefix` names `path` or one of its ancestors, component by component. An empty
// prefix contains every path; a relative one no absolute path.
bool path_starts_with(std::string_view path, std::string_view prefix);

} // namespace tolv::lsp
