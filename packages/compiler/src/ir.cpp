#include <algorithm>
#include <utility>

#include <tolv/style_ir.hpp>

#include "overloaded.hpp"

namespace tolv {
namespace {

// Room for the entries of a typical element, made at the first, so that the list does not move
// its texts as it grows: a styled element often has eight properties of its classes, and the
// preflight's two join them later.
constexpr std::size_t kTypicalEntries = 12;
// The same for the helpers of an element.
constexpr std::size_t kTypicalHelpers = 4;

// Drops every entry of `name`, keeping the order of the rest, then appends the new entry: the
// rare case of `set_entry`, kept out of line so that the usual one saves fewer registers.
[[gnu::noinline]] void replace_entry(std::vector<PropEntry>& props, std::string_view name,
                                     std::string&& value) {
    const auto named = [name](const PropEntry& old) { return old.name == name; };
    const auto found = std::find_if(props.begin(), props.end(), named);
    if (found != props.end() && std::none_of(found + 1, props.end(), named)) {
        // A single entry of the name, as the setters keep it: it moves to the end with its own
        // name text, and takes the new value there.
        std::rotate(found, found + 1, props.end());
        props.back().value = std::move(value);
        return;
    }
    // Built first: `name` may view the text of an entry that the erasure destroys or the growth
    // moves.
    PropEntry entry{std::string(name), std::move(value)};
    std::erase_if(props, [&entry](const PropEntry& old) { return old.name == entry.name; });
    props.push_back(std::move(entry));
}

// The last setter of a name wins and its property moves to the end. The value is taken by
// reference, so that each setter moves its text only once, into the entry.
void set_entry(std::vector<PropEntry>& props, std::string_view name, std::string&& value) {
    if (props.capacity() == 0) {
        props.reserve(kTypicalEntries);
    }
    const auto named = [name](const PropEntry& old) { return old.name == name; };
    if (props.size() < props.capacity() && std::none_of(props.begin(), props.end(), named)) {
        // The usual case: the list does not grow, so `name` stays valid while the entry is
        // filled in its place.
        PropEntry& entry = props.emplace_back();
        entry.name = name;
        entry.value = std::move(value);
        return;
    }
    replace_entry(props, name, std::move(value));
}

// The first entry of a new list; a list initialiser would copy the entry's texts.
std::vector<PropEntry> first_entry(std::string_view name, std::string&& value) {
    std::vector<PropEntry> props;
    set_entry(props, name, std::move(value));
    return props;
}

bool same_members(const RuntimeCondition::All& a, const RuntimeCondition::All& b) {
    return std::equal(a.conditions.begin(), a.conditions.end(), b.conditions.begin(),
                      b.conditions.end(),
                      [](const RuntimeCondition& x, const RuntimeCondition& y) { return x.eq(y); });
}

} // namespace

std::string_view RuntimeCondition::kind() const {
    static constexpr std::string_view kKinds[] = {
        "all",   "width",  "orientation", "input",     "color-scheme",
        "hover", "active", "focus",       "attribute", "test",
    };
    static_assert(std::size(kKinds) == std::variant_size_v<Member>);
    return kKinds[member.index()];
}

bool RuntimeCondition::eq(const RuntimeCondition& other) const {
    if (member.index() != other.member.index()) {
        return false;
    }
    return std::visit(
        Overloaded{
            [&](const All& a) { return same_members(a, std::get<All>(other.member)); },
            [&](const Width& a) {
                const Width& b = std::get<Width>(other.member);
                return a.alias == b.alias && a.minWidth == b.minWidth && a.maxWidth == b.maxWidth;
            },
            [&](const Orientation& a) {
                return a.value == std::get<Orientation>(other.member).value;
            },
            [&](const Input& a) { return a.value == std::get<Input>(other.member).value; },
            [&](const ColorScheme& a) {
                return a.value == std::get<ColorScheme>(other.member).value;
            },
            [](const Hover&) { return true; },
            [](const Active&) { return true; },
            [](const Focus&) { return true; },
            [&](const Attribute& a) {
                const Attribute& b = std::get<Attribute>(other.member);
                return a.name == b.name && a.value.eq(b.value);
            },
            [&](const Test& a) {
                const Test& b = std::get<Test>(other.member);
                return a.index == b.index && a.expected == b.expected;
            },
        },
        member);
}

void StyleIr::set_prop(std::string_view name, std::string value) {
    set_entry(base.props, name, std::move(value));
}

void StyleIr::set_helper_prop(std::string_view tag, std::string_view name, std::string value) {
    const auto helper = std::find_if(base.helpers.begin(), base.helpers.end(),
                                     [tag](const HelperEntry& entry) { return entry.tag == tag; });
    if (helper != base.helpers.end()) {
        set_entry(helper->props, name, std::move(value));
        return;
    }
    if (base.helpers.capacity() == 0) {
        base.helpers.reserve(kTypicalHelpers);
    }
    base.helpers.push_back(HelperEntry{std::string(tag), first_entry(name, std::move(value))});
}

void StyleIr::remove_prop(std::string_view name) {
    const auto first = std::find_if(base.props.begin(), base.props.end(),
                                    [name](const PropEntry& entry) { return entry.name == name; });
    if (first == base.props.end()) {
        return; // the usual case, which needs no copy
    }
    // A copy, because `name` may view the text of an entry that the erasure moves over.
    const std::string removed(name);
    std::erase_if(base.props, [&removed](const PropEntry& entry) { return entry.name == removed; });
}

SizeAxisValue SizeAxisValue::from_scale(std::string scale_text) {
    return SizeAxisValue{std::move(scale_text), "0"};
}

SizeAxisValue SizeAxisValue::from_offset(std::string offset_text) {
    return SizeAxisValue{"0", std::move(offset_text)};
}

} // namespace tolv
