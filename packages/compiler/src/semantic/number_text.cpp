#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <tolv/number_text.hpp>

namespace tolv {

namespace {

// Wide enough for the plain text of any finite double (309 integer digits and a sign).
using NumberBuffer = std::array<char, 400>;

constexpr double integer_tolerance = 1e-9;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string write_fixed(double x, std::optional<int> decimals) {
    NumberBuffer buffer;
    const auto result = decimals ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                                 std::chars_format::fixed, *decimals)
                                 : std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                                 std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

// Writes the integer text of `x` into `buffer` when it lies within the tolerance of its nearest
// integer, and gives the text's end; null otherwise. Written in place, as nearly every number
// of a class is an integer and a returned text would be moved twice more.
char* write_near_integer(double x, NumberBuffer& buffer) {
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) >= integer_tolerance) {
        return nullptr;
    }
    // Below 2^53 the integer conversion writes the same digits for much less than the fixed
    // one; negative zero keeps its sign through the fixed one.
    constexpr double exact_integers = 9007199254740992.0;
    if (std::fabs(nearest) <= exact_integers && !(nearest == 0 && std::signbit(nearest))) {
        return std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                             static_cast<std::int64_t>(nearest))
            .ptr;
    }
    return std::to_chars(buffer.data(), buffer.data() + buffer.size(), nearest,
                         std::chars_format::fixed, 0)
        .ptr;
}

std::string strip_trailing_zeros(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The shape of a decimal number text, checked before it is converted.
struct DecimalShape {
    bool negative = false;
    std::size_t sign_length = 0;
    // Rough decimal exponent of the first significant digit: enough to tell an underflow (the
    // value is below every double) from an overflow when the conversion reports a range error.
    std::int64_t magnitude = 0;
};

// Exponents are clamped here. The digit counts are bounded by the text's length, far below the
// clamp, so a clamped exponent still gives the magnitude its right sign.
constexpr std::int64_t exponent_cap = 1'000'000'000'000'000;

std::optional<DecimalShape> decimal_shape(std::string_view text) {
    DecimalShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        shape.sign_length = 1;
        ++i;
    }
    std::size_t digits = 0;
    std::int64_t significant_integer_digits = 0;
    std::int64_t fraction_leading_zeros = 0;
    bool seen_significant = false;
    for (; i < text.size() && is_digit(text[i]); ++i, ++digits) {
        seen_significant = seen_significant || text[i] != '0';
        if (seen_significant) {
            ++significant_integer_digits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i, ++digits) {
            if (!seen_significant && text[i] == '0') {
                ++fraction_leading_zeros;
            }
            seen_significant = seen_significant || text[i] != '0';
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        const std::size_t exponent_start = i;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), exponent_cap);
        }
        if (i == exponent_start) {
            return std::nullopt;
        }
        exponent = exponent_negative ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    shape.magnitude =
        (significant_integer_digits > 0 ? significant_integer_digits : -fraction_leading_zeros) +
        exponent;
    return shape;
}

template <typename Integer>
std::optional<Integer> parse_integer(std::string_view text, bool allow_minus) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || (allow_minus && text[0] == '-'))) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a magnitude in 64 bits, stopping as soon as it leaves the range.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<Integer>::min())
                                   : static_cast<std::int64_t>(std::numeric_limits<Integer>::max());
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<Integer>(negative ? -magnitude : magnitude);
}

// The value of 1 to 15 digits, exact in a double; nothing for any other text.
std::optional<double> short_digits_value(std::string_view digits) {
    if (digits.empty() || digits.size() > 15) {
        return std::nullopt;
    }
    std::int64_t integer = 0;
    for (const char c : digits) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        integer = integer * 10 + (c - '0');
    }
    return static_cast<double>(integer);
}

} // namespace

std::string format_number(double x) {
    if (!std::isfinite(x)) {
        return {};
    }
    if (NumberBuffer buffer; char* end = write_near_integer(x, buffer)) {
        return std::string(buffer.data(), end);
    }
    return write_fixed(x, std::nullopt);
}

std::string format_ratio(double x) {
    if (!std::isfinite(x)) {
        return {};
    }
    if (NumberBuffer buffer; char* end = write_near_integer(x, buffer)) {
        return std::string(buffer.data(), end);
    }
    return strip_trailing_zeros(write_fixed(x, 10));
}

std::string negate_number(std::string_view text) {
    if (text == "0") {
        return "0";
    }
    if (text.starts_with('-')) {
        return std::string(text.substr(1));
    }
    std::string negated;
    negated.reserve(text.size() + 1);
    negated += '-';
    negated += text;
    return negated;
}

std::optional<double> parse_decimal_number(std::string_view text) {
    // Most numbers in class names are short unsigned integers: they need neither the shape
    // check nor the general conversion.
    if (const auto value = short_digits_value(text)) {
        return value;
    }
    const auto shape = decimal_shape(text);
    if (!shape) {
        return std::nullopt;
    }
    if (const auto value = shape->sign_length == 0
                               ? std::nullopt
                               : short_digits_value(text.substr(shape->sign_length))) {
        return shape->negative ? -*value : *value;
    }
    // The conversion takes no '+', and its range error leaves the value unset.
    const char* first = text.data() + (shape->negative ? 0 : shape->sign_length);
    double value = 0;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range && shape->magnitude <= 0) {
        return shape->negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool is_decimal_number_text(std::string_view text) {
    return decimal_shape(text).has_value();
}

std::optional<std::int32_t> parse_int32(std::string_view text) {
    return parse_integer<std::int32_t>(text, true);
}

std::optional<std::uint32_t> parse_uint32(std::string_view text) {
    return parse_integer<std::uint32_t>(text, false);
}

} // namespace tolv
