/*
 * Fills in defaults once a class's style is resolved. For each colour channel, a runtime rule that
 * sets the colour but not its transparency gains transparency 0, though only when the base or some
 * rule sets that transparency. A uilistlayout helper without SortOrder gets
 * Enum.SortOrder.LayoutOrder.
 */
#include <algorithm>
#include <array>

#include <tolv/class_resolution.hpp>

namespace tolv {

namespace {

struct ColorChannel {
    std::string_view color;
    std::string_view transparency;
};

// Each colour paired with the transparency that the reset writes beside it.
constexpr std::array<ColorChannel, 3> kResetChannels{{
    {"BackgroundColor3", "BackgroundTransparency"},
    {"TextColor3", "TextTransparency"},
    {"ImageColor3", "ImageTransparency"},
}};

constexpr std::string_view kListLayout = "uilistlayout";

bool sets(const std::vector<PropEntry>& props, std::string_view name) {
    return std::any_of(props.begin(), props.end(),
                       [&](const PropEntry& prop) { return prop.name == name; });
}

// True when the base props or any runtime rule set this transparency; when nothing sets it, no
// rule gains a reset.
bool transparency_in_play(const StyleIr& style, std::string_view transparency) {
    return sets(style.base.props, transparency) ||
           std::any_of(
               style.runtimeRules.begin(), style.runtimeRules.end(),
               [&](const RuntimeRule& rule) { return sets(rule.effects.props, transparency); });
}

// Flattened: its searches of the rules are small loops of their own.
[[gnu::flatten, gnu::noinline]] void reset_rule_color_opacity(StyleIr& style) {
    for (const ColorChannel& channel : kResetChannels) {
        if (!transparency_in_play(style, channel.transparency)) {
            continue;
        }
        for (RuntimeRule& rule : style.runtimeRules) {
            std::vector<PropEntry>& props = rule.effects.props;
            // Example: the base sets BackgroundTransparency to 1 and a rule sets only
            // BackgroundColor3, so that rule gains BackgroundTransparency "0" and its colour is
            // not left at the base's transparency.
            if (sets(props, channel.color) && !sets(props, channel.transparency)) {
                props.push_back(PropEntry{std::string(channel.transparency), "0"});
            }
        }
    }
}

} // namespace

void reset_variant_color_opacity(StyleIr& style) {
    // Only rules take the reset; most elements, and every class resolved alone without
    // variants, have none. Tested apart from the flattened reset, whose frame costs more.
    if (!style.runtimeRules.empty()) {
        reset_rule_color_opacity(style);
    }
}

void default_list_layout_sort_order(std::vector<HelperEntry>& helpers) {
    // Only the first uilistlayout helper is looked at, and a SortOrder the class already sets is
    // kept.
    const auto layout = std::find_if(helpers.begin(), helpers.end(), [](const HelperEntry& helper) {
        return helper.tag == kListLayout;
    });
    if (layout != helpers.end() && !sets(layout->props, "SortOrder")) {
        layout->props.push_back(PropEntry{"SortOrder", "Enum.SortOrder.LayoutOrder"});
    }
}

} // namespace tolv
