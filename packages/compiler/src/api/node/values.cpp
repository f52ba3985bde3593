#include "api/node/values.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include <tolv/text/utf8.hpp>

#include "api/node/transcode.hpp"

namespace tolv::node {

namespace {

std::string_view type_name(napi_valuetype type) {
    switch (type) {
    case napi_undefined:
        return "undefined";
    case napi_null:
        return "null";
    case napi_boolean:
        return "a boolean";
    case napi_number:
        return "a number";
    case napi_string:
        return "a string";
    case napi_symbol:
        return "a symbol";
    case napi_object:
        return "an object";
    case napi_function:
        return "a function";
    case napi_external:
        return "an external value";
    case napi_bigint:
        return "a bigint";
    }
    return "an unknown value";
}

// A number as a script would name it: "NaN", "-Infinity", "1.5", "4294967296".
std::string number_text(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    return std::string(digits, written.ptr);
}

napi_valuetype type_of(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    check(napi_typeof(env, value, &type), "");
    return type;
}

void expect_type(napi_env env, napi_value value, napi_valuetype wanted, napi_status status,
                 std::string_view expected) {
    const napi_valuetype type = type_of(env, value);
    if (type != wanted) {
        throw Failure{status, "Expected " + std::string(expected) + ", found " +
                                  std::string(type_name(type))};
    }
}

// Texts of up to this many UTF-16 units are converted here through a copy in UTF-16, which is
// faster than the host's own UTF-8 conversion. Longer ones are left to the host: the copy would
// take twice a long text's size beside it, and giving that much back to the allocator makes it
// serve the call's later large blocks from its heap, which raised a 10 MB module's peak by a
// seventh.
constexpr std::size_t kWideCopyUnits = std::size_t{1} << 20;

// A long text through the host's UTF-8 writer: into exactly its count of units when it is ASCII,
// which nearly every text is, else again into room for three bytes a unit, which no unit passes.
std::string read_long_string(napi_env env, napi_value value, std::size_t units) {
    std::string text(units, '\0');
    std::size_t length = 0;
    check(napi_get_value_string_utf8(env, value, text.data(), units + 1, &length),
          "Failed to read a string");
    if (length == units && text::ascii_prefix_length(text) == units) {
        return text;
    }
    text.assign(units * 3, '\0');
    check(napi_get_value_string_utf8(env, value, text.data(), text.size() + 1, &length),
          "Failed to read a string");
    text.resize(length);
    // The text lives through the whole call: it keeps no more room than it needs.
    text.shrink_to_fit();
    return text;
}

} // namespace

std::string read_string(napi_env env, napi_value value) {
    expect_type(env, value, napi_string, napi_string_expected, "a string");
    // Read as UTF-16, which the host copies as it stores it (a byte a character when it can, two
    // bytes otherwise), and converted here: the host's own UTF-8 writer goes a character at a
    // time through a text held two bytes a character. A lone surrogate becomes U+FFFD, as the
    // host writes it.
    std::size_t units = 0;
    check(napi_get_value_string_utf16(env, value, nullptr, 0, &units), "Failed to read a string");
    if (units > kWideCopyUnits) {
        return read_long_string(env, value, units);
    }
    const auto wide = std::make_unique_for_overwrite<char16_t[]>(units + 1);
    check(napi_get_value_string_utf16(env, value, wide.get(), units + 1, &units),
          "Failed to read a string");
    return utf8_of_utf16({wide.get(), units});
}

RecordReader::RecordReader(napi_env env, napi_value value, std::string_view record)
    : env_(env), object_(value), record_(record) {
    const napi_valuetype type = type_of(env, value);
    if (type != napi_object && type != napi_function) {
        throw Failure{napi_object_expected, "Expected an object for " + std::string(record_) +
                                                ", found " + std::string(type_name(type))};
    }
}

std::optional<napi_value> RecordReader::field(std::string_view key) {
    const std::string name(key);
    napi_value value = nullptr;
    // The message is made only on failure: a field is read on every call.
    if (const napi_status status = napi_get_named_property(env_, object_, name.c_str(), &value);
        status != napi_ok) {
        throw Failure{status, "Failed to read property `" + name + "`"};
    }
    if (type_of(env_, value) == napi_undefined) {
        return std::nullopt;
    }
    return value;
}

napi_value RecordReader::required(std::string_view key) {
    const auto value = field(key);
    if (!value) {
        throw Failure{napi_invalid_arg, "Missing field `" + std::string(key) + "`"};
    }
    return *value;
}

std::string RecordReader::required_string(std::string_view key) {
    const napi_value value = required(key);
    return with_ending(key, [&] { return read_string(env_, value); });
}

std::optional<std::string> RecordReader::optional_string(std::string_view key) {
    const auto value = field(key);
    if (!value) {
        return std::nullopt;
    }
    return with_ending(key, [&] { return read_string(env_, *value); });
}

std::uint32_t RecordReader::required_offset(std::string_view key) {
    const napi_value value = required(key);
    return with_ending(key, [&] {
        expect_type(env_, value, napi_number, napi_number_expected, "a number");
        double number = 0;
        check(napi_get_value_double(env_, value, &number), "Failed to read a number");
        // The host's own conversion wraps and maps NaN to 0; an offset must be exact.
        if (!(number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) ||
            std::trunc(number) != number) {
            throw Failure{napi_number_expected,
                          "Expected an integer from 0 to 4294967295, found " + number_text(number)};
        }
        return static_cast<std::uint32_t>(number);
    });
}

napi_value make_string(napi_env env, std::string_view text) {
    napi_value value = nullptr;
    // ASCII, which nearly every text is, reads the same as Latin-1, which the host copies
    // without decoding. Other text goes as UTF-16, which the host copies too, unless it is long
    // (see kWideCopyUnits): that goes as UTF-8, which the host decodes itself.
    const std::size_t ascii = text::ascii_prefix_length(text);
    napi_status status = napi_ok;
    if (ascii == text.size()) {
        status = napi_create_string_latin1(env, text.data(), text.size(), &value);
    } else if (text.size() > kWideCopyUnits) {
        status = napi_create_string_utf8(env, text.data(), text.size(), &value);
    } else if (const auto wide = std::make_unique_for_overwrite<char16_t[]>(text.size());
               const auto units = utf16_of_utf8(text, ascii, wide.get())) {
        status = napi_create_string_utf16(env, wide.get(), *units, &value);
    } else {
        status = napi_create_string_utf8(env, text.data(), text.size(), &value);
    }
    check(status, "Failed to create a string");
    return value;
}

napi_value make_uint32(napi_env env, std::uint32_t number) {
    napi_value value = nullptr;
    check(napi_create_uint32(env, number, &value), "Failed to create a number");
    return value;
}

napi_value make_double(napi_env env, double number) {
    napi_value value = nullptr;
    check(napi_create_double(env, number, &value), "Failed to create a number");
    return value;
}

napi_value make_boolean(napi_env env, bool flag) {
    napi_value value = nullptr;
    check(napi_get_boolean(env, flag, &value), "Failed to create a boolean");
    return value;
}

ObjectWriter& ObjectWriter::required(std::string_view key, napi_value value) {
    if (count_ == kCapacity) {
        throw Failure{napi_generic_failure, "Too many fields for one object"};
    }
    keys_[count_] = key;
    values_[count_] = value;
    ++count_;
    return *this;
}

ObjectWriter& ObjectWriter::optional(std::string_view key, std::optional<napi_value> value) {
    return value ? required(key, *value) : *this;
}

napi_value ObjectWriter::finish() {
    return object_literal(env_, std::span(keys_.data(), count_), std::span(values_.data(), count_));
}

} // namespace tolv::node
