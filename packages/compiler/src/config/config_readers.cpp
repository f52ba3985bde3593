/*
 * Reads the configuration's value types and the plugin section from JSON through json::Reader.
 * Untagged values such as colours, plugin utilities and attribute values are chosen by the JSON
 * kind at the cursor. A value of no accepted kind is consumed whole, and the error is placed at
 * its first byte. Records go through read_record with one field table each, and the public
 * deserialize methods wrap these readers with read_value, returning an empty optional when a
 * reader fails.
 */
#include "config/config_readers.hpp"

#include <limits>
#include <variant>

#include <tolv/json/json_writer.hpp>

namespace tolv::config_json {
namespace {

using json::Kind;

// A text, or an object whose every value is a text; anything else is read whole and then
// fails with `no_match`.
bool read_text_or_text_map(json::Reader& in, std::variant<std::string, ConfigMap<std::string>>& out,
                           std::string_view no_match) {
    // The start offset is taken before anything is read, so errors point at the value's first byte
    // rather than where reading stopped.
    const Kind kind = in.peek();
    const std::size_t start = in.offset();
    if (kind == Kind::String) {
        std::string text;
        if (!in.read_string(text)) {
            return false;
        }
        out = std::move(text);
        return true;
    }
    if (kind != Kind::Object) {
        // The value is consumed first so the reader ends past it; only then is the error raised at
        // `start`.
        return in.skip_value(json::Skip::Buffered) && in.fail_at(start, no_match);
    }
    ConfigMap<std::string> map;
    bool matches = true;
    in.begin_object();
    bool first = true;
    // After the first non-text value the rest of the object is still read, only skipped, so the
    // whole object is consumed before failing. A repeated key keeps its last text. Example:
    // {a:"x", b:1} fails at the opening brace.
    while (in.next_member(first)) {
        if (matches && in.peek() == Kind::String) {
            std::string key(in.key());
            std::string text;
            if (!in.read_string(text)) {
                return false;
            }
            map.insert_or_assign(std::move(key), std::move(text));
        } else {
            matches = false;
            if (!in.skip_value(json::Skip::Buffered)) {
                return false;
            }
        }
    }
    // next_member also returns false on a malformed object, so the reader state decides between a
    // normal end and an error.
    if (!in.ok()) {
        return false;
    }
    if (!matches) {
        return in.fail_at(start, no_match);
    }
    out = std::move(map);
    return true;
}

bool read_color_value(json::Reader& in, ColorValue& out) {
    return read_text_or_text_map(in, out.value,
                                 "data did not match any variant of untagged enum ColorValue");
}

bool read_plugin_utility(json::Reader& in, PluginUtility& out) {
    return read_text_or_text_map(in, out.value,
                                 "data did not match any variant of untagged enum PluginUtility");
}

// Numbers become doubles through read_f64, so 3 and 3.0 read the same.
bool read_attribute_value(json::Reader& in, AttributeValue& out) {
    const Kind kind = in.peek();
    const std::size_t start = in.offset();
    switch (kind) {
    case Kind::Bool:
        if (const std::optional<bool> value = in.read_bool()) {
            out.value = *value;
            return true;
        }
        return false;
    case Kind::Number:
        return read_f64(in, out.value.emplace<double>());
    case Kind::String:
        return read_text(in, out.value.emplace<std::string>());
    // Null, arrays and objects are not attribute values.
    default:
        return in.skip_value(json::Skip::Buffered) &&
               in.fail_at(start, "data did not match any variant of untagged enum AttributeValue");
    }
}

// module is required; export may be absent or null, and both give no export name.
bool read_motion(json::Reader& in, MotionDriverConfig& out) {
    static constexpr std::array<Field<MotionDriverConfig>, 2> FIELDS{{
        {"module", true, read_member<&MotionDriverConfig::module, read_text>},
        {"export", false,
         read_member<&MotionDriverConfig::export_name, read_nullable<std::string, read_text>>},
    }};
    return read_record(in, "struct MotionDriverConfig", FIELDS, NullField::Typed, out);
}

bool read_variant_definition(json::Reader& in, VariantDefinition& out) {
    static constexpr std::array<Field<VariantDefinition>, 2> FIELDS{{
        {"attribute", true, read_member<&VariantDefinition::attribute, read_text>},
        {"equals", true, read_member<&VariantDefinition::equals, read_attribute_value>},
    }};
    return read_record(in, "struct VariantDefinition", FIELDS, NullField::Typed, out);
}

bool unknown_framework(json::Reader& in, std::size_t offset, std::string_view name) {
    return in.fail_at(offset,
                      "unknown variant `" + std::string(name) + "`, expected `react` or `vide`");
}

std::optional<Framework> framework_named(std::string_view name) {
    if (name == "react") {
        return Framework::React;
    }
    if (name == "vide") {
        return Framework::Vide;
    }
    return std::nullopt;
}

} // namespace

bool read_text(json::Reader& in, std::string& out) {
    if (in.peek() != Kind::String) {
        return in.fail_invalid_type("a string");
    }
    return in.read_string(out);
}

// `out` is set even when reading fails, and then holds false.
bool read_boolean(json::Reader& in, bool& out) {
    if (in.peek() != Kind::Bool) {
        return in.fail_invalid_type("a boolean");
    }
    const std::optional<bool> value = in.read_bool();
    out = value.value_or(false);
    return value.has_value();
}

// Every JSON number form is accepted. Integers are converted to double, so integers beyond 2^53
// round to the nearest double.
bool read_f64(json::Reader& in, double& out) {
    if (in.peek() != Kind::Number) {
        return in.fail_invalid_type("f64");
    }
    const std::optional<json::NumberToken> token = in.read_number();
    const std::optional<json::NumberValue> value = token ? in.number_value(*token) : std::nullopt;
    if (!value) {
        return false;
    }
    switch (value->form) {
    case json::NumberValue::Form::Unsigned:
        out = static_cast<double>(value->unsigned_value);
        break;
    case json::NumberValue::Form::Signed:
        out = static_cast<double>(value->signed_value);
        break;
    case json::NumberValue::Form::Float:
        out = value->float_value;
        break;
    }
    return true;
}

bool read_screen_width(json::Reader& in, std::uint32_t& out) {
    if (in.peek() != Kind::Number) {
        return in.fail_invalid_type("u32");
    }
    const std::optional<json::NumberToken> token = in.read_number();
    const std::optional<json::NumberValue> value = token ? in.number_value(*token) : std::nullopt;
    if (!value) {
        return false;
    }
    // Only the Unsigned form within u32 is accepted. 4294967296 fails with its value quoted, any
    // Signed value fails, and a Float form fails as a wrong type. Each of these errors sits at the
    // number token's offset.
    switch (value->form) {
    case json::NumberValue::Form::Unsigned:
        if (value->unsigned_value > std::numeric_limits<std::uint32_t>::max()) {
            return in.fail_at(token->offset, "invalid value: integer `" +
                                                 std::to_string(value->unsigned_value) +
                                                 "`, expected u32");
        }
        out = static_cast<std::uint32_t>(value->unsigned_value);
        return true;
    case json::NumberValue::Form::Signed:
        return in.fail_at(token->offset, "invalid value: integer `" +
                                             std::to_string(value->signed_value) +
                                             "`, expected u32");
    case json::NumberValue::Form::Float: {
        std::string message = "invalid type: floating point `";
        json::write_plain_float(message, value->float_value);
        message += "`, expected u32";
        return in.fail_at(token->offset, message);
    }
    }
    return false;
}

bool read_text_list(json::Reader& in, std::vector<std::string>& out) {
    return read_list<std::string, read_text>(in, out);
}

bool read_text_map(json::Reader& in, ConfigMap<std::string>& out) {
    return read_map<std::string, read_text>(in, out);
}

bool read_color_map(json::Reader& in, ConfigMap<ColorValue>& out) {
    return read_map<ColorValue, read_color_value>(in, out);
}

bool read_screens_map(json::Reader& in, ConfigMap<std::uint32_t>& out) {
    return read_map<std::uint32_t, read_screen_width>(in, out);
}

// The string form "react"/"vide", or the object form {"vide": null}.
bool read_framework(json::Reader& in, Framework& out) {
    const Kind kind = in.peek();
    const std::size_t start = in.offset();
    std::optional<Framework> framework;
    if (kind == Kind::String) {
        std::string name;
        if (!in.read_string(name)) {
            return false;
        }
        framework = framework_named(name);
        if (!framework) {
            return unknown_framework(in, start, name);
        }
        out = *framework;
        return true;
    }
    // Anything other than a string or an object, null included, is rejected here.
    if (kind != Kind::Object) {
        return in.fail_expected_value();
    }
    in.begin_object();
    bool first = true;
    if (!in.next_member(first)) {
        // Nothing names the variant: an empty object.
        return in.ok() && in.fail_at(in.offset() - 1, "expected value");
    }
    // The first key names the variant; an unknown key is reported at the key's own offset.
    framework = framework_named(in.key());
    if (!framework) {
        return unknown_framework(in, in.key_offset(), in.key());
    }
    // The variant carries no data, so its value must be null, and end_object must then close the
    // object.
    if (in.peek() != Kind::Null) {
        return in.fail_invalid_type("unit");
    }
    if (!in.read_null() || !in.end_object()) {
        return false;
    }
    out = *framework;
    return true;
}

// All three fields are optional, and absent ones keep the defaults in `out`. With
// NullField::Typed, a null motion means no driver, while a null utilities or variants fails as not
// a map.
bool read_plugins(json::Reader& in, PluginConfig& out) {
    static constexpr std::array<Field<PluginConfig>, 3> FIELDS{{
        {"utilities", false,
         read_member<&PluginConfig::utilities, read_map<PluginUtility, read_plugin_utility>>},
        {"variants", false,
         read_member<&PluginConfig::variants,
                     read_map<VariantDefinition, read_variant_definition>>},
        {"motion", false,
         read_member<&PluginConfig::motion, read_nullable<MotionDriverConfig, read_motion>>},
    }};
    return read_record(in, "struct PluginConfig", FIELDS, NullField::Typed, out);
}

} // namespace tolv::config_json

namespace tolv {

using config_json::read_value;

// Each entry point below runs one reader on a value-initialised object and returns nothing when
// that reader fails.
std::optional<Framework> deserialize_framework(json::Reader& in) {
    return read_value<Framework, config_json::read_framework>(in);
}

std::optional<AttributeValue> AttributeValue::deserialize(json::Reader& in) {
    return read_value<AttributeValue, config_json::read_attribute_value>(in);
}

std::optional<ColorValue> ColorValue::deserialize(json::Reader& in) {
    return read_value<ColorValue, config_json::read_color_value>(in);
}

std::optional<PluginUtility> PluginUtility::deserialize(json::Reader& in) {
    return read_value<PluginUtility, config_json::read_plugin_utility>(in);
}

std::optional<VariantDefinition> VariantDefinition::deserialize(json::Reader& in) {
    return read_value<VariantDefinition, config_json::read_variant_definition>(in);
}

std::optional<MotionDriverConfig> MotionDriverConfig::deserialize(json::Reader& in) {
    return read_value<MotionDriverConfig, config_json::read_motion>(in);
}

std::optional<PluginConfig> PluginConfig::deserialize(json::Reader& in) {
    return read_value<PluginConfig, config_json::read_plugins>(in);
}

} // namespace tolv
