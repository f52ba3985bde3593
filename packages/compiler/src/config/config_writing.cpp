/*
 * Serialises configuration records to compact JSON by appending to a string. write_key puts a
 * comma before every key but the first, so each writer passes `first` only for its opening key.
 * Maps are written in their iteration order. Several parts are left out rather than written as
 * null: pinnedUnder and replaced when empty, variants when empty, motion and its export when
 * absent, and framework unless it is Vide.
 */
#include <variant>

#include <tolv/config.hpp>
#include <tolv/json/json_writer.hpp>

namespace tolv {
namespace {

using json::write_json_float;
using json::write_json_string;

// Writes `"key":` after a comma unless it opens the object.
void write_key(std::string& out, std::string_view key, bool first = false) {
    if (!first) {
        out += ',';
    }
    write_json_string(out, key);
    out += ':';
}

void write_text(std::string& out, const std::string& text) {
    write_json_string(out, text);
}

void write_screen_width(std::string& out, std::uint32_t width) {
    out += std::to_string(width);
}

void write_text_list(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        write_json_string(out, texts[i]);
    }
    out += ']';
}

// Generic over the value writer, so colours, utilities, text scales and screen widths share one
// loop.
template <typename V, typename WriteValue>
void write_map(std::string& out, const ConfigMap<V>& map, WriteValue write_value) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        write_key(out, key, first);
        first = false;
        write_value(out, value);
    }
    out += '}';
}

void write_text_map(std::string& out, const ConfigMap<std::string>& map) {
    write_map(out, map, write_text);
}

// Single colours and class lists as strings, palettes and props as objects: no tag.
void write_text_or_text_map(std::string& out,
                            const std::variant<std::string, ConfigMap<std::string>>& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        write_json_string(out, *text);
    } else {
        write_text_map(out, std::get<ConfigMap<std::string>>(value));
    }
}

void write_rem_resolution(std::string& out, const RemResolution& resolution) {
    out += '{';
    write_key(out, "x", true);
    write_json_float(out, resolution.x);
    write_key(out, "y");
    write_json_float(out, resolution.y);
    out += '}';
}

void write_rem(std::string& out, const RemConfig& rem) {
    out += '{';
    write_key(out, "base", true);
    write_json_float(out, rem.base);
    write_key(out, "min");
    write_json_float(out, rem.min);
    write_key(out, "max");
    write_json_float(out, rem.max);
    write_key(out, "baseResolution");
    write_rem_resolution(out, rem.baseResolution);
    // Left out when empty; read_rem treats pinnedUnder as optional, so the output still reads
    // back.
    if (!rem.pinnedUnder.empty()) {
        write_key(out, "pinnedUnder");
        write_text_list(out, rem.pinnedUnder);
    }
    out += '}';
}

// Every scale and rem are written even when empty, so only replaced can be missing from the
// output.
void write_theme(std::string& out, const ThemeConfig& theme) {
    out += '{';
    write_key(out, "colors", true);
    write_map(out, theme.colors, [](std::string& o, const ColorValue& color) {
        write_text_or_text_map(o, color.value);
    });
    write_key(out, "radius");
    write_text_map(out, theme.radius);
    write_key(out, "spacing");
    write_text_map(out, theme.spacing);
    write_key(out, "fontFamily");
    write_text_map(out, theme.fontFamily);
    write_key(out, "screens");
    write_map(out, theme.screens, write_screen_width);
    write_key(out, "rem");
    write_rem(out, theme.rem);
    if (!theme.replaced.empty()) {
        write_key(out, "replaced");
        write_text_list(out, theme.replaced);
    }
    out += '}';
}

void write_variant_definition(std::string& out, const VariantDefinition& variant) {
    out += '{';
    write_key(out, "attribute", true);
    write_json_string(out, variant.attribute);
    write_key(out, "equals");
    // The attribute value writes its own bare JSON form: a boolean, a number or a string, with no
    // tag.
    variant.equals.write_json(out);
    out += '}';
}

void write_motion(std::string& out, const MotionDriverConfig& motion) {
    out += '{';
    write_key(out, "module", true);
    write_json_string(out, motion.module);
    if (motion.export_name) {
        write_key(out, "export");
        write_json_string(out, *motion.export_name);
    }
    out += '}';
}

void write_plugins(std::string& out, const PluginConfig& plugins) {
    out += '{';
    // utilities is always written, even as {}.
    write_key(out, "utilities", true);
    write_map(out, plugins.utilities, [](std::string& o, const PluginUtility& utility) {
        write_text_or_text_map(o, utility.value);
    });
    if (!plugins.variants.empty()) {
        write_key(out, "variants");
        write_map(out, plugins.variants, write_variant_definition);
    }
    if (plugins.motion) {
        write_key(out, "motion");
        write_motion(out, *plugins.motion);
    }
    out += '}';
}

} // namespace

void AttributeValue::write_json(std::string& out) const {
    if (const bool* flag = as_bool()) {
        out += *flag ? "true" : "false";
    } else if (const double* number = as_number()) {
        write_json_float(out, *number);
    } else {
        // A value that is neither a boolean nor a number is taken to be the string form.
        write_json_string(out, *as_string());
    }
}

std::string RemConfig::serialize() const {
    std::string out;
    write_rem(out, *this);
    return out;
}

std::string TailwindConfig::serialize() const {
    std::string out;
    out += '{';
    write_key(out, "preflight", true);
    out += preflight ? "true" : "false";
    // React is omitted, so a framework key appears only for Vide; keys otherwise follow the fixed
    // order preflight, theme, plugins.
    if (framework == Framework::Vide) {
        write_key(out, "framework");
        write_json_string(out, framework_name(framework));
    }
    write_key(out, "theme");
    write_theme(out, theme);
    write_key(out, "plugins");
    write_plugins(out, plugins);
    out += '}';
    return out;
}

} // namespace tolv
