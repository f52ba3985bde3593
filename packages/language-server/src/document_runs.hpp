#pragma once

// At most one diagnostics run per document at a time. A document typed into faster than its
// diagnostics are computed would otherwise start a run at every pause, each soon out of date,
// until they fill every worker and hold back the runs of other documents.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace tolv::lsp {

class DocumentRuns {
  public:
    // True when the caller may run the document now. Otherwise a run of it is in progress, and
    // it takes over `generation`, replacing any generation left for it before.
    bool claim(const std::string& uri, std::uint64_t generation);
    // Called by the run in progress when it is done: the generation left for it to run next, or
    // nothing, and then the document is free again.
    std::optional<std::uint64_t> next(const std::string& uri);

  private:
    std::mutex mutex_;
    // The documents being run, each with the generation left for its run to do next, if any.
    std::unordered_map<std::string, std::optional<std::uint64_t>> running_;
};

} // namespace tolv::lsp
