/*
 * Implements the pull reader. peek classifies the next value by its first byte; the read methods
 * consume scalars; the begin, next and end methods walk arrays and objects while depth_ counts the
 * open levels. Every failure goes through fail_at, which keeps only the first error and turns its
 * byte offset into line and column. Most steps check ok() first, so once error_ is set the later
 * calls simply return false. Strings are copied in plain ASCII runs, with escapes and multi-byte
 * sequences decoded and validated one at a time between them. skip_value passes over nested values
 * with its own stack of open brackets.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include <tolv/json/json_reader.hpp>
#include <tolv/json/json_writer.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/text/utf8.hpp>

namespace tolv::json {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A string quoted for a message: in quotation marks, with quotes, backslashes and control
// characters escaped so that the message stays on one line.
std::string quote_for_message(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\u{";
                text::append_hex_byte(out, byte, false);
                out += '}';
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// Whether a number that std::from_chars could not hold is too large (rather than too small):
// the decimal position of its first significant digit decides.
bool overflows(std::string_view text) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    std::int64_t position = 0;
    bool significant = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (significant || text[i] != '0') {
            significant = true;
            ++position;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            if (!significant) {
                if (text[i] != '0') {
                    significant = true;
                } else {
                    --position;
                }
            }
        }
    }
    // A text of zeros only is zero, which is never too large.
    if (!significant) {
        return false;
    }
    std::int64_t exponent = 0;
    // read_number has checked the syntax, so anything left after the digits is an exponent, and
    // the token ends with its digits.
    if (i < text.size()) { // 'e' or 'E'
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') {
            ++i;
        }
        // Saturate far beyond any digit count a text can hold, so that the position of the
        // first significant digit can never outweigh a saturated exponent (nor overflow it).
        constexpr std::int64_t SATURATED = 100'000'000'000'000'000;
        for (; i < text.size(); ++i) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), SATURATED);
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    return position + exponent > 0;
}

} // namespace

bool Reader::fail_at(std::size_t offset, std::string_view message) {
    if (error_) {
        return false;
    }
    offset = std::min(offset, text_.size());
    const std::string_view before = text_.substr(0, offset);
    const std::size_t line_break = before.rfind('\n');
    const std::size_t line_start = line_break == std::string_view::npos ? 0 : line_break + 1;
    const auto lines = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    constexpr std::size_t LIMIT = std::numeric_limits<std::uint32_t>::max();
    error_ = JsonError{std::string(message), static_cast<std::uint32_t>(std::min(lines + 1, LIMIT)),
                       static_cast<std::uint32_t>(std::min(offset - line_start + 1, LIMIT))};
    return false;
}

void Reader::skip_whitespace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            return;
        }
        ++pos_;
    }
}

// Only the first byte is judged, so "nope" is reported as Null here and fails later in read_null.
Kind Reader::peek() {
    skip_whitespace();
    if (at_end()) {
        return Kind::End;
    }
    switch (text_[pos_]) {
    case 'n':
        return Kind::Null;
    case 't':
    case 'f':
        return Kind::Bool;
    case '"':
        return Kind::String;
    case '[':
        return Kind::Array;
    case '{':
        return Kind::Object;
    default:
        return text_[pos_] == '-' || is_digit(text_[pos_]) ? Kind::Number : Kind::Invalid;
    }
}

// A text cut short inside the word fails at its end; a wrong byte fails at that byte. "nul" fails
// with EOF, "nulx" with "expected ident" at the x.
bool Reader::read_literal(std::string_view word) {
    if (!ok()) {
        return false;
    }
    for (char expected : word) {
        if (at_end()) {
            return fail_eof("EOF while parsing a value");
        }
        if (text_[pos_] != expected) {
            return fail_at(pos_, "expected ident");
        }
        ++pos_;
    }
    return true;
}

bool Reader::read_null() {
    return read_literal("null");
}

std::optional<bool> Reader::read_bool() {
    // Any first byte other than 't' is read against "false", so an error lands on the first byte
    // that differs from that word.
    const bool value = !at_end() && text_[pos_] == 't';
    if (!read_literal(value ? "true" : "false")) {
        return std::nullopt;
    }
    return value;
}

// Works on the caller's local position, so pos_ moves only once the whole number has lexed. When
// `required`, at least one digit must be there.
bool Reader::lex_digits_after(std::size_t& pos, bool required) {
    if (required) {
        if (pos >= text_.size()) {
            return fail_eof("EOF while parsing a value");
        }
        if (!is_digit(text_[pos])) {
            return fail_at(pos, "invalid number");
        }
    }
    while (pos < text_.size() && is_digit(text_[pos])) {
        ++pos;
    }
    return true;
}

// Checks the JSON number grammar without converting anything; pos_ advances past the token only on
// success.
std::optional<NumberToken> Reader::read_number() {
    if (!ok()) {
        return std::nullopt;
    }
    NumberToken token;
    token.offset = pos_;
    std::size_t pos = pos_;
    if (pos < text_.size() && text_[pos] == '-') {
        token.negative = true;
        ++pos;
    }
    if (pos < text_.size() && text_[pos] == '0') {
        // One leading zero only.
        ++pos;
        // "01" and "-01" fail at the second digit.
        if (pos < text_.size() && is_digit(text_[pos])) {
            fail_at(pos, "invalid number");
            return std::nullopt;
        }
    } else if (!lex_digits_after(pos, true)) {
        return std::nullopt;
    }
    token.integral = true;
    if (pos < text_.size() && text_[pos] == '.') {
        token.integral = false;
        ++pos;
        if (!lex_digits_after(pos, true)) {
            return std::nullopt;
        }
    }
    if (pos < text_.size() && (text_[pos] == 'e' || text_[pos] == 'E')) {
        token.integral = false;
        ++pos;
        if (pos < text_.size() && (text_[pos] == '+' || text_[pos] == '-')) {
            ++pos;
        }
        if (!lex_digits_after(pos, true)) {
            return std::nullopt;
        }
    }
    token.text = text_.substr(token.offset, pos - token.offset);
    pos_ = pos;
    return token;
}

// Integers convert their unsigned magnitude first. A magnitude past the unsigned 64-bit maximum, a
// negative one past 2^63, -0 and every fraction or exponent all fall through to the float
// conversion.
std::optional<NumberValue> Reader::number_value(const NumberToken& token) {
    NumberValue value;
    const char* first = token.text.data() + (token.negative ? 1 : 0);
    const char* last = token.text.data() + token.text.size();
    if (token.integral) {
        std::uint64_t magnitude = 0;
        if (std::from_chars(first, last, magnitude).ec == std::errc{}) {
            constexpr std::uint64_t MOST_NEGATIVE = std::uint64_t{1} << 63;
            if (!token.negative) {
                value.form = NumberValue::Form::Unsigned;
                value.unsigned_value = magnitude;
                return value;
            }
            // -0 has no integer form; it stays a float.
            if (magnitude != 0 && magnitude <= MOST_NEGATIVE) {
                value.form = NumberValue::Form::Signed;
                // Negates in unsigned arithmetic, so the magnitude 2^63 of -9223372036854775808
                // becomes the smallest int64 without a signed overflow.
                value.signed_value = static_cast<std::int64_t>(~magnitude + 1);
                return value;
            }
        }
    }
    value.form = NumberValue::Form::Float;
    // The float conversion takes the whole text, sign included, since from_chars accepts a leading
    // minus.
    const auto [end, ec] = std::from_chars(token.text.data(), last, value.float_value);
    (void)end;
    // Out of range means too large or too small; overflows tells which. "1e400" fails, while
    // "1e-400" reads as 0.0 and "-1e-400" as -0.0.
    if (ec == std::errc::result_out_of_range) {
        if (overflows(token.text)) {
            fail_at(token.offset, "number out of range");
            return std::nullopt;
        }
        value.float_value = token.negative ? -0.0 : 0.0;
    }
    return value;
}

// Accumulates four hex digits into one UTF-16 unit, most significant first: "00e9" gives 0xE9. A
// missing or non-hex digit fails at that byte.
std::optional<std::uint16_t> Reader::read_hex4() {
    std::uint16_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        if (at_end()) {
            fail_eof("EOF while parsing a string");
            return std::nullopt;
        }
        const std::optional<int> digit = text::hex_digit_value(text_[pos_]);
        if (!digit) {
            fail_at(pos_, "invalid escape");
            return std::nullopt;
        }
        unit = static_cast<std::uint16_t>(unit * 16 + *digit);
        ++pos_;
    }
    return unit;
}

// Starts at the backslash. A null `out` only validates the escape, which is how skipping uses it.
bool Reader::read_escape(std::string* out) {
    ++pos_; // the backslash
    if (at_end()) {
        return fail_eof("EOF while parsing a string");
    }
    const char escape = text_[pos_];
    char simple = 0;
    switch (escape) {
    case '"':
        simple = '"';
        break;
    case '\\':
        simple = '\\';
        break;
    case '/':
        simple = '/';
        break;
    case 'b':
        simple = '\b';
        break;
    case 'f':
        simple = '\f';
        break;
    case 'n':
        simple = '\n';
        break;
    case 'r':
        simple = '\r';
        break;
    case 't':
        simple = '\t';
        break;
    case 'u':
        break;
    default:
        return fail_at(pos_, "invalid escape");
    }
    ++pos_;
    if (simple != 0) {
        if (out) {
            *out += simple;
        }
        return true;
    }
    const std::optional<std::uint16_t> unit = read_hex4();
    if (!unit) {
        return false;
    }
    std::uint32_t code_point = *unit;
    // A trailing surrogate with no leading one before it fails at the escape's last hex digit, one
    // byte before pos_.
    if (*unit >= 0xDC00 && *unit <= 0xDFFF) {
        return fail_at(pos_ - 1, "lone leading surrogate in hex escape");
    }
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
        // A leading surrogate must be followed at once by the escape of a trailing one.
        for (char expected : {'\\', 'u'}) {
            if (at_end()) {
                return fail_eof("EOF while parsing a string");
            }
            if (text_[pos_] != expected) {
                return fail_at(pos_, "unexpected end of hex escape");
            }
            ++pos_;
        }
        const std::optional<std::uint16_t> trailing = read_hex4();
        if (!trailing) {
            return false;
        }
        if (*trailing < 0xDC00 || *trailing > 0xDFFF) {
            return fail_at(pos_ - 1, "lone leading surrogate in hex escape");
        }
        code_point = 0x10000 + ((code_point - 0xD800) << 10) + (*trailing - 0xDC00);
    }
    if (out) {
        text::append_utf8(*out, code_point);
    }
    return true;
}

// A sequence cut off by the end of the text counts as an unterminated string rather than an
// invalid one. Valid bytes are copied unchanged, not re-encoded.
bool Reader::read_utf8_sequence(std::string* out) {
    const std::size_t start = pos_;
    const text::Utf8Char c = text::decode_utf8(text_, start);
    if (c.truncated) {
        return fail_eof("EOF while parsing a string");
    }
    if (!c.valid) {
        return fail_at(start, "invalid unicode code point");
    }
    pos_ = start + c.length;
    if (out) {
        out->append(text_, start, c.length);
    }
    return true;
}

std::size_t Reader::plain_run_end(std::size_t from) const {
    while (from < text_.size()) {
        const auto byte = static_cast<unsigned char>(text_[from]);
        if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') {
            break;
        }
        ++from;
    }
    return from;
}

// Each round copies a plain run and then handles the byte that stopped it: a quote ends the
// string, a control byte fails, a backslash starts an escape, and a byte from 0x80 up starts a
// UTF-8 sequence.
bool Reader::read_string_body(std::string* out) {
    if (!ok()) {
        return false;
    }
    ++pos_; // the opening quote
    while (true) {
        const std::size_t run_start = pos_;
        pos_ = plain_run_end(pos_);
        if (out) {
            out->append(text_, run_start, pos_ - run_start);
        }
        if (at_end()) {
            return fail_eof("EOF while parsing a string");
        }
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte == '"') {
            ++pos_;
            return true;
        }
        if (byte < 0x20) {
            return fail_at(pos_,
                           "control character (\\u0000-\\u001F) found while parsing a string");
        }
        if (!(byte == '\\' ? read_escape(out) : read_utf8_sequence(out))) {
            return false;
        }
    }
}

bool Reader::read_key() {
    const std::size_t start = pos_ + 1; // after the opening quote
    const std::size_t end = plain_run_end(start);
    // A key made of one plain run ending at a quote is viewed in place without a copy. Otherwise
    // pos_ is still at the opening quote, so the whole string is read again into key_buffer_.
    if (end < text_.size() && text_[end] == '"') {
        key_ = text_.substr(start, end - start);
        pos_ = end + 1;
        return true;
    }
    if (!read_string(key_buffer_)) {
        return false;
    }
    key_ = key_buffer_;
    return true;
}

bool Reader::read_string(std::string& out) {
    out.clear();
    return read_string_body(&out);
}

bool Reader::enter_level(std::size_t offset) {
    // Fails before consuming the bracket once MAX_DEPTH levels are open, so 127 nested arrays read
    // and the 128th fails at its bracket.
    if (depth_ >= MAX_DEPTH) {
        return fail_at(offset, "recursion limit exceeded");
    }
    ++depth_;
    ++pos_;
    return true;
}

bool Reader::begin_array() {
    return ok() && enter_level(pos_);
}

bool Reader::begin_object() {
    return ok() && enter_level(pos_);
}

bool Reader::next_in(bool& first, char close, std::string_view eof_message,
                     std::string_view comma_message) {
    if (!ok()) {
        return false;
    }
    skip_whitespace();
    if (at_end()) {
        return fail_eof(eof_message);
    }
    // The closing bracket is consumed and false returned without an error, so callers tell the end
    // from a failure by ok(). "[]" ends on the first call.
    if (text_[pos_] == close) {
        ++pos_;
        return false;
    }
    // Every element after the first needs a comma, and a comma right before the closing bracket
    // fails at that bracket with "trailing comma".
    if (!first) {
        if (text_[pos_] != ',') {
            return fail_at(pos_, comma_message);
        }
        ++pos_;
        skip_whitespace();
        if (at_end()) {
            return fail_eof("EOF while parsing a value");
        }
        if (text_[pos_] == close) {
            return fail_at(pos_, "trailing comma");
        }
    }
    first = false;
    return true;
}

bool Reader::next_array_slot(bool& first) {
    return next_in(first, ']', "EOF while parsing a list", "expected `,` or `]`");
}

bool Reader::next_object_slot(bool& first) {
    if (!next_in(first, '}', "EOF while parsing an object", "expected `,` or `}`")) {
        return false;
    }
    // next_in returned true, so pos_ is at a byte that is neither whitespace nor past the end.
    if (text_[pos_] != '"') {
        return fail_at(pos_, "key must be a string");
    }
    key_offset_ = pos_;
    if (!read_key()) {
        return false;
    }
    skip_whitespace();
    if (at_end()) {
        return fail_eof("EOF while parsing an object");
    }
    if (text_[pos_] != ':') {
        return fail_at(pos_, "expected `:`");
    }
    ++pos_;
    return true;
}

// Decrements only when no error occurred, and always returns false, so next_element and
// next_member give false both at the closing bracket and on an error.
bool Reader::leave_level() {
    if (ok()) {
        --depth_;
    }
    return false;
}

bool Reader::next_element(bool& first) {
    return next_array_slot(first) || leave_level();
}

bool Reader::next_member(bool& first) {
    return next_object_slot(first) || leave_level();
}

bool Reader::end_object() {
    if (!ok()) {
        return false;
    }
    skip_whitespace();
    if (at_end()) {
        return fail_eof("EOF while parsing an object");
    }
    if (text_[pos_] != '}') {
        return fail_at(pos_, "expected value");
    }
    ++pos_;
    // Leaves the level that begin_object entered, as next_member does at a closing brace.
    --depth_;
    return true;
}

bool Reader::skip_value(Skip mode) {
    // Open containers, innermost last: '[' or '{'. Kept on the heap rather than the call stack
    // so that any nesting depth is passed over.
    std::string open;
    bool first = false;
    while (ok()) {
        switch (peek()) {
        case Kind::Null:
            read_null();
            break;
        case Kind::Bool:
            read_bool();
            break;
        case Kind::String:
            read_string_body(nullptr);
            break;
        case Kind::Number:
            if (const std::optional<NumberToken> token = read_number();
                token && mode == Skip::Buffered) {
                number_value(*token);
            }
            break;
        case Kind::Array:
        case Kind::Object:
            // In Buffered mode, the levels already entered through the reader plus those opened
            // here must stay under MAX_DEPTH; skipping itself leaves depth_ untouched.
            if (mode == Skip::Buffered && depth_ + open.size() >= MAX_DEPTH) {
                return fail_at(pos_, "recursion limit exceeded");
            }
            open += text_[pos_];
            ++pos_;
            first = true;
            break;
        case Kind::Invalid:
        case Kind::End:
            return fail_expected_value();
        }
        // Close every container that ends here, stopping where the next value starts.
        while (!open.empty()) {
            const bool another =
                open.back() == '[' ? next_array_slot(first) : next_object_slot(first);
            if (another || !ok()) {
                break;
            }
            open.pop_back();
            // The closed container was an element of the one now on top, so the next slot there
            // needs a comma.
            first = false;
        }
        // A lone scalar, or the close of the outermost container, ends the skip after exactly one
        // value.
        if (open.empty()) {
            return ok();
        }
    }
    return false;
}

// Scalars are consumed and numbers fully converted, so a malformed string or an out-of-range
// number reports that error instead of the type error. Arrays and objects are named without being
// consumed.
std::optional<std::string> Reader::describe_value() {
    switch (peek()) {
    case Kind::Null:
        if (!read_null()) {
            return std::nullopt;
        }
        return "null";
    case Kind::Bool: {
        const std::optional<bool> value = read_bool();
        if (!value) {
            return std::nullopt;
        }
        return *value ? "boolean `true`" : "boolean `false`";
    }
    case Kind::Number: {
        const std::optional<NumberToken> token = read_number();
        const std::optional<NumberValue> value = token ? number_value(*token) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        switch (value->form) {
        case NumberValue::Form::Unsigned:
            return "integer `" + std::to_string(value->unsigned_value) + "`";
        case NumberValue::Form::Signed:
            return "integer `" + std::to_string(value->signed_value) + "`";
        case NumberValue::Form::Float: {
            std::string text = "floating point `";
            write_plain_float(text, value->float_value);
            return text + "`";
        }
        }
        return std::nullopt;
    }
    case Kind::String: {
        std::string text;
        if (!read_string(text)) {
            return std::nullopt;
        }
        return "string " + quote_for_message(text);
    }
    case Kind::Array:
        return "sequence";
    case Kind::Object:
        return "map";
    case Kind::Invalid:
    case Kind::End:
        fail_expected_value();
        return std::nullopt;
    }
    return std::nullopt;
}

bool Reader::fail_invalid_type(std::string_view expected) {
    skip_whitespace();
    // Taken after the whitespace, so the error points at the first byte of the value: 42 where a
    // string was expected reads "invalid type: integer `42`, expected " followed by the caller's
    // text.
    const std::size_t start = pos_;
    const std::optional<std::string> unexpected = describe_value();
    if (!unexpected) {
        return false;
    }
    std::string message = "invalid type: ";
    message += *unexpected;
    message += ", expected ";
    message += expected;
    return fail_at(start, message);
}

bool Reader::fail_expected_value() {
    // peek skips the whitespace first, so "expected value" lands on the offending byte itself.
    if (peek() == Kind::End) {
        return fail_eof("EOF while parsing a value");
    }
    return fail_at(pos_, "expected value");
}

bool Reader::finish() {
    if (!ok()) {
        return false;
    }
    skip_whitespace();
    if (!at_end()) {
        return fail_at(pos_, "trailing characters");
    }
    return true;
}

} // namespace tolv::json

namespace tolv {

std::string JsonError::text() const {
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

} // namespace tolv
