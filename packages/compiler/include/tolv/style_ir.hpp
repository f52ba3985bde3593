#pragma once

// The style record of one element: the Roblox properties and helper children its classes set
// unconditionally, the run-time rules that apply more of them while a condition holds, and the
// composite parts that element lowering turns into run-time payloads. Property values are Roblox
// expression source texts. Field names follow the record's JSON keys.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tolv/config.hpp>

namespace tolv {

struct PropEntry {
    std::string name;
    std::string value;

    friend bool operator==(const PropEntry&, const PropEntry&) = default;
    void write_json(std::string& out) const;
};

// A helper child instance, such as `uicorner`, and the properties set on it.
struct HelperEntry {
    std::string tag;
    std::vector<PropEntry> props;

    friend bool operator==(const HelperEntry&, const HelperEntry&) = default;
    void write_json(std::string& out) const;
};

struct StyleEffectBundle {
    std::vector<PropEntry> props;
    std::vector<HelperEntry> helpers;

    friend bool operator==(const StyleEffectBundle&, const StyleEffectBundle&) = default;
    void write_json(std::string& out) const;
};

// When a run-time rule applies. Written as JSON with the member's kind word under "kind".
struct RuntimeCondition {
    // Every listed condition holds; an empty list always holds.
    struct All {
        std::vector<RuntimeCondition> conditions;
    };
    // Viewport width at least `minWidth` px and, when given, below `maxWidth` px.
    struct Width {
        std::string alias;
        std::uint32_t minWidth = 0;
        std::optional<std::uint32_t> maxWidth;
    };
    struct Orientation {
        std::string value; // "portrait" or "landscape"
    };
    struct Input {
        std::string value; // "touch", "mouse" or "gamepad"
    };
    struct ColorScheme {
        std::string value; // "dark"
    };
    struct Hover {};
    struct Active {};
    struct Focus {};
    // The element's Roblox attribute `name` equals `value`.
    struct Attribute {
        std::string name;
        AttributeValue value;
    };
    // The run-time truthiness of the element's `index`-th test expression equals `expected`.
    struct Test {
        std::uint64_t index = 0;
        bool expected = false;
    };

    using Member = std::variant<All, Width, Orientation, Input, ColorScheme, Hover, Active, Focus,
                                Attribute, Test>;
    Member member;

    // "all", "width", "orientation", "input", "color-scheme", "hover", "active", "focus",
    // "attribute" or "test".
    std::string_view kind() const;

    RuntimeCondition clone() const { return *this; }
    // Structural equality; attribute values compare by `AttributeValue::eq`, so a NaN number
    // makes two conditions unequal.
    bool eq(const RuntimeCondition& other) const;
    friend bool operator==(const RuntimeCondition& a, const RuntimeCondition& b) { return a.eq(b); }

    void write_json(std::string& out) const;
};

struct RuntimeRule {
    RuntimeCondition condition;
    StyleEffectBundle effects;

    friend bool operator==(const RuntimeRule&, const RuntimeRule&) = default;
    void write_json(std::string& out) const;
};

// A JSON array of the rules' forms, in list order.
void write_runtime_rules_json(std::string& out, const std::vector<RuntimeRule>& rules);

struct TransitionSpec {
    double time = 0.0;     // seconds
    std::string style;     // an `Enum.EasingStyle` member name such as "Quad"
    std::string direction; // an `Enum.EasingDirection` member name such as "Out"
    double delay = 0.0;    // seconds
    std::string property;  // "all", "colors", "opacity", "transform" or "shadow"

    friend bool operator==(const TransitionSpec&, const TransitionSpec&) = default;
    void write_json(std::string& out) const;
};

struct TextSpec {
    std::optional<std::string> transform;  // "upper", "lower", "capitalize" or "none"
    std::optional<std::string> decoration; // "underline", "strike" or "none"

    friend bool operator==(const TextSpec&, const TextSpec&) = default;
    void write_json(std::string& out) const;
};

// Pixels; negative values pull the element.
struct MarginSpec {
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double left = 0.0;

    friend bool operator==(const MarginSpec&, const MarginSpec&) = default;
    void write_json(std::string& out) const;
};

struct DivideSpec {
    std::string axis; // "x" or "y"
    double thickness = 0.0;
    std::optional<std::string> color;
    std::optional<double> transparency; // 0 to 1

    friend bool operator==(const DivideSpec&, const DivideSpec&) = default;
    void write_json(std::string& out) const;
};

// Where one member's value lies in a JSON text: its first byte and its length.
struct JsonPart {
    std::size_t offset = 0;
    std::size_t size = 0;

    std::string_view in(std::string_view json) const { return json.substr(offset, size); }
};

// The values of the members of a written style record that an element also hands to the run
// time on their own, each exactly as it is in the record; empty for an absent member.
struct StyleIrJsonParts {
    JsonPart runtime_rules;
    JsonPart transition;
    JsonPart animation;
    JsonPart text;
    JsonPart margin;
    JsonPart divide;
};

struct StyleIr {
    // Written out: with the implicit constructor a new record is first cleared as one block,
    // and records are made for every element and every rule.
    StyleIr() {}

    StyleEffectBundle base;
    std::vector<RuntimeRule> runtimeRules;
    // The class value needs evaluation at run time (a residual dynamic part, or conditional
    // branches turned into test rules).
    bool runtimeClassValue = false;
    std::optional<TransitionSpec> transition;
    std::optional<std::string> animation;
    std::optional<TextSpec> text;
    std::optional<MarginSpec> margin;
    std::optional<DivideSpec> divide;
    // The element's own opacity (1 is opaque).
    std::optional<double> opacityAlpha;

    // Removes every earlier base entry of `name` and appends the new one, so the last class wins.
    void set_prop(std::string_view name, std::string value);
    // The same within the first base helper of `tag`, which is appended when absent.
    void set_helper_prop(std::string_view tag, std::string_view name, std::string value);
    // Removes every base entry of `name`; helper properties are not touched.
    void remove_prop(std::string_view name);

    StyleIr clone() const { return *this; }
    friend bool operator==(const StyleIr&, const StyleIr&) = default;

    // Compact JSON; absent optional parts are left out.
    std::string serialize() const;
    void write_json(std::string& out) const;
    // The same, noting in `parts` where the members lie in `out`.
    void write_json(std::string& out, StyleIrJsonParts& parts) const;
};

// One `UDim` axis as two number texts, kept apart until the axes are composed.
struct SizeAxisValue {
    std::string scale;
    std::string offset;

    // Scale `scale_text` and offset "0".
    static SizeAxisValue from_scale(std::string scale_text);
    // Scale "0" and offset `offset_text`.
    static SizeAxisValue from_offset(std::string offset_text);

    SizeAxisValue clone() const { return *this; }
    friend bool operator==(const SizeAxisValue&, const SizeAxisValue&) = default;
};

} // namespace tolv
