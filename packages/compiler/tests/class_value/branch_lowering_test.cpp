/*
 * Tests branch lowering. A class value expression is collapsed into static tokens plus branches.
 * The statics are resolved into a base style, and lower_branches turns each branch into runtime
 * rules guarded by test conditions, keeping only what the branch adds on top of that base. The
 * parameterized cases compare the rules' JSON text and the tokens of the branch diagnostics, and
 * the GivesUp suite expects no result at all. Separate tests pin down added_props, diff_rules and
 * hoist_helpers_shared_with_rules, which moves base helpers that any rule also touches into one
 * new leading rule.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/default_config.hpp>

#include "class_value/branch_lowering.hpp"
#include "class_value_fixture.hpp"

namespace tolv::class_value::testing {
namespace {

// Expected BackgroundColor3 values for bg-red-500 and bg-blue-500 under the default config; the
// cases splice them into rule JSON.
const std::string kRed = "Color3.fromRGB(251, 44, 54)";
const std::string kBlue = "Color3.fromRGB(43, 127, 255)";

// Serializes a rule list with the production writer, so a whole list compares as one string and a
// mismatch prints the full JSON.
std::string rules_json(const std::vector<RuntimeRule>& rules) {
    std::string out;
    write_runtime_rules_json(out, rules);
    return out;
}

// Builds one rule whose only effect is a BackgroundColor3 prop and an empty helper list; key order
// must match the writer's, since the comparison is textual.
std::string color_rule(const std::string& condition, const std::string& color) {
    return "{\"condition\":" + condition +
           ",\"effects\":{\"props\":[{\"name\":\"BackgroundColor3\",\"value\":\"" + color +
           "\"}],\"helpers\":[]}}";
}

// Condition on the test at index, where tests are numbered as the collapse meets them: in a ? (b ?
// ...) the test a is 0 and b is 1.
std::string test_json(int index, bool expected) {
    return "{\"kind\":\"test\",\"index\":" + std::to_string(index) +
           ",\"expected\":" + (expected ? "true" : "false") + "}";
}

// Joins parts with commas without a leading separator; for example {test 0 true, hover} gives
// {"kind":"all","conditions":[{...},{"kind":"hover"}]}.
std::string all_json(const std::vector<std::string>& parts) {
    std::string out = "{\"kind\":\"all\",\"conditions\":[";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : ",") + parts[i];
    }
    return out + "]}";
}

// Rule whose only effect is a uicorner helper; radius is spliced into the UDim text as given, so
// "8" yields new UDim(0, 8).
std::string uicorner_rule(const std::string& condition, const std::string& radius) {
    return "{\"condition\":" + condition +
           ",\"effects\":{\"props\":[],\"helpers\":[{\"tag\":\"uicorner\",\"props\":[{\"name\":"
           "\"CornerRadius\",\"value\":\"new UDim(0, " +
           radius + ")\"}]}]}}";
}

const std::string kHover = "{\"kind\":\"hover\"}";

// One lowering case: rules holds the expected JSON, or nullopt when lower_branches must return no
// value.
struct BranchCase {
    std::string expr;
    std::optional<std::string> rules; // JSON; absent when lowering gives up
    // Tokens of the diagnostics lower_branches itself returns, in order; diagnostics of the static
    // part are not included.
    std::vector<std::string> diagnostic_tokens = {};
    // Host tag passed to both the static resolution and the lowering; some classes are lowered
    // only for certain hosts, as opacity-50 on canvasgroup.
    std::string host = "frame";
};

class LowerBranches : public ::testing::TestWithParam<BranchCase> {};

// Resolves the static part first, then lowers the branches against that base, as the real pipeline
// must, since added effects are measured relative to the base.
TEST_P(LowerBranches, AddsTestRulesOnTopOfTheBase) {
    const BranchCase& c = GetParam();
    syntax::Arena arena;
    // No constants are known, so identifiers such as on stay undecided and become tests.
    const ClassValueScopeStack scopes = scopes_with({});
    const TailwindConfig& config = default_config_ref();
    const ClassValueCollapse collapse =
        collapse_class_value_expr(arena, parse_expr(arena, c.expr), scopes);
    // Each case must leave at least one branch, otherwise lower_branches would not be exercised.
    ASSERT_TRUE(collapse.has_branches()) << c.expr;
    std::vector<Diagnostic> base_diagnostics;
    const std::vector<std::string> statics = collapse.static_tokens();
    // Diagnostics of the static tokens go to a separate vector, so the branch diagnostics checked
    // below contain only problems from branch tokens.
    const StyleIr base = resolve_class_tokens(std::span<const std::string>(statics), config, c.host,
                                              base_diagnostics);
    // Copy kept to prove lower_branches leaves the base style unchanged.
    const StyleIr base_before = base;

    const std::optional<LoweredBranches> lowered = lower_branches(collapse, base, config, c.host);
    EXPECT_EQ(base, base_before);
    // A value must appear exactly when a rule list is expected; GivesUp cases stop here.
    ASSERT_EQ(lowered.has_value(), c.rules.has_value()) << c.expr;
    if (!lowered) {
        return;
    }
    EXPECT_EQ(rules_json(lowered->rules), *c.rules) << c.expr;
    std::vector<std::string> tokens;
    for (const Diagnostic& diagnostic : lowered->diagnostics) {
        tokens.push_back(diagnostic.token.value_or("<none>"));
    }
    EXPECT_EQ(tokens, c.diagnostic_tokens) << c.expr;
}

// Cases lower_branches can express as rules; in the first, the ternary yields two rules on test 0,
// red when true and blue when false, while p-4 stays in the base.
INSTANTIATE_TEST_SUITE_P(
    Rules, LowerBranches,
    ::testing::Values(
        BranchCase{"[\"p-4\", on ? \"bg-red-500\" : \"bg-blue-500\"]",
                   "[" + color_rule(test_json(0, true), kRed) + "," +
                       color_rule(test_json(0, false), kBlue) + "]"},
        // Repeating a static class unchanged adds nothing.
        BranchCase{"[\"p-4\", on && \"p-4\"]", "[]"},
        // A changed value counts as added.
        BranchCase{"[\"bg-red-500\", on && \"bg-blue-500\"]",
                   "[" + color_rule(test_json(0, true), kBlue) + "]"},
        BranchCase{"on && \"hover:bg-blue-500\"",
                   "[" + color_rule(all_json({test_json(0, true), kHover}), kBlue) + "]"},
        // Rules of a branch nested under two tests join all conditions in one flat list.
        BranchCase{
            "a ? (b ? \"bg-red-500 hover:bg-blue-500\" : \"\") : \"\"",
            "[" + color_rule(all_json({test_json(0, true), test_json(1, true)}), kRed) + "," +
                color_rule(all_json({test_json(0, true), test_json(1, true), kHover}), kBlue) +
                "]"},
        // A base rule the branch repeats is not added again.
        BranchCase{"[\"hover:bg-blue-500\", on && \"bg-red-500\"]",
                   "[" + color_rule(test_json(0, true), kRed) + "]"},
        BranchCase{"[\"rounded\", on && \"rounded-lg\"]",
                   "[" + uicorner_rule(test_json(0, true), "8") + "]"},
        BranchCase{"on && \"rounded-lg\"", "[" + uicorner_rule(test_json(0, true), "8") + "]"},
        // A helper the branch leaves as the base has it is dropped, and the helpers after it
        // keep their order.
        BranchCase{"[\"rounded p-4 ring\", on && \"p-8 ring-red-500 ring\"]",
                   "[{\"condition\":" + test_json(0, true) +
                       R"j(,"effects":{"props":[],"helpers":[{"tag":"uipadding","props":[)j"
                       R"j({"name":"PaddingTop","value":"new UDim(0, 32)"},)j"
                       R"j({"name":"PaddingRight","value":"new UDim(0, 32)"},)j"
                       R"j({"name":"PaddingBottom","value":"new UDim(0, 32)"},)j"
                       R"j({"name":"PaddingLeft","value":"new UDim(0, 32)"}]},)j"
                       R"j({"tag":"uistroke","props":[)j"
                       R"j({"name":"Color","value":"Color3.fromRGB(251, 44, 54)"},)j"
                       R"j({"name":"Transparency","value":"0"}]}]}}])j"},
        // Only the branch's own problems are reported here.
        BranchCase{"[\"bg-nope-500\", on && \"bg-nope-400\"]", "[]", {"bg-nope-400"}},
        // A class the host refuses is reported and adds nothing, in a branch as anywhere.
        BranchCase{"on ? \"text-sm bg-red-500\" : \"hover:text-sm\"",
                   "[" + color_rule(test_json(0, true), kRed) + "]",
                   {"text-sm", "hover:text-sm"}},
        // A canvas group's opacity is a property the rule can set.
        BranchCase{"on && \"opacity-50\"",
                   "[{\"condition\":" + test_json(0, true) +
                       ",\"effects\":{\"props\":[{\"name\":\"GroupTransparency\",\"value\":\"0.5\"}"
                       "],\"helpers\":[]}}]",
                   {},
                   "canvasgroup"}));

// Branches holding a class that has no rule form (margins, transitions, animations, divide,
// uppercase on a textlabel, opacity on a frame) or a transparent background change make
// lower_branches return no value.
INSTANTIATE_TEST_SUITE_P(
    GivesUp, LowerBranches,
    ::testing::Values(BranchCase{"[\"bg-red-500\", on && \"bg-transparent\"]", std::nullopt},
                      BranchCase{"on && \"mt-4\"", std::nullopt},
                      BranchCase{"on && \"transition\"", std::nullopt},
                      BranchCase{"on && \"animate-spin\"", std::nullopt},
                      BranchCase{"on && \"divide-x\"", std::nullopt},
                      BranchCase{"on && \"uppercase\"", std::nullopt, {}, "textlabel"},
                      BranchCase{"on && \"opacity-50\"", std::nullopt},
                      // A later branch that cannot be lowered discards the earlier ones.
                      BranchCase{"[on && \"bg-nope-400\", off && \"mt-4\"]", std::nullopt}));

// added_props keeps an entry of props when base lacks its name or holds a different value: A=1
// matches and is dropped, B changes from 2 to 3, C is new; the order of props is kept.
TEST(AddedProps, KeepsNewAndChangedEntries) {
    const std::vector<PropEntry> base{{"A", "1"}, {"B", "2"}};
    const std::vector<PropEntry> props{{"A", "1"}, {"B", "3"}, {"C", "4"}};
    EXPECT_EQ(added_props(props, base), (std::vector<PropEntry>{{"B", "3"}, {"C", "4"}}));
    EXPECT_TRUE(added_props(base, base).empty());
}

// diff_rules removes one copy per matching rule: {hover, focus, hover} minus {hover} drops the
// first hover and leaves {focus, hover}; an empty second list removes nothing.
TEST(DiffRules, CountsRulesAsAMultiset) {
    const RuntimeRule hover{RuntimeCondition{RuntimeCondition::Hover{}},
                            StyleEffectBundle{{{"A", "1"}}, {}}};
    const RuntimeRule focus{RuntimeCondition{RuntimeCondition::Focus{}},
                            StyleEffectBundle{{{"A", "1"}}, {}}};
    const std::vector<RuntimeRule> rules{hover, focus, hover};
    EXPECT_EQ(diff_rules(rules, std::vector<RuntimeRule>{hover}),
              (std::vector<RuntimeRule>{focus, hover}));
    EXPECT_TRUE(diff_rules(rules, rules).empty());
    EXPECT_EQ(diff_rules(rules, {}), rules);
}

// hover touches uicorner, so the base's corner entry, with its own CornerRadius and not the rule's
// "x", moves into a new rule placed first with an all condition; padding stays in the base and
// hover is unchanged.
TEST(HoistHelpers, RulesOwnTheHelpersTheyTouch) {
    const HelperEntry corner{"uicorner", {{"CornerRadius", "new UDim(0, 4)"}}};
    const HelperEntry padding{"uipadding", {{"PaddingTop", "new UDim(0, 8)"}}};
    const RuntimeRule hover{RuntimeCondition{RuntimeCondition::Hover{}},
                            StyleEffectBundle{{}, {{"uicorner", {{"CornerRadius", "x"}}}}}};
    StyleIr style;
    style.base.helpers = {corner, padding};
    style.runtimeRules = {hover};
    hoist_helpers_shared_with_rules(style);
    EXPECT_EQ(style.base.helpers, (std::vector<HelperEntry>{padding}));
    ASSERT_EQ(style.runtimeRules.size(), 2u);
    EXPECT_EQ(style.runtimeRules[0].condition.kind(), "all");
    EXPECT_EQ(style.runtimeRules[0].effects, (StyleEffectBundle{{}, {corner}}));
    EXPECT_EQ(style.runtimeRules[1], hover);
}

// Helpers touched by different rules, after and between untouched ones: each side keeps the
// base order.
TEST(HoistHelpers, BothSidesKeepTheBaseOrder) {
    // Base order is padding, stroke, gradient, corner; hover touches stroke, focus touches corner
    // and uilistlayout, which the base lacks.
    const HelperEntry padding{"uipadding", {{"PaddingTop", "new UDim(0, 8)"}}};
    const HelperEntry corner{"uicorner", {{"CornerRadius", "new UDim(0, 4)"}}};
    const HelperEntry gradient{"uigradient", {}};
    const HelperEntry stroke{"uistroke", {{"Thickness", "1"}}};
    const RuntimeRule hover{RuntimeCondition{RuntimeCondition::Hover{}},
                            StyleEffectBundle{{}, {{"uistroke", {{"Thickness", "2"}}}}}};
    const RuntimeRule focus{RuntimeCondition{RuntimeCondition::Focus{}},
                            StyleEffectBundle{{}, {{"uicorner", {}}, {"uilistlayout", {}}}}};
    StyleIr style;
    style.base.helpers = {padding, stroke, gradient, corner};
    style.runtimeRules = {hover, focus};
    hoist_helpers_shared_with_rules(style);
    // Both touched helpers leave the base, and untouched ones keep their relative order.
    EXPECT_EQ(style.base.helpers, (std::vector<HelperEntry>{padding, gradient}));
    ASSERT_EQ(style.runtimeRules.size(), 3u);
    // A single new rule collects the helpers touched by every rule, in base order rather than rule
    // order, followed by the original rules.
    EXPECT_EQ(style.runtimeRules[0].effects, (StyleEffectBundle{{}, {stroke, corner}}));
    EXPECT_EQ(style.runtimeRules[1], hover);
    EXPECT_EQ(style.runtimeRules[2], focus);
}

// Rules with only props leave the style untouched, and hoisting creates no empty rule.
TEST(HoistHelpers, NothingChangesWithoutRuleHelpers) {
    StyleIr style;
    style.base.helpers = {{"uicorner", {}}};
    style.runtimeRules = {RuntimeRule{RuntimeCondition{RuntimeCondition::Hover{}},
                                      StyleEffectBundle{{{"A", "1"}}, {}}}};
    const StyleIr before = style;
    hoist_helpers_shared_with_rules(style);
    EXPECT_EQ(style, before);
    // A rule helper the base does not have moves nothing either.
    style.runtimeRules[0].effects.helpers = {{"uistroke", {}}};
    const StyleIr with_stroke = style;
    hoist_helpers_shared_with_rules(style);
    EXPECT_EQ(style, with_stroke);
}

} // namespace
} // namespace tolv::class_value::testing
