// The compact JSON form of the style record: keys in declaration order, absent optional parts
// left out, non-finite floats as null.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <tolv/json/json_writer.hpp>
#include <tolv/style_ir.hpp>

#include "overloaded.hpp"

namespace tolv {
namespace {

// The elements of a JSON array, without its brackets.
template <typename Record>
void write_elements(std::string& out, const std::vector<Record>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        values[i].write_json(out);
    }
}

template <typename Record>
void write_array(std::string& out, const std::vector<Record>& values) {
    out += '[';
    write_elements(out, values);
    out += ']';
}

// Writes one JSON object member by member; the keys are fixed ASCII names needing no escapes.
// Records have many members and few bytes each, so the punctuation between two members (the
// close of a list, the comma, the key, the open of the next list) is written in one piece.
class ObjectWriter {
  public:
    explicit ObjectWriter(std::string& out) : out_(out) {}
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;
    ~ObjectWriter() {
        char tail[3];
        char* to = tail;
        if (first_) {
            *to++ = '{';
        }
        if (closing_ != '\0') {
            *to++ = closing_;
        }
        *to++ = '}';
        out_.append(tail, static_cast<std::size_t>(to - tail));
    }

    // Starts the member, followed by `opening` unless it is '\0', and returns the buffer for the
    // rest of its value.
    std::string& key(std::string_view name, char opening = '\0') {
        char head[kMaxKey + 6];
        char* to = head;
        if (closing_ != '\0') {
            *to++ = std::exchange(closing_, '\0');
        }
        *to++ = first_ ? '{' : ',';
        first_ = false;
        *to++ = '"';
        if (name.size() > kMaxKey) {
            out_.append(head, static_cast<std::size_t>(to - head));
            out_.append(name);
            to = head;
        } else {
            to = std::copy(name.begin(), name.end(), to);
        }
        *to++ = '"';
        *to++ = ':';
        if (opening != '\0') {
            *to++ = opening;
        }
        out_.append(head, static_cast<std::size_t>(to - head));
        return out_;
    }

    JsonPart text(std::string_view name, std::string_view value) {
        return written(name, [&](std::string& out) { json::write_json_string(out, value); });
    }
    // A text of this library's own, known to need no escapes, written as it is.
    void word(std::string_view name, std::string_view value) {
        std::string& out = key(name, '"');
        out.append(value);
        out += '"';
    }
    void number(std::string_view name, double value) { json::write_json_float(key(name), value); }
    void unsigned_number(std::string_view name, std::uint64_t value) {
        char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        key(name).append(digits, static_cast<std::size_t>(end - digits));
    }
    void boolean(std::string_view name, bool value) { key(name) += value ? "true" : "false"; }
    template <typename Record>
    JsonPart record(std::string_view name, const Record& value) {
        return written(name, [&](std::string& out) { value.write_json(out); });
    }
    // The part reaches past the closing bracket, which the next member or the end writes.
    template <typename Record>
    JsonPart list(std::string_view name, const std::vector<Record>& values) {
        std::string& out = key(name, '[');
        const std::size_t offset = out.size() - 1;
        write_elements(out, values);
        closing_ = ']';
        return {offset, out.size() + 1 - offset};
    }

  private:
    // Writes the member `name` with `write`, and returns where its value lies.
    template <typename Write>
    JsonPart written(std::string_view name, Write write) {
        std::string& out = key(name);
        const std::size_t offset = out.size();
        write(out);
        return {offset, out.size() - offset};
    }

    // The longest key of the records.
    static constexpr std::size_t kMaxKey = 32;

    std::string& out_;
    bool first_ = true;
    // The bracket of a list member that the next piece closes first.
    char closing_ = '\0';
};

// The longest entry composed on the stack.
constexpr std::size_t kMaxComposed = 256;

// Plain bytes that stand in for the pieces after a composed text until the text is checked, so
// that the check may read whole blocks.
constexpr std::string_view kStandIns = "                ";
static_assert(kStandIns.size() >= json::kVerbatimBlock);

// Room for a composed entry and the block that its check reads past the end.
using Composed = char[kMaxComposed + json::kVerbatimBlock];

} // namespace

void PropEntry::write_json(std::string& out) const {
    // Records hold more entries than anything else, nearly all of plain texts: those are
    // composed aside and appended in one piece. The name and the value are checked in one pass,
    // with spaces standing in for the separator between them and after the value until the
    // check is done.
    constexpr std::string_view kName = R"({"name":")";
    constexpr std::string_view kValue = R"(","value":")";
    constexpr std::string_view kEnd = R"("})";
    static_assert(kStandIns.size() >= kValue.size());
    const std::size_t size =
        kName.size() + name.size() + kValue.size() + value.size() + kEnd.size();
    if (size <= kMaxComposed) {
        // Piece by piece rather than in a loop, so that the fixed pieces are copied without a
        // call.
        Composed composed;
        char* const name_at = composed + kName.size();
        char* const separator_at = name_at + name.size();
        char* const value_at = separator_at + kValue.size();
        char* const end_at = value_at + value.size();
        std::memcpy(composed, kName.data(), kName.size());
        std::memcpy(name_at, name.data(), name.size());
        std::memcpy(separator_at, kStandIns.data(), kValue.size());
        std::memcpy(value_at, value.data(), value.size());
        std::memcpy(end_at, kStandIns.data(), json::kVerbatimBlock);
        if (json::is_verbatim_json_block(name_at, static_cast<std::size_t>(end_at - name_at))) {
            std::memcpy(separator_at, kValue.data(), kValue.size());
            std::memcpy(end_at, kEnd.data(), kEnd.size());
            out.append(composed, size);
            return;
        }
    }
    ObjectWriter object(out);
    object.text("name", name);
    object.text("value", value);
}

void HelperEntry::write_json(std::string& out) const {
    // The head up to the first entry composed aside like an entry, the plain tag checked with
    // spaces after it.
    constexpr std::string_view kTag = R"({"tag":")";
    constexpr std::string_view kProps = R"(","props":[)";
    const std::size_t size = kTag.size() + tag.size() + kProps.size();
    if (size <= kMaxComposed) {
        Composed composed;
        char* const tag_at = composed + kTag.size();
        char* const props_at = tag_at + tag.size();
        std::memcpy(composed, kTag.data(), kTag.size());
        std::memcpy(tag_at, tag.data(), tag.size());
        std::memcpy(props_at, kStandIns.data(), json::kVerbatimBlock);
        if (json::is_verbatim_json_block(tag_at, tag.size())) {
            std::memcpy(props_at, kProps.data(), kProps.size());
            out.append(composed, size);
            write_elements(out, props);
            out.append("]}");
            return;
        }
    }
    ObjectWriter object(out);
    object.text("tag", tag);
    object.list("props", props);
}

void StyleEffectBundle::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.list("props", props);
    object.list("helpers", helpers);
}

void RuntimeCondition::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.word("kind", kind());
    std::visit(Overloaded{
                   [&](const All& all) { object.list("conditions", all.conditions); },
                   [&](const Width& width) {
                       object.text("alias", width.alias);
                       object.unsigned_number("minWidth", width.minWidth);
                       if (width.maxWidth) {
                           object.unsigned_number("maxWidth", *width.maxWidth);
                       }
                   },
                   [&](const Orientation& orientation) { object.text("value", orientation.value); },
                   [&](const Input& input) { object.text("value", input.value); },
                   [&](const ColorScheme& scheme) { object.text("value", scheme.value); },
                   [](const Hover&) {},
                   [](const Active&) {},
                   [](const Focus&) {},
                   [&](const Attribute& attribute) {
                       object.text("name", attribute.name);
                       object.record("value", attribute.value);
                   },
                   [&](const Test& test) {
                       object.unsigned_number("index", test.index);
                       object.boolean("expected", test.expected);
                   },
               },
               member);
}

void RuntimeRule::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.record("condition", condition);
    object.record("effects", effects);
}

void write_runtime_rules_json(std::string& out, const std::vector<RuntimeRule>& rules) {
    write_array(out, rules);
}

void TransitionSpec::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.number("time", time);
    object.text("style", style);
    object.text("direction", direction);
    object.number("delay", delay);
    object.text("property", property);
}

void TextSpec::write_json(std::string& out) const {
    ObjectWriter object(out);
    if (transform) {
        object.text("transform", *transform);
    }
    if (decoration) {
        object.text("decoration", *decoration);
    }
}

void MarginSpec::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.number("top", top);
    object.number("right", right);
    object.number("bottom", bottom);
    object.number("left", left);
}

void DivideSpec::write_json(std::string& out) const {
    ObjectWriter object(out);
    object.text("axis", axis);
    object.number("thickness", thickness);
    if (color) {
        object.text("color", *color);
    }
    if (transparency) {
        object.number("transparency", *transparency);
    }
}

void StyleIr::write_json(std::string& out) const {
    StyleIrJsonParts parts;
    write_json(out, parts);
}

void StyleIr::write_json(std::string& out, StyleIrJsonParts& parts) const {
    ObjectWriter object(out);
    object.record("base", base);
    parts.runtime_rules = object.list("runtimeRules", runtimeRules);
    object.boolean("runtimeClassValue", runtimeClassValue);
    if (transition) {
        parts.transition = object.record("transition", *transition);
    }
    if (animation) {
        parts.animation = object.text("animation", *animation);
    }
    if (text) {
        parts.text = object.record("text", *text);
    }
    if (margin) {
        parts.margin = object.record("margin", *margin);
    }
    if (divide) {
        parts.divide = object.record("divide", *divide);
    }
    if (opacityAlpha) {
        object.number("opacityAlpha", *opacityAlpha);
    }
}

std::string StyleIr::serialize() const {
    std::string out;
    write_json(out);
    return out;
}

} // namespace tolv
