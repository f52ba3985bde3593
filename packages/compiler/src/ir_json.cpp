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

#include "ir_json_layout.hpp"
#include "overloaded.hpp"
#include "syntax/printer_writer.hpp"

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

void write_elements(std::string& out, const std::vector<PropEntry>& entries);

template <typename Record>
void write_array(std::string& out, const std::vector<Record>& values) {
    out += '[';
    write_elements(out, values);
    out += ']';
}

void append_unsigned(std::string& out, std::uint64_t value) {
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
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
        append_unsigned(key(name), value);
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

// The JSON of a record's members as the printer lays it out, written straight from the record.
template <typename Record>
void lay_out(syntax::JsonLayout& layout, const Record& record);
void lay_out(syntax::JsonLayout& layout, const PropEntry& entry);
void lay_out(syntax::JsonLayout& layout, const RuntimeCondition& condition);
void lay_out(syntax::JsonLayout& layout, const AttributeValue& value) {
    layout.scalar_written([&](std::string& out) { value.write_json(out); });
}

// Whether the layout quotes `text` as it is, as the flat members of `JsonLayout::flat_object` are.
bool quoted_as_is(const syntax::JsonLayout& layout, std::string_view text) {
    return layout.plain_strings() || json::is_verbatim_json_string(text);
}

void lay_out_text(syntax::JsonLayout& layout, std::string_view text) {
    if (quoted_as_is(layout, text)) {
        layout.quoted(text);
    } else {
        layout.scalar_written([&](std::string& out) { json::write_json_string(out, text); });
    }
}

template <typename Record>
void lay_out_list(syntax::JsonLayout& layout, const std::vector<Record>& values) {
    layout.open_array();
    for (const Record& value : values) {
        layout.item();
        lay_out(layout, value);
    }
    layout.close_array();
}

// Entries, which payloads hold more of than anything else, as flat objects in one piece when
// no text of the payload needs an escape.
void lay_out_list(syntax::JsonLayout& layout, const std::vector<PropEntry>& entries) {
    if (!layout.plain_strings()) {
        lay_out_list<PropEntry>(layout, entries);
        return;
    }
    using Members = std::array<syntax::JsonLayout::FlatMember, 2>;
    layout.flat_objects<2>(entries.size(), [&](std::size_t i) {
        return Members{{{"name", entries[i].name}, {"value", entries[i].value}}};
    });
}

// Writes one object laid out, member by member, with the members of `ObjectWriter`.
class LaidOutObject {
  public:
    explicit LaidOutObject(syntax::JsonLayout& layout) : layout_(layout) { layout_.open_object(); }
    LaidOutObject(const LaidOutObject&) = delete;
    LaidOutObject& operator=(const LaidOutObject&) = delete;
    ~LaidOutObject() { layout_.close_object(); }

    void text(std::string_view name, std::string_view value) {
        layout_.key(name);
        lay_out_text(layout_, value);
    }
    void word(std::string_view name, std::string_view value) {
        layout_.key(name);
        layout_.quoted(value);
    }
    void number(std::string_view name, double value) {
        layout_.key(name);
        layout_.scalar_written([&](std::string& out) { json::write_json_float(out, value); });
    }
    void unsigned_number(std::string_view name, std::uint64_t value) {
        layout_.key(name);
        layout_.scalar_written([&](std::string& out) { append_unsigned(out, value); });
    }
    void boolean(std::string_view name, bool value) {
        layout_.key(name);
        layout_.scalar(value ? "true" : "false");
    }
    template <typename Record>
    void record(std::string_view name, const Record& value) {
        layout_.key(name);
        lay_out(layout_, value);
    }
    template <typename Record>
    void list(std::string_view name, const std::vector<Record>& values) {
        layout_.key(name);
        lay_out_list(layout_, values);
    }

  private:
    syntax::JsonLayout& layout_;
};

// The longest entry composed on the stack.
constexpr std::size_t kMaxComposed = 256;

// Plain bytes that stand in for the pieces after a composed text until the text is checked, so
// that the check may read whole blocks.
constexpr std::string_view kStandIns = "                ";
static_assert(kStandIns.size() >= json::kVerbatimBlock);

// Room for a composed entry and the block that its check reads past the end.
using Composed = char[kMaxComposed + json::kVerbatimBlock];

// The members of each record, for either writer.
template <typename Object>
void write_members(Object& object, const PropEntry& entry) {
    object.text("name", entry.name);
    object.text("value", entry.value);
}

template <typename Object>
void write_members(Object& object, const HelperEntry& helper) {
    object.text("tag", helper.tag);
    object.list("props", helper.props);
}

template <typename Object>
void write_members(Object& object, const StyleEffectBundle& bundle) {
    object.list("props", bundle.props);
    object.list("helpers", bundle.helpers);
}

template <typename Object>
void write_members(Object& object, const RuntimeCondition& condition) {
    object.word("kind", condition.kind());
    using Condition = RuntimeCondition;
    std::visit(
        Overloaded{
            [&](const Condition::All& all) { object.list("conditions", all.conditions); },
            [&](const Condition::Width& width) {
                object.text("alias", width.alias);
                object.unsigned_number("minWidth", width.minWidth);
                if (width.maxWidth) {
                    object.unsigned_number("maxWidth", *width.maxWidth);
                }
            },
            [&](const Condition::Orientation& orientation) {
                object.text("value", orientation.value);
            },
            [&](const Condition::Input& input) { object.text("value", input.value); },
            [&](const Condition::ColorScheme& scheme) { object.text("value", scheme.value); },
            [](const Condition::Hover&) {},
            [](const Condition::Active&) {},
            [](const Condition::Focus&) {},
            [&](const Condition::Attribute& attribute) {
                object.text("name", attribute.name);
                object.record("value", attribute.value);
            },
            [&](const Condition::Test& test) {
                object.unsigned_number("index", test.index);
                object.boolean("expected", test.expected);
            },
        },
        condition.member);
}

template <typename Object>
void write_members(Object& object, const RuntimeRule& rule) {
    object.record("condition", rule.condition);
    object.record("effects", rule.effects);
}

template <typename Object>
void write_members(Object& object, const TransitionSpec& transition) {
    object.number("time", transition.time);
    object.text("style", transition.style);
    object.text("direction", transition.direction);
    object.number("delay", transition.delay);
    object.text("property", transition.property);
}

template <typename Object>
void write_members(Object& object, const TextSpec& text) {
    if (text.transform) {
        object.text("transform", *text.transform);
    }
    if (text.decoration) {
        object.text("decoration", *text.decoration);
    }
}

template <typename Object>
void write_members(Object& object, const MarginSpec& margin) {
    object.number("top", margin.top);
    object.number("right", margin.right);
    object.number("bottom", margin.bottom);
    object.number("left", margin.left);
}

template <typename Object>
void write_members(Object& object, const DivideSpec& divide) {
    object.text("axis", divide.axis);
    object.number("thickness", divide.thickness);
    if (divide.color) {
        object.text("color", *divide.color);
    }
    if (divide.transparency) {
        object.number("transparency", *divide.transparency);
    }
}

template <typename Record>
void write_record(std::string& out, const Record& record) {
    ObjectWriter object(out);
    write_members(object, record);
}

template <typename Record>
void lay_out(syntax::JsonLayout& layout, const Record& record) {
    LaidOutObject object(layout);
    write_members(object, record);
}

// The value of a condition that has one text besides its kind, or null.
const std::string* text_of(const RuntimeCondition& condition) {
    using Condition = RuntimeCondition;
    return std::visit(
        Overloaded{
            [](const Condition::Orientation& orientation) { return &orientation.value; },
            [](const Condition::Input& input) { return &input.value; },
            [](const Condition::ColorScheme& scheme) { return &scheme.value; },
            [](const auto&) -> const std::string* { return nullptr; },
        },
        condition.member);
}

bool is_bare(const RuntimeCondition& condition) {
    using Condition = RuntimeCondition;
    return std::holds_alternative<Condition::Hover>(condition.member) ||
           std::holds_alternative<Condition::Active>(condition.member) ||
           std::holds_alternative<Condition::Focus>(condition.member);
}

void lay_out(syntax::JsonLayout& layout, const RuntimeCondition& condition) {
    // Most conditions are their kind and at most two plain texts or a test: written in one piece.
    if (const auto* test = std::get_if<RuntimeCondition::Test>(&condition.member)) {
        char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), test->index).ptr;
        layout.flat_object({{"kind", condition.kind()},
                            {"index", {digits, end}, false},
                            {"expected", test->expected ? "true" : "false", false}});
        return;
    }
    if (const std::string* text = text_of(condition)) {
        if (quoted_as_is(layout, *text)) {
            layout.flat_object({{"kind", condition.kind()}, {"value", *text}});
            return;
        }
    } else if (is_bare(condition)) {
        layout.flat_object({{"kind", condition.kind()}});
        return;
    } else if (const auto* attribute = std::get_if<RuntimeCondition::Attribute>(&condition.member);
               attribute != nullptr && quoted_as_is(layout, attribute->name)) {
        if (const std::string* value = attribute->value.as_string();
            value != nullptr && quoted_as_is(layout, *value)) {
            layout.flat_object(
                {{"kind", condition.kind()}, {"name", attribute->name}, {"value", *value}});
            return;
        }
        if (const bool* flag = attribute->value.as_bool()) {
            layout.flat_object({{"kind", condition.kind()},
                                {"name", attribute->name},
                                {"value", *flag ? "true" : "false", false}});
            return;
        }
    }
    LaidOutObject object(layout);
    write_members(object, condition);
}

void lay_out(syntax::JsonLayout& layout, const PropEntry& entry) {
    if (quoted_as_is(layout, entry.name) && quoted_as_is(layout, entry.value)) {
        layout.flat_object({{"name", entry.name}, {"value", entry.value}});
        return;
    }
    LaidOutObject object(layout);
    write_members(object, entry);
}

// Composes the entry at `to` when it is plain text and short, and returns the end of it, or null.
// `to` must have room for `kMaxComposed` bytes and the block read past them.
char* compose_plain_entry(char* to, const PropEntry& entry) {
    // Records hold more entries than anything else, nearly all of plain texts. The name and the
    // value are checked in one pass, with spaces standing in for the separator between them and
    // after the value until the check is done.
    constexpr std::string_view kName = R"({"name":")";
    constexpr std::string_view kValue = R"(","value":")";
    constexpr std::string_view kEnd = R"("})";
    static_assert(kStandIns.size() >= kValue.size());
    const std::string& name = entry.name;
    const std::string& value = entry.value;
    const std::size_t size =
        kName.size() + name.size() + kValue.size() + value.size() + kEnd.size();
    if (size > kMaxComposed) {
        return nullptr;
    }
    // Piece by piece rather than in a loop, so that the fixed pieces are copied without a call.
    char* const name_at = to + kName.size();
    char* const separator_at = name_at + name.size();
    char* const value_at = separator_at + kValue.size();
    char* const end_at = value_at + value.size();
    std::memcpy(to, kName.data(), kName.size());
    syntax::Writer::copy_bytes(name_at, name.data(), name.size());
    std::memcpy(separator_at, kStandIns.data(), kValue.size());
    syntax::Writer::copy_bytes(value_at, value.data(), value.size());
    std::memcpy(end_at, kStandIns.data(), json::kVerbatimBlock);
    if (!json::is_verbatim_json_block(name_at, static_cast<std::size_t>(end_at - name_at))) {
        return nullptr;
    }
    std::memcpy(separator_at, kValue.data(), kValue.size());
    std::memcpy(end_at, kEnd.data(), kEnd.size());
    return to + size;
}

// The plain entries of a list are composed one after another and appended together, so that
// each costs fixed-size copies instead of an append of its own.
void write_elements(std::string& out, const std::vector<PropEntry>& entries) {
    constexpr std::size_t kRoom = 1024;
    char composed[kRoom + json::kVerbatimBlock];
    char* at = composed;
    const auto flush = [&] {
        out.append(composed, static_cast<std::size_t>(at - composed));
        at = composed;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The comma and the longest entry composed here.
        if (static_cast<std::size_t>(composed + kRoom - at) < kMaxComposed + 1) {
            flush();
        }
        if (i > 0) {
            *at++ = ',';
        }
        if (char* const end = compose_plain_entry(at, entries[i])) {
            at = end;
        } else {
            flush();
            write_record(out, entries[i]);
        }
    }
    flush();
}

// The bundle between `head`, which ends where its first list opens, and `tail`, which closes it:
// every record holds one or more, and their fixed pieces are appended whole.
void write_bundle(std::string& out, std::string_view head, const StyleEffectBundle& bundle,
                  std::string_view tail) {
    out.append(head);
    write_elements(out, bundle.props);
    out.append(R"(],"helpers":[)");
    write_elements(out, bundle.helpers);
    out.append(tail);
}

} // namespace

void PropEntry::write_json(std::string& out) const {
    Composed composed;
    if (const char* const end = compose_plain_entry(composed, *this)) {
        out.append(composed, static_cast<std::size_t>(end - composed));
        return;
    }
    write_record(out, *this);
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
        syntax::Writer::copy_bytes(tag_at, tag.data(), tag.size());
        std::memcpy(props_at, kStandIns.data(), json::kVerbatimBlock);
        if (json::is_verbatim_json_block(tag_at, tag.size())) {
            std::memcpy(props_at, kProps.data(), kProps.size());
            out.append(composed, size);
            write_elements(out, props);
            out.append("]}");
            return;
        }
    }
    write_record(out, *this);
}

void StyleEffectBundle::write_json(std::string& out) const {
    write_bundle(out, R"({"props":[)", *this, "]}");
}

void RuntimeCondition::write_json(std::string& out) const {
    // Test conditions, which components with conditional classes hold many of, and those that
    // are their kind and at most one plain text, in one piece.
    const auto* test = std::get_if<Test>(&member);
    const std::string* text = text_of(*this);
    const bool plain_text =
        text != nullptr && text->size() <= kMaxComposed && json::is_verbatim_json_string(*text);
    if (test == nullptr && !plain_text && !is_bare(*this)) {
        write_record(out, *this);
        return;
    }
    // The pieces below, the longest kind, and the text, or the longest index and "false".
    constexpr std::size_t kRoom = kMaxComposed + 64;
    char composed[kRoom];
    char* at = composed;
    const auto put = [&](std::string_view piece) {
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    };
    put(R"({"kind":")");
    put(kind());
    if (test != nullptr) {
        put(R"(","index":)");
        at = std::to_chars(at, composed + kRoom, test->index).ptr;
        put(test->expected ? R"(,"expected":true})" : R"(,"expected":false})");
    } else {
        if (plain_text) {
            put(R"(","value":")");
            put(*text);
        }
        put(R"("})");
    }
    out.append(composed, static_cast<std::size_t>(at - composed));
}

void RuntimeRule::write_json(std::string& out) const {
    out.append(R"({"condition":)");
    condition.write_json(out);
    write_bundle(out, R"(,"effects":{"props":[)", effects, "]}}");
}

void write_runtime_rules_json(std::string& out, const std::vector<RuntimeRule>& rules) {
    write_array(out, rules);
}

void TransitionSpec::write_json(std::string& out) const {
    write_record(out, *this);
}

void TextSpec::write_json(std::string& out) const {
    write_record(out, *this);
}

void MarginSpec::write_json(std::string& out) const {
    write_record(out, *this);
}

void DivideSpec::write_json(std::string& out) const {
    write_record(out, *this);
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

void lay_out_json(syntax::JsonLayout& layout, const std::vector<RuntimeRule>& rules) {
    lay_out_list(layout, rules);
}

void lay_out_json(syntax::JsonLayout& layout, const TransitionSpec& transition) {
    lay_out(layout, transition);
}

void lay_out_json(syntax::JsonLayout& layout, const TextSpec& text) {
    lay_out(layout, text);
}

void lay_out_json(syntax::JsonLayout& layout, const MarginSpec& margin) {
    lay_out(layout, margin);
}

void lay_out_json(syntax::JsonLayout& layout, const DivideSpec& divide) {
    lay_out(layout, divide);
}

void lay_out_json(syntax::JsonLayout& layout, std::string_view text) {
    lay_out_text(layout, text);
}

void lay_out_json(syntax::JsonLayout& layout, std::span<const std::string_view> texts) {
    layout.open_array();
    for (const std::string_view text : texts) {
        layout.item();
        lay_out_json(layout, text);
    }
    layout.close_array();
}

} // namespace tolv
