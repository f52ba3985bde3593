#pragma once

// Depth-first walks over the syntax tree. A subclass overrides the `visit_<kind>` functions of
// the node kinds it cares about and calls `visit_children` to go on below them; every other kind
// is walked through. Children are visited in source order.
//
// Both walks stop descending below `max_depth` nested nodes and then report
// `depth_exceeded()`; a tree made by the parser with the same limit never reaches it.
//
// Chains (see `chain_slot`) are walked in a loop, so their length neither counts as nesting nor
// takes stack: the default visit of a chain link hands the rest of its walk back to the loop
// that reached it. The order of every visit call is still that of a recursive walk. An override
// of a chain kind that calls `visit_children` descends at once, as for any other kind, and then
// counts as one level of nesting; an override that calls the base class's visit function instead
// has the link's children visited after it returns.

#include <array>
#include <type_traits>
#include <vector>

#include "syntax/ast.hpp"

namespace tolv::syntax {

inline constexpr std::uint32_t kDefaultWalkDepth = 4096;

#define TOLV_SYNTAX_COUNT(kind, type, snake) +1
inline constexpr std::size_t kNodeKindCount = 0 TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_COUNT);
#undef TOLV_SYNTAX_COUNT

// Read-only walk.
class Visitor {
  public:
    explicit Visitor(std::uint32_t max_depth = kDefaultWalkDepth) : max_depth_(max_depth) {}
    virtual ~Visitor() = default;

    // Dispatches to the visit function of the node's kind; ignores null.
    void visit(const Node* node);
    // Visits every child of the node.
    void visit_children(const Node& node);

#define TOLV_SYNTAX_VISIT(kind, type, snake)                                                       \
    virtual void visit_##snake(const type& node) {                                                 \
        descend(node);                                                                             \
    }
    TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_VISIT)
#undef TOLV_SYNTAX_VISIT

    bool depth_exceeded() const {
        return depth_exceeded_;
    }

  private:
    struct Walk; // visits the children of one node
    void dispatch(const Node& node);
    // What the default visit functions do: visit the children, unless the node is the chain link
    // that a chain walk is entering, which then goes on with them itself.
    void descend(const Node& node);

    std::uint32_t max_depth_;
    std::uint32_t depth_ = 0;
    bool depth_exceeded_ = false;
    const Node* entering_link_ = nullptr;
    bool link_left_to_loop_ = false;
    std::vector<Node*> chain_stack_; // the links whose walks wait for their chain to be visited
};

// Mutating walk. Each visit function receives the node and returns the node that takes its
// place in the parent (the node itself by default; another node replaces it; null removes it from
// a list or empties an optional slot). `visit_list` may be overridden to insert or drop items of
// a whole list.
class MutVisitor {
  public:
    explicit MutVisitor(std::uint32_t max_depth = kDefaultWalkDepth) : max_depth_(max_depth) {}
    virtual ~MutVisitor() = default;

    // Dispatches to the visit function of the node's kind and returns its replacement; null
    // stays null.
    Node* visit(Node* node);
    // Visits every child slot and list of the node, storing replacements.
    void visit_children(Node& node);
    // Visits the items of a list in order, storing replacements and dropping items replaced by
    // null.
    virtual void visit_list(NodeList& list);

#define TOLV_SYNTAX_VISIT(kind, type, snake)                                                       \
    virtual Node* visit_##snake(type& node) {                                                      \
        descend(node);                                                                             \
        return &node;                                                                              \
    }
    TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_VISIT)
#undef TOLV_SYNTAX_VISIT

    bool depth_exceeded() const {
        return depth_exceeded_;
    }

  protected:
    // Lets the walk go through the kinds whose visit function `Derived` keeps as the default
    // without calling it: most nodes of a tree are of such kinds, and the call costs more than
    // the node. Only a final class is sure that no subclass overrides them.
    template <class Derived>
    void skip_default_visits() {
        static_assert(std::is_final_v<Derived> && std::is_base_of_v<MutVisitor, Derived>);
#define TOLV_SYNTAX_DEFAULT(kind, type, snake)                                                     \
    default_visit_[static_cast<std::size_t>(NodeKind::kind)] =                                     \
        std::is_same_v<decltype(&Derived::visit_##snake), Node* (MutVisitor::*)(type&)>;
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_DEFAULT)
#undef TOLV_SYNTAX_DEFAULT
    }

  private:
    struct Walk;
    Node* dispatch(Node& node);
    // As Visitor::descend.
    void descend(Node& node);

    std::uint32_t max_depth_;
    std::uint32_t depth_ = 0;
    bool depth_exceeded_ = false;
    const Node* entering_link_ = nullptr;
    bool link_left_to_loop_ = false;
    std::vector<Node*> chain_stack_;
    std::array<bool, kNodeKindCount> default_visit_{};
};

} // namespace tolv::syntax
