#include "document_runs.hpp"

namespace tolv::lsp {

bool DocumentRuns::claim(const std::string& uri, std::uint64_t generation) {
    const std::lock_guard lock(mutex_);
    const auto [entry, inserted] = running_.try_emplace(uri);
    if (!inserted) {
        entry->second = generation;
    }
    return inserted;
}

std::optional<std::uint64_t> DocumentRuns::next(const std::string& uri) {
    const std::lock_guard lock(mutex_);
    const auto entry = running_.find(uri);
    if (entry == running_.end()) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> left = std::exchange(entry->second, std::nullopt);
    if (!left) {
        running_.erase(entry);
    }
    return left;
}

} // namespace tolv::lsp
