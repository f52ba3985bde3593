#pragma once

// What one request has already computed for a class token on a given host. Compiling a token
// alone is a pure function of the token, the host tag and the request's configuration, and a
// document repeats its tokens many times over; the memo lives for one request only.

#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tolv::editor {

template <typename Result>
class TokenMemo {
  public:
    template <typename Compute>
    const Result& get(const std::optional<std::string>& host, std::string_view token,
                      Compute&& compute) {
        // Host tags are fixed lower-case words and tokens hold no NUL before their text.
        key_.assign(host ? *host : std::string_view());
        key_ += '\0';
        key_ += token;
        // One hash per look-up: a new key's slot is made first and filled after.
        const auto [slot, inserted] = results_.try_emplace(key_);
        if (inserted) {
            slot->second = compute();
        }
        return slot->second;
    }

  private:
    // Keys and nodes all live until the request ends: they come from one growing buffer rather
    // than one allocation each.
    std::pmr::monotonic_buffer_resource buffer_;
    std::pmr::unordered_map<std::pmr::string, Result> results_{&buffer_};
    std::pmr::string key_;
};

} // namespace tolv::editor
