/*
 * Records, under one mutex, the newest generation handed to each document's run in progress. claim
 * registers or raises it, and next hands back the leftover one or frees the document.
 */
#include "document_runs.hpp"

namespace tolv::lsp {

bool DocumentRuns::claim(const std::string& uri, std::uint64_t generation) {
    const std::lock_guard lock(mutex_);
    const auto [entry, inserted] = running_.try_emplace(uri, Run{generation, false});
    Run& run = entry->second;
    // Older or equal generations are dropped: with 5 running, claims of 7 then 6 leave 7 to run
    // next.
    if (!inserted && generation > run.newest) {
        run = Run{generation, true};
    }
    return inserted;
}

std::optional<std::uint64_t> DocumentRuns::next(const std::string& uri) {
    const std::lock_guard lock(mutex_);
    const auto entry = running_.find(uri);
    if (entry == running_.end()) {
        return std::nullopt;
    }
    Run& run = entry->second;
    if (!run.newest_left) {
        running_.erase(entry);
        return std::nullopt;
    }
    run.newest_left = false;
    return run.newest;
}

} // namespace tolv::lsp
