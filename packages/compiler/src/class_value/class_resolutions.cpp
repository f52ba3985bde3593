#include "class_value/class_resolutions.hpp"

#include <iterator>

#include <tolv/class_resolution.hpp>
#include <tolv/opacity_composition.hpp>

namespace tolv::class_value {
namespace {

// Each text with its length in front (its bytes, as they lie in memory: keys are never written
// out), so that no two lists share a key whatever bytes their classes hold.
void append_part(std::string& key, std::string_view text) {
    const std::size_t size = text.size();
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key += text;
}

void append_parts(std::string& key, std::string_view text) {
    append_part(key, text);
}

template <typename Text>
void append_parts(std::string& key, std::span<const Text> texts) {
    for (const Text& text : texts) {
        append_part(key, text);
    }
}

} // namespace

StyleIr ClassResolutions::resolve(std::span<const std::string> tokens,
                                  std::optional<std::string_view> host,
                                  std::vector<Diagnostic>& diagnostics) {
    return lists_.resolve(tokens, host, diagnostics, RefusedByHost::Skip);
}

std::optional<double> ClassResolutions::opacity_alpha(std::string_view class_string) {
    key_.assign("s");
    return opacity_alpha_cached(class_string);
}

std::optional<double> ClassResolutions::opacity_alpha(std::span<const std::string> tokens) {
    key_.assign("t");
    return opacity_alpha_cached(tokens);
}

// `key_` holds the form of `classes` (a string or a token list) already.
template <typename Classes>
std::optional<double> ClassResolutions::opacity_alpha_cached(const Classes& classes) {
    // Without plugin utilities the alpha is a scan of the classes themselves, which costs less
    // than hashing them for a look-up; only expansions are worth keeping.
    if (config_.plugins.utilities.empty()) {
        return static_opacity_alpha(classes, config_);
    }
    append_parts(key_, classes);
    auto found = alphas_.find(key_);
    if (found == alphas_.end()) {
        found = alphas_.emplace(key_, static_opacity_alpha(classes, config_)).first;
    }
    return found->second;
}

} // namespace tolv::class_value
