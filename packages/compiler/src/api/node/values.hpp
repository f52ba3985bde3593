#pragma once

// Host values to library records and back. Every failure throws a Failure whose message names
// the value or the operation concerned.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/node/failure.hpp"
#include "api/node/literals.hpp"

namespace tolv::node {

// Reads the fields of one host object, in declaration order. Conversion failures of a field get
// the ending " on {record}.{key}".
class RecordReader {
  public:
    // Fails with ObjectExpected unless `value` is an object: reading a property of undefined or
    // null would leave a host TypeError behind instead of a clear failure.
    RecordReader(napi_env env, napi_value value, std::string_view record);

    std::string required_string(std::string_view key);
    std::optional<std::string> optional_string(std::string_view key);
    std::uint32_t required_offset(std::string_view key);

    template <typename Record>
    std::optional<Record> optional_record(std::string_view key,
                                          Record (*read)(napi_env, napi_value)) {
        const auto value = field(key);
        if (!value) {
            return std::nullopt;
        }
        return with_ending(key, [&] { return read(env_, *value); });
    }

  private:
    // The property, or nothing when it is missing or undefined.
    std::optional<napi_value> field(std::string_view key);
    napi_value required(std::string_view key);

    template <typename Convert>
    auto with_ending(std::string_view key, Convert convert) -> decltype(convert()) {
        try {
            return convert();
        } catch (Failure& failure) {
            failure.message += " on " + std::string(record_) + "." + std::string(key);
            throw;
        }
    }

    napi_env env_;
    napi_value object_;
    // A name that outlives the reader.
    std::string_view record_;
};

std::string read_string(napi_env env, napi_value value);

napi_value make_string(napi_env env, std::string_view text);
napi_value make_uint32(napi_env env, std::uint32_t number);
napi_value make_double(napi_env env, double number);
napi_value make_boolean(napi_env env, bool flag);

// Arrays up to this long are made in one call into the host; longer ones element by element, and
// an empty one, which costs less made directly than the call.
inline constexpr std::size_t kArrayLiteralLimit = 64;

template <typename Item, typename Write>
napi_value make_array(napi_env env, const std::vector<Item>& items, Write write) {
    if (!items.empty() && items.size() <= kArrayLiteralLimit) {
        std::array<napi_value, kArrayLiteralLimit> values{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            values[i] = write(env, items[i]);
        }
        return array_literal(env, std::span(values.data(), items.size()));
    }
    napi_value array = nullptr;
    check(napi_create_array_with_length(env, items.size(), &array), "Failed to create an array");
    for (std::size_t i = 0; i < items.size(); ++i) {
        check(napi_set_element(env, array, static_cast<std::uint32_t>(i), write(env, items[i])),
              "Failed to set an array element");
    }
    return array;
}

// Builds one host object: its fields in the order written, an optional one only when present.
// Keys are names that outlive the writer.
class ObjectWriter {
  public:
    explicit ObjectWriter(napi_env env) : env_(env) {}

    ObjectWriter& required(std::string_view key, napi_value value);
    ObjectWriter& optional(std::string_view key, std::optional<napi_value> value);

    napi_value finish();

  private:
    // The most fields any record has.
    static constexpr std::size_t kCapacity = 8;

    napi_env env_;
    std::array<std::string_view, kCapacity> keys_{};
    std::array<napi_value, kCapacity> values_{};
    std::size_t count_ = 0;
};

} // namespace tolv::node
