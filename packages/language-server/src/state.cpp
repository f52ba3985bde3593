/*
 * Keeps the open documents and the per-directory configurations between messages, and picks the
 * configuration that applies to a file path. `set_configs` orders entries deepest directory first,
 * so `config_json_for` can take the first entry whose directory is an ancestor of the path, and
 * `options_for` hands that text and the workspace root to the document. Each insert or edit of a
 * document stamps it with a fresh generation from one counter shared by `upsert_document` and
 * `apply_document_changes`. Each configuration change bumps `config_epoch`.
 */
#include "state.hpp"

#include <algorithm>

namespace tolv::lsp {

namespace {

// The components of a path as a file system sees them: "/" for the root, then each name; empty
// names and "." after the first component are dropped.
std::vector<std::string_view> path_components(std::string_view path) {
    std::vector<std::string_view> components;
    std::size_t at = 0;
    if (path.starts_with('/')) {
        components.emplace_back("/");
        at = 1;
    }
    // Runs while `at <= size`, so the name after the last slash is taken even without a trailing
    // slash. Example "/a//b/": "/" first, then "a", an empty name dropped, "b", and a final empty
    // name dropped, giving three components.
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view name = path.substr(at, end - at);
        // A "." counts only as the very first component: "./a" gives ".", "a", while "a/./b" and
        // "/./a" drop it.
        if (!name.empty() && (name != "." || components.empty())) {
            components.push_back(name);
        }
        at = end + 1;
    }
    return components;
}

} // namespace

std::size_t path_component_count(std::string_view path) {
    return path_components(path).size();
}

bool path_starts_with(std::string_view path, std::string_view prefix) {
    const auto whole = path_components(path);
    const auto head = path_components(prefix);
    // Compares whole components, so "/a/b" starts with "/a/" but "/ab" does not start with "/a".
    // An empty prefix has no components and matches anything.
    return head.size() <= whole.size() && std::equal(head.begin(), head.end(), whole.begin());
}

void ServerState::set_configs(std::vector<ConfigEntry> entries) {
    // Sorting by component count puts "/w/pkg" (three) before "/w" (two), so a file under "/w/pkg"
    // gets the deeper entry. The sort is stable so that entries of equal depth keep their incoming
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ConfigEntry& a, const ConfigEntry& b) {
                         return path_component_count(a.dir) > path_component_count(b.dir);
                     });
    configs = std::move(entries);
    // Bumped on every call, even when the new entries equal the old ones.
    ++config_epoch;
}

std::optional<Document> ServerState::document_cloned(const std::string& uri) const {
    const auto found = documents.find(uri);
    if (found == documents.end()) {
        return std::nullopt;
    }
    // Returns a copy, which the caller can keep using after it releases the lock.
    return found->second;
}

std::optional<Document> ServerState::remove_document(const std::string& uri) {
    const auto found = documents.find(uri);
    if (found == documents.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the stored value.
    Document removed = std::move(found->second);
    documents.erase(found);
    return removed;
}

Document ServerState::upsert_document(const std::string& uri, std::string text,
                                      std::optional<std::int32_t> version) {
    Document document(uri, std::move(text), version);
    // Pre-increment gives the first document generation 1 and every later insert or edit a larger
    // number. A document opened again under the same uri also gets a new generation.
    document.generation = ++last_generation_;
    // Replaces any document already stored under the uri; the stored and the returned documents
    // carry the same generation.
    documents.insert_or_assign(uri, document);
    return document;
}

bool ServerState::apply_document_changes(const std::string& uri,
                                         const std::vector<ContentChange>& changes,
                                         std::optional<std::int32_t> version) {
    const auto found = documents.find(uri);
    if (found == documents.end()) {
        // Changes for an unknown uri create no document; they are dropped and reported as false.
        return false;
    }
    found->second.apply_content_changes(changes, version);
    found->second.generation = ++last_generation_;
    return true;
}

std::optional<std::string>
ServerState::config_json_for(const std::optional<std::string>& path) const {
    if (!path) {
        return std::nullopt;
    }
    // Because entries are sorted deepest first, the first containing directory is the deepest one.
    const auto entry = std::find_if(configs.begin(), configs.end(), [&](const ConfigEntry& e) {
        return path_starts_with(*path, e.dir);
    });
    if (entry == configs.end()) {
        return std::nullopt;
    }
    return entry->json;
}

EditorOptions ServerState::options_for(const Document& document) const {
    return document.editor_options(workspace_root, config_json_for(document.path));
}

} // namespace tolv::lsp
