#pragma once

#include "syntax/ast.hpp"

namespace tolv::syntax {

// Deep copy of a subtree into `arena`: every node and list is new, spans and flags are kept.
// String fields are shared with the original (they are never mutated in place), so the copy may
// not outlive the arena that holds the original's text. Works without recursion, so any depth
// is safe. Null gives null.
Node* clone(Arena& arena, const Node* node);

template <class T>
T* clone_as(Arena& arena, const T* node) {
    return static_cast<T*>(clone(arena, node));
}

} // namespace tolv::syntax
