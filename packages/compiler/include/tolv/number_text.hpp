#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolv {

// Number texts written into Roblox value expressions. They never use exponent notation.
//
// A value within 1e-9 of its nearest integer (halves away from zero) is written as that integer
// ("16", "-4", "0"; a negative value that rounds to zero gives "-0"). A non-finite value has no
// number text: the result is empty, and callers treat such a value as not resolving (check with
// std::isfinite before formatting where a non-finite value can arise).

// Otherwise the shortest plain decimal text that reads back as `x` ("2.75", "0.30000000000000004").
std::string format_number(double x);

// Otherwise `x` correctly rounded to 10 decimals, trailing zeros and a trailing point removed
// ("0.3333333333", "0.75"). For numbers produced by a division or a subtraction.
std::string format_ratio(double x);

// Flips the sign of a number text: "0" stays "0", "-16" gives "16", "16" gives "-16", "" gives "-".
std::string negate_number(std::string_view text);

// Reads a whole text as a decimal number: an optional sign, digits with an optional fraction (at
// least one digit in all), an optional exponent ('e' or 'E', optional sign, digits). Nothing else:
// no blanks, no hexadecimal, no "inf" or "nan". A number too large for a 64-bit float (a
// non-finite result) gives nothing as well.
std::optional<double> parse_decimal_number(std::string_view text);

// Whether the whole text is written by the grammar of `parse_decimal_number`, whatever its
// magnitude: "1e999" is a number text although no finite value reads it. For telling numbers from
// keys, where a number too large to resolve must still not pass for a key.
bool is_decimal_number_text(std::string_view text);

// Reads a whole text as a signed 32-bit decimal integer with an optional '+' or '-' (a lone sign
// is not an integer; leading zeros are allowed). Out of range gives nothing.
std::optional<std::int32_t> parse_int32(std::string_view text);

// Reads a whole text as an unsigned 32-bit decimal integer with an optional leading '+'.
std::optional<std::uint32_t> parse_uint32(std::string_view text);

} // namespace tolv
