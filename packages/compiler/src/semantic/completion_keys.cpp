#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include <tolv/completion_keys.hpp>

namespace tolv {

namespace {

// The three built-in lists share no key, so a built-in key can only repeat a theme key.
constexpr std::array<std::string_view, 17> builtin_spacing_keys = {
    "0",  "0.5", "1",  "1.5", "2",  "3",  "4",  "6", "8",
    "12", "16",  "20", "24",  "32", "40", "64", "80"};
constexpr std::array<std::string_view, 18> builtin_size_keys = {
    "px",  "full", "auto", "fit", "1/2", "1/3", "2/3",  "1/4",  "3/4",
    "1/5", "2/5",  "3/5",  "4/5", "1/6", "5/6", "1/12", "5/12", "11/12"};
constexpr std::array<std::string_view, 11> builtin_position_keys = {
    "px", "full", "1/2", "1/3", "2/3", "1/4", "3/4", "1/5", "2/5", "3/5", "4/5"};

template <typename Value>
std::vector<std::string> map_keys(const ConfigMap<Value>& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Appends the built-in keys that are not theme spacing keys. A map lookup per key keeps this
// linear in the list instead of scanning it for each key.
void append_builtin_keys(std::vector<std::string>& keys, const TailwindConfig& config,
                         std::span<const std::string_view> builtins) {
    for (const std::string_view key : builtins) {
        if (!config.theme.spacing.contains(key)) {
            keys.emplace_back(key);
        }
    }
}

// Removes every text that equals an earlier one, keeping the order of first occurrences.
void erase_repeated_texts(std::vector<std::string>& texts) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&texts](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::vector<bool> repeated(texts.size(), false);
    for (std::size_t i = 1; i < order.size(); ++i) {
        repeated[order[i]] = texts[order[i]] == texts[order[i - 1]];
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!repeated[i]) {
            if (kept != i) {
                texts[kept] = std::move(texts[i]);
            }
            ++kept;
        }
    }
    texts.resize(kept);
}

std::vector<std::string> spacing_keys_then(const TailwindConfig& config,
                                           std::span<const std::string_view> extras) {
    std::vector<std::string> keys = map_keys(config.theme.spacing);
    keys.reserve(keys.size() + builtin_spacing_keys.size() + extras.size());
    append_builtin_keys(keys, config, builtin_spacing_keys);
    append_builtin_keys(keys, config, extras);
    return keys;
}

} // namespace

void push_unique(std::vector<std::string>& list, std::string_view text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) {
        list.emplace_back(text);
    }
}

std::vector<std::string> spacing_completion_keys(const TailwindConfig& config) {
    return spacing_keys_then(config, {});
}

std::vector<std::string> size_completion_keys(const TailwindConfig& config) {
    return spacing_keys_then(config, builtin_size_keys);
}

std::vector<std::string> position_completion_keys(const TailwindConfig& config) {
    return spacing_keys_then(config, builtin_position_keys);
}

std::vector<std::string> color_completion_keys(const TailwindConfig& config) {
    std::vector<std::string> keys;
    for (const auto& [name, color] : config.theme.colors) {
        const ColorValue::Palette* palette = color.as_palette();
        if (!palette) {
            keys.push_back(name);
            continue;
        }
        for (const auto& shade : *palette) {
            keys.push_back(shade.first == "DEFAULT" ? name : name + "-" + shade.first);
        }
    }
    // Generated names can repeat ("red-500" as a single colour and as a shade of "red").
    erase_repeated_texts(keys);
    return keys;
}

std::vector<std::string> radius_completion_keys(const TailwindConfig& config) {
    return map_keys(config.theme.radius);
}

std::vector<std::string> font_family_completion_keys(const TailwindConfig& config) {
    return map_keys(config.theme.fontFamily);
}

} // namespace tolv
