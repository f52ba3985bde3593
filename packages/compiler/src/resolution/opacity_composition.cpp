/*
 * Works out the alpha that opacity classes give an element and folds it into the element's
 * transparency properties. `last_opacity_alpha` scans a class list, expanding plugin utilities
 * when the config has any, and keeps the alpha of the last opacity class that resolves. The
 * `static_opacity_alpha` overloads wrap it for owned strings, views and a whole class string.
 * `compose_transparency` combines one transparency with an alpha, and `compose_inherited_opacity`
 * applies it to the element's own properties, its stroke and shadow helpers and, on request, its
 * runtime rules. `branch_opacity_needs_runtime` tells whether any conditional branch carries an
 * opacity class.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <tolv/class_token.hpp>
#include <tolv/number_text.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/plugin_expansion.hpp>
#include <tolv/theme_resolvers.hpp>

namespace tolv {

namespace {

constexpr std::string_view kOpacityPrefix = "opacity-";

constexpr std::array<std::string_view, 2> kTextTransparencies{"BackgroundTransparency",
                                                              "TextTransparency"};
constexpr std::array<std::string_view, 2> kImageTransparencies{"BackgroundTransparency",
                                                               "ImageTransparency"};
constexpr std::array<std::string_view, 1> kGroupTransparencies{"GroupTransparency"};
constexpr std::array<std::string_view, 1> kBackgroundTransparencies{"BackgroundTransparency"};

// The element's own transparency properties, by host tag.
std::span<const std::string_view> transparency_props(std::optional<std::string_view> host) {
    // An absent host matches no tag and falls through to the background-only list.
    const std::string_view tag = host.value_or("");
    if (tag == "textlabel" || tag == "textbutton" || tag == "textbox") {
        return kTextTransparencies;
    }
    if (tag == "imagelabel" || tag == "imagebutton") {
        return kImageTransparencies;
    }
    if (tag == "canvasgroup") {
        // A canvas group fades through GroupTransparency alone.
        return kGroupTransparencies;
    }
    return kBackgroundTransparencies;
}

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The alpha of a plain class, when it is an opacity class that resolves.
std::optional<double> opacity_class_alpha(std::string_view text) {
    if (!text.starts_with(kOpacityPrefix)) {
        return std::nullopt;
    }
    // The resolver gives transparency text, and the alpha is its complement; for example, "0.25"
    // gives an alpha of 0.75.
    const auto transparency = resolve_opacity_value(text.substr(kOpacityPrefix.size()));
    if (!transparency) {
        return std::nullopt;
    }
    const auto t = parse_decimal_number(*transparency);
    return t ? std::optional<double>(1.0 - *t) : std::nullopt;
}

template <typename Text>
std::optional<double> last_opacity_alpha(std::span<const Text> tokens,
                                         const TailwindConfig& config) {
    std::optional<double> alpha;
    for (const Text& token : tokens) {
        if (config.plugins.utilities.empty()) {
            // Without plugin utilities every class expands to itself alone.
            if (auto own = opacity_class_alpha(token)) {
                // Assigned only on a hit, so a later opacity class that fails to resolve keeps the
                // earlier alpha; the last resolving one wins.
                alpha = own;
            }
            continue;
        }
        // One written class may expand into several; only plain-class results are checked, in
        // expansion order.
        for (const ExpandedToken& expanded : expand_class_token(token, config)) {
            if (const auto* plain = expanded.as_class()) {
                if (auto own = opacity_class_alpha(plain->token)) {
                    alpha = own;
                }
            }
        }
    }
    return alpha;
}

// Replaces a numeric transparency value by its composition; other values stay.
void compose_value(std::string& value, double alpha) {
    const auto t = parse_decimal_number(value);
    if (!t) {
        return;
    }
    // An empty composed text means the result was not finite, and the value then stays as it was.
    std::string composed = compose_transparency(*t, alpha);
    if (!composed.empty()) {
        value = std::move(composed);
    }
}

} // namespace

std::string compose_transparency(double transparency, double alpha) {
    // For example, transparency 0.2 under alpha 0.5 gives 1 - 0.8 * 0.5 = 0.6. An alpha of 1
    // leaves the value unchanged, and an alpha of 0 makes it fully transparent.
    const double composed = 1.0 - (1.0 - transparency) * alpha;
    if (!std::isfinite(composed)) {
        return {};
    }
    // Clamped to 0..1 and rounded to six decimals; a result that rounds to zero, including -0, is
    // written as 0.
    const double rounded = std::round(std::clamp(composed, 0.0, 1.0) * 1e6) / 1e6;
    return format_number(rounded == 0.0 ? 0.0 : rounded);
}

std::optional<double> static_opacity_alpha(std::span<const std::string> tokens,
                                           const TailwindConfig& config) {
    return last_opacity_alpha(tokens, config);
}

std::optional<double> static_opacity_alpha(std::span<const std::string_view> tokens,
                                           const TailwindConfig& config) {
    return last_opacity_alpha(tokens, config);
}

std::optional<double> static_opacity_alpha(std::string_view class_string,
                                           const TailwindConfig& config) {
    // Without plugin utilities only an opacity class of the string itself sets an alpha.
    if (config.plugins.utilities.empty() &&
        class_string.find(kOpacityPrefix) == std::string_view::npos) {
        return std::nullopt;
    }
    const std::vector<std::string_view> tokens = tokenize_class_name(class_string);
    // The explicit span picks the view instantiation, since template deduction does not convert a
    // vector to a span.
    return last_opacity_alpha(std::span<const std::string_view>(tokens), config);
}

// Flattened: its searches and number texts are small steps of their own.
[[gnu::flatten]] void compose_inherited_opacity(StyleIr& style,
                                                std::optional<std::string_view> host,
                                                std::span<const std::string> explicit_names,
                                                bool include_rules, double alpha) {
    const auto names = transparency_props(host);
    for (const std::string_view name : names) {
        // Properties named in `explicit_names` keep their values untouched.
        if (std::find(explicit_names.begin(), explicit_names.end(), name) != explicit_names.end()) {
            continue;
        }
        const auto& props = style.base.props;
        const auto existing = std::find_if(
            props.begin(), props.end(), [&](const PropEntry& prop) { return prop.name == name; });
        // A missing property, or one whose value does not parse, counts as transparency 0, so it
        // is written as 1 - alpha.
        const double t =
            existing == props.end() ? 0.0 : parse_decimal_number(existing->value).value_or(0.0);
        std::string composed = compose_transparency(t, alpha);
        if (!composed.empty()) {
            style.set_prop(name, std::move(composed));
        }
    }
    // The base helpers are always composed; runtime rules only when `include_rules` is set.
    for (HelperEntry& helper : style.base.helpers) {
        compose_helper_transparency(helper, alpha);
    }
    if (!include_rules) {
        return;
    }
    // In rules only properties already present and numeric are composed; nothing is added, unlike
    // the base properties above.
    for (RuntimeRule& rule : style.runtimeRules) {
        for (PropEntry& prop : rule.effects.props) {
            if (contains(names, prop.name)) {
                compose_value(prop.value, alpha);
            }
        }
        for (HelperEntry& helper : rule.effects.helpers) {
            compose_helper_transparency(helper, alpha);
        }
    }
}

void compose_helper_transparency(HelperEntry& helper, double alpha) {
    // Only strokes and shadows are composed; any other helper is returned unchanged.
    if (helper.tag != "uistroke" && helper.tag != "uishadow") {
        return;
    }
    const auto existing =
        std::find_if(helper.props.begin(), helper.props.end(),
                     [](const PropEntry& prop) { return prop.name == "Transparency"; });
    // A Transparency value that does not parse stays as it is.
    if (existing != helper.props.end()) {
        compose_value(existing->value, alpha);
        return;
    }
    // Without a Transparency prop the helper counts as opaque and gets 1 - alpha appended.
    std::string composed = compose_transparency(0.0, alpha);
    if (!composed.empty()) {
        helper.props.push_back(PropEntry{"Transparency", std::move(composed)});
    }
}

// Flattened: it reads every class of every branch.
[[gnu::flatten]] bool branch_opacity_needs_runtime(std::span<const ClassValueSegment> segments,
                                                   std::optional<std::string_view> host,
                                                   const TailwindConfig& config) {
    // For a canvas group the answer is always false, whatever the branches hold.
    if (host == "canvasgroup") {
        return false;
    }
    // True as soon as one branch segment has an opacity class that resolves; segments that are not
    // branches are ignored.
    return std::any_of(segments.begin(), segments.end(), [&](const ClassValueSegment& segment) {
        const ClassValueBranch* branch = segment.as_branch();
        return branch != nullptr &&
               last_opacity_alpha(std::span<const std::string>(branch->tokens), config).has_value();
    });
}

} // namespace tolv
