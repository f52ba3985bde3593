#pragma once

// Turning the branches of a collapsed `className` into run-time rules on `test` conditions, so
// that the run-time host evaluates only the tests and never parses classes. A branch whose style
// cannot be expressed as properties and helpers added on top of the base style makes the whole
// lowering give up; the caller then leaves the undecided part of the value to the run time.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>

#include "class_value/class_resolutions.hpp"
#include "class_value/collapse.hpp"

namespace tolv::class_value {

struct LoweredBranches {
    // To append to the element's rules: per branch in segment order, its own rule first, then the
    // rules of its variant classes.
    std::vector<RuntimeRule> rules;
    // Problems of the branch tokens, in segment order (those of the static tokens are left out:
    // the base resolution reports them).
    std::vector<Diagnostic> diagnostics;
};

// The rules of every branch of `collapse`, whose static tokens resolved into `base` with the same
// configuration and host; nothing when some branch cannot be expressed on top of `base`.
std::optional<LoweredBranches> lower_branches(const ClassValueCollapse& collapse,
                                              const StyleIr& base, const TailwindConfig& config,
                                              std::optional<std::string_view> host);
// The same, resolving classes through the call's `resolutions` and their configuration.
std::optional<LoweredBranches> lower_branches(const ClassValueCollapse& collapse,
                                              const StyleIr& base, ClassResolutions& resolutions,
                                              std::optional<std::string_view> host);

// The entries of `props` that `base` does not already hold with the same name and value.
std::vector<PropEntry> added_props(std::vector<PropEntry> props, std::span<const PropEntry> base);

// The rules of `rules` beyond those of `base`, counted as a multiset, in order.
std::vector<RuntimeRule> diff_rules(std::vector<RuntimeRule> rules,
                                    std::span<const RuntimeRule> base);

// Moves the base helpers that some rule also touches into a first rule that always holds, so
// that a helper child is owned by the rules alone rather than split between base and rule.
void hoist_helpers_shared_with_rules(StyleIr& style);

} // namespace tolv::class_value
