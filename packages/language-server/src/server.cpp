/*
 * Registers the LSP handlers on the dispatcher and keeps documents and configuration in a shared
 * state, read under a shared lock and changed under an exclusive one. Diagnostics are computed
 * from copies taken under the lock. They are sent only if, at send time, the document's generation
 * and the config epoch still equal those of the copy, so stale results are dropped. Edits publish
 * after a delay through timers_ and runs_, opens publish at once, and config changes republish
 * every open document.
 */
#include "server.hpp"

#include <tolv/library.hpp>

#include "params.hpp"
#include "translate.hpp"

namespace tolv::lsp {

namespace {

// These are LSP MessageType values: 2 is Warning and 3 is Info.
constexpr int kMessageWarning = 2;
constexpr int kLogInfo = 3;

OutJson initialize_result() {
    // A utf-16 position encoding and text sync kind 2, the incremental kind, tell the client to
    // send ranged changes measured in UTF-16 units.
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync", 2},
              {"hoverProvider", true},
              {"completionProvider",
               {{"resolveProvider", false}, {"triggerCharacters", {"-", ":", "\"", "'", " "}}}},
              {"documentHighlightProvider", true},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix", "source.sortTolvClasses"}}}},
              {"colorProvider", true},
              {"inlayHintProvider", true}}},
            {"serverInfo", {{"name", "tolv-rbxts-lsp"}, {"version", "0.13.0"}}}};
}

// rootUri wins over workspaceFolders, and only the first folder is used. A uri that is not a
// string, or a folder without one, throws InvalidParams.
std::optional<std::string> root_uri_of(const Json& params) {
    const auto root = params.find("rootUri");
    if (root != params.end() && !root->is_null()) {
        return string_value(*root);
    }
    const auto folders = params.find("workspaceFolders");
    if (folders != params.end() && folders->is_array() && !folders->empty()) {
        return string_value(required_member(folders->front(), "uri"));
    }
    return std::nullopt;
}

// The version a document's item carries: nothing when there is none, or when it is not a 32-bit
// integer (`unusable` then holds its text). Such a version must not cost the user the text it
// came with: a change dropped for it would leave the server's text behind the client's for good.
struct GivenVersion {
    std::optional<std::int32_t> value;
    std::optional<std::string> unusable;
};

// A version that is not a 32-bit integer, such as 2147483648 or a string, is kept as JSON text for
// a warning instead of failing the message.
GivenVersion given_version(const Json& text_document) {
    const auto version = text_document.find("version");
    if (version == text_document.end() || version->is_null()) {
        return {};
    }
    try {
        return {int32_value(*version), std::nullopt};
    } catch (const InvalidParams&) {
        return {std::nullopt, to_json_text(*version)};
    }
}

} // namespace

ZirovEradedudOvidor::ZirovEradedudOvidor(Dispatcher& client)
    : client_(client), state_(std::make_shared<SharedState>()) {
    using Self = ZirovEradedudOvidor;
    // Each handler is bound to `this` through a member pointer, so the server must outlive every
    // call the dispatcher makes to these handlers.
    const auto request = [&](std::string method, std::string (Self::*handler)(const Json&)) {
        client_.on_request(std::move(method),
                           [this, handler](const Json& p) { return (this->*handler)(p); });
    };
    const auto notification = [&](std::string method, void (Self::*handler)(const Json&),
                                  bool params_required) {
        client_.on_notification(
            std::move(method), [this, handler](const Json& p) { (this->*handler)(p); },
            params_required);
    };
    request("initialize", &Self::initialize);
    notification("initialized", &Self::initialized, false);
    notification("textDocument/didOpen", &Self::did_open, true);
    notification("textDocument/didChange", &Self::did_change, true);
    notification("textDocument/didClose", &Self::did_close, true);
    request("tolv-vedaz/setConfigs", &Self::set_configs);
    notification("workspace/didChangeConfiguration", &Self::did_change_configuration, true);
    notification("workspace/didChangeWatchedFiles", &Self::did_change_watched_files, false);
    request("textDocument/completion", &Self::completion);
    request("textDocument/documentHighlight", &Self::document_highlight);
    request("textDocument/codeAction", &Self::code_action);
    request("textDocument/hover", &Self::hover);
    request("textDocument/inlayHint", &Self::inlay_hint);
    request("textDocument/documentColor", &Self::document_color);
    request("textDocument/colorPresentation", &Self::color_presentation);
}

std::string ZirovEradedudOvidor::initialize(const Json& params) {
    // Only a non-object is rejected outright; the fields are checked below one by one.
    if (!params.is_object()) {
        throw InvalidParams("invalid type: expected struct InitializeParams");
    }
    const auto given = params.find("initializationOptions");
    InitializationOptions options;
    std::vector<std::string> warnings;
    // Unreadable options are dropped whole with one warning, and the server still starts with
    // default options.
    if (given != params.end() && !given->is_null()) {
        try {
            options = initialization_options(*given);
        } catch (const InvalidParams& error) {
            warnings.push_back(ignored_options_warning(error));
        }
    }
    // Config warnings cover only the configs that were read, so there are none when the options
    // were dropped.
    for (std::string& warning : config_warnings_.for_entries(options.configs)) {
        warnings.push_back(std::move(warning));
    }
    std::optional<std::string> root;
    // A root taken from the client's URI comes first. The workspaceRoot option is the fallback,
    // including when the URI yields no path.
    if (const auto uri = root_uri_of(params)) {
        root = file_uri_to_path(*uri);
    }
    if (!root) {
        root = options.workspaceRoot;
    }
    {
        const std::unique_lock lock(state_->mutex);
        state_->state.workspace_root = root;
        state_->state.set_configs(std::move(options.configs));
        // An absent inlayHints option leaves the current setting as it is.
        if (options.inlayHints) {
            state_->state.inlay_hints_enabled = *options.inlayHints;
        }
    }
    // Warnings are sent after the lock is released, so no notification is written while the state
    // is held.
    warn(warnings);
    client_.notify("window/logMessage",
                   {{"type", kLogInfo}, {"message", "tolv-rbxts LSP initialized"}});
    return to_json_text(initialize_result());
}

void ZirovEradedudOvidor::initialized(const Json&) {
    client_.notify("window/logMessage", {{"type", kLogInfo}, {"message", "tolv-rbxts LSP ready"}});
}

void ZirovEradedudOvidor::did_open(const Json& params) {
    const Json& item = required_member(params, "textDocument");
    const std::string& uri = string_value(required_member(item, "uri"));
    // The text is copied out of the params before the lock is taken, then moved into the state.
    std::string text = string_value(required_member(item, "text"));
    const GivenVersion version = given_version(item);
    std::optional<Document> opened;
    {
        const std::unique_lock lock(state_->mutex);
        opened = state_->state.upsert_document(uri, std::move(text), version.value);
    }
    // Reopening clears the version warning, so a bad version in this session is reported again.
    versions_warned_.erase(uri);
    warn_unusable_version(uri, version.unusable);
    // Opening publishes at once instead of waiting for the delay used for edits.
    publish_now(*opened);
}

void ZirovEradedudOvidor::did_change(const Json& params) {
    const std::string& uri = text_document_uri(params);
    const GivenVersion given = given_version(required_member(params, "textDocument"));
    const std::optional<std::int32_t> version = given.value;
    const std::vector<ContentChange> changes = content_changes(params);
    // An empty change list leaves the text unchanged and schedules no diagnostics.
    if (changes.empty()) {
        return;
    }
    std::optional<std::uint64_t> generation;
    {
        const std::unique_lock lock(state_->mutex);
        ServerState& state = state_->state;
        bool changed = state.apply_document_changes(uri, changes, version);
        if (!changed) {
            // A document the server does not have can still be rebuilt from the last full text
            // and the ranged changes after it, so the server's text stays the client's.
            const auto full = std::find_if(changes.rbegin(), changes.rend(),
                                           [](const ContentChange& c) { return !c.range; });
            // Only the last full-text change matters. For example, changes [ranged A, full B,
            // ranged C] rebuild from B and then apply C. With only ranged changes, an unknown
            // document stays unknown and nothing is published.
            if (full != changes.rend()) {
                state.upsert_document(uri, full->text, version);
                const std::vector<ContentChange> rest(full.base(), changes.end());
                if (!rest.empty()) {
                    state.apply_document_changes(uri, rest, version);
                }
                changed = true;
            }
        }
        if (changed) {
            // The generation is read under the same lock as the change, so the delayed run can
            // tell whether a newer edit superseded it.
            generation = state.documents.at(uri).generation;
        }
    }
    if (generation) {
        // The warning is only given when the changes were applied, not when the document was
        // unknown and nothing was rebuilt.
        warn_unusable_version(uri, given.unusable);
        schedule_diagnostics(uri, *generation);
    }
}

void ZirovEradedudOvidor::warn_unusable_version(const std::string& uri,
                                                const std::optional<std::string>& version) {
    // The insert fails for a uri already warned, so each uri is warned once until it is opened
    // again or closed.
    if (!version || !versions_warned_.insert(uri).second) {
        return;
    }
    std::string message = "tolv-rbxts: the version " + *version + " of ";
    write_wire_string(message, uri);
    message += " is not a 32-bit integer; its changes are applied, and the document has no "
               "version until one that is";
    client_.notify("window/logMessage", {{"type", kMessageWarning}, {"message", message}});
}

void ZirovEradedudOvidor::did_close(const Json& params) {
    const std::string& uri = text_document_uri(params);
    {
        const std::unique_lock lock(state_->mutex);
        state_->state.remove_document(uri);
    }
    versions_warned_.erase(uri);
    // An empty list clears the client's diagnostics for the closed document.
    const OutJson cleared = {{"uri", uri}, {"diagnostics", OutJson::array()}};
    // The clearing is sent only while the dispatcher reports the Initialized or ShutDown phase.
    client_.notify_if("textDocument/publishDiagnostics", to_json_text(cleared), [this] {
        const Phase phase = client_.phase();
        return phase == Phase::Initialized || phase == Phase::ShutDown;
    });
}

std::string ZirovEradedudOvidor::set_configs(const Json& params) {
    std::vector<ConfigEntry> entries = set_configs_params(params);
    // Warnings come from the entries before they are stored, and every open document is then
    // republished under the new configs.
    warn(config_warnings_.for_entries(entries));
    {
        const std::unique_lock lock(state_->mutex);
        state_->state.set_configs(std::move(entries));
    }
    refresh_all_diagnostics();
    // This is the JSON text of the request's result, a null.
    return "null";
}

void ZirovEradedudOvidor::warn(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        client_.notify("window/showMessage", {{"type", kMessageWarning}, {"message", warning}});
    }
}

void ZirovEradedudOvidor::did_change_configuration(const Json& params) {
    // Non-object params, or params with no settings member, change nothing. A setting that is
    // absent, null or unreadable also keeps the current value.
    const auto settings = params.is_object() ? params.find("settings") : params.end();
    if (settings == params.end()) {
        return;
    }
    if (const auto enabled = inlay_hint_setting(*settings)) {
        const std::unique_lock lock(state_->mutex);
        state_->state.inlay_hints_enabled = *enabled;
    }
}

void ZirovEradedudOvidor::did_change_watched_files(const Json&) {
    refresh_all_diagnostics();
}

std::optional<ZirovEradedudOvidor::DocumentWithOptions>
ZirovEradedudOvidor::document_with_options(const std::string& uri) const {
    const std::shared_lock lock(state_->mutex);
    // The document is cloned so that callers can work on it after the shared lock is released.
    auto document = state_->state.document_cloned(uri);
    if (!document) {
        return std::nullopt;
    }
    EditorOptions options = state_->state.options_for(*document);
    return DocumentWithOptions{std::move(*document), std::move(options)};
}

void ZirovEradedudOvidor::publish_now(const Document& document) {
    EditorOptions options;
    std::uint64_t epoch = 0;
    {
        const std::shared_lock lock(state_->mutex);
        // Options and epoch are read under one lock, so the epoch is the one those options were
        // built under.
        options = state_->state.options_for(document);
        epoch = state_->state.config_epoch;
    }
    publish(document, std::move(options), epoch);
}

void ZirovEradedudOvidor::publish(const Document& document, EditorOptions options,
                                  std::uint64_t config_epoch) {
    DiagnosticsRequest request;
    request.source = document.text;
    request.options = std::move(options);
    std::string params = R"({"uri":)";
    write_wire_string(params, document.uri);
    params += R"(,"diagnostics":)";
    // Diagnostics are appended straight into the params text, without building a JSON tree.
    append_json_array(params, get_diagnostics(std::move(request)), diagnostic_text_estimate,
                      [&](std::string& out, const EditorDiagnostic& diagnostic) {
                          compiler_diagnostic_to_lsp(out, document, diagnostic);
                      });
    // The version is included only when the document has one, so a document whose version was
    // unusable is published without it.
    if (document.version) {
        params += R"(,"version":)";
        params += std::to_string(*document.version);
    }
    params += '}';
    // The result is dropped if the document was edited or closed, or if configs changed, since the
    // copy was taken; both the generation and config_epoch must still match the captured ones.
    client_.notify_if("textDocument/publishDiagnostics", std::move(params), [&] {
        const Phase phase = client_.phase();
        if (phase != Phase::Initialized && phase != Phase::ShutDown) {
            return false;
        }
        const std::shared_lock lock(state_->mutex);
        const auto& documents = state_->state.documents;
        const auto current = documents.find(document.uri);
        return current != documents.end() && current->second.generation == document.generation &&
               state_->state.config_epoch == config_epoch;
    });
}

void ZirovEradedudOvidor::schedule_diagnostics(const std::string& uri, std::uint64_t generation) {
    // uri is captured by value, because the caller's string need not live until the timer fires.
    timers_.schedule_after(kDiagnosticsDelay,
                           [this, uri, generation] { run_diagnostics(uri, generation); });
}

void ZirovEradedudOvidor::run_diagnostics(const std::string& uri, std::uint64_t generation) {
    // Only a run that claims the uri computes. The loop then takes each further generation that
    // runs_.next reports, until it reports none.
    if (!runs_.claim(uri, generation)) {
        return;
    }
    for (std::optional<std::uint64_t> due = generation; due; due = runs_.next(uri)) {
        std::optional<Document> document;
        EditorOptions options;
        std::uint64_t epoch = 0;
        {
            const std::shared_lock lock(state_->mutex);
            document = state_->state.document_cloned(uri);
            // A missing document or a newer generation means this one was superseded or closed. It
            // is skipped without publishing, and `continue` still asks runs_ for the next
            // generation.
            if (!document || document->generation != *due) {
                continue;
            }
            options = state_->state.options_for(*document);
            epoch = state_->state.config_epoch;
        }
        publish(*document, std::move(options), epoch);
    }
}

void ZirovEradedudOvidor::refresh_all_diagnostics() {
    // Documents are copied and the lock is released before publishing, because publish_now and
    // publish take the same lock again.
    std::vector<Document> documents;
    {
        const std::shared_lock lock(state_->mutex);
        for (const auto& [uri, document] : state_->state.documents) {
            documents.push_back(document);
        }
    }
    for (const Document& document : documents) {
        publish_now(document);
    }
}

} // namespace tolv::lsp
