/*
 * Gives the text, name and precedence of syntax kinds and operators, and the growth of NodeList,
 * whose pointer arrays live in the tree's Arena. A NodeList grows by taking a new, larger array
 * from the arena and copying its pointers across; the old array is left in the arena. insert,
 * erase and assign keep the pointers packed in `data_[0, size_)`. is_as_const recognises the `x as
 * const` form from the node shapes.
 */
#include "syntax/ast.hpp"

#include <algorithm>
#include <cstring>

namespace tolv::syntax {

// Each case comes from the TOLV_SYNTAX_NODE_KINDS list and returns the enumerator's own spelling;
// a value outside the list gives "?".
std::string_view node_kind_name(NodeKind kind) {
    switch (kind) {
#define TOLV_SYNTAX_NAME(kind, type, snake)                                                        \
    case NodeKind::kind:                                                                           \
        return #kind;
        TOLV_SYNTAX_NODE_KINDS(TOLV_SYNTAX_NAME)
#undef TOLV_SYNTAX_NAME
    }
    return "?";
}

std::string_view unary_op_text(UnaryOp op) {
    // Indexed by the enum's integer value, so the rows must stay in UnaryOp's declaration order;
    // the same holds for the binary and assignment tables below.
    static constexpr std::string_view kTexts[] = {"-", "+", "!", "~", "typeof", "void", "delete"};
    return kTexts[static_cast<int>(op)];
}

std::string_view update_op_text(UpdateOp op) {
    return op == UpdateOp::Increment ? "++" : "--";
}

std::string_view binary_op_text(BinaryOp op) {
    static constexpr std::string_view kTexts[] = {
        "??", "||", "&&",         "|",  "^",  "&",   "==", "!=", "===", "!==", "<", ">", "<=",
        ">=", "in", "instanceof", "<<", ">>", ">>>", "+",  "-",  "*",   "/",   "%", "**"};
    return kTexts[static_cast<int>(op)];
}

std::string_view assign_op_text(AssignOp op) {
    static constexpr std::string_view kTexts[] = {
        "=",   "+=",   "-=", "*=", "/=", "%=",  "**=", "<<=",
        ">>=", ">>>=", "|=", "^=", "&=", "||=", "&&=", "?\?="};
    return kTexts[static_cast<int>(op)];
}

int binary_precedence(BinaryOp op) {
    switch (op) {
    case BinaryOp::NullishCoalescing:
        return 1;
    case BinaryOp::LogicalOr:
        return 2;
    case BinaryOp::LogicalAnd:
        return 3;
    case BinaryOp::BitOr:
        return 4;
    case BinaryOp::BitXor:
        return 5;
    case BinaryOp::BitAnd:
        return 6;
    case BinaryOp::Eq:
    case BinaryOp::NotEq:
    case BinaryOp::StrictEq:
    case BinaryOp::StrictNotEq:
        return 7;
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::LtEq:
    case BinaryOp::GtEq:
    case BinaryOp::In:
    case BinaryOp::InstanceOf:
        return 8;
    case BinaryOp::LShift:
    case BinaryOp::RShift:
    case BinaryOp::URShift:
        return 9;
    case BinaryOp::Add:
    case BinaryOp::Sub:
        return 10;
    case BinaryOp::Mul:
    case BinaryOp::Div:
    case BinaryOp::Mod:
        return 11;
    case BinaryOp::Exp:
        return 12;
    }
    return 0;
}

void NodeList::reserve(Arena& arena, std::uint32_t capacity) {
    // Never shrinks; a request at or below the current capacity does nothing.
    if (capacity <= capacity_) {
        return;
    }
    // The old array is not freed: arena memory is released only with the arena.
    Node** grown = arena.allocate_array<Node*>(capacity);
    if (size_ != 0) {
        std::memcpy(grown, data_, sizeof(Node*) * size_);
    }
    data_ = grown;
    capacity_ = capacity;
}

void NodeList::grow(Arena& arena) {
    // Capacity goes 0, 4, 8, 16, doubling from then on.
    reserve(arena, capacity_ == 0 ? 4 : capacity_ * 2);
}

void NodeList::insert(Arena& arena, std::uint32_t index, Node* node) {
    insert(arena, index, std::span<Node* const>(&node, 1));
}

void NodeList::insert(Arena& arena, std::uint32_t index, std::span<Node* const> nodes) {
    assert(index <= size_);
    if (nodes.empty()) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(nodes.size());
    if (size_ + count > capacity_) {
        // Takes the larger of what is needed and double: size 3, capacity 4, inserting 5 gives
        // max(8, 8) = 8.
        reserve(arena, std::max(size_ + count, capacity_ * 2));
    }
    // memmove because the tail moves within the same array and the ranges overlap.
    std::memmove(data_ + index + count, data_ + index, sizeof(Node*) * (size_ - index));
    std::copy(nodes.begin(), nodes.end(), data_ + index);
    size_ += count;
}

void NodeList::erase(std::uint32_t index) {
    assert(index < size_);
    // Moves every later pointer down one slot; the last slot's old pointer is left beyond the
    // size.
    std::memmove(data_ + index, data_ + index + 1, sizeof(Node*) * (size_ - index - 1));
    --size_;
}

void NodeList::assign(Arena& arena, std::span<Node* const> nodes) {
    // Keeps the current array and its capacity and refills it from the start.
    size_ = 0;
    insert(arena, 0, nodes);
}

bool is_as_const(const TsAs& node) {
    const auto* ref = dyn<TsTypeRef>(node.type);
    // Only a bare type reference matches: `as const<T>` or any other type node is not an as-const.
    if (ref == nullptr || !ref->type_args.empty()) {
        return false;
    }
    const auto* name = dyn<Ident>(ref->name);
    return name != nullptr && name->name == "const";
}

} // namespace tolv::syntax
