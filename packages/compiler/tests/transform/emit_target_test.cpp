/*
 * Checks what the React and Vide emit targets build, by printing each built node back to TSX and
 * comparing the text. The fixture parses TSX expressions into one arena, and the targets build
 * their wrappers in that same arena, so parsed input and built output can be mixed freely within a
 * test. The tests show where Vide wraps values in `() =>` thunks and React does not. They also
 * show that both targets produce the same provider and boundary wrappers.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "printed.hpp"
#include "syntax/parser.hpp"
#include "transform/emit_target.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

using namespace syntax;

class EmitTargets : public testing::Test {
  protected:
    // Parses with TSX options so that fragments and elements are accepted; the returned root lives
    // in `arena_` for the life of the test.
    Node* expr(std::string_view text) {
        return syntax::parse_expression(text, arena_, tsx_options()).root;
    }
    // The children of a parsed fragment.
    NodeList children(std::string_view text) { return expr(text)->as<JsxFragment>().children; }

    // Shared by parsed input and by every node the targets build, so nodes from both can be nested
    // in each other.
    Arena arena_;
    ReactTarget react_;
    VideTarget vide_;
};

TEST_F(EmitTargets, FixedAnswers) {
    EXPECT_EQ(react_.host_element_name(), "TolvRuntimeHost");
    EXPECT_EQ(vide_.host_element_name(), "TolvRuntimeHost");
    EXPECT_FALSE(react_.uses_thunk_props());
    EXPECT_TRUE(vide_.uses_thunk_props());
    EXPECT_FALSE(react_.needs_margin_box_hint());
    EXPECT_TRUE(vide_.needs_margin_box_hint());
    // `emit_target_of` hands back a reference whose dynamic type follows the framework asked for.
    EXPECT_TRUE(dynamic_cast<const VideTarget*>(&emit_target_of(Framework::Vide)) != nullptr);
    EXPECT_TRUE(dynamic_cast<const ReactTarget*>(&emit_target_of(Framework::React)) != nullptr);
}

TEST_F(EmitTargets, TestsBecomeBooleans) {
    // React turns each test into a plain `? true : false` conditional, in the order given.
    std::vector<Node*> tests = {expr("isOpen"), expr("count > 0")};
    EXPECT_EQ(printed(react_.tests_attr(arena_, tests)),
              "__tolvTests={[isOpen ? true : false, count > 0 ? true : false]}");
    tests = {expr("isOpen"), expr("a ?? b")};
    EXPECT_EQ(printed(vide_.tests_attr(arena_, tests)),
              "__tolvTests={[() => isOpen ? true : false, () => a ?? b ? true : false]}");
}

TEST_F(EmitTargets, OpacityProviderHoldsTheChildrenInOrder) {
    // Both targets must build the same provider, with the children kept in source order.
    for (const EmitTarget* target :
         {static_cast<EmitTarget*>(&react_), static_cast<EmitTarget*>(&vide_)}) {
        EXPECT_EQ(
            printed(target->opacity_provider(arena_, children("<><frame /><Card /></>"), 0.5)),
            "<__TolvOpacity.Provider value={0.5}><frame /><Card /></__TolvOpacity.Provider>");
    }
    // An empty child list still gives an open and a close tag, not a self-closing element.
    EXPECT_EQ(printed(react_.opacity_provider(arena_, {}, 0.25)),
              "<__TolvOpacity.Provider value={0.25}></__TolvOpacity.Provider>");
    EXPECT_EQ(shortest_decimal(1.0), "1");
    // The double nearest 0.1 + 0.2 is not the one nearest 0.3, so its shortest round-tripping form
    // needs all 17 digits.
    EXPECT_EQ(shortest_decimal(0.1 + 0.2), "0.30000000000000004");
    // Small values come out in positional form rather than with an exponent.
    EXPECT_EQ(shortest_decimal(1e-7), "0.0000001");
}

TEST_F(EmitTargets, ProviderChildOfVideIsAThunk) {
    // Covers each kind of fragment child: text, an element, an expression, an empty container and
    // a spread.
    const NodeList list = children("<>text<frame />{label}{}{...items}</>");
    std::string react_out;
    std::string vide_out;
    for (Node* child : list) {
        react_out += printed(react_.provider_child(arena_, child));
    }
    for (Node* child : list) {
        vide_out += printed(vide_.provider_child(arena_, child));
    }
    EXPECT_EQ(react_out, "text<frame />{label}{}{...items}");
    // Vide wraps only the element and the non-empty expression in thunks. Text, the empty
    // container and the spread pass through unchanged.
    EXPECT_EQ(vide_out, "text{() => <frame />}{() => label}{}{...items}");
}

TEST_F(EmitTargets, PinAndBoundaryElements) {
    EXPECT_EQ(printed(react_.pin_provider(arena_, {})),
              "<__TolvBoundary.Pin></__TolvBoundary.Pin>");
    // A fragment is already JSX, so it goes in as a child without braces.
    EXPECT_EQ(printed(vide_.boundary_element(arena_, expr("<><frame /></>"))),
              "<__TolvBoundary.Consume><><frame /></></__TolvBoundary.Consume>");
    // A non-JSX expression is placed inside an expression container.
    EXPECT_EQ(printed(react_.boundary_element(arena_, expr("render()"))),
              "<__TolvBoundary.Consume>{render()}</__TolvBoundary.Consume>");
}

} // namespace
} // namespace tolv::transform
