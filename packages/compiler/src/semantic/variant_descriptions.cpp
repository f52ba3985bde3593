// The sentences and lists that editors and diagnostics show for variants.

#include <algorithm>
#include <type_traits>

#include <tolv/variant_registry.hpp>

#include "semantic/builtin_variants.hpp"

namespace tolv {
namespace {

using semantic::builtin_description;
using semantic::BuiltinVariant;

// For the name State and a value whose text is open, gives "the element's `State` attribute is
// `open`".
std::string attribute_sentence(std::string_view name, const AttributeValue& value) {
    std::string text = "the element's `";
    text += name;
    text += "` attribute is `";
    text += value.text();
    text += '`';
    return text;
}

// For 768, gives "the viewport is at least 768px wide".
std::string at_least_wide(std::uint32_t min) {
    return "the viewport is at least " + std::to_string(min) + "px wide";
}

std::string narrower_than(std::uint32_t max) {
    return "the viewport is narrower than " + std::to_string(max) + "px";
}

// No max is the plain breakpoint sentence and min 0 with a max is the `max-` sentence; only a
// nonzero min with a max gets the range sentence.
std::string screen_sentence(const VariantKind::Screen& screen) {
    if (!screen.max) {
        return at_least_wide(screen.min);
    }
    if (screen.min == 0) {
        return narrower_than(*screen.max);
    }
    return "the viewport is at least " + std::to_string(screen.min) + "px and narrower than " +
           std::to_string(*screen.max) + "px";
}

std::string builtin_sentence(BuiltinVariant variant) {
    return std::string(builtin_description(variant));
}

// Puts ", " between names but not before the first; an empty range appends nothing.
void append_joined(std::string& out, const auto& names) {
    bool first = true;
    for (const auto& name : names) {
        if (!first) {
            out += ", ";
        }
        out += name;
        first = false;
    }
}

} // namespace

// A custom variant is described by the attribute it reads and the value it compares against.
std::string describe_attribute_variant(const VariantDefinition& definition) {
    return attribute_sentence(definition.attribute, definition.equals);
}

std::string describe_variant_kind(const VariantKind& kind) {
    return std::visit(
        [](const auto& member) -> std::string {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, VariantKind::Screen>) {
                return screen_sentence(member);
            } else if constexpr (std::is_same_v<Member, VariantKind::Orientation>) {
                // Any word other than "portrait" is described as landscape; for input, any word
                // other than "touch" or "gamepad" is described as mouse.
                return builtin_sentence(member.word == "portrait" ? BuiltinVariant::Portrait
                                                                  : BuiltinVariant::Landscape);
            } else if constexpr (std::is_same_v<Member, VariantKind::Input>) {
                return builtin_sentence(member.word == "touch"     ? BuiltinVariant::Touch
                                        : member.word == "gamepad" ? BuiltinVariant::Gamepad
                                                                   : BuiltinVariant::Mouse);
            } else if constexpr (std::is_same_v<Member, VariantKind::ColorScheme>) {
                // Every colour scheme is described as dark, whatever its word.
                return builtin_sentence(BuiltinVariant::Dark);
            } else if constexpr (std::is_same_v<Member, VariantKind::Hover>) {
                return builtin_sentence(BuiltinVariant::Hover);
            } else if constexpr (std::is_same_v<Member, VariantKind::Active>) {
                return builtin_sentence(BuiltinVariant::Active);
            } else if constexpr (std::is_same_v<Member, VariantKind::Focus>) {
                return builtin_sentence(BuiltinVariant::Focus);
            } else {
                return attribute_sentence(member.name, member.value);
            }
        },
        kind.value);
}

// Entries come in a fixed order: breakpoints by width, their `max-` forms in the same order,
// orientation and input built-ins, custom variants, then the element states and dark.
std::vector<std::pair<std::string, std::string>> VariantRegistry::documented_variants() const {
    const auto ordered = screens();
    std::vector<std::pair<std::string, std::string>> documented;
    // Two entries per breakpoint plus one for every built-in and every custom variant.
    documented.reserve(ordered.size() * 2 + semantic::kBuiltinVariants.size() + variants_->size());
    for (const auto& [name, width] : ordered) {
        documented.emplace_back(name, at_least_wide(width));
    }
    for (const auto& [name, width] : ordered) {
        documented.emplace_back("max-" + name, narrower_than(width));
    }
    // Orientation and input first, then the custom variants, then the element states and dark.
    const auto add_builtins = [&](BuiltinVariant from, BuiltinVariant to) {
        for (const auto& entry : semantic::kBuiltinVariants) {
            // Picks rows by the enum's value range while keeping the table's order, so this split
            // relies on BuiltinVariant declaring Portrait through Gamepad and Hover through Dark
            // as contiguous runs.
            if (entry.variant >= from && entry.variant <= to) {
                documented.emplace_back(entry.name, entry.description);
            }
        }
    };
    add_builtins(BuiltinVariant::Portrait, BuiltinVariant::Gamepad);
    for (const auto& [name, definition] : *variants_) {
        documented.emplace_back(name, describe_attribute_variant(definition));
    }
    add_builtins(BuiltinVariant::Hover, BuiltinVariant::Dark);
    return documented;
}

const std::string& VariantRegistry::supported_variant_list() const {
    // Built on the first call and cached; later calls return the same string.
    if (!supported_variant_list_) {
        supported_variant_list_ = build_supported_variant_list();
    }
    return *supported_variant_list_;
}

// With breakpoints sm at 640 and md at 768, the text ends "…, the breakpoints sm, md and their
// `max-` forms, and `attr-[Name=value]`"; the built-in and custom names before it are sorted
// together by byte order.
std::string VariantRegistry::build_supported_variant_list() const {
    std::vector<std::string_view> names;
    names.reserve(semantic::kBuiltinVariants.size() + variants_->size());
    for (const auto& entry : semantic::kBuiltinVariants) {
        names.push_back(entry.name);
    }
    for (const auto& [name, definition] : *variants_) {
        names.push_back(name);
    }
    // string_view compares through char_traits<char>, which orders bytes as unsigned.
    std::stable_sort(names.begin(), names.end());

    std::string list;
    append_joined(list, names);
    // With no breakpoints the breakpoint clause is left out entirely.
    if (!screens_->empty()) {
        list += ", the breakpoints ";
        append_joined(list, screen_names());
        list += " and their `max-` forms";
    }
    list += ", and `attr-[Name=value]`";
    return list;
}

} // namespace tolv
