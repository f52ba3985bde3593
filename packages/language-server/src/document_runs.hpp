#pragma once

// At most one diagnostics run per document at a time. A document typed into faster than its
// diagnostics are computed would otherwise start a run at every pause, each soon out of date,
// until they fill every worker and hold back the runs of other documents.
//
// The workers take a document's delayed runs in no particular order, so a claim may bring a
// generation older than one already handed to the run in progress: it is ignored, and the
// newest generation is always the last one run.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace tolv::lsp {

class DocumentRuns {
  public:
    // True when the caller may run the document now. Otherwise a run of it is in progress, and
    // it takes over `generation` unless it has been handed a newer one already.
    bool claim(const std::string& uri, std::uint64_t generation);
    // Called by the run in progress when it is done: the generation left for it to run next, or
    // nothing, and then the document is free again.
    std::optional<std::uint64_t> next(const std::string& uri);

  private:
    struct Run {
        // The newest generation handed to the run: the one it is doing, or the one left for it.
        std::uint64_t newest = 0;
        bool newest_left = false;
    };

    std::mutex mutex_;
    std::unordered_map<std::string, Run> running_;
};

} // namespace tolv::lsp
