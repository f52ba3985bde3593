/*
 * Classifies the variant prefixes of a class token and parses `attr-[Name=value]` payloads. split
 * and classify run each prefix through classify_prefix, which tries breakpoints, `max-` forms,
 * `attr-` payloads, custom variants and built-ins in that order, and writes the ParsedVariant's
 * kind or error in place. The cut itself is the shared rule from variant_cut.hpp, so prefix views
 * point into the token. longest_name gives the length that Screens uses to skip map searches, and
 * screens orders breakpoints by width for the documentation and list builders.
 */
#include <algorithm>
#include <type_traits>

#include <tolv/number_text.hpp>
#include <tolv/variant_registry.hpp>

#include "semantic/builtin_variants.hpp"
#include "semantic/variant_cut.hpp"

namespace tolv {
namespace {

constexpr std::string_view kMaxPrefix = "max-";
constexpr std::string_view kAttrPrefix = "attr-";

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// A letter or underscore first, then letters, digits or underscores: "_a1" passes, "1a" and "a-b"
// fail.
bool is_attribute_name(std::string_view name) {
    if (name.empty() || !(is_ascii_letter(name[0]) || name[0] == '_')) {
        return false;
    }
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; });
}

// Only the exact texts "true" and "false" become booleans ("True" stays a string); then a decimal
// number is tried, and anything else is kept as a string.
AttributeValue attribute_value_of(std::string_view text) {
    if (text == "true") {
        return AttributeValue{true};
    }
    if (text == "false") {
        return AttributeValue{false};
    }
    if (auto number = parse_decimal_number(text)) {
        return AttributeValue{*number};
    }
    return AttributeValue{std::string(text)};
}

// Converts to what `make` returns: `optional::emplace` given one builds that value in the
// optional's own storage, where a value passed in would be moved there with each of its texts.
template <class Make>
struct BuiltInPlace {
    Make make;
    // Because emplace gets this one object, the optional's value is initialised from the prvalue
    // that make returns, with no intermediate object moved across.
    operator std::invoke_result_t<Make&>() { return make(); }
};
template <class Make>
BuiltInPlace(Make) -> BuiltInPlace<Make>;

// The variant's kind or error is built in its slot: a whole variant moved in afterwards would move
// each of its texts again.
template <class Member, class... Fields>
void recognise(ParsedVariant& variant, Fields&&... fields) {
    // The lambda captures the fields by reference; it runs inside emplace, while the forwarded
    // arguments are still alive.
    variant.kind.emplace(
        BuiltInPlace{[&] { return VariantKind{Member{std::forward<Fields>(fields)...}}; }});
}

template <class Member, class... Fields>
void reject(ParsedVariant& variant, Fields&&... fields) {
    variant.error.emplace(
        BuiltInPlace{[&] { return VariantError{Member{std::forward<Fields>(fields)...}}; }});
}

// Returns false without touching `variant` when the name is not a built-in, leaving the caller to
// record the error.
bool recognise_builtin(std::string_view name, ParsedVariant& variant) {
    using semantic::BuiltinVariant;
    const auto builtin = semantic::find_builtin_variant(name);
    if (!builtin) {
        return false;
    }
    switch (*builtin) {
    case BuiltinVariant::Portrait:
    case BuiltinVariant::Landscape:
        // The prefix itself becomes the word, which describe_variant_kind later compares with
        // "portrait".
        recognise<VariantKind::Orientation>(variant, std::string(name));
        break;
    case BuiltinVariant::Touch:
    case BuiltinVariant::Mouse:
    case BuiltinVariant::Gamepad:
        recognise<VariantKind::Input>(variant, std::string(name));
        break;
    case BuiltinVariant::Dark:
        recognise<VariantKind::ColorScheme>(variant, std::string(name));
        break;
    case BuiltinVariant::Hover:
        recognise<VariantKind::Hover>(variant);
        break;
    case BuiltinVariant::Active:
        recognise<VariantKind::Active>(variant);
        break;
    case BuiltinVariant::Focus:
        recognise<VariantKind::Focus>(variant);
        break;
    }
    return true;
}

// The breakpoints, with the length of their longest name.
struct Screens {
    // Held by reference: a Screens is built per classification and must not outlive the registry's
    // map.
    const VariantRegistry::ScreenMap& map;
    std::size_t longest;

    // `map.find(name)`, without the search for a name longer than every breakpoint's.
    VariantRegistry::ScreenMap::const_iterator find(std::string_view name) const {
        // With breakpoints "sm" and "md" the longest is 2, so a prefix such as "hover" returns end
        // at once.
        return name.size() > longest ? map.end() : map.find(name);
    }
    VariantRegistry::ScreenMap::const_iterator end() const { return map.end(); }
};

// Gives `variant` (whose text is `prefix`) its kind, or its error when the prefix names nothing.
void classify_prefix(std::string_view prefix, const Screens& screens,
                     const VariantRegistry::VariantMap& custom_variants, ParsedVariant& variant) {
    // Breakpoints first, so a breakpoint named like a built-in takes the prefix.
    if (const auto screen = screens.find(prefix); screen != screens.end()) {
        // A plain breakpoint: its width is the min and there is no max.
        recognise<VariantKind::Screen>(variant, std::string(prefix), screen->second,
                                       std::optional<std::uint32_t>{});
        return;
    }
    // Every prefix beginning with "max-" is decided here: "max-foo" with no breakpoint foo is an
    // UnknownBreakpoint error naming "foo", even if a custom or built-in variant is spelled
    // "max-foo".
    if (prefix.starts_with(kMaxPrefix)) {
        const std::string_view name = prefix.substr(kMaxPrefix.size());
        if (const auto screen = screens.find(name); screen != screens.end()) {
            // The alias keeps the whole prefix, "max-md", while min is 0 and max is the
            // breakpoint's width.
            recognise<VariantKind::Screen>(variant, std::string(prefix), std::uint32_t{0},
                                           std::optional<std::uint32_t>{screen->second});
        } else {
            reject<VariantError::UnknownBreakpoint>(variant, std::string(name));
        }
        return;
    }
    // Every prefix beginning with "attr-" is decided here as well, so a custom variant of that
    // spelling is never reached.
    if (prefix.starts_with(kAttrPrefix)) {
        auto payload = parse_attribute_payload(prefix.substr(kAttrPrefix.size()));
        if (auto* error = std::get_if<AttributeVariantError>(&payload)) {
            reject<VariantError::MalformedAttribute>(variant, std::move(*error));
        } else {
            auto& parsed = std::get<AttributePayload>(payload);
            // An inline attribute leaves the last field empty; a custom variant below sets it to
            // the prefix that named it.
            recognise<VariantKind::Attribute>(variant, std::move(parsed.name),
                                              std::move(parsed.value),
                                              std::optional<std::string>{});
        }
        return;
    }
    // A custom variant is an attribute test copied from its definition.
    if (const auto custom = custom_variants.find(prefix); custom != custom_variants.end()) {
        recognise<VariantKind::Attribute>(variant, custom->second.attribute, custom->second.equals,
                                          std::optional<std::string>{std::string(prefix)});
        return;
    }
    // Built-ins come last, so a breakpoint or custom variant of the same name hides the built-in.
    if (!recognise_builtin(prefix, variant)) {
        reject<VariantError::UnknownPrefix>(variant);
    }
}

} // namespace

// MissingEquals and EmptyValue share one message; only InvalidName quotes the offending name.
std::string AttributeVariantError::message() const {
    switch (kind) {
    case Kind::NotBracketed:
        return "write the attribute inside brackets, as `attr-[State=open]`";
    case Kind::MissingEquals:
    case Kind::EmptyValue:
        return "name the value to compare against, as `attr-[State=open]`";
    case Kind::EmptyName:
        return "name the attribute to read, as `attr-[State=open]`";
    case Kind::InvalidName:
        return "\"" + name +
               "\" is not a Roblox attribute name; use letters, digits and underscores, starting "
               "with a letter or underscore";
    case Kind::MissingUtility:
        return "a variant needs a utility after it, as `attr-[State=open]:bg-blue-600`";
    }
    return {};
}

std::variant<AttributePayload, AttributeVariantError>
parse_attribute_payload(std::string_view payload) {
    // Checks run in this order and the first failure wins: "State=open" is NotBracketed, "[State]"
    // MissingEquals, "[=open]" EmptyName, "[1x=open]" InvalidName, "[State=]" EmptyValue.
    if (payload.size() < 2 || payload.front() != '[' || payload.back() != ']') {
        return AttributeVariantError::not_bracketed();
    }
    const std::string_view inner = payload.substr(1, payload.size() - 2);
    // Only the first '=' divides, so "[a=b=c]" gives the name "a" and the value "b=c".
    const std::size_t equals = inner.find('=');
    if (equals == std::string_view::npos) {
        return AttributeVariantError::missing_equals();
    }
    const std::string_view name = inner.substr(0, equals);
    const std::string_view value = inner.substr(equals + 1);
    if (name.empty()) {
        return AttributeVariantError::empty_name();
    }
    if (!is_attribute_name(name)) {
        return AttributeVariantError::invalid_name(std::string(name));
    }
    if (value.empty()) {
        return AttributeVariantError::empty_value();
    }
    return AttributePayload{std::string(name), attribute_value_of(value)};
}

// Copies each prefix into its own string without classifying it; the utility stays a view into
// `token`.
std::pair<std::vector<std::string>, std::string_view>
split_variant_prefixes(std::string_view token) {
    std::vector<std::string> prefixes;
    const std::string_view utility = semantic::cut_variant_prefixes(
        token, [&](std::string_view prefix) { prefixes.emplace_back(prefix); });
    return {std::move(prefixes), utility};
}

// Prefixes are classified as they are cut, in writing order; the returned utility is a view into
// `token`, which must outlive it.
std::pair<std::vector<ParsedVariant>, std::string_view>
VariantRegistry::split(std::string_view token) const {
    std::vector<ParsedVariant> variants;
    const std::string_view utility =
        semantic::cut_variant_prefixes(token, [&](std::string_view prefix) {
            // Nearly every token has one prefix: its slot is taken without a growth step.
            if (variants.empty()) {
                // Only the first slot is reserved; further prefixes grow the vector as usual.
                variants.reserve(1);
            }
            ParsedVariant& variant = variants.emplace_back();
            // Appended to the new empty text: an assignment takes the general replacing path.
            variant.text.append(prefix);
            classify_prefix(prefix, Screens{*screens_, longest_screen_}, *variants_, variant);
        });
    return {std::move(variants), utility};
}

// Classifies one prefix on its own; the text is copied, so `prefix` need not outlive the result.
ParsedVariant VariantRegistry::classify(std::string_view prefix) const {
    ParsedVariant variant{std::string(prefix), std::nullopt, std::nullopt};
    classify_prefix(prefix, Screens{*screens_, longest_screen_}, *variants_, variant);
    return variant;
}

// An empty map gives 0, which makes Screens skip the search for every non-empty name.
std::size_t VariantRegistry::longest_name(const ScreenMap& screens) {
    std::size_t longest = 0;
    for (const auto& [name, width] : screens) {
        longest = std::max(longest, name.size());
    }
    return longest;
}

// Breakpoints lg 1024, md 768 and sm 640 come out as sm, md, lg.
std::vector<std::pair<std::string, std::uint32_t>> VariantRegistry::screens() const {
    std::vector<std::pair<std::string, std::uint32_t>> ordered(screens_->begin(), screens_->end());
    // The map walks names in byte order, so a stable sort by width breaks ties by name.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return ordered;
}

// The names are moved out of the sorted copy, so they follow width order.
std::vector<std::string> VariantRegistry::screen_names() const {
    std::vector<std::string> names;
    auto ordered = screens();
    names.reserve(ordered.size());
    for (auto& [name, width] : ordered) {
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace tolv
