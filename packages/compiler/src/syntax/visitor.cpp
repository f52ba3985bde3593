#include "syntax/visitor.hpp"

namespace tolv::syntax {

namespace {

// Keeps the nesting count of a walk and tells whether the next level may be entered.
class DepthScope {
  public:
    DepthScope(std::uint32_t& depth, std::uint32_t max_depth, bool& exceeded)
        : depth_(depth), entered_(depth < max_depth) {
        if (entered_) {
            ++depth_;
        } else {
            exceeded = true;
        }
    }
    ~DepthScope() {
        if (entered_) {
            --depth_;
        }
    }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    bool entered() const { return entered_; }

  private:
    std::uint32_t& depth_;
    bool entered_;
};

// Calls `walk` on the child slots and lists of the node that come before its chain slot in
// source order (`before`), or on those after it.
template <class Walk>
void each_child_beside_chain(Node& node, Node** slot, bool before, Walk& walk) {
    bool past = false;
    each_child(node, [&](auto& child) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
            if (&child == slot) {
                past = true;
                return;
            }
        }
        if (past != before) {
            walk(child);
        }
    });
}

// The walk below a chain link, in a loop down the chain and back up: the children before each
// link's chain slot on the way down (for an `if`, its test and branch), those after it (the right
// operand, the arguments, the property) on the way up. `walk.enter_link(slot)` runs the visit of
// the next link and tells whether the loop is to go on below it. `pending` keeps the links whose
// later children wait, shared by the nested walks of one visitor.
template <class Walk>
void walk_chain(Node& head, Walk& walk, std::vector<Node*>& pending) {
    const std::size_t base = pending.size();
    Node* link = &head;
    for (;;) {
        Node** slot = chain_slot(*link);
        each_child_beside_chain(*link, slot, true, walk);
        Node* next = chain_next(*link);
        if (next == nullptr) {
            walk(*slot);
            break;
        }
        if (!walk.enter_link(*slot)) {
            break;
        }
        pending.push_back(link);
        link = next;
    }
    for (;;) {
        each_child_beside_chain(*link, chain_slot(*link), false, walk);
        if (pending.size() == base) {
            return;
        }
        link = pending.back();
        pending.pop_back();
    }
}

} // namespace

struct Visitor::Walk {
    Visitor& self;
    void operator()(Node*& child) const { self.visit(child); }
    void operator()(NodeList& list) const {
        for (const Node* item : list) {
            self.visit(item);
        }
    }
    bool enter_link(Node*& slot) const {
        // An override that descends itself holds this level while it does.
        DepthScope scope(self.depth_, self.max_depth_, self.depth_exceeded_);
        if (!scope.entered()) {
            return false;
        }
        self.entering_link_ = slot;
        self.link_left_to_loop_ = false;
        self.dispatch(*slot);
        const bool left_to_loop = self.link_left_to_loop_;
        self.entering_link_ = nullptr;
        self.link_left_to_loop_ = false;
        return left_to_loop;
    }
};

void Visitor::visit(const Node* node) {
    if (node == nullptr) {
        return;
    }
    DepthScope scope(depth_, max_depth_, depth_exceeded_);
    if (scope.entered()) {
        dispatch(*node);
    }
}

void Visitor::dispatch(const Node& node) {
    switch (node.kind) {
#define TOLV_SYNTAX_DISPATCH(kind, type, snake)                                                    \
    case NodeKind::kind:                                                                           \
        visit_##snake(static_cast<const type&>(node));                                             \
        break;
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_DISPATCH)
#undef TOLV_SYNTAX_DISPATCH
    }
}

void Visitor::descend(const Node& node) {
    if (&node == entering_link_) {
        entering_link_ = nullptr;
        link_left_to_loop_ = true;
        return;
    }
    visit_children(node);
}

void Visitor::visit_children(const Node& node) {
    // each_child hands out mutable slots; this walk only reads them.
    Node& children = const_cast<Node&>(node);
    Walk walk{*this};
    if (chain_slot(children) != nullptr) {
        walk_chain(children, walk, chain_stack_);
    } else {
        each_child(children, walk);
    }
}

struct MutVisitor::Walk {
    MutVisitor& self;
    void operator()(Node*& child) const { child = self.visit(child); }
    void operator()(NodeList& list) const { self.visit_list(list); }
    bool enter_link(Node*& slot) const {
        DepthScope scope(self.depth_, self.max_depth_, self.depth_exceeded_);
        if (!scope.entered()) {
            return false;
        }
        self.entering_link_ = slot;
        self.link_left_to_loop_ = false;
        Node* link = slot;
        Node* replaced = self.dispatch(*link);
        const bool left_to_loop = self.link_left_to_loop_;
        self.entering_link_ = nullptr;
        self.link_left_to_loop_ = false;
        slot = replaced;
        if (left_to_loop && replaced != link) {
            // The override replaced the link after the base visit: its children are visited
            // now, as they would have been before, and the loop goes no further down.
            self.visit_children(*link);
            return false;
        }
        return left_to_loop;
    }
};

Node* MutVisitor::visit(Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    DepthScope scope(depth_, max_depth_, depth_exceeded_);
    if (!scope.entered()) {
        return node;
    }
    // The default visit of most nodes, without the calls that lead to it.
    if (default_visit_[static_cast<std::size_t>(node->kind)] && node != entering_link_) {
        visit_children(*node);
        return node;
    }
    return dispatch(*node);
}

Node* MutVisitor::dispatch(Node& node) {
    if (default_visit_[static_cast<std::size_t>(node.kind)]) {
        descend(node);
        return &node;
    }
    switch (node.kind) {
#define TOLV_SYNTAX_DISPATCH(kind, type, snake)                                                    \
    case NodeKind::kind:                                                                           \
        return visit_##snake(static_cast<type&>(node));
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_DISPATCH)
#undef TOLV_SYNTAX_DISPATCH
    }
    return &node;
}

void MutVisitor::descend(Node& node) {
    if (&node == entering_link_) {
        entering_link_ = nullptr;
        link_left_to_loop_ = true;
        return;
    }
    visit_children(node);
}

void MutVisitor::visit_children(Node& node) {
    Walk walk{*this};
    if (chain_slot(node) != nullptr) {
        walk_chain(node, walk, chain_stack_);
    } else {
        each_child(node, walk);
    }
}

void MutVisitor::visit_list(NodeList& list) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < list.size(); ++i) {
        Node* item = list[i];
        Node* replaced = visit(item);
        // Holes of array literals and patterns are null and stay in place.
        if (replaced != nullptr || item == nullptr) {
            list[kept++] = replaced;
        }
    }
    while (list.size() > kept) {
        list.erase(list.size() - 1);
    }
}

} // namespace tolv::syntax
