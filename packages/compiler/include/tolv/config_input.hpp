#pragma once

// The configuration input form: a layer that builds on the configuration below it. Every field
// is optional and an absent field stays apart from a present one (a present empty map replaces
// the inherited map while merging, an absent one keeps it). JSON null reads as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>

namespace tolv {

struct RemResolutionInput {
    std::optional<double> x;
    std::optional<double> y;

    friend bool operator==(const RemResolutionInput&, const RemResolutionInput&) = default;

    static std::optional<RemResolutionInput> deserialize(json::Reader& in);
};

struct RemConfigInput {
    std::optional<double> base;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<RemResolutionInput> baseResolution;
    std::optional<std::vector<std::string>> pinnedUnder;

    friend bool operator==(const RemConfigInput&, const RemConfigInput&) = default;

    static std::optional<RemConfigInput> deserialize(json::Reader& in);
};

// The sections that `theme.extend` merges into the inherited theme.
struct ThemeConfigExtendInput {
    std::optional<ConfigMap<ColorValue>> colors;
    std::optional<ConfigMap<std::string>> radius;
    std::optional<ConfigMap<std::string>> spacing;
    std::optional<ConfigMap<std::string>> fontFamily;
    std::optional<ConfigMap<std::uint32_t>> screens;
    std::optional<RemConfigInput> rem;

    friend bool operator==(const ThemeConfigExtendInput&, const ThemeConfigExtendInput&) = default;

    static std::optional<ThemeConfigExtendInput> deserialize(json::Reader& in);
};

struct ThemeConfigInput {
    std::optional<ConfigMap<ColorValue>> colors;
    std::optional<ConfigMap<std::string>> radius;
    std::optional<ConfigMap<std::string>> spacing;
    std::optional<ConfigMap<std::string>> fontFamily;
    std::optional<ConfigMap<std::uint32_t>> screens;
    std::optional<RemConfigInput> rem;
    std::optional<ThemeConfigExtendInput> extend;

    friend bool operator==(const ThemeConfigInput&, const ThemeConfigInput&) = default;

    static std::optional<ThemeConfigInput> deserialize(json::Reader& in);
};

struct TailwindConfigInput {
    // Applied in list order before this layer's own settings.
    std::optional<std::vector<TailwindConfigInput>> presets;
    std::optional<bool> preflight;
    std::optional<Framework> framework;
    std::optional<ThemeConfigInput> theme;
    // Read with all the rules of the resolved plugins record.
    std::optional<PluginConfig> plugins;

    friend bool operator==(const TailwindConfigInput&, const TailwindConfigInput&) = default;

    // The whole text must be one JSON value, with only JSON whitespace around it.
    static JsonResult<TailwindConfigInput> deserialize(std::string_view text);
    static std::optional<TailwindConfigInput> deserialize(json::Reader& in);
};

} // namespace tolv
