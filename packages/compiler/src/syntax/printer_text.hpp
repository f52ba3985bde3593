#pragma once

// Texts the printer writes for literals that carry no source text of their own, and the
// guarantee that everything it writes is valid UTF-8.

#include <string>
#include <string_view>

namespace tolv::syntax {

// The value as a double-quoted JavaScript string literal: quotes, backslashes, line ends and
// control characters escaped; a lone surrogate (kept in values as its three-byte generalised
// UTF-8 form) written as \uXXXX and any other ill-formed sequence as one \uFFFD, so the result
// is valid UTF-8 and reads back to the same value.
std::string quote_string(std::string_view value);

// A template literal part (between the delimiters) that reads back to the cooked value.
std::string escape_template_part(std::string_view cooked);

// Whether a JSX attribute string with this value cannot be written between double quotes: JSX
// strings have no escapes, so a quote, a backslash, something that reads as a character
// reference, or text that is not valid UTF-8 goes into an expression container instead.
bool jsx_string_needs_container(std::string_view value);

// Whether built JSX text must go into an expression container: it holds a character that JSX
// text cannot (`{`, `}`, `<`, `>`), something that reads as a character reference, or bytes
// that are not valid UTF-8.
bool jsx_text_needs_container(std::string_view value);

// Shortest text that reads back to the number (NaN and the infinities by name).
std::string format_number(double value);

} // namespace tolv::syntax
