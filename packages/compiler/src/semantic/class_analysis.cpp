#include <algorithm>
#include <array>
#include <cmath>

#include <tolv/class_analysis.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/variant_condition.hpp>

#include "semantic/unmapped_roots.hpp"

namespace tolv {
namespace {

using Issue = SemanticIssue;
using F = UtilityFamily;

constexpr std::string_view kAttrPrefix = "attr-";

bool is_bracketed(std::string_view value) {
    return value.size() >= 2 && value.front() == '[' && value.back() == ']';
}

// Families whose bracketed value must be a length or a percentage.
bool takes_arbitrary_length(UtilityFamily family) {
    switch (family) {
    case F::CornerRadius:
    case F::Padding:
    case F::Gap:
    case F::Width:
    case F::Height:
    case F::Size:
    case F::LeftPosition:
    case F::TopPosition:
    case F::RightPosition:
    case F::BottomPosition:
    case F::Inset:
    case F::AutoRows:
    case F::AutoColumns:
    case F::FlexBasis:
    case F::HorizontalTranslation:
    case F::VerticalTranslation:
    case F::Margin:
    case F::HorizontalSpacing:
    case F::VerticalSpacing:
    case F::ScrollbarThickness:
    case F::MinWidth:
    case F::MaxWidth:
    case F::MinHeight:
    case F::MaxHeight:
        return true;
    default:
        return false;
    }
}

// Families that take no bracketed value at all.
bool rejects_arbitrary_value(UtilityFamily family) {
    return family == F::ScrollbarColor || family == F::FontFamily;
}

void add_variant_issues(const std::vector<ParsedVariant>& variants, std::vector<Issue>& issues) {
    for (const auto& variant : variants) {
        if (!variant.error) {
            continue;
        }
        const VariantError& error = *variant.error;
        if (const auto* unknown = error.get<VariantError::UnknownBreakpoint>()) {
            issues.push_back(Issue{Issue::UnknownBreakpoint{variant.text, unknown->breakpoint}});
        } else if (const auto* malformed = error.get<VariantError::MalformedAttribute>()) {
            issues.push_back(
                Issue{Issue::MalformedAttributeVariant{variant.text, malformed->error}});
        } else {
            issues.push_back(Issue{Issue::UnknownVariant{variant.text}});
        }
    }
}

void add_breakpoint_range_issue(const std::vector<ParsedVariant>& variants,
                                std::vector<Issue>& issues) {
    std::uint32_t min_width = 0;
    std::optional<std::uint32_t> max_width;
    for (const auto& variant : variants) {
        const auto* screen = variant.kind ? variant.kind->get<VariantKind::Screen>() : nullptr;
        if (!screen) {
            continue;
        }
        min_width = std::max(min_width, screen->min);
        if (screen->max) {
            max_width = max_width ? std::min(*max_width, *screen->max) : *screen->max;
        }
    }
    if (max_width && min_width >= *max_width) {
        issues.push_back(Issue{Issue::InvalidBreakpointRange{min_width, *max_width}});
    }
}

void add_value_issues(const ParsedUtility& utility, std::vector<Issue>& issues) {
    if (!utility.value) {
        return;
    }
    const std::string& value = *utility.value;
    if (is_bracketed(value)) {
        if (rejects_arbitrary_value(utility.family) ||
            (takes_arbitrary_length(utility.family) && !parse_arbitrary_value(value))) {
            issues.push_back(Issue{Issue::UnsupportedArbitraryValue{value}});
        }
    }
    // The other colour families keep their modifiers for the opacity composition.
    if (utility.family == F::PlaceholderColor) {
        if (const std::size_t slash = value.rfind('/'); slash != std::string::npos) {
            issues.push_back(Issue{Issue::UnsupportedOpacityModifier{value.substr(slash + 1)}});
        }
    }
}

std::optional<Issue> unknown_family_issue(const ParsedUtility& utility) {
    const std::string_view text = utility.raw;
    if (text.starts_with(kAttrPrefix)) {
        // An attribute variant with no utility after it, or a malformed one.
        auto payload = parse_attribute_payload(text.substr(kAttrPrefix.size()));
        auto* error = std::get_if<AttributeVariantError>(&payload);
        return Issue{Issue::MalformedAttributeVariant{
            utility.raw, error ? std::move(*error) : AttributeVariantError::missing_utility()}};
    }
    if (semantic::is_unmapped_root(utility.root)) {
        return Issue{Issue::NoRobloxEquivalent{utility.root}};
    }
    return Issue{Issue::UnsupportedUtilityFamily{utility.root}};
}

bool is_supported_z_index_literal(std::string_view value) {
    constexpr std::array<std::string_view, 6> kLevels{"0", "10", "20", "30", "40", "50"};
    return std::find(kLevels.begin(), kLevels.end(), value) != kLevels.end();
}

std::optional<Issue> z_index_issue(const ParsedUtility& utility) {
    if (std::string_view(utility.raw).starts_with("-z-")) {
        return Issue{Issue::NegativeZIndex{}};
    }
    const std::string_view value = utility.value ? std::string_view(*utility.value) : "";
    if (value == "auto") {
        return Issue{Issue::UnsupportedZIndexAuto{}};
    }
    if (value.empty()) {
        return std::nullopt;
    }
    if (is_bracketed(value)) {
        const auto number = parse_arbitrary_number(value, "");
        if (number && std::trunc(*number) == *number) {
            return std::nullopt;
        }
        return Issue{Issue::UnsupportedArbitraryZIndex{}};
    }
    if (parse_int32(value) && !is_supported_z_index_literal(value)) {
        return Issue{Issue::UnsupportedZIndexValue{std::string(value)}};
    }
    // Anything else is the z resolver's to report when the token is applied.
    return std::nullopt;
}

std::optional<Issue> border_issue(const ParsedUtility& utility) {
    if (!utility.value) {
        return std::nullopt;
    }
    const std::string_view value = *utility.value;
    if (!resolve_border_thickness_value(value) && value != "transparent" &&
        is_known_unsupported_border_payload(value)) {
        return Issue{Issue::UnsupportedBorderValue{std::string(value)}};
    }
    return std::nullopt;
}

std::optional<Issue> family_issue(const ParsedUtility& utility) {
    switch (utility.family) {
    case F::Unknown:
        return unknown_family_issue(utility);
    case F::ZIndex:
        return z_index_issue(utility);
    case F::Border:
        return border_issue(utility);
    default:
        return std::nullopt;
    }
}

// Converted in the analysis's slot, so that the condition of a one-variant token (nearly every
// variant-bearing one) is built there rather than moved through a `VariantsCondition`.
struct ConditionOf {
    const std::vector<ParsedVariant>& variants;
    operator RuntimeCondition() const {
        if (variants.size() == 1) {
            return variant_runtime_condition(*variants.front().kind);
        }
        return std::move(*variants_runtime_condition(variants).condition);
    }
};

bool blocks_application(const Issue& issue) {
    return issue.get<Issue::UnsupportedArbitraryValue>() ||
           issue.get<Issue::UnsupportedOpacityModifier>();
}

} // namespace

bool SemanticIssue::is_variant_issue() const {
    return get<UnknownVariant>() || get<UnknownBreakpoint>() || get<MalformedAttributeVariant>();
}

ParsedClassToken parse_class_token(std::string_view token, const VariantRegistry& registry) {
    // Most tokens have no variant, and the whole token is the utility.
    if (token.find(':') == std::string_view::npos) {
        // Moved from an empty list rather than built as `{}`: a member built empty so makes the
        // compiler clear the whole record first.
        std::vector<ParsedVariant> none;
        return ParsedClassToken{std::string(token), std::move(none), parse_utility(token)};
    }
    auto [variants, utility] = registry.split(token);
    return ParsedClassToken{std::string(token), std::move(variants), parse_utility(utility)};
}

// Flattened: it runs for every distinct class of a module, in small steps.
[[gnu::flatten]] AnalyzedClassToken::AnalyzedClassToken(std::string_view token,
                                                        const VariantRegistry& registry)
    // Built in place: moving the parsed token in afterwards would copy each short text again.
    : parsed(parse_class_token(token, registry)) {
    // Most classes have no variants, and so no condition and no variant issues.
    bool invalid_variant = false;
    if (!parsed.variants.empty()) {
        // A token has a condition exactly when each of its variants is recognised.
        invalid_variant = std::any_of(parsed.variants.begin(), parsed.variants.end(),
                                      [](const ParsedVariant& variant) { return !variant.kind; });
        if (!invalid_variant) {
            condition.emplace(ConditionOf{parsed.variants});
            has_condition = true;
        }

        add_variant_issues(parsed.variants, issues);
        add_breakpoint_range_issue(parsed.variants, issues);
    }
    add_value_issues(parsed.utility, issues);
    const bool value_blocks = std::any_of(issues.begin(), issues.end(), blocks_application);
    auto family_problem = family_issue(parsed.utility);
    const bool family_blocks = family_problem.has_value();
    if (family_problem) {
        issues.push_back(std::move(*family_problem));
    }

    family = parsed.utility.family;
    sub = parsed.utility.sub;
    resolvable = !invalid_variant && !family_blocks && !value_blocks;
}

AnalyzedClassToken analyze_class_token(std::string_view token, const VariantRegistry& registry) {
    return AnalyzedClassToken(token, registry);
}

} // namespace tolv
