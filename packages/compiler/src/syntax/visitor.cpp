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

} // namespace

void Visitor::visit(const Node* node) {
    if (node == nullptr) {
        return;
    }
    DepthScope scope(depth_, max_depth_, depth_exceeded_);
    if (!scope.entered()) {
        return;
    }
    switch (node->kind) {
#define TOLV_SYNTAX_DISPATCH(kind, type, snake)                                                    \
    case NodeKind::kind:                                                                           \
        visit_##snake(static_cast<const type&>(*node));                                            \
        break;
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_DISPATCH)
#undef TOLV_SYNTAX_DISPATCH
    }
}

void Visitor::visit_children(const Node& node) {
    struct Walk {
        Visitor& self;
        void operator()(Node*& child) const { self.visit(child); }
        void operator()(NodeList& list) const {
            for (const Node* item : list) {
                self.visit(item);
            }
        }
    };
    // each_child hands out mutable slots; this walk only reads them.
    each_child(const_cast<Node&>(node), Walk{*this});
}

Node* MutVisitor::visit(Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    DepthScope scope(depth_, max_depth_, depth_exceeded_);
    if (!scope.entered()) {
        return node;
    }
    switch (node->kind) {
#define TOLV_SYNTAX_DISPATCH(kind, type, snake)                                                    \
    case NodeKind::kind:                                                                           \
        return visit_##snake(static_cast<type&>(*node));
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_DISPATCH)
#undef TOLV_SYNTAX_DISPATCH
    }
    return node;
}

void MutVisitor::visit_children(Node& node) {
    struct Walk {
        MutVisitor& self;
        void operator()(Node*& child) const { child = self.visit(child); }
        void operator()(NodeList& list) const { self.visit_list(list); }
    };
    each_child(node, Walk{*this});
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
