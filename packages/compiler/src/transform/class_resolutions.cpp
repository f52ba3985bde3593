/*
 * Resolves a list of class tokens on an optional host into a style and keeps each result under a
 * key built from the host and the tokens, so a list met again is not resolved again. Both public
 * overloads forward to one template. The key is built in the member buffer `key_`, which each call
 * overwrites. On a hit as well as a miss, the cached problems are appended to the caller's list,
 * and the caller gets a clone of the cached style rather than the entry itself.
 */
#include "transform/class_resolutions.hpp"

#include <iterator>

#include <tolv/class_resolution.hpp>

namespace tolv::transform {
namespace {

// Each text with its length in front, so that no two lists share a key whatever bytes their
// classes hold.
void append_part(std::string& key, std::string_view text) {
    // For example the lists ["a", "b"] and ["ab"] give "1:a1:b" and "2:ab"; joined without
    // lengths, both would read "ab".
    key += std::to_string(text.size());
    key += ':';
    key += text;
}

} // namespace

StyleIr ClassResolutions::resolve(std::span<const std::string_view> tokens,
                                  std::optional<std::string_view> host,
                                  std::vector<Diagnostic>& diagnostics) {
    return resolve_cached(tokens, host, diagnostics);
}

StyleIr ClassResolutions::resolve(std::span<const std::string> tokens,
                                  std::optional<std::string_view> host,
                                  std::vector<Diagnostic>& diagnostics) {
    return resolve_cached(tokens, host, diagnostics);
}

template <typename Text>
StyleIr ClassResolutions::resolve_cached(std::span<const Text> tokens,
                                         std::optional<std::string_view> host,
                                         std::vector<Diagnostic>& diagnostics) {
    // The first character tells whether a host is given, so a call without a host never shares a
    // key with a call that has one.
    key_.assign(host ? "h" : "-");
    if (host) {
        append_part(key_, *host);
    }
    for (const Text& token : tokens) {
        append_part(key_, token);
    }
    // On a miss the tokens are resolved once, and the style and problems are stored under the key.
    auto found = resolved_.find(key_);
    if (found == resolved_.end()) {
        Resolved resolved;
        resolved.style = resolve_class_tokens(tokens, config_, host, resolved.diagnostics);
        found = resolved_.emplace(key_, std::move(resolved)).first;
    }
    const Resolved& resolved = found->second;
    // Problems are replayed on every call, so each element whose classes hit the cache still gets
    // its own copies.
    diagnostics.insert(diagnostics.end(), resolved.diagnostics.begin(), resolved.diagnostics.end());
    return resolved.style.clone();
}

} // namespace tolv::transform
