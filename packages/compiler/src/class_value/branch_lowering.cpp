#include "class_value/branch_lowering.hpp"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include <tolv/class_resolution.hpp>
#include <tolv/opacity_composition.hpp>

namespace tolv::class_value {
namespace {

template <class Entries, class Name>
bool has_name(const Entries& entries, std::string_view name, Name name_of) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return name_of(entry) == name; });
}

constexpr auto prop_name = [](const PropEntry& prop) -> std::string_view { return prop.name; };
constexpr auto helper_tag = [](const HelperEntry& helper) -> std::string_view {
    return helper.tag;
};

// Whether every name of `base` occurs among the names of `entries`: a branch can add and change
// entries but never take one away.
template <class Entries, class Name>
bool keeps_every_name(const Entries& base, const Entries& entries, Name name_of) {
    return std::all_of(base.begin(), base.end(), [&](const auto& entry) {
        return has_name(entries, name_of(entry), name_of);
    });
}

// The parts of the style a rule cannot carry, which a branch must leave as the base has them.
bool same_unruled_parts(const StyleIr& a, const StyleIr& b) {
    return a.text == b.text && a.margin == b.margin && a.divide == b.divide &&
           a.transition == b.transition && a.animation == b.animation &&
           a.opacityAlpha == b.opacityAlpha;
}

// The helpers a branch adds: a helper the base has gives only its added properties (and is left
// out when it adds none); a new helper comes whole. Nothing when the branch drops a helper or a
// helper property.
std::optional<std::vector<HelperEntry>> added_helpers(std::vector<HelperEntry> helpers,
                                                      const std::vector<HelperEntry>& base) {
    if (!keeps_every_name(base, helpers, helper_tag)) {
        return std::nullopt;
    }
    // Filtered in place: the kept helpers move to the front of the list the branch gave.
    std::size_t kept = 0;
    for (HelperEntry& helper : helpers) {
        const auto same_tag = std::find_if(base.begin(), base.end(), [&](const HelperEntry& entry) {
            return entry.tag == helper.tag;
        });
        if (same_tag != base.end()) {
            if (!keeps_every_name(same_tag->props, helper.props, prop_name)) {
                return std::nullopt;
            }
            helper.props = added_props(std::move(helper.props), same_tag->props);
            if (helper.props.empty()) {
                continue;
            }
        }
        if (&helpers[kept] != &helper) {
            helpers[kept] = std::move(helper);
        }
        ++kept;
    }
    helpers.erase(helpers.begin() + static_cast<std::ptrdiff_t>(kept), helpers.end());
    return helpers;
}

RuntimeCondition test_condition(const BranchCondition& condition) {
    return RuntimeCondition{RuntimeCondition::Test{condition.index, condition.expected}};
}

RuntimeCondition branch_condition(const ClassValueBranch& branch) {
    if (branch.conditions.size() == 1) {
        return test_condition(branch.conditions.front());
    }
    RuntimeCondition::All all;
    all.conditions.reserve(branch.conditions.size());
    for (const BranchCondition& condition : branch.conditions) {
        all.conditions.push_back(test_condition(condition));
    }
    return RuntimeCondition{std::move(all)};
}

std::size_t part_count(const RuntimeCondition& condition) {
    const auto* all = std::get_if<RuntimeCondition::All>(&condition.member);
    return all != nullptr ? all->conditions.size() : 1;
}

void append_parts(std::vector<RuntimeCondition>& to, const RuntimeCondition& condition) {
    if (const auto* all = std::get_if<RuntimeCondition::All>(&condition.member)) {
        to.insert(to.end(), all->conditions.begin(), all->conditions.end());
    } else {
        to.push_back(condition);
    }
}

// `inner` is the branch rule's own condition, which is taken apart.
RuntimeCondition joined(const RuntimeCondition& outer, RuntimeCondition&& inner) {
    RuntimeCondition::All all;
    all.conditions.reserve(part_count(outer) + part_count(inner));
    append_parts(all.conditions, outer);
    if (auto* parts = std::get_if<RuntimeCondition::All>(&inner.member)) {
        std::move(parts->conditions.begin(), parts->conditions.end(),
                  std::back_inserter(all.conditions));
    } else {
        all.conditions.push_back(std::move(inner));
    }
    return RuntimeCondition{std::move(all)};
}

bool names_token(const Diagnostic& diagnostic, const ClassValueBranch& branch) {
    return diagnostic.token && std::find(branch.tokens.begin(), branch.tokens.end(),
                                         *diagnostic.token) != branch.tokens.end();
}

// The rules of one branch, whose classes in force are `tokens`, appended to `lowered`; false
// when the branch cannot be expressed on top of `base`.
bool lower_branch(const ClassValueBranch& branch, std::span<const std::string_view> tokens,
                  const StyleIr& base, ClassListResolver& lists,
                  std::optional<std::string_view> host, LoweredBranches& lowered) {
    std::vector<Diagnostic> diagnostics;
    StyleIr style = lists.resolve(tokens, host, diagnostics, RefusedByHost::Skip);
    if (!same_unruled_parts(style, base) ||
        !keeps_every_name(base.base.props, style.base.props, prop_name)) {
        return false;
    }
    std::vector<PropEntry> props = added_props(std::move(style.base.props), base.base.props);
    std::optional<std::vector<HelperEntry>> helpers =
        added_helpers(std::move(style.base.helpers), base.base.helpers);
    if (!helpers) {
        return false;
    }
    RuntimeCondition condition = branch_condition(branch);
    std::vector<RuntimeRule> variant_rules =
        diff_rules(std::move(style.runtimeRules), base.runtimeRules);
    // Room for the branch's rules at once, still doubling, so that rules already lowered move
    // once rather than at each rule.
    const std::size_t needed = lowered.rules.size() + 1 + variant_rules.size();
    if (needed > lowered.rules.capacity()) {
        lowered.rules.reserve(std::max(needed, 2 * lowered.rules.capacity()));
    }
    // The branch's condition goes into its own rule as it is when no variant rule joins it after.
    if (!props.empty() || !helpers->empty()) {
        StyleEffectBundle effects{std::move(props), std::move(*helpers)};
        if (variant_rules.empty()) {
            lowered.rules.push_back(RuntimeRule{std::move(condition), std::move(effects)});
        } else {
            lowered.rules.push_back(RuntimeRule{condition, std::move(effects)});
        }
    }
    for (RuntimeRule& rule : variant_rules) {
        lowered.rules.push_back(
            RuntimeRule{joined(condition, std::move(rule.condition)), std::move(rule.effects)});
    }
    for (Diagnostic& diagnostic : diagnostics) {
        if (names_token(diagnostic, branch)) {
            lowered.diagnostics.push_back(std::move(diagnostic));
        }
    }
    return true;
}

} // namespace

std::optional<LoweredBranches> lower_branches(const ClassValueCollapse& collapse,
                                              const StyleIr& base, const TailwindConfig& config,
                                              std::optional<std::string_view> host) {
    ClassResolutions resolutions(config);
    return lower_branches(collapse, base, resolutions, host);
}

std::optional<LoweredBranches> lower_branches(const ClassValueCollapse& collapse,
                                              const StyleIr& base, ClassResolutions& resolutions,
                                              std::optional<std::string_view> host) {
    if (branch_opacity_needs_runtime(collapse.segments, host, resolutions.config())) {
        return std::nullopt;
    }
    LoweredBranches lowered;
    std::vector<std::string_view>& tokens = resolutions.branch_tokens();
    for (std::size_t i = 0; i < collapse.segments.size(); ++i) {
        const ClassValueBranch* branch = collapse.segments[i].as_branch();
        if (branch == nullptr) {
            continue;
        }
        branch_context_tokens(collapse.segments, i, tokens);
        if (!lower_branch(*branch, tokens, base, resolutions.lists(), host, lowered)) {
            return std::nullopt;
        }
    }
    return lowered;
}

std::vector<PropEntry> added_props(std::vector<PropEntry> props, std::span<const PropEntry> base) {
    std::erase_if(props, [&](const PropEntry& prop) {
        return std::find(base.begin(), base.end(), prop) != base.end();
    });
    return props;
}

std::vector<RuntimeRule> diff_rules(std::vector<RuntimeRule> rules,
                                    std::span<const RuntimeRule> base) {
    std::vector<const RuntimeRule*> remaining;
    for (const RuntimeRule& rule : base) {
        remaining.push_back(&rule);
    }
    std::erase_if(rules, [&](const RuntimeRule& rule) {
        const auto same = std::find_if(remaining.begin(), remaining.end(),
                                       [&](const RuntimeRule* other) { return *other == rule; });
        if (same == remaining.end()) {
            return false;
        }
        remaining.erase(same);
        return true;
    });
    return rules;
}

void hoist_helpers_shared_with_rules(StyleIr& style) {
    const auto touched = [&](const HelperEntry& helper) {
        return std::any_of(style.runtimeRules.begin(), style.runtimeRules.end(),
                           [&](const RuntimeRule& rule) {
                               return has_name(rule.effects.helpers, helper.tag, helper_tag);
                           });
    };
    // Most styles have no base helper that a rule touches, and are left as they are.
    auto first = std::find_if(style.base.helpers.begin(), style.base.helpers.end(), touched);
    if (first == style.base.helpers.end()) {
        return;
    }
    std::vector<HelperEntry> shared;
    std::vector<HelperEntry> others(std::make_move_iterator(style.base.helpers.begin()),
                                    std::make_move_iterator(first));
    for (auto helper = first; helper != style.base.helpers.end(); ++helper) {
        (touched(*helper) ? shared : others).push_back(std::move(*helper));
    }
    style.base.helpers = std::move(others);
    style.runtimeRules.insert(style.runtimeRules.begin(),
                              RuntimeRule{RuntimeCondition{RuntimeCondition::All{}},
                                          StyleEffectBundle{{}, std::move(shared)}});
}

} // namespace tolv::class_value
