/*
 * Builds the variant and plugin completion items that come from the configuration rather than the
 * built-in catalogue. append_variant_candidates scores the documented variants of a registry built
 * from the configuration, skipping those the token already carries in its kept prefix, then adds
 * the inline attribute variant and one item per distinct attribute comparison among the custom
 * variants. Each scored item's sort text uses its score plus a penalty of one, so a utility that
 * matches equally sorts ahead. plugin_utility_candidates lists every plugin utility without a
 * score or sort text, documented by describe_plugin_utility.
 */
#include "editor/completion_variants.hpp"

#include <algorithm>
#include <set>

#include <tolv/completion.hpp>
#include <tolv/variant_registry.hpp>

#include "editor/completion_scoring.hpp"

namespace tolv::editor {

namespace {

// The inline attribute variant completes to its opening only: the user types name and value.
constexpr std::string_view attribute_opening = "attr-[";
// The label shows the full shape while the insert text stops at the opening, so accepting the item
// inserts only "attr-[".
constexpr std::string_view attribute_label = "attr-[\u2026]:";
constexpr std::string_view attribute_documentation =
    "Apply the following tolv-rbxts utility while a Roblox attribute on this element holds a "
    "value, as `attr-[State=open]:bg-blue-600`. The value is compared as a boolean, a number, or "
    "text, whichever it reads as.";

// Variants are offered after the utilities that match as well.
constexpr std::uint32_t variant_penalty = 1;

std::string when_documentation(std::string_view condition) {
    std::string text = "Apply the following tolv-rbxts utility when ";
    text += condition;
    text += '.';
    return text;
}

CompletionItem variant_item(std::string label, std::uint32_t score, std::string documentation) {
    CompletionItem item;
    // The sort text and insert text read the label before it moves into the item, so this order
    // matters.
    item.sortText = sort_text(score, label);
    item.insertText = label;
    item.label = std::move(label);
    item.kind = "runtime variant";
    item.category = "variant";
    item.documentation = std::move(documentation);
    return item;
}

void append_documented_variants(std::vector<CompletionItem>& out, const VariantRegistry& registry,
                                const CompletionTarget& target) {
    // Variant names already in the kept prefix are collected once, so "hover:" before the cursor
    // is not offered again.
    const std::vector<std::string> kept = split_variant_prefixes(target.kept_prefix).first;
    for (auto& [name, description] : registry.documented_variants()) {
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) {
            continue;
        }
        // A variant label ends with the colon it is inserted with.
        std::string label = std::move(name);
        label += ':';
        if (const auto score = match_score(label, target.query)) {
            out.push_back(variant_item(std::move(label), *score + variant_penalty,
                                       when_documentation(description)));
        }
    }
}

void append_attribute_variants(std::vector<CompletionItem>& out, const TailwindConfig& config,
                               const CompletionTarget& target) {
    // The inline item is scored on its opening, not on its displayed label.
    if (const auto score = match_score(attribute_opening, target.query)) {
        CompletionItem item;
        item.label = attribute_label;
        item.insertText = attribute_opening;
        item.kind = "runtime variant";
        item.category = "variant";
        item.documentation = attribute_documentation;
        item.sortText = sort_text(*score + variant_penalty, attribute_opening);
        out.push_back(std::move(item));
    }
    // Custom variants that compare the same attribute with the same value read the same.
    std::set<std::string, std::less<>> seen;
    // Each custom variant reads "attr-[{attribute}={value text}]:"; when two compare the same
    // attribute with the same value, only the first in the configuration's order is listed.
    for (const auto& [name, definition] : config.plugins.variants) {
        std::string label(attribute_opening);
        label += definition.attribute;
        label += '=';
        label += definition.equals.text();
        label += "]:";
        if (!seen.insert(label).second) {
            continue;
        }
        if (const auto score = match_score(label, target.query)) {
            out.push_back(variant_item(std::move(label), *score + variant_penalty,
                                       when_documentation(describe_attribute_variant(definition))));
        }
    }
}

} // namespace

void append_variant_candidates(std::vector<CompletionItem>& out, const TailwindConfig& config,
                               const CompletionTarget& target) {
    const VariantRegistry registry(config);
    append_documented_variants(out, registry, target);
    append_attribute_variants(out, config, target);
}

std::vector<CompletionItem> plugin_utility_candidates(const TailwindConfig& config) {
    std::vector<CompletionItem> items;
    // One item per plugin utility, so the reservation is exact.
    items.reserve(config.plugins.utilities.size());
    for (const auto& [name, utility] : config.plugins.utilities) {
        CompletionItem& item = items.emplace_back();
        item.label = name;
        item.insertText = name;
        item.kind = "plugin utility";
        item.category = "plugin";
        item.documentation = describe_plugin_utility(utility);
    }
    return items;
}

} // namespace tolv::editor

namespace tolv {

// Documents a plugin utility by the class list it expands to, or else by its property assignments
// joined with ", ", as "Plugin utility setting `a = 1`, `b = 2`.".
std::string describe_plugin_utility(const PluginUtility& utility) {
    if (const std::string* classes = utility.as_class_list()) {
        return "Plugin utility for `" + *classes + "`.";
    }
    std::string text = "Plugin utility setting ";
    bool first = true;
    // A utility that is not a class list is expected to hold properties, as the pointer is used
    // without a check.
    for (const auto& [property, value] : *utility.as_props()) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += '`';
        text += property;
        text += " = ";
        text += value;
        text += '`';
    }
    text += '.';
    return text;
}

} // namespace tolv
