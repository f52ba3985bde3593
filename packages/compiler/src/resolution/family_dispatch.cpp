/*
 * Applies one analysed class to the style and the pending axes. A class that cannot resolve
 * reports its first blocking issue and stops; otherwise the arm of its utility family runs with a
 * `FamilyInput` built from the token. The arms come from the family groups and are gathered once
 * into a table indexed by family code, which must cover every family. Variant issues produce no
 * diagnostic here because class-list resolution reports them.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>

#include "overloaded.hpp"
#include "resolution/family_arms.hpp"

namespace tolv {
namespace {

using families::FamilyArm;
using families::FamilyInput;

// The diagnostic of an issue that stops a class from applying; nothing for the variant problems,
// which class-list resolution reports once per variant.
std::optional<Diagnostic> blocking_issue_diagnostic(const SemanticIssue& issue,
                                                    std::string_view token) {
    using Issue = SemanticIssue;
    // `Overloaded` needs a handler for every alternative of the issue variant, so a new issue kind
    // does not compile until it is handled here.
    return std::visit(
        Overloaded{
            [&](const Issue::UnsupportedUtilityFamily&) -> std::optional<Diagnostic> {
                return unsupported_utility_family_diagnostic(token);
            },
            [&](const Issue::NoRobloxEquivalent& it) -> std::optional<Diagnostic> {
                return no_roblox_equivalent_diagnostic(it.root, token);
            },
            [](const Issue::UnknownVariant&) -> std::optional<Diagnostic> { return {}; },
            [](const Issue::UnknownBreakpoint&) -> std::optional<Diagnostic> { return {}; },
            [](const Issue::MalformedAttributeVariant&) -> std::optional<Diagnostic> { return {}; },
            [](const Issue::InvalidBreakpointRange&) -> std::optional<Diagnostic> { return {}; },
            [&](const Issue::UnsupportedArbitraryValue& it) -> std::optional<Diagnostic> {
                return unsupported_arbitrary_value_diagnostic(it.value, token);
            },
            [&](const Issue::UnsupportedOpacityModifier& it) -> std::optional<Diagnostic> {
                return unsupported_opacity_modifier_diagnostic(it.modifier, token);
            },
            [&](const Issue::UnsupportedBorderValue& it) -> std::optional<Diagnostic> {
                return unsupported_border_value_diagnostic(it.value, token);
            },
            [&](const Issue::UnsupportedZIndexValue& it) -> std::optional<Diagnostic> {
                return unsupported_z_index_value_diagnostic(it.value, token);
            },
            [&](const Issue::UnsupportedZIndexAuto&) -> std::optional<Diagnostic> {
                return unsupported_z_index_auto_diagnostic(token);
            },
            [&](const Issue::UnsupportedArbitraryZIndex&) -> std::optional<Diagnostic> {
                return unsupported_arbitrary_z_index_diagnostic(token);
            },
            [&](const Issue::NegativeZIndex&) -> std::optional<Diagnostic> {
                return negative_z_index_diagnostic(token);
            },
        },
        issue.value);
}

using ArmTable = std::array<const FamilyArm*, utility_family_count>;

// The spans view static tables, so the stored pointers stay valid. A family listed by two groups
// keeps the arm of the group added later.
void add_arms(ArmTable& table, std::span<const FamilyArm> arms) {
    for (const FamilyArm& arm : arms) {
        table[utility_family_code(arm.family)] = &arm;
    }
}

ArmTable build_arm_table() {
    ArmTable table{};
    add_arms(table, families::color_family_arms());
    add_arms(table, families::stroke_family_arms());
    add_arms(table, families::effect_family_arms());
    add_arms(table, families::keyword_family_arms());
    add_arms(table, families::placement_family_arms());
    add_arms(table, families::layout_family_arms());
    add_arms(table, families::motion_family_arms());
    // A family missing from every group stops the program when the table is first built, instead
    // of leaving a null arm to be dereferenced later.
    for (const FamilyArm* arm : table) {
        if (arm == nullptr) {
            std::fputs("internal error: a utility family has no dispatch arm\n", stderr);
            std::abort();
        }
    }
    return table;
}

const FamilyArm& arm_for(UtilityFamily family) {
    // Built on the first call and reused afterwards; a function-local static is initialised only
    // once, even with concurrent callers.
    static const ArmTable table = build_arm_table();
    const std::size_t code = utility_family_code(family);
    // A family code past the table falls back to the arm of the Unknown family.
    return *table[code < table.size() ? code : utility_family_code(UtilityFamily::Unknown)];
}

} // namespace

void apply_analyzed_token(const AnalyzedClassToken& token, const TailwindConfig& config,
                          std::vector<Diagnostic>& diagnostics, StyleIr& style,
                          PendingAxes& pending) {
    const std::string_view text = token.parsed.raw;
    // Returns on the first issue that has a diagnostic. If every issue is a variant issue, nothing
    // is reported here and the class still goes on to its arm.
    if (!token.resolvable) {
        for (const SemanticIssue& issue : token.issues) {
            if (auto diagnostic = blocking_issue_diagnostic(issue, text)) {
                diagnostics.push_back(std::move(*diagnostic));
                return;
            }
        }
    }

    const ParsedUtility& utility = token.parsed.utility;
    const FamilyArm& arm = arm_for(utility.family);
    // A value-needing family given a bare class does nothing and reports nothing.
    if (arm.needs_value && !utility.value) {
        return;
    }
    // For example, a utility written as `-mt-4` is marked negated; the view of the value points
    // into the parsed utility, which outlives the call.
    const FamilyInput in{
        .config = config,
        .diagnostics = diagnostics,
        .style = style,
        .pending = pending,
        .utility = utility,
        .token = text,
        .value = utility.value ? std::optional<std::string_view>(*utility.value) : std::nullopt,
        .negated = !utility.raw.empty() && utility.raw.front() == '-',
    };
    arm.apply(in);
}

} // namespace tolv
