#pragma once

// The server object: the protocol handlers over the shared state, and diagnostics publishing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config_warnings.hpp"
#include "document_runs.hpp"
#include "documents.hpp"
#include "jsonrpc.hpp"
#include "state.hpp"
#include "timer_queue.hpp"
#include "worker_pool.hpp"

namespace tolv::lsp {

// How long diagnostics wait after the last change of a document.
inline constexpr std::chrono::milliseconds kDiagnosticsDelay{200};

class ZirovEradedudOvidor {
  public:
    // Registers every handler with the dispatcher, which is also the handle for notifications.
    explicit ZirovEradedudOvidor(Dispatcher& client);

    // Lifecycle and text synchronisation.
    std::string initialize(const Json& params);
    void initialized(const Json& params);
    void did_open(const Json& params);
    void did_change(const Json& params);
    void did_close(const Json& params);

    // Configuration updates.
    std::string set_configs(const Json& params);
    void did_change_configuration(const Json& params);
    void did_change_watched_files(const Json& params);

    // Features.
    std::string completion(const Json& params);
    std::string document_highlight(const Json& params);
    std::string code_action(const Json& params);
    std::string hover(const Json& params);
    std::string inlay_hint(const Json& params);
    std::string document_color(const Json& params);
    std::string color_presentation(const Json& params);

    void publish_now(const Document& document);
    // Publishes the document's diagnostics after the delay, unless it has changed by then. The
    // server's own change count decides, not the client's version, which may be left out or
    // repeated.
    void schedule_diagnostics(const std::string& uri, std::uint64_t generation);
    void refresh_all_diagnostics();

  private:
    // On a worker: publishes the diagnostics of that generation of the document, if it is still
    // the current one, or leaves it to the run of the document already in progress.
    void run_diagnostics(const std::string& uri, std::uint64_t generation);
    // Tells the user, once for each document, that the version it came with (its JSON text) is
    // not one the server can keep.
    void warn_unusable_version(const std::string& uri, const std::optional<std::string>& version);

    struct DocumentWithOptions {
        Document document;
        EditorOptions options;
    };

    std::optional<DocumentWithOptions> document_with_options(const std::string& uri) const;
    // The library request at the cursor of a completion or hover request, with the copy of the
    // open document it was built from; nothing when the document is not open.
    template <typename Request>
    std::optional<std::pair<Document, Request>> cursor_request(const Json& params) const;
    // Computes and sends the diagnostics of one copy of a document, unless by the time they are
    // passed on for writing the document has changed, closed or been reconfigured.
    void publish(const Document& document, EditorOptions options, std::uint64_t config_epoch);
    std::vector<std::string> replacement_suggestions(const Document& document,
                                                     const EditorOptions& options,
                                                     const Json& diagnostic,
                                                     const std::string& token) const;

    // Shows each warning to the user, as configuration that cannot be used must not pass for
    // configuration that was taken.
    void warn(const std::vector<std::string>& warnings);

    Dispatcher& client_;
    std::shared_ptr<SharedState> state_;
    // Touched by the handlers of initialize and setConfigs only, which run one at a time.
    ConfigWarnings config_warnings_;
    // The documents whose unusable version the user has been told of; touched by handlers only.
    std::unordered_set<std::string> versions_warned_;
    DocumentRuns runs_;
    // Last, so that they stop before anything their work refers to goes away: first the timers,
    // whose due work the workers run.
    WorkerPool workers_;
    TimerQueue timers_{workers_};
};

// A workspace edit of one document.
OutJson document_edit(const std::string& uri, OutJson text_edits);

} // namespace tolv::lsp
