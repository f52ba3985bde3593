#pragma once

// Reading the `className` of one JSX element into what element lowering needs: the element's
// style, its other attributes, the run-time tests of conditional classes, the `className` to
// keep for the run-time host, and whether the element must become that host.
//
// The reading comes in three steps, so that the transform can share the middle one between
// elements: `read_class_name` finds the value in the syntax, `class_name_style` turns it into
// what every element with a value that reads alike gets (`ClassNameStyle`), and the syntax the
// element keeps is built apart. `lower_class_name` runs all three for one element.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>

#include "class_value/class_resolutions.hpp"
#include "class_value/collapse.hpp"
#include "class_value/scope_stack.hpp"
#include "syntax/ast.hpp"

namespace tolv::transform {

struct LoweredClassName {
    StyleIr style;
    // Every attribute but the plain `className` ones, in order, spreads included.
    syntax::NodeList attrs;
    // The expressions the `test` conditions of the style's rules refer to by position, each
    // evaluated only where the source would evaluate it; empty for a string literal.
    std::vector<syntax::Node*> tests;
    // The `className` for the run-time host, holding only what is left to the run time; null
    // when nothing is.
    syntax::JsxAttr* kept_class_name = nullptr;
    // The element must become a run-time host.
    bool runtime = false;
    // Some class of the value, in the base or a branch, sets a margin the base style lacks.
    bool margin_box = false;
};

// The `className` of an element with the attributes `attrs` and the lower-case host tag `host`
// (absent for components), against the constants of `scopes`. `uses_thunk_props` says that the
// target writes reactive values as zero-argument arrows (a `className={() => ...}` is read
// through its body). Problems of classes are appended to `diagnostics`; those of a string
// literal get the byte range of their token. Absent when no plain attribute is named
// `className`. Built nodes go into `arena`, the module's.
std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs, const TailwindConfig& config,
                 std::optional<std::string_view> host,
                 const class_value::ClassValueScopeStack& scopes, bool uses_thunk_props,
                 std::vector<Diagnostic>& diagnostics);

// The body of `() => expr`, a reactive class value where the target takes thunks as
// properties; null for anything else.
const syntax::Node* thunk_body(const syntax::Node* expr);

// A `className` expression already collapsed against the scopes it is lowered in.
struct CollapsedClassValue {
    const syntax::Node* expr = nullptr;
    class_value::ClassValueCollapse collapse;
};

// The first plain `className` attribute of an element and what its value is: a string, an
// expression (collapsed), or anything else, which is left whole to the run time.
struct ClassNameRead {
    // Written out: with the implicit constructor a new read is first cleared as one block.
    ClassNameRead() {}

    const syntax::JsxAttr* attr = nullptr;
    const syntax::StringLit* literal = nullptr;
    // The container of an expression value, and the expression read (the body of a reactive
    // arrow, which `thunked` then tells).
    const syntax::JsxExprContainer* container = nullptr;
    const syntax::Node* expression = nullptr;
    bool thunked = false;
    class_value::ClassValueCollapse collapse;
};

// Reads the first plain `className` of `attrs`; absent when there is none. The collapse in
// `collapsed`, when there is one, is taken over if it is the collapse of the expression read.
std::optional<ClassNameRead> read_class_name(syntax::Arena& arena, const syntax::NodeList& attrs,
                                             const class_value::ClassValueScopeStack& scopes,
                                             bool uses_thunk_props,
                                             CollapsedClassValue* collapsed = nullptr);

// Appends to `key` what `class_name_style` reads of `read`: two reads with equal keys give
// equal styles on the same host.
void append_class_value_key(std::string& key, const ClassNameRead& read);

// What a `className` value gives every element whose value reads alike.
struct ClassNameStyle {
    // Written out: built as an aggregate, even with every member listed, a new record is first
    // cleared as one block, and every class value makes one.
    ClassNameStyle() {}
    // The style that `resolve` gives, resolved into its place rather than moved there, and the
    // problems the resolution appended to `reported`, taken after it.
    template <typename Resolve>
    ClassNameStyle(Resolve resolve, std::vector<Diagnostic>& reported)
        : style(resolve()), diagnostics(std::move(reported)) {}

    StyleIr style;
    // Problems of the classes that always apply; those of a string literal take the ranges of
    // its tokens (`attach_token_ranges`).
    std::vector<Diagnostic> diagnostics;
    // Problems of the classes of branches, reported only where no problem with the same code
    // and token is listed yet.
    std::vector<Diagnostic> branch_diagnostics = {};
    bool runtime = false;
    bool margin_box = false;
    // The style's rules refer to the tests of the collapse.
    bool tests = false;
    // Some of the value stays in a `className` for the run time.
    bool keeps_class_name = false;
    // Branch lowering gave up and the value was read again without branches: the style is this
    // element's alone.
    bool reread = false;
};

// Whether the margin-box hint is worked out; only some targets write it, and it takes a
// resolution of every class of the value at once.
enum class MarginBox { Wanted, Unwanted };

// The style of `read`'s value on `host`, resolving classes through `resolutions`. When branch
// lowering gives up, the collapse of `read` is replaced by one without branches, made in
// `arena` against `scopes`. `margin_box` is false where it is `Unwanted`.
ClassNameStyle class_name_style(ClassNameRead& read, class_value::ClassResolutions& resolutions,
                                std::optional<std::string_view> host, syntax::Arena& arena,
                                const class_value::ClassValueScopeStack& scopes,
                                MarginBox margin_box);

// Points each problem about a class of `literal` that has no range yet at the first token of
// the string with the same text.
void attach_token_ranges(std::span<Diagnostic> diagnostics, const syntax::StringLit& literal);

// Appends each of `more` unless `diagnostics` holds one with the same code and token already.
void append_unlisted(std::vector<Diagnostic>& diagnostics, std::span<const Diagnostic> more);

// Every attribute of `attrs` but the plain `className` ones, in order.
// The list has room for `room` more, which the caller adds without growing it.
syntax::NodeList attributes_besides_class_name(syntax::Arena& arena, const syntax::NodeList& attrs,
                                               std::uint32_t room = 0);

// The `className` attribute the run-time host keeps of `read`: the part of the expression left
// to the run time (a reactive arrow again where it was one), or the attribute as written when
// its value is not a string or an expression. Null when nothing is left.
syntax::JsxAttr* kept_class_name(syntax::Arena& arena, const ClassNameRead& read);

} // namespace tolv::transform
