/*
 * Builds the few expression nodes the collapse makes itself, each allocated in the given arena
 * with its fields set straight from the arguments; `join_dynamic` folds the run-time parts of a
 * class value into one such expression.
 */
#include "class_value/built_nodes.hpp"

namespace tolv::class_value {

using namespace syntax;

Node* make_bool(Arena& arena, bool value) {
    auto* literal = make<BoolLit>(arena);
    literal->value = value;
    return literal;
}

Node* make_string(Arena& arena, std::string_view value) {
    auto* literal = make<StringLit>(arena);
    // The literal holds the arena's copy, so it may outlive the buffer that `value` views.
    literal->value = arena.copy(value);
    return literal;
}

Node* make_array(Arena& arena, std::span<Node* const> elements) {
    auto* array = make<ArrayLit>(arena);
    array->elements.assign(arena, elements);
    return array;
}

Node* make_array(Arena& arena, std::initializer_list<Node*> elements) {
    // The list's backing array lives until the end of the caller's full expression, which covers
    // this call.
    return make_array(arena, std::span<Node* const>(elements.begin(), elements.size()));
}

Node* make_object(Arena& arena, std::span<Node* const> properties) {
    auto* object = make<ObjectLit>(arena);
    object->properties.assign(arena, properties);
    return object;
}

Node* make_binary(Arena& arena, BinaryOp op, Node* left, Node* right) {
    auto* binary = make<Binary>(arena);
    binary->op = op;
    binary->left = left;
    binary->right = right;
    return binary;
}

Node* make_cond(Arena& arena, Node* test, Node* consequent, Node* alternate) {
    auto* cond = make<Cond>(arena);
    cond->test = test;
    cond->consequent = consequent;
    cond->alternate = alternate;
    return cond;
}

Node* join_dynamic(Arena& arena, std::span<Node* const> parts) {
    if (parts.empty()) {
        return nullptr;
    }
    // No parts gives null, the collapse's mark for no dynamic part; `{a}` gives `a` unwrapped,
    // `{a, b}` gives the array `[a, b]`.
    return parts.size() == 1 ? parts.front() : make_array(arena, parts);
}

} // namespace tolv::class_value
