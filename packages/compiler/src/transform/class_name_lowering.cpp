/*
 * Lowers a JSX element's className attribute to a style resolved at compile time, and keeps for
 * run time only what cannot be resolved then. read_class_name finds the first className attribute
 * and collapses an expression value into static and branch segments, reusing a collapse made
 * earlier for the same expression. class_name_style resolves one of three things: a literal
 * string, an expression's static tokens with its lowered branches, or a value left wholly to run
 * time. lower_class_name runs both steps, merges diagnostics, rebuilds the attribute list without
 * className, and builds a className attribute that holds only the dynamic remainder.
 * append_class_value_key writes a byte key for what a read resolves from.
 */
#include "transform/class_name_lowering.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/diagnostics.hpp>

#include "class_value/branch_lowering.hpp"
#include "class_value/collapse.hpp"
#include "syntax/clone.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

using class_value::ClassResolutions;
using class_value::ClassValueCollapse;
using class_value::ClassValueScopeStack;

// Only a JsxAttr whose name node is an Ident spelled className matches; any other kind of name
// never does.
bool is_class_name_attr(const syntax::Node* node) {
    const auto* attr = syntax::dyn<syntax::JsxAttr>(node);
    const auto* name = attr != nullptr ? syntax::dyn<syntax::Ident>(attr->name) : nullptr;
    return name != nullptr && name->name == "className";
}

bool has_runtime_parts(const StyleIr& style) {
    // A transition is left out here: string_style drops a transition that has no other runtime
    // part.
    return !style.runtimeRules.empty() || style.animation || style.margin || style.divide;
}

// The parts of a key: tags, counts and texts, each text with its length in front (its bytes, as
// they lie in memory: keys are never written out), so that no two lists share a key whatever
// bytes their texts hold. One walk over the parts counts their bytes, the next one writes them
// into their place in a key grown once.
struct KeySize {
    std::size_t bytes = 0;

    void tag(char) { ++bytes; }
    // A count takes sizeof(std::size_t) raw bytes, as in KeyCursor::count. Both passes must make
    // the same calls in the same order.
    void count(std::size_t) { bytes += sizeof(std::size_t); }
    void part(std::string_view text) { bytes += sizeof(std::size_t) + text.size(); }
};

class KeyCursor {
  public:
    // Grows the key by exactly the measured size and writes after its existing bytes. The same
    // calls that KeySize measured must follow, because at_ moves with no bound check.
    KeyCursor(std::string& key, const KeySize& size) {
        const std::size_t start = key.size();
        key.resize(start + size.bytes);
        // at_ points into the string's buffer and is invalid once the key is resized again.
        at_ = key.data() + start;
    }

    void tag(char tag) { *at_++ = tag; }
    void count(std::size_t count) {
        std::memcpy(at_, &count, sizeof count);
        at_ += sizeof count;
    }
    void part(std::string_view text) {
        count(text.size());
        // memcpy with a null source is undefined even for zero bytes, and the data() of an empty
        // view may be null.
        if (!text.empty()) {
            std::memcpy(at_, text.data(), text.size());
            at_ += text.size();
        }
    }

  private:
    char* at_ = nullptr;
};

template <class KeyWriter>
void put_collapse_key(KeyWriter& writer, const ClassValueCollapse& collapse) {
    // Example: the static token "p-2" writes 's', a count of 3, then its three bytes. The length
    // prefix keeps one part from matching two shorter ones.
    for (const ClassValueSegment& segment : collapse.segments) {
        if (const auto* token = segment.as_static()) {
            writer.tag('s');
            writer.part(token->token);
            continue;
        }
        const ClassValueBranch& branch = *segment.as_branch();
        writer.tag('b');
        // Each condition is written as its index and 't' or 'f' for the expected outcome, so
        // branches that differ only in polarity get different keys.
        writer.count(branch.conditions.size());
        for (const BranchCondition& condition : branch.conditions) {
            writer.count(condition.index);
            writer.tag(condition.expected ? 't' : 'f');
        }
        writer.count(branch.tokens.size());
        for (const std::string& token : branch.tokens) {
            writer.part(token);
        }
    }
    // The dynamic remainder is recorded only as present or absent, and the tests only by their
    // count; their contents do not enter the key.
    writer.tag(collapse.dynamic != nullptr ? 'd' : '-');
    writer.count(collapse.tests.size());
}

template <class KeyWriter>
void put_class_value_key(KeyWriter& writer, const ClassNameRead& read) {
    // The tags S, E and W separate a literal, a collapsed expression and a read with neither. So
    // the literal "a" and an expression whose only static token is "a" still get different keys.
    if (read.literal != nullptr) {
        writer.tag('S');
        writer.part(read.literal->value);
    } else if (read.expression != nullptr) {
        writer.tag('E');
        put_collapse_key(writer, read.collapse);
    } else {
        writer.tag('W');
    }
}

// A class string is resolved once per element plan: a memo of its own would only keep copies.
ClassNameStyle string_style(std::string_view text, ClassListResolver& lists,
                            std::optional<std::string_view> host) {
    // The view of the string is split into class tokens, which are resolved under the host with
    // RefusedByHost::Skip.
    const ClassTokenViews tokens(text);
    std::vector<Diagnostic> diagnostics;
    ClassNameStyle lowered(
        [&] { return lists.resolve(tokens.tokens(), host, diagnostics, RefusedByHost::Skip); },
        diagnostics);
    StyleIr& style = lowered.style;
    // A class string still needs run time when the resolved style has runtime parts or a class
    // value marked for run time.
    lowered.runtime = has_runtime_parts(style) || style.runtimeClassValue;
    // A transition with nothing else at run time is reported with
    // transition_without_runtime_diagnostic and dropped, so on its own it never makes the element
    // runtime.
    if (!lowered.runtime && style.transition) {
        lowered.diagnostics.push_back(transition_without_runtime_diagnostic());
        style.transition.reset();
    }
    return lowered;
}

// Gathers every token, the static ones and those of every branch, and asks whether resolving them
// all at once sets a margin. The diagnostics are thrown away, because this is only a probe.
bool margin_seen(const ClassValueCollapse& collapse, ClassResolutions& resolutions,
                 std::optional<std::string_view> host) {
    std::vector<std::string_view> tokens;
    for (const ClassValueSegment& segment : collapse.segments) {
        if (const auto* token = segment.as_static()) {
            tokens.push_back(token->token);
        } else {
            const auto& branch_tokens = segment.as_branch()->tokens;
            tokens.insert(tokens.end(), branch_tokens.begin(), branch_tokens.end());
        }
    }
    // With no tokens, nothing can set a margin, so the resolve is skipped.
    if (tokens.empty()) {
        return false;
    }
    std::vector<Diagnostic> ignored;
    return resolutions.lists()
        .resolve(std::span<const std::string_view>(tokens), host, ignored, RefusedByHost::Skip)
        .margin.has_value();
}

StyleIr resolve_static(const ClassValueCollapse& collapse, ClassResolutions& resolutions,
                       std::optional<std::string_view> host, std::vector<Diagnostic>& diagnostics) {
    // static_tokens returns owned strings. They are kept in a local because the resolve takes a
    // span over them.
    const std::vector<std::string> tokens = collapse.static_tokens();
    return resolutions.resolve(std::span<const std::string>(tokens), host, diagnostics);
}

ClassNameStyle expression_style(ClassNameRead& read, ClassResolutions& resolutions,
                                std::optional<std::string_view> host, syntax::Arena& arena,
                                const ClassValueScopeStack& scopes, MarginBox margin_box) {
    ClassValueCollapse& collapse = read.collapse;
    std::vector<Diagnostic> diagnostics;
    ClassNameStyle lowered([&] { return resolve_static(collapse, resolutions, host, diagnostics); },
                           diagnostics);
    StyleIr& style = lowered.style;
    // The hint is for a margin that the classes set and the style lost. Without branches every
    // class is static and keeps its margin; a lowered branch has the static classes' margin, and
    // a side that all the classes at once leave set is last set by the static classes or by one
    // branch, which alone would set it too. Only a value read again without branches can lose one.
    if (collapse.has_branches()) {
        // When lower_branches yields nothing, the value is read again without branches in the else
        // part.
        if (std::optional<class_value::LoweredBranches> branches =
                class_value::lower_branches(collapse, style, resolutions, host)) {
            lowered.branch_diagnostics = std::move(branches->diagnostics);
            // Tests are kept only when the branches produced rules and the collapse has tests to
            // guard them.
            lowered.tests = !branches->rules.empty() && !collapse.tests.empty();
            // Most bases have no rules of their own, and take the branches' list whole.
            if (style.runtimeRules.empty()) {
                style.runtimeRules = std::move(branches->rules);
            } else {
                style.runtimeRules.insert(style.runtimeRules.end(),
                                          std::make_move_iterator(branches->rules.begin()),
                                          std::make_move_iterator(branches->rules.end()));
            }
        } else {
            // The margin probe must run on the original collapse, before the reread below replaces
            // it.
            const bool margin =
                margin_box == MarginBox::Wanted && margin_seen(collapse, resolutions, host);
            ClassValueCollapse reread = class_value::collapse_class_value_expr_without_branches(
                arena, read.expression, scopes);
            // The same classes resolve to the same style: only other ones are resolved again.
            if (reread.static_tokens() != collapse.static_tokens()) {
                // Diagnostics from this second resolve are dropped, so only those of the first
                // resolve are listed.
                std::vector<Diagnostic> reported_already;
                style = resolve_static(reread, resolutions, host, reported_already);
            }
            collapse = std::move(reread);
            lowered.reread = true;
            // The hint is set when all the classes together set a margin that the reread style
            // lacks.
            lowered.margin_box = margin && !style.margin;
        }
    }
    // With no dynamic remainder, only the tests call for run time. With one, the className
    // attribute must survive and the element is runtime.
    if (collapse.dynamic == nullptr) {
        style.runtimeClassValue = lowered.tests;
        lowered.runtime = lowered.tests || has_runtime_parts(style);
    } else {
        style.runtimeClassValue = true;
        lowered.runtime = true;
        lowered.keeps_class_name = true;
    }
    return lowered;
}

} // namespace

// Gives the expression body of a parameterless, non-async arrow such as `() => expr`. Anything
// else, including an arrow with a block body, gives null.
const syntax::Node* thunk_body(const syntax::Node* expr) {
    const auto* arrow = syntax::dyn<syntax::ArrowFn>(expr);
    if (arrow == nullptr || !arrow->params.empty() || arrow->is_async || arrow->body == nullptr ||
        arrow->body->is<syntax::Block>()) {
        return nullptr;
    }
    return arrow->body;
}

std::optional<ClassNameRead> read_class_name(syntax::Arena& arena, const syntax::NodeList& attrs,
                                             const ClassValueScopeStack& scopes,
                                             bool uses_thunk_props,
                                             CollapsedClassValue* collapsed) {
    // Only the first className attribute is read. attributes_besides_class_name still drops every
    // className attribute.
    const auto first = std::find_if(attrs.begin(), attrs.end(), is_class_name_attr);
    if (first == attrs.end()) {
        return std::nullopt;
    }
    ClassNameRead read;
    read.attr = &(*first)->as<syntax::JsxAttr>();
    read.literal = syntax::dyn<syntax::StringLit>(read.attr->value);
    const auto* container = syntax::dyn<syntax::JsxExprContainer>(read.attr->value);
    // For a literal, or for any value that is not an expression container with an expression, the
    // read ends here with no expression.
    if (read.literal != nullptr || container == nullptr || container->expr == nullptr) {
        return read;
    }
    read.container = container;
    read.expression = container->expr;
    // With thunk props, `() => expr` is unwrapped so that expr is collapsed. `thunked` lets
    // kept_class_name wrap the dynamic remainder again.
    if (const syntax::Node* body = uses_thunk_props ? thunk_body(read.expression) : nullptr) {
        read.expression = body;
        read.thunked = true;
    }
    // A collapse made earlier for this exact expression node is moved out of `collapsed` rather
    // than computed again. The nodes are compared by pointer, after any thunk is unwrapped, and
    // `collapsed` no longer holds that collapse afterwards.
    read.collapse = collapsed != nullptr && collapsed->expr == read.expression
                        ? std::move(collapsed->collapse)
                        : class_value::collapse_class_value_expr(arena, read.expression, scopes);
    return read;
}

// Both passes run the same put_class_value_key, so the bytes written match the size measured.
void append_class_value_key(std::string& key, const ClassNameRead& read) {
    KeySize size;
    put_class_value_key(size, read);
    KeyCursor cursor(key, size);
    put_class_value_key(cursor, read);
}

ClassNameStyle class_name_style(ClassNameRead& read, ClassResolutions& resolutions,
                                std::optional<std::string_view> host, syntax::Arena& arena,
                                const ClassValueScopeStack& scopes, MarginBox margin_box) {
    if (read.literal != nullptr) {
        // A literal resolves directly through the list resolver and never takes the margin-box
        // hint.
        return string_style(read.literal->value, resolutions.lists(), host);
    }
    if (read.expression != nullptr) {
        return expression_style(read, resolutions, host, arena, scopes, margin_box);
    }
    // No value, `{}`, or an element as the value: all of it is for the run time.
    ClassNameStyle lowered;
    lowered.style.runtimeClassValue = true;
    lowered.runtime = true;
    lowered.keeps_class_name = true;
    return lowered;
}

void attach_token_ranges(std::span<Diagnostic> diagnostics, const syntax::StringLit& literal) {
    // Ranges start at the first character after the opening quote, in bytes of the registered
    // source.
    const std::uint32_t base = literal.span.empty() ? literal.span.start : literal.span.start + 1;
    const std::vector<ClassToken> tokens = tokenize_class_name_with_ranges(literal.value, base);
    for (Diagnostic& diagnostic : diagnostics) {
        // Diagnostics with no token, or with a range already, are left as they are.
        if (!diagnostic.token || diagnostic.range) {
            continue;
        }
        // Each diagnostic is matched to the first token with equal text, so a repeated class
        // always points at its first occurrence.
        const auto token = std::find_if(tokens.begin(), tokens.end(), [&](const ClassToken& t) {
            return t.text == *diagnostic.token;
        });
        if (token != tokens.end()) {
            diagnostic.range = EditorRange{token->start, token->end};
        }
    }
}

// Adds only the diagnostics whose code and token are not already listed, counting ones added
// earlier in this loop, so repeats appear once. Each check scans the whole list.
void append_unlisted(std::vector<Diagnostic>& diagnostics, std::span<const Diagnostic> more) {
    for (const Diagnostic& diagnostic : more) {
        const bool listed =
            std::any_of(diagnostics.begin(), diagnostics.end(), [&](const Diagnostic& other) {
                return other.code == diagnostic.code && other.token == diagnostic.token;
            });
        if (!listed) {
            diagnostics.push_back(diagnostic);
        }
    }
}

// Reserves `room` slots beyond the input size for attributes that the caller adds after this.
syntax::NodeList attributes_besides_class_name(syntax::Arena& arena, const syntax::NodeList& attrs,
                                               std::uint32_t room) {
    syntax::NodeList others;
    others.reserve(arena, attrs.size() + room);
    for (syntax::Node* attr : attrs) {
        if (!is_class_name_attr(attr)) {
            others.push_back(arena, attr);
        }
    }
    return others;
}

// A literal is fully resolved and keeps nothing. A read with no expression keeps a clone of the
// whole attribute. An expression keeps a new attribute only for its dynamic remainder, wrapped
// again as a thunk when the original was one.
syntax::JsxAttr* kept_class_name(syntax::Arena& arena, const ClassNameRead& read) {
    if (read.literal != nullptr) {
        return nullptr;
    }
    if (read.expression == nullptr) {
        return syntax::clone_as(arena, read.attr);
    }
    if (read.collapse.dynamic == nullptr) {
        return nullptr;
    }
    syntax::Node* kept_value =
        read.thunked ? transform::thunk(arena, read.collapse.dynamic) : read.collapse.dynamic;
    // The new nodes reuse the original spans, so their positions map back to the attribute as
    // written.
    auto* kept_container = syntax::make<syntax::JsxExprContainer>(arena, read.container->span);
    kept_container->expr = kept_value;
    auto* kept = syntax::make<syntax::JsxAttr>(arena, read.attr->span);
    kept->name = syntax::clone(arena, read.attr->name);
    kept->value = kept_container;
    return kept;
}

std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs, const TailwindConfig& config,
                 std::optional<std::string_view> host, const ClassValueScopeStack& scopes,
                 bool uses_thunk_props, std::vector<Diagnostic>& diagnostics) {
    std::optional<ClassNameRead> read = read_class_name(arena, attrs, scopes, uses_thunk_props);
    if (!read) {
        return std::nullopt;
    }
    ClassResolutions resolutions(config);
    ClassNameStyle style =
        class_name_style(*read, resolutions, host, arena, scopes, MarginBox::Wanted);
    // mark records where this element's diagnostics begin, so that only they get token ranges from
    // the literal.
    const std::size_t mark = diagnostics.size();
    diagnostics.insert(diagnostics.end(), style.diagnostics.begin(), style.diagnostics.end());
    if (read->literal != nullptr && diagnostics.size() > mark) {
        attach_token_ranges(std::span(diagnostics).subspan(mark), *read->literal);
    }
    // Branch diagnostics are merged afterwards, skipping any whose code and token are already in
    // the whole list, including those of earlier elements.
    append_unlisted(diagnostics, style.branch_diagnostics);
    LoweredClassName lowered;
    lowered.style = std::move(style.style);
    lowered.attrs = attributes_besides_class_name(arena, attrs);
    // Guarded tests are built only when expression_style set `tests`: the lowered branches have
    // rules and the collapse has tests.
    if (style.tests) {
        lowered.tests = class_value::guarded_tests(arena, read->collapse);
    }
    lowered.kept_class_name = kept_class_name(arena, *read);
    lowered.runtime = style.runtime;
    lowered.margin_box = style.margin_box;
    return lowered;
}

} // namespace tolv::transform
