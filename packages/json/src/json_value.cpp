/*
 * Builds a Value tree from a Reader by recursive descent and looks up members of the objects it
 * builds. read dispatches on the kind the reader peeks, takes scalars with the matching reader
 * call and, for arrays and objects, steps through elements or members while calling itself for
 * each nested value. Any failure returns an empty optional straight away, and parse hands read to
 * read_document, which yields a JsonResult.
 */
#include <tolv/json/json_reader.hpp>
#include <tolv/json/json_value.hpp>

namespace tolv::json {

const Value* Value::find(std::string_view key) const {
    // A scalar, array or null gives no object, so find on it answers nullptr; the tests chain find
    // on a null member this way.
    const Object* object = as_object();
    if (!object) {
        return nullptr;
    }
    // Members are kept in document order with duplicates, so scanning from the back makes the last
    // occurrence of a key win.
    for (auto it = object->rbegin(); it != object->rend(); ++it) {
        if (it->key == key) {
            return &it->value;
        }
    }
    return nullptr;
}

// Recursion is bounded: the reader refuses to open more than MAX_DEPTH levels.
std::optional<Value> Value::read(Reader& in) {
    switch (in.peek()) {
    case Kind::Null:
        if (!in.read_null()) {
            return std::nullopt;
        }
        return Value{nullptr};
    case Kind::Bool:
        if (const std::optional<bool> value = in.read_bool()) {
            return Value{*value};
        }
        return std::nullopt;
    case Kind::Number: {
        const std::optional<NumberToken> token = in.read_number();
        // A token that fails to read skips number_value, and either failure leaves number empty.
        const std::optional<NumberValue> number = token ? in.number_value(*token) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        // Every form ends as a double, so integers past 2^53 round, and 18446744073709551616 reads
        // as 2^64.
        switch (number->form) {
        case NumberValue::Form::Unsigned:
            return Value{static_cast<double>(number->unsigned_value)};
        case NumberValue::Form::Signed:
            return Value{static_cast<double>(number->signed_value)};
        case NumberValue::Form::Float:
            return Value{number->float_value};
        }
        return std::nullopt;
    }
    case Kind::String: {
        std::string text;
        if (!in.read_string(text)) {
            return std::nullopt;
        }
        return Value{std::move(text)};
    }
    case Kind::Array: {
        Array elements;
        bool first = true;
        in.begin_array();
        // first tells the reader whether a separating comma is due; the loop also ends on a syntax
        // error, which the ok check after it tells apart from the closing bracket.
        while (in.next_element(first)) {
            std::optional<Value> element = read(in);
            if (!element) {
                return std::nullopt;
            }
            elements.push_back(std::move(*element));
        }
        if (!in.ok()) {
            return std::nullopt;
        }
        return Value{std::move(elements)};
    }
    case Kind::Object: {
        Object members;
        bool first = true;
        in.begin_object();
        while (in.next_member(first)) {
            // The key is copied into an owned string before read moves the reader on to the value.
            std::string key(in.key());
            std::optional<Value> member = read(in);
            if (!member) {
                return std::nullopt;
            }
            members.push_back(Member{std::move(key), std::move(*member)});
        }
        if (!in.ok()) {
            return std::nullopt;
        }
        return Value{std::move(members)};
    }
    case Kind::Invalid:
    case Kind::End:
        // Reached for input such as "x" or the comma in "[,1]", both reported as an expected
        // value.
        in.fail_expected_value();
        return std::nullopt;
    }
    return std::nullopt;
}

JsonResult<Value> Value::parse(std::string_view text) {
    return read_document<Value>(text, [](Reader& in) { return read(in); });
}

} // namespace tolv::json
