/*
 * Renders a syntax tree into one string, so a test can compare whole trees with a single
 * EXPECT_EQ; dump only wraps dump_into with a fresh buffer. dump_into recurses once per child, so
 * its depth follows the tree's depth.
 */
#pragma once

// Compact text form of a syntax tree for tests: `Kind(child, child)`, identifiers as their name,
// strings quoted, numbers raw, absent children left out.

#include <string>

#include "syntax/ast.hpp"

namespace tolv::syntax::testing {

inline void dump_into(const Node* node, std::string& out) {
    if (node == nullptr) {
        out += "_";
        return;
    }
    // A parenthesized node gets a trailing ^ after its name or kind, so (a) prints as a^.
    const char* paren = node->parenthesized() ? "^" : "";
    if (const auto* id = dyn<Ident>(node)) {
        out += std::string(id->name) + paren;
        // An identifier with a type annotation falls through: its name stays, no kind name is
        // written, and its children follow in parentheses.
        if (id->type_ann == nullptr) {
            return;
        }
    }
    if (const auto* str = dyn<StringLit>(node)) {
        out += '"' + std::string(str->value) + '"' + paren;
        return;
    }
    if (const auto* num = dyn<NumberLit>(node)) {
        out += std::string(num->raw) + paren;
        return;
    }
    if (const auto* text = dyn<JsxText>(node)) {
        out += "Text'" + std::string(text->value) + "'";
        return;
    }
    if (const auto* keyword = dyn<TsKeywordType>(node)) {
        out += keyword->name;
        return;
    }
    if (!node->is<Ident>()) {
        out += node_kind_name(node->kind);
        out += paren;
    }
    std::string children;
    bool first = true;
    auto add = [&](const Node* child) {
        if (!first) {
            children += ", ";
        }
        first = false;
        dump_into(child, children);
    };
    each_child(const_cast<Node&>(*node), [&](auto& child) {
        // A null item inside a list is still added and prints as _, which keeps array holes
        // visible; only a null single child is skipped.
        if constexpr (std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
            for (const Node* item : child) {
                add(item);
            }
        } else if (child != nullptr) {
            add(child);
        }
    });
    // A node with no children prints as its kind alone, as with Block in If(y, Block).
    if (!children.empty()) {
        out += "(" + children + ")";
    }
}

inline std::string dump(const Node* node) {
    std::string out;
    dump_into(node, out);
    return out;
}

} // namespace tolv::syntax::testing
