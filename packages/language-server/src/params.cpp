/*
 * Turns JSON params into typed values, throwing InvalidParams with a message and a field path.
 * Scalar readers check the JSON type and range before converting. record_fields accepts a record
 * as an object or as a positional array. within prefixes a field or index name onto the path of
 * any error thrown inside it, so nested readers build paths such as configs[1].dir. The top-level
 * readers combine these pieces, and inlay_hint_setting turns any such error into no value.
 */
#include "params.hpp"

#include <initializer_list>
#include <limits>

namespace tolv::lsp {

namespace {

// Scalars show their JSON text in the error message, arrays show only their kind, and every
// remaining type reads as map.
std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "boolean `" + to_json_text(value) + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer `" + to_json_text(value) + "`";
    case Json::value_t::number_float:
        return "floating point `" + to_json_text(value) + "`";
    case Json::value_t::string:
        return "string " + to_json_text(value);
    case Json::value_t::array:
        return "sequence";
    default:
        return "map";
    }
}

[[noreturn]] void invalid_type(const Json& value, std::string_view expected) {
    throw InvalidParams("invalid type: " + describe(value) + ", expected " + std::string(expected));
}

// The fields of a record in its object form or its array form (field values in declaration
// order), by declaration order; null for an absent field. Throws for anything else.
std::vector<const Json*> record_fields(const Json& value, std::string_view name,
                                       std::initializer_list<std::string_view> keys) {
    const std::string expected = "struct " + std::string(name);
    // Slots start null, so absent keys and trailing array elements that were left out both read as
    // absent.
    std::vector<const Json*> fields(keys.size(), nullptr);
    if (value.is_object()) {
        std::size_t i = 0;
        for (const std::string_view key : keys) {
            const auto found = value.find(key);
            fields[i++] = found == value.end() ? nullptr : &*found;
        }
    } else if (value.is_array()) {
        // A shorter array leaves its trailing fields absent, but a longer one is an error. For
        // example, keys {dir, json} with ["a"] give dir, then null, and the caller reports the
        // missing json.
        if (value.size() > keys.size()) {
            throw InvalidParams("invalid length " + std::to_string(value.size()) + ", expected " +
                                expected + " with " + std::to_string(keys.size()) + " elements");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            fields[i] = &value[i];
        }
    } else {
        invalid_type(value, expected);
    }
    return fields;
}

// Runs `read` on one field or element, naming it in what it throws.
template <typename Read>
auto within(std::string_view field, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const InvalidParams& error) {
        const std::string& inner = error.field();
        // Index segments join with no dot. Around an inner path "[0].dir", within("configs") gives
        // "configs[0].dir". Around "dir" it gives "configs.dir". An empty inner path gives the
        // bare name.
        const std::string_view joint = inner.empty() || inner.starts_with('[') ? "" : ".";
        throw InvalidParams(error.what(), std::string(field) + std::string(joint) + inner);
    }
}

const Json* present(const Json* field) {
    // An explicit null counts the same as an absent field.
    return field != nullptr && !field->is_null() ? field : nullptr;
}

ConfigEntry config_payload(const Json& value) {
    const auto fields = record_fields(value, "ConfigPayload", {"dir", "json"});
    // This is thrown with no field path; the enclosing within adds the index, such as "[2]".
    if (fields[0] == nullptr) {
        throw InvalidParams("missing field `dir`");
    }
    if (fields[1] == nullptr) {
        throw InvalidParams("missing field `json`");
    }
    return {within("dir", [&] { return string_value(*fields[0]); }),
            within("json", [&] { return string_value(*fields[1]); })};
}

std::vector<ConfigEntry> config_payloads(const Json& value) {
    // A null configs value fails here too, as a non-sequence.
    if (!value.is_array()) {
        invalid_type(value, "a sequence");
    }
    std::vector<ConfigEntry> entries;
    for (std::size_t i = 0; i < value.size(); ++i) {
        entries.push_back(
            within("[" + std::to_string(i) + "]", [&] { return config_payload(value[i]); }));
    }
    return entries;
}

bool bool_value(const Json& value) {
    if (!value.is_boolean()) {
        invalid_type(value, "a boolean");
    }
    // Only a JSON boolean is accepted; numbers and strings such as "true" are rejected.
    return value.get<bool>();
}

} // namespace

const Json& required_member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        // A non-object is reported as the wrong type, not as a missing field.
        invalid_type(object, "a map");
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        throw InvalidParams("missing field `" + std::string(key) + "`");
    }
    return *found;
}

const std::string& string_value(const Json& value) {
    if (!value.is_string()) {
        invalid_type(value, "a string");
    }
    // The returned reference points into `value` and stays valid only while that JSON does.
    return value.get_ref<const std::string&>();
}

std::uint32_t uint32_value(const Json& value) {
    // The parser keeps every non-negative integer unsigned but -0, which it reads as a signed 0;
    // negative integers and fractions fail.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                          : value.is_number_integer() && value.get<std::int64_t>() == 0;
    if (!fits) {
        invalid_type(value, "an unsigned 32-bit integer");
    }
    // Every accepted value is non-negative, and the signed zero also reads as 0 through uint64.
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

std::int32_t int32_value(const Json& value) {
    // Unsigned values need only the upper bound. Signed ones are checked against both ends; for
    // example, -2147483649 fails.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
            : value.is_number_integer() &&
                  value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        invalid_type(value, "a 32-bit integer");
    }
    // Every accepted value fits in int32, so reading it through int64 loses nothing.
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

Position position_value(const Json& value) {
    // Either coordinate fails the whole position; a missing field names line or character, but no
    // path is added.
    return {uint32_value(required_member(value, "line")),
            uint32_value(required_member(value, "character"))};
}

Range range_value(const Json& value) {
    return {position_value(required_member(value, "start")),
            position_value(required_member(value, "end"))};
}

const std::string& text_document_uri(const Json& params) {
    return string_value(required_member(required_member(params, "textDocument"), "uri"));
}

std::vector<ContentChange> content_changes(const Json& params) {
    // A non-array list fails, and an empty array gives no changes.
    const Json& list = required_member(params, "contentChanges");
    if (!list.is_array()) {
        invalid_type(list, "a sequence");
    }
    std::vector<ContentChange> changes;
    for (const Json& change : list) {
        ContentChange parsed;
        parsed.text = string_value(required_member(change, "text"));
        const auto range = change.find("range");
        // A change with no range, or a null one, leaves parsed.range empty, which callers treat as
        // the whole text.
        if (range != change.end() && !range->is_null()) {
            parsed.range = range_value(*range);
        }
        changes.push_back(std::move(parsed));
    }
    return changes;
}

InitializationOptions initialization_options(const Json& value) {
    const auto fields =
        record_fields(value, "InitializationOptions", {"workspaceRoot", "configs", "inlayHints"});
    InitializationOptions options;
    // For workspaceRoot and inlayHints a null means absent, but for configs only absence does: a
    // null configs fails as a non-sequence.
    if (const Json* root = present(fields[0])) {
        options.workspaceRoot = within("workspaceRoot", [&] { return string_value(*root); });
    }
    if (fields[1] != nullptr) {
        options.configs = within("configs", [&] { return config_payloads(*fields[1]); });
    }
    if (const Json* hints = present(fields[2])) {
        options.inlayHints = within("inlayHints", [&] { return bool_value(*hints); });
    }
    return options;
}

std::vector<ConfigEntry> set_configs_params(const Json& params) {
    const auto fields = record_fields(params, "SetConfigsParams", {"configs"});
    // Absent configs give an empty list, and the list is read under the path "configs".
    if (fields[0] == nullptr) {
        return {};
    }
    return within("configs", [&] { return config_payloads(*fields[0]); });
}

std::optional<bool> inlay_hint_setting(const Json& settings) {
    try {
        // Each level is a one-field record whose field may be absent or null.
        const Json* level = &settings;
        // The path walked is settings.tolvVedaz.inlayHints.enabled; any level that is not a record
        // ends in InvalidParams and so in no value.
        for (const auto& [name, key] :
             {std::pair{"SettingsPayload", "tolvVedaz"}, std::pair{"TolvSettings", "inlayHints"},
              std::pair{"InlayHintSettings", "enabled"}}) {
            // A record that is an array works here too, with its one element as the field.
            const Json* field = present(record_fields(*level, name, {key})[0]);
            if (field == nullptr) {
                return std::nullopt;
            }
            level = field;
        }
        // A non-boolean enabled value throws, and the catch below turns it into no value.
        return bool_value(*level);
    } catch (const InvalidParams&) {
        return std::nullopt;
    }
}

} // namespace tolv::lsp
