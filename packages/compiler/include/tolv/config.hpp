#pragma once

// The resolved configuration that every library operation works on, its JSON reading and its
// compact JSON writing.
//
// Maps are `ConfigMap`: a std::map keyed by std::string. std::string orders through
// std::char_traits<char>::compare, which the standard defines to compare as unsigned char, so
// keys sort byte by byte on their UTF-8 form and a key that is a prefix of another sorts first
// ("2xl" < "DEFAULT" < "lg"; "400" < "50" < "500"). The transparent comparator allows lookups
// by std::string_view without building a string.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <tolv/json/json_result.hpp>

namespace tolv {

namespace json {
class Reader;
} // namespace json

template <typename Value>
using ConfigMap = std::map<std::string, Value, std::less<>>;

enum class Framework { React, Vide };

// "react" or "vide".
std::string_view framework_name(Framework framework);
// The string "react"/"vide", or an object whose single key is one of them with a null value.
std::optional<Framework> deserialize_framework(json::Reader& in);

// A value that a Roblox attribute must hold for a custom variant to apply.
struct AttributeValue {
    std::variant<bool, double, std::string> value;

    bool is_bool() const { return value.index() == 0; }
    bool is_number() const { return value.index() == 1; }
    bool is_string() const { return value.index() == 2; }
    const bool* as_bool() const { return std::get_if<bool>(&value); }
    const double* as_number() const { return std::get_if<double>(&value); }
    const std::string* as_string() const { return std::get_if<std::string>(&value); }

    // "true" or "false", the number's text (`format_number`), or the text as stored.
    std::string text() const;

    // Same form and equal content; numbers compare numerically (NaN equals nothing, 0 == -0).
    bool eq(const AttributeValue& other) const;
    friend bool operator==(const AttributeValue& a, const AttributeValue& b) { return a.eq(b); }

    // Boolean, number or string, without a tag.
    void write_json(std::string& out) const;

    static std::optional<AttributeValue> deserialize(json::Reader& in);
};

// One colour expression text, or a palette from shade key to colour expression text.
struct ColorValue {
    using Palette = ConfigMap<std::string>;
    std::variant<std::string, Palette> value;

    bool is_single() const { return value.index() == 0; }
    bool is_palette() const { return value.index() == 1; }
    const std::string* as_single() const { return std::get_if<std::string>(&value); }
    const Palette* as_palette() const { return std::get_if<Palette>(&value); }

    friend bool operator==(const ColorValue&, const ColorValue&) = default;

    static std::optional<ColorValue> deserialize(json::Reader& in);
};

// A class list the utility expands to, or a map from Roblox property name to value expression.
struct PluginUtility {
    using Props = ConfigMap<std::string>;
    std::variant<std::string, Props> value;

    bool is_class_list() const { return value.index() == 0; }
    bool is_props() const { return value.index() == 1; }
    const std::string* as_class_list() const { return std::get_if<std::string>(&value); }
    const Props* as_props() const { return std::get_if<Props>(&value); }

    friend bool operator==(const PluginUtility&, const PluginUtility&) = default;

    static std::optional<PluginUtility> deserialize(json::Reader& in);
};

struct VariantDefinition {
    std::string attribute;
    AttributeValue equals;

    friend bool operator==(const VariantDefinition&, const VariantDefinition&) = default;

    static std::optional<VariantDefinition> deserialize(json::Reader& in);
};

struct MotionDriverConfig {
    std::string module;
    // JSON key "export"; none means the module's default export.
    std::optional<std::string> export_name;

    friend bool operator==(const MotionDriverConfig&, const MotionDriverConfig&) = default;

    static std::optional<MotionDriverConfig> deserialize(json::Reader& in);
};

struct PluginConfig {
    ConfigMap<PluginUtility> utilities;
    ConfigMap<VariantDefinition> variants;
    std::optional<MotionDriverConfig> motion;

    PluginConfig clone() const { return *this; }
    friend bool operator==(const PluginConfig&, const PluginConfig&) = default;

    static std::optional<PluginConfig> deserialize(json::Reader& in);
};

struct RemResolution {
    double x = 1920.0;
    double y = 1020.0;

    friend bool operator==(const RemResolution&, const RemResolution&) = default;

    static std::optional<RemResolution> deserialize(json::Reader& in);
};

// The defaults are those of a resolved configuration without `rem`.
struct RemConfig {
    double base = 16.0;
    double min = 16.0;
    double max = 16.0;
    RemResolution baseResolution;
    std::vector<std::string> pinnedUnder;

    // Whether `name` equals an entry of `pinnedUnder`, ignoring ASCII case only.
    bool pins_under(std::string_view name) const;

    // Compact JSON, as embedded by the run-time preamble.
    std::string serialize() const;

    friend bool operator==(const RemConfig&, const RemConfig&) = default;

    static std::optional<RemConfig> deserialize(json::Reader& in);
};

struct ThemeConfig {
    ConfigMap<ColorValue> colors;
    ConfigMap<std::string> radius;
    ConfigMap<std::string> spacing;
    ConfigMap<std::string> fontFamily;
    ConfigMap<std::uint32_t> screens;
    RemConfig rem;
    std::vector<std::string> replaced;

    friend bool operator==(const ThemeConfig&, const ThemeConfig&) = default;

    static std::optional<ThemeConfig> deserialize(json::Reader& in);
};

// A default-constructed value is the configuration read from `{}`.
struct TailwindConfig {
    bool preflight = true;
    Framework framework = Framework::React;
    ThemeConfig theme;
    PluginConfig plugins;

    TailwindConfig clone() const { return *this; }
    friend bool operator==(const TailwindConfig&, const TailwindConfig&) = default;

    // Compact JSON with keys in declaration order; `framework` only when it is Vide.
    std::string serialize() const;

    // The whole text must be one JSON value, with only JSON whitespace around it.
    static JsonResult<TailwindConfig> deserialize(std::string_view text);
    static std::optional<TailwindConfig> deserialize(json::Reader& in);
};

} // namespace tolv
