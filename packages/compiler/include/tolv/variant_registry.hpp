#pragma once

// Variant prefixes of a class token ("md:", "max-lg:", "hover:", "attr-[State=open]:", a custom
// variant's name): cutting a token into prefixes and a utility, classifying each prefix against
// the configured breakpoints and custom variants, inline attribute payloads, and the sentences
// and lists that editors show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <tolv/config.hpp>

namespace tolv {

// Why an attribute variant is malformed.
struct AttributeVariantError {
    enum class Kind : std::uint8_t {
        NotBracketed,
        MissingEquals,
        EmptyName,
        EmptyValue,
        InvalidName,
        MissingUtility,
    };

    Kind kind = Kind::NotBracketed;
    // The rejected attribute name; set only for `InvalidName`.
    std::string name;

    static AttributeVariantError not_bracketed() { return {Kind::NotBracketed, {}}; }
    static AttributeVariantError missing_equals() { return {Kind::MissingEquals, {}}; }
    static AttributeVariantError empty_name() { return {Kind::EmptyName, {}}; }
    static AttributeVariantError empty_value() { return {Kind::EmptyValue, {}}; }
    static AttributeVariantError invalid_name(std::string name) {
        return {Kind::InvalidName, std::move(name)};
    }
    static AttributeVariantError missing_utility() { return {Kind::MissingUtility, {}}; }

    // The clause that the "malformed-attribute-variant" diagnostic ends with.
    std::string message() const;

    friend bool operator==(const AttributeVariantError&, const AttributeVariantError&) = default;
};

// What a recognised prefix stands for.
struct VariantKind {
    // A breakpoint ("md": min its width) or its "max-" form ("max-md": min 0, max its width).
    struct Screen {
        std::string alias;
        std::uint32_t min = 0;
        std::optional<std::uint32_t> max;
        friend bool operator==(const Screen&, const Screen&) = default;
    };
    struct Orientation {
        std::string word; // "portrait" or "landscape"
        friend bool operator==(const Orientation&, const Orientation&) = default;
    };
    struct Input {
        std::string word; // "touch", "mouse" or "gamepad"
        friend bool operator==(const Input&, const Input&) = default;
    };
    struct ColorScheme {
        std::string word; // "dark"
        friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
    };
    struct Hover {
        friend bool operator==(const Hover&, const Hover&) = default;
    };
    struct Active {
        friend bool operator==(const Active&, const Active&) = default;
    };
    struct Focus {
        friend bool operator==(const Focus&, const Focus&) = default;
    };
    // An inline attribute variant (no `variant`) or a custom variant (`variant` is its name).
    struct Attribute {
        std::string name;
        AttributeValue value;
        std::optional<std::string> variant;
        friend bool operator==(const Attribute&, const Attribute&) = default;
    };

    std::variant<Screen, Orientation, Input, ColorScheme, Hover, Active, Focus, Attribute> value;

    template <typename Member>
    const Member* get() const {
        return std::get_if<Member>(&value);
    }

    friend bool operator==(const VariantKind&, const VariantKind&) = default;
};

// Why a prefix is not recognised.
struct VariantError {
    struct UnknownPrefix {
        friend bool operator==(const UnknownPrefix&, const UnknownPrefix&) = default;
    };
    // "max-" followed by a name that is no breakpoint; `breakpoint` is that name.
    struct UnknownBreakpoint {
        std::string breakpoint;
        friend bool operator==(const UnknownBreakpoint&, const UnknownBreakpoint&) = default;
    };
    struct MalformedAttribute {
        AttributeVariantError error;
        friend bool operator==(const MalformedAttribute&, const MalformedAttribute&) = default;
    };

    std::variant<UnknownPrefix, UnknownBreakpoint, MalformedAttribute> value;

    template <typename Member>
    const Member* get() const {
        return std::get_if<Member>(&value);
    }

    friend bool operator==(const VariantError&, const VariantError&) = default;
};

// One variant prefix of a token; exactly one of `kind` and `error` is present.
struct ParsedVariant {
    std::string text; // as written, without its colon
    std::optional<VariantKind> kind;
    std::optional<VariantError> error;

    friend bool operator==(const ParsedVariant&, const ParsedVariant&) = default;
};

// The name and value of a well-formed inline attribute variant.
struct AttributePayload {
    std::string name;
    AttributeValue value;

    friend bool operator==(const AttributePayload&, const AttributePayload&) = default;
};

// Reads what follows "attr-": "[Name=value]". The value becomes a boolean for exactly "true" or
// "false", a number when it is a finite decimal number as a whole, and stays text otherwise.
std::variant<AttributePayload, AttributeVariantError>
parse_attribute_payload(std::string_view payload);

// The prefix texts (without colons) and the utility text after the last prefix. Colons inside
// '(' ')' or '[' ']' do not cut. The utility is a view into `token`.
std::pair<std::vector<std::string>, std::string_view>
split_variant_prefixes(std::string_view token);

// "the element's `{name}` attribute is `{value}`".
std::string describe_attribute_variant(const VariantDefinition& definition);

// When a recognised variant applies, as one sentence.
std::string describe_variant_kind(const VariantKind& kind);

// A read-only view of the breakpoints and custom variants of one configuration. It borrows both
// maps; the configuration must outlive it. A registry serves one resolution on one thread: it
// keeps the supported-variant list once built, unguarded.
class VariantRegistry {
  public:
    using ScreenMap = ConfigMap<std::uint32_t>;
    using VariantMap = ConfigMap<VariantDefinition>;

    VariantRegistry(const ScreenMap& screens, const VariantMap& variants)
        : screens_(&screens), variants_(&variants), longest_screen_(longest_name(screens)) {}
    explicit VariantRegistry(const TailwindConfig& config)
        : VariantRegistry(config.theme.screens, config.plugins.variants) {}
    // A registry over a temporary would outlive the maps it reads.
    VariantRegistry(ScreenMap&&, const VariantMap&) = delete;
    VariantRegistry(const ScreenMap&, VariantMap&&) = delete;
    explicit VariantRegistry(TailwindConfig&&) = delete;

    // One classified prefix per variant prefix, in writing order, and the utility text (a view
    // into `token`).
    std::pair<std::vector<ParsedVariant>, std::string_view> split(std::string_view token) const;

    // Classifies one prefix text (without its colon).
    ParsedVariant classify(std::string_view prefix) const;

    // (name, minimum width) sorted by width, then by name.
    std::vector<std::pair<std::string, std::uint32_t>> screens() const;
    // The breakpoint names in `screens()` order.
    std::vector<std::string> screen_names() const;
    // (name, definition) in key order.
    const VariantMap& custom_variants() const { return *variants_; }
    // (variant name, description) pairs that completions offer.
    std::vector<std::pair<std::string, std::string>> documented_variants() const;
    // The list that the "unknown-variant" diagnostic names. Built on first use and kept, so that
    // every report of one resolution shares one build of a list as long as the configuration.
    const std::string& supported_variant_list() const;

  private:
    static std::size_t longest_name(const ScreenMap& screens);
    std::string build_supported_variant_list() const;

    const ScreenMap* screens_;
    const VariantMap* variants_;
    // No longer prefix names a breakpoint, which spares most prefixes the search of the map.
    std::size_t longest_screen_;
    mutable std::optional<std::string> supported_variant_list_;
};

} // namespace tolv
