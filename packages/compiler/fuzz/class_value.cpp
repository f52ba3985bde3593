// Arbitrary module text through the className collapse and lowering: every element's className
// is lowered (React and Vide readings, a few constants in scope) without crashing, every branch
// refers to a test that exists, and everything left to the run time (the kept className and the
// tests as the run time receives them) prints as TSX that parses again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/default_config.hpp>

#include "class_value/built_nodes.hpp"
#include "class_value/collapse.hpp"
#include "fuzz_support.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/visitor.hpp"
#include "transform/class_name_lowering.hpp"

namespace {

using namespace tolv;

struct Elements : syntax::Visitor {
    std::vector<const syntax::JsxElement*> found;
    void visit_jsx_element(const syntax::JsxElement& node) override {
        found.push_back(&node);
        visit_children(node);
    }
};

void check_reparses(const syntax::Node* node) {
    const syntax::PrintResult printed = syntax::print_node(*node);
    if (!printed.ok()) {
        return; // deeper than the printer follows: reported as a print failure, never emitted
    }
    syntax::Arena arena;
    // An attribute is checked inside an element of its own.
    const bool attribute = node->is<syntax::JsxAttr>();
    const std::string text = attribute ? "<frame " + printed.text + " />" : printed.text;
    fuzz_support::check(syntax::parse_expression(text, arena, syntax::tsx_options()).ok());
}

// Every `test` condition refers to one of the element's tests.
bool refers_to_tests(const RuntimeCondition& condition, std::size_t count) {
    if (const auto* all = std::get_if<RuntimeCondition::All>(&condition.member)) {
        for (const RuntimeCondition& part : all->conditions) {
            if (!refers_to_tests(part, count)) {
                return false;
            }
        }
        return true;
    }
    const auto* test = std::get_if<RuntimeCondition::Test>(&condition.member);
    return test == nullptr || test->index < count;
}

void lower_all(syntax::Arena& arena, const syntax::Node* root,
               const class_value::ClassValueScopeStack& scopes, bool thunk_props) {
    Elements elements;
    elements.visit(root);
    for (const syntax::JsxElement* element : elements.found) {
        std::vector<Diagnostic> diagnostics;
        const auto lowered = transform::lower_class_name(
            arena, element->attrs, default_config_ref(), "frame", scopes, thunk_props, diagnostics);
        if (!lowered) {
            continue;
        }
        for (syntax::Node* test : lowered->tests) {
            check_reparses(class_value::make_cond(arena, test, class_value::make_bool(arena, true),
                                                  class_value::make_bool(arena, false)));
        }
        if (lowered->kept_class_name != nullptr) {
            check_reparses(lowered->kept_class_name);
        }
        for (const RuntimeRule& rule : lowered->style.runtimeRules) {
            fuzz_support::check(refers_to_tests(rule.condition, lowered->tests.size()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    syntax::Arena arena;
    const syntax::ParseResult parsed = syntax::parse_module(text, arena);
    if (!parsed.ok()) {
        return 0;
    }
    class_value::ClassValueScopeStack scopes;
    scopes.push();
    scopes.declare("on", true);
    scopes.declare("off", false);
    lower_all(arena, parsed.root, scopes, false);
    lower_all(arena, parsed.root, scopes, true);
    return 0;
}
