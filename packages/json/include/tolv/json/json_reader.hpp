#pragma once

// A type-directed pull reader over a JSON text. Record readers ask for the value they expect at
// the current position; the reader checks the syntax as it goes and keeps the first error with
// its position. Every read after an error fails at once, so callers just stop on `false`.
//
// Positions in errors: `line` is 1-based; `column` counts the bytes of that line up to and
// including the byte at which reading stopped (the offending byte of a syntax error, the first
// byte of a value of the wrong type or range, the opening quote of a duplicate key, the closing
// brace of an object that lacks a field; for a surrogate escape that has no partner, the last
// hex digit of the escape at fault). An error at the end of the text is placed just after its
// last byte, so the empty text fails at line 1 column 1.
//
// Strings must be valid UTF-8: a malformed, overlong, surrogate or out-of-range byte sequence
// fails with "invalid unicode code point" at its first byte, so every text the readers hand out
// is valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tolv/json/json_result.hpp>

namespace tolv::json {

// Arrays and objects nest at most this deep while being read into values.
inline constexpr std::uint32_t MAX_DEPTH = 127;

// What the next value is, judged by its first byte.
enum class Kind { Null, Bool, Number, String, Array, Object, Invalid, End };

// The span of a number that passed the syntax check.
struct NumberToken {
    std::string_view text;
    std::size_t offset = 0;
    bool negative = false;
    // No fraction and no exponent.
    bool integral = false;
};

// How a number reads once converted, the way the readers tell integers from floats.
struct NumberValue {
    enum class Form { Unsigned, Signed, Float };
    Form form = Form::Unsigned;
    std::uint64_t unsigned_value = 0;
    std::int64_t signed_value = 0;
    double float_value = 0.0;
};

// How `skip_value` treats what it passes over.
enum class Skip {
    // Under a key that no field reads: only the syntax is checked, at any depth.
    Unread,
    // Read whole to be judged afterwards: nesting counts against MAX_DEPTH and numbers must
    // fit a 64-bit float.
    Buffered,
};

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ok() const { return !error_; }
    // The recorded error; only valid when !ok().
    const JsonError& error() const { return *error_; }

    // Records `message` at byte `offset` unless an error is already recorded. Returns false so
    // that readers can `return in.fail_at(...)`.
    bool fail_at(std::size_t offset, std::string_view message);

    // Skips whitespace and tells what the next value is without consuming it.
    Kind peek();
    // The byte offset of the next unread byte (of the peeked value after `peek`).
    std::size_t offset() const { return pos_; }

    // Scalars: each consumes the value at the current position, which must be of its kind.
    bool read_null();
    std::optional<bool> read_bool();
    std::optional<NumberToken> read_number();
    // Unescapes the string into `out` (cleared first).
    bool read_string(std::string& out);

    // Converts a number as the typed readers see it: integers that fit 64 bits stay integers
    // (-0 is a float); a float beyond the 64-bit range fails with "number out of range".
    std::optional<NumberValue> number_value(const NumberToken& token);

    // Arrays and objects. `begin_*` consumes the opening bracket and counts a nesting level;
    // `next_*` returns true while another element or member follows (for a member: its key is
    // in `key()` and the colon is consumed) and false at the closing bracket, which it consumes,
    // or on an error. `first` starts true and is kept by the reader.
    bool begin_array();
    bool next_element(bool& first);
    bool begin_object();
    bool next_member(bool& first);
    std::string_view key() const { return key_; }
    // Consumes the closing brace of an object that must have no further member; anything else
    // there fails with "expected value".
    bool end_object();
    std::size_t key_offset() const { return key_offset_; }

    // Passes over one whole value without recursion.
    bool skip_value(Skip mode);

    // Fails with "invalid type: {unexpected}, expected {expected}" at the current value, after
    // reading enough of it to describe it (a syntax error found on the way wins).
    bool fail_invalid_type(std::string_view expected);
    // Fails with the reader's text for a missing value: "expected value" or, at the end,
    // "EOF while parsing a value".
    bool fail_expected_value();

    // After the top-level value: only whitespace may follow.
    bool finish();

  private:
    void skip_whitespace();
    bool at_end() const { return pos_ >= text_.size(); }
    bool fail_eof(std::string_view message) { return fail_at(text_.size(), message); }
    bool read_literal(std::string_view word);
    // Where the run of string bytes that stand for themselves (no quote, escape, control or
    // byte past ASCII) from `from` ends.
    std::size_t plain_run_end(std::size_t from) const;
    bool read_string_body(std::string* out);
    // Reads the key at the current position (its opening quote) into `key_`.
    bool read_key();
    bool read_escape(std::string* out);
    std::optional<std::uint16_t> read_hex4();
    bool read_utf8_sequence(std::string* out);
    bool lex_digits_after(std::size_t& pos, bool required);
    bool enter_level(std::size_t offset);
    bool leave_level();
    // Step to the next element or member without counting levels: false at the closing
    // bracket (consumed) or on an error.
    bool next_in(bool& first, char close, std::string_view eof_message,
                 std::string_view comma_message);
    bool next_array_slot(bool& first);
    bool next_object_slot(bool& first);
    // Describes the value at the current position for a type error, consuming scalars.
    std::optional<std::string> describe_value();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::uint32_t depth_ = 0;
    std::optional<JsonError> error_;
    // The current key: a view of the text itself when it has no escape and no byte past ASCII,
    // as nearly every key, or else of its unescaped copy in `key_buffer_`.
    std::string_view key_;
    std::string key_buffer_;
    std::size_t key_offset_ = 0;
};

// Reads a whole text as one value of type T with `read`, allowing only whitespace around it.
template <typename T, typename Read>
JsonResult<T> read_document(std::string_view text, Read read) {
    Reader in(text);
    std::optional<T> value = read(in);
    if (value && in.finish()) {
        return std::move(*value);
    }
    return in.error();
}

// The same for a reader that fills a value in place, `read(in, value)`: the value is made in the
// result itself, so that a large record is neither moved nor copied on its way out.
template <typename T, typename Read>
JsonResult<T> read_document_into(std::string_view text, Read read) {
    Reader in(text);
    JsonResult<T> result(std::in_place);
    if (!read(in, *result) || !in.finish()) {
        result = in.error();
    }
    return result;
}

} // namespace tolv::json
