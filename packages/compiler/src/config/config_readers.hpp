#pragma once

// Readers of the configuration's value types and the machinery that reads a record from a JSON
// object, shared by the resolved records and the input form. Each reader reads the value at the
// reader's current position into `out` and returns false once the reader holds an error.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/json/json_reader.hpp>

namespace tolv::config_json {

bool read_text(json::Reader& in, std::string& out);
bool read_boolean(json::Reader& in, bool& out);
bool read_f64(json::Reader& in, double& out);
// An integer from 0 to 4294967295 written without fraction or exponent.
bool read_screen_width(json::Reader& in, std::uint32_t& out);
bool read_text_list(json::Reader& in, std::vector<std::string>& out);
bool read_text_map(json::Reader& in, ConfigMap<std::string>& out);
bool read_color_map(json::Reader& in, ConfigMap<ColorValue>& out);
bool read_screens_map(json::Reader& in, ConfigMap<std::uint32_t>& out);
bool read_framework(json::Reader& in, Framework& out);
bool read_plugins(json::Reader& in, PluginConfig& out);

// A JSON array read element by element with `Read`.
template <typename T, bool (*Read)(json::Reader&, T&)>
bool read_list(json::Reader& in, std::vector<T>& out) {
    if (in.peek() != json::Kind::Array) {
        return in.fail_invalid_type("a sequence");
    }
    in.begin_array();
    bool first = true;
    while (in.next_element(first)) {
        T element{};
        if (!Read(in, element)) {
            return false;
        }
        out.push_back(std::move(element));
    }
    return in.ok();
}

// A JSON object read as a map; a repeated key keeps its last value.
template <typename V, bool (*Read)(json::Reader&, V&)>
bool read_map(json::Reader& in, ConfigMap<V>& out) {
    if (in.peek() != json::Kind::Object) {
        return in.fail_invalid_type("a map");
    }
    in.begin_object();
    bool first = true;
    while (in.next_member(first)) {
        std::string key(in.key());
        V value{};
        if (!Read(in, value)) {
            return false;
        }
        out.insert_or_assign(std::move(key), std::move(value));
    }
    return in.ok();
}

// Adapts a reader into `out` to one that returns the value.
template <typename T, bool (*Read)(json::Reader&, T&)>
std::optional<T> read_value(json::Reader& in) {
    T value{};
    if (!Read(in, value)) {
        return std::nullopt;
    }
    return value;
}

// Adapts a reader that returns the value to one into `out`.
template <typename T, std::optional<T> (*Deserialize)(json::Reader&)>
bool read_into(json::Reader& in, T& out) {
    std::optional<T> value = Deserialize(in);
    if (!value) {
        return false;
    }
    out = std::move(*value);
    return true;
}

// An optional field of a resolved record: null means none.
template <typename T, bool (*Read)(json::Reader&, T&)>
bool read_nullable(json::Reader& in, std::optional<T>& out) {
    if (in.peek() == json::Kind::Null) {
        out.reset();
        return in.read_null();
    }
    T value{};
    if (!Read(in, value)) {
        return false;
    }
    out = std::move(value);
    return true;
}

// One field of a record: its JSON key, whether it must occur, and how its value is read.
template <typename Record>
struct Field {
    std::string_view key;
    bool required;
    bool (*read)(json::Reader&, Record&);
};

template <typename Member>
struct MemberOf;
template <typename Record, typename T>
struct MemberOf<T Record::*> {
    using RecordType = Record;
    using Type = T;
};

template <typename T>
inline constexpr bool is_optional = false;
template <typename T>
inline constexpr bool is_optional<std::optional<T>> = true;

// Reads a field's value into the member with `Read`; an optional member of an input record is
// read through its value type and so becomes present. The value is read in place: a reader that
// fails leaves the whole record unread.
template <auto Member, auto Read>
bool read_member(json::Reader& in, typename MemberOf<decltype(Member)>::RecordType& record) {
    using T = typename MemberOf<decltype(Member)>::Type;
    if constexpr (is_optional<T> && !std::is_invocable_v<decltype(Read), json::Reader&, T&>) {
        return Read(in, (record.*Member).emplace());
    } else {
        return Read(in, record.*Member);
    }
}

// What a JSON null under a field's key means.
enum class NullField {
    // Read by the field's own reader, which rejects it unless the field's type is optional.
    Typed,
    // The field is absent (the input form).
    Absent,
};

// Reads a JSON object into `record` (which holds the defaults of absent fields): unknown keys
// are skipped with their values, a repeated field fails with "duplicate field `{}`", and the
// first absent required field in declaration order fails with "missing field `{}`".
template <typename Record, std::size_t N>
bool read_record(json::Reader& in, std::string_view expectation,
                 const std::array<Field<Record>, N>& fields, NullField nulls, Record& record) {
    static_assert(N <= 32);
    if (in.peek() != json::Kind::Object) {
        return in.fail_invalid_type(expectation);
    }
    in.begin_object();
    std::uint32_t seen = 0;
    bool first = true;
    while (in.next_member(first)) {
        std::size_t index = 0;
        while (index < N && fields[index].key != in.key()) {
            ++index;
        }
        if (index == N) {
            if (!in.skip_value(json::Skip::Unread)) {
                return false;
            }
            continue;
        }
        const std::uint32_t bit = std::uint32_t{1} << index;
        if (seen & bit) {
            return in.fail_at(in.key_offset(), "duplicate field `" + std::string(in.key()) + "`");
        }
        seen |= bit;
        if (nulls == NullField::Absent && in.peek() == json::Kind::Null) {
            if (!in.read_null()) {
                return false;
            }
            continue;
        }
        if (!fields[index].read(in, record)) {
            return false;
        }
    }
    if (!in.ok()) {
        return false;
    }
    for (std::size_t index = 0; index < N; ++index) {
        if (fields[index].required && !(seen & (std::uint32_t{1} << index))) {
            // The closing brace was the last byte read.
            return in.fail_at(in.offset() - 1,
                              "missing field `" + std::string(fields[index].key) + "`");
        }
    }
    return true;
}

} // namespace tolv::config_json
