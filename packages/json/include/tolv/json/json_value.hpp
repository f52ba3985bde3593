#pragma once

// A JSON value of any shape, for looking at a text before deciding how to read it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tolv/json/json_result.hpp>

namespace tolv::json {

class Reader;

struct Member;

struct Value {
    using Array = std::vector<Value>;
    // Members in document order; a repeated key is kept each time it occurs.
    using Object = std::vector<Member>;

    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    bool is_object() const { return std::holds_alternative<Object>(data); }
    const Object* as_object() const { return std::get_if<Object>(&data); }
    const Array* as_array() const { return std::get_if<Array>(&data); }
    const std::string* as_string() const { return std::get_if<std::string>(&data); }
    const double* as_number() const { return std::get_if<double>(&data); }
    const bool* as_bool() const { return std::get_if<bool>(&data); }

    // The value of the member `key` (its last occurrence), or nullptr when this is not an
    // object or has no such member.
    const Value* find(std::string_view key) const;

    // The whole text as one value, with only whitespace around it. Nesting is limited as for
    // every read (MAX_DEPTH) and numbers must fit a 64-bit float.
    static JsonResult<Value> parse(std::string_view text);
    static std::optional<Value> read(Reader& in);
};

struct Member {
    std::string key;
    Value value;
};

} // namespace tolv::json
