/*
 * Finds the JSX that a component returns and replaces it in place with the target's boundary
 * element around it. `consume_component_initializer` looks through `!` and `as` casts, other than
 * `as const`, to reach a function, an arrow or a call. A function or block-bodied arrow goes to
 * `ReturnConsumer`, which rewrites the returns of that one body and does not enter nested
 * functions or JSX. An expression-bodied arrow has its body wrapped directly. A call is searched
 * argument by argument, with spreads unwrapped, so wrappers nest.
 */
#include "transform/component_boundaries.hpp"

#include "syntax/visitor.hpp"
#include "transform/element_names.hpp"

namespace tolv::transform {
namespace {

using namespace syntax;

// Its visits of JSX set `found` without visiting their children; `contains_jsx` reads the flag
// after the walk.
class JsxPresence final : public Visitor {
  public:
    bool found = false;

    void visit_jsx_element(const JsxElement&) override { found = true; }
    void visit_jsx_fragment(const JsxFragment&) override { found = true; }
};

// Parentheses are a flag of the node they enclose, so the node is already the inner expression.
bool should_wrap(const Node* inner) {
    // A returned component element is left as it is; any other element, host or not, is wrapped.
    if (const auto* element = dyn<JsxElement>(inner)) {
        return classify_element(*element->name) != ElementClass::Component;
    }
    if (inner->is<JsxFragment>()) {
        return true;
    }
    // For example `cond ? <Frame/> : null` holds JSX, so the whole conditional is wrapped once,
    // and its elements are not wrapped one by one.
    return contains_jsx(inner);
}

// Replaces `slot` by the boundary element around it when it is returned JSX.
bool wrap_returned(Arena& arena, Node*& slot, const EmitTarget& target) {
    // A bare `return;` has a null argument and is skipped.
    if (slot == nullptr || !should_wrap(slot)) {
        return false;
    }
    // `slot` refers to the return's argument or the arrow's body, so the assignment rewrites the
    // tree itself.
    slot = target.boundary_element(arena, slot);
    return true;
}

// Finds the returns of one function body; other functions keep their own returns.
class ReturnConsumer final : public MutVisitor {
  public:
    ReturnConsumer(Arena& arena, const EmitTarget& target) : arena_(arena), target_(target) {
        skip_default_visits<ReturnConsumer>();
    }

    bool wrapped = false;

    Node* visit_return_stmt(Return& node) override {
        // `wrap_returned` is called before the `||`, so every return is rewritten even after an
        // earlier one has set `wrapped`.
        wrapped = wrap_returned(arena_, node.arg, target_) || wrapped;
        return &node;
    }
    // Nested functions and arrows are returned unvisited, so their returns are not treated as the
    // component's.
    Node* visit_function_decl(Function& node) override { return &node; }
    Node* visit_function_expr(Function& node) override { return &node; }
    Node* visit_arrow_fn(ArrowFn& node) override { return &node; }
    // A method's function is a function expression; getters, setters, constructors and static
    // blocks hold code of their own class, whose returns count.
    Node* visit_class_method(ClassMethod& node) override {
        // Only a constructor's body is searched. The bodies of other class methods are not
        // visited.
        if (node.kind == MethodKind::Constructor) {
            visit_body_of(node.function);
        }
        return &node;
    }
    Node* visit_property(Property& node) override {
        // The bodies of getters and setters are searched. Any other property visits its children,
        // such as a value expression that holds a return through a nested construct.
        if (node.kind == PropertyKind::Get || node.kind == PropertyKind::Set) {
            visit_body_of(node.value);
            return &node;
        }
        visit_children(node);
        return &node;
    }
    // JSX holds no statements.
    Node* visit_jsx_element(JsxElement& node) override { return &node; }
    Node* visit_jsx_fragment(JsxFragment& node) override { return &node; }

  private:
    void visit_body_of(Node* function) {
        if (auto* fn = dyn<Function>(function); fn != nullptr && fn->body != nullptr) {
            visit(fn->body);
        }
    }

    Arena& arena_;
    const EmitTarget& target_;
};

// Peels casts repeatedly. For example `(fn as X)!` gives `fn`, while `x as const` is kept as it
// is.
Node* look_through_casts(Node* node) {
    while (true) {
        if (auto* non_null = dyn<TsNonNull>(node)) {
            node = non_null->expr;
        } else if (auto* as = dyn<TsAs>(node); as != nullptr && !is_as_const(*as)) {
            node = as->expr;
        } else {
            return node;
        }
    }
}

} // namespace

bool contains_jsx(const Node* expression) {
    JsxPresence presence;
    presence.visit(expression);
    return presence.found;
}

bool consume_returns(Arena& arena, NodeList& body, const EmitTarget& target) {
    ReturnConsumer consumer(arena, target);
    consumer.visit_list(body);
    return consumer.wrapped;
}

bool consume_component_initializer(Arena& arena, Node* expression, const EmitTarget& target) {
    Node* inner = look_through_casts(expression);
    if (inner == nullptr) {
        return false;
    }
    if (auto* fn = dyn<Function>(inner)) {
        // A function's body is read as a block; a function without a body wraps nothing.
        return fn->body != nullptr && consume_returns(arena, fn->body->as<Block>().body, target);
    }
    if (auto* arrow = dyn<ArrowFn>(inner)) {
        if (auto* block = dyn<Block>(arrow->body)) {
            return consume_returns(arena, block->body, target);
        }
        // For example `() => <Frame/>` has its body replaced by the boundary element.
        return wrap_returned(arena, arrow->body, target);
    }
    if (auto* call = dyn<Call>(inner)) {
        bool wrapped = false;
        // For example `memo(forwardRef(fn))` reaches `fn` through two levels of calls. Each
        // argument is handled before the `||`, so none is skipped after one has wrapped.
        for (Node* argument : call->args) {
            if (auto* spread = dyn<Spread>(argument)) {
                argument = spread->arg;
            }
            wrapped = consume_component_initializer(arena, argument, target) || wrapped;
        }
        return wrapped;
    }
    return false;
}

} // namespace tolv::transform
