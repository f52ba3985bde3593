#pragma once

// Shared helpers of the class-value tests: expressions and elements parsed by the front end,
// scopes built from a list of constants, and compact texts of collapses.

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/class_value_segments.hpp>

#include "class_value/scope_stack.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/visitor.hpp"

namespace tolv::class_value::testing {

using Constants = std::vector<std::pair<std::string, bool>>;

// One scope holding the constants.
inline ClassValueScopeStack scopes_with(const Constants& constants) {
    ClassValueScopeStack scopes;
    scopes.push();
    for (const auto& [name, value] : constants) {
        scopes.declare(name, value);
    }
    return scopes;
}

// An expression as the front end parses it (JSX allowed, so JSX values can be tested too).
inline const syntax::Node* parse_expr(syntax::Arena& arena, std::string_view text) {
    const syntax::ParseResult parsed = syntax::parse_expression(text, arena, syntax::tsx_options());
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.root;
}

inline std::string printed(const syntax::Node* node) {
    if (node == nullptr) {
        return "";
    }
    syntax::PrintResult result = syntax::print_node(*node);
    return result.ok() ? std::move(result.text) : "<" + *result.error + ">";
}

inline std::vector<std::string> printed_all(const std::vector<syntax::Node*>& nodes) {
    std::vector<std::string> texts;
    for (const syntax::Node* node : nodes) {
        texts.push_back(printed(node));
    }
    return texts;
}

// Segments as text: a static token as itself, a branch as `{0+ 1-: tokens}`.
inline std::string segments_text(const std::vector<ClassValueSegment>& segments) {
    std::string text;
    for (const ClassValueSegment& segment : segments) {
        if (!text.empty()) {
            text += ' ';
        }
        if (const auto* token = segment.as_static()) {
            text += token->token;
            continue;
        }
        const ClassValueBranch& branch = *segment.as_branch();
        text += '{';
        for (std::size_t i = 0; i < branch.conditions.size(); ++i) {
            text += (i == 0 ? "" : " ") + std::to_string(branch.conditions[i].index) +
                    (branch.conditions[i].expected ? '+' : '-');
        }
        text += ':';
        for (const std::string& token : branch.tokens) {
            text += ' ' + token;
        }
        text += '}';
    }
    return text;
}

// The first JSX element of a module.
inline syntax::JsxElement* first_element(syntax::Node* root) {
    struct Finder : syntax::MutVisitor {
        syntax::JsxElement* found = nullptr;
        syntax::Node* visit_jsx_element(syntax::JsxElement& node) override {
            if (found == nullptr) {
                found = &node;
            }
            return &node;
        }
    } finder;
    finder.visit(root);
    return finder.found;
}

} // namespace tolv::class_value::testing
