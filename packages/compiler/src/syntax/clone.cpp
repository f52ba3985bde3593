#include "syntax/clone.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory_resource>
#include <vector>

namespace tolv::syntax {

namespace {

std::size_t node_size(NodeKind kind) {
    switch (kind) {
#define TOLV_SYNTAX_SIZE(kind, type, snake)                                                        \
    case NodeKind::kind:                                                                           \
        return sizeof(type);
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_SIZE)
#undef TOLV_SYNTAX_SIZE
    }
    return sizeof(Node);
}

Node* shallow_copy(Arena& arena, const Node& node) {
    // Node structs are trivially copyable aggregates of pointers, views and scalars.
    const std::size_t size = node_size(node.kind);
    void* copy = arena.allocate(size, alignof(Node*));
    std::memcpy(copy, &node, size);
    return static_cast<Node*>(copy);
}

} // namespace

Node* clone(Arena& arena, const Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    Node* root = shallow_copy(arena, *node);
    // Slots of copied nodes that still point at original children. Most subtrees are small (a
    // value, an attribute), so their slots fit in a buffer on the stack and need no allocation.
    std::array<std::byte, 1024> buffer;
    std::pmr::monotonic_buffer_resource resource(buffer.data(), buffer.size());
    std::pmr::vector<Node**> pending(&resource);
    auto enqueue_children = [&](Node& copy) {
        each_child(copy, [&](auto& child) {
            if constexpr (std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
                NodeList fresh;
                fresh.assign(arena, child.items());
                child = fresh;
                for (Node*& item : child) {
                    if (item != nullptr) {
                        pending.push_back(&item);
                    }
                }
            } else if (child != nullptr) {
                pending.push_back(&child);
            }
        });
    };
    enqueue_children(*root);
    while (!pending.empty()) {
        Node** slot = pending.back();
        pending.pop_back();
        *slot = shallow_copy(arena, **slot);
        enqueue_children(**slot);
    }
    return root;
}

} // namespace tolv::syntax
