// JSX. Children are written inline exactly as parsed: whitespace in JSX text is meaningful, so
// the printer adds none between them.

#include <tolv/text/utf8.hpp>

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {

// Dispatches on the JSX node kind; any kind not listed here writes nothing.
void Printer::jsx(const Node& node) {
    switch (node.kind) {
    case NodeKind::JsxElement:
        jsx_element(node.as<JsxElement>());
        return;
    case NodeKind::JsxFragment:
        // Fragment children go through `node` one after another with nothing added between them,
        // so their text and whitespace come out exactly as held.
        w_.token("<>");
        for (const Node* child : node.as<JsxFragment>().children) {
            this->node(child);
        }
        w_.token("</>");
        return;
    case NodeKind::JsxText:
        jsx_text(node.as<JsxText>());
        return;
    case NodeKind::JsxExprContainer:
        w_.token("{");
        // At `kAssignLevel` a sequence binds looser than the minimum, so `a, b` comes out as `{(a,
        // b)}`.
        expr(node.as<JsxExprContainer>().expr, kAssignLevel);
        w_.token("}");
        return;
    case NodeKind::JsxSpreadChild:
        w_.token("{...");
        expr(node.as<JsxSpreadChild>().expr, kAssignLevel);
        w_.token("}");
        return;
    case NodeKind::JsxAttr:
        jsx_attr(node.as<JsxAttr>());
        return;
    case NodeKind::JsxSpreadAttr:
        w_.token("{...");
        expr(node.as<JsxSpreadAttr>().arg, kAssignLevel);
        w_.token("}");
        return;
    case NodeKind::JsxNamespacedName: {
        const auto& name = node.as<JsxNamespacedName>();
        // A namespaced name is written as `ns:name`, with no spaces around the colon.
        this->node(name.ns);
        w_.token(":");
        this->node(name.name);
        return;
    }
    case NodeKind::JsxMemberExpr: {
        const auto& name = node.as<JsxMemberExpr>();
        this->node(name.object);
        w_.token(".");
        this->node(name.property);
        return;
    }
    case NodeKind::JsxVerbatim:
        jsx_verbatim(node.as<JsxVerbatim>());
        return;
    default:
        return;
    }
}

void Printer::jsx_element(const JsxElement& node) {
    w_.token("<");
    jsx_name(node.name);
    type_args(node.type_args);
    const NodeList& attrs = node.attrs;
    // Alternates the fast path with the general one: `printed_attrs` writes a run and returns the
    // first index it skipped, the body writes that one, and the next run starts after it. For
    // `a="x" {...p} b="y"`: the run from 0 writes `a` and returns 1, the body writes the spread,
    // the run from 2 writes `b` and returns 3, and the loop ends.
    for (std::uint32_t i = printed_attrs(attrs, 0); i < attrs.size();
         i = printed_attrs(attrs, i + 1)) {
        w_.space();
        // A plain attribute that missed the fast path still skips dispatch; `known_node` enters
        // its level and gives up if that is past the limit.
        if (const auto* plain = dyn<JsxAttr>(attrs[i])) {
            known_node([&] { jsx_attr(*plain); });
        } else {
            this->node(attrs[i]);
        }
    }
    // An element marked self-closing that has children is written with a full closing tag instead.
    if (node.self_closing && node.children.empty()) {
        w_.space();
        w_.token("/>");
        return;
    }
    w_.token(">");
    for (const Node* child : node.children) {
        // Most children are elements and the text between them: written without dispatching on
        // their kind.
        if (const auto* element = dyn<JsxElement>(child)) {
            known_node([&] { jsx_element(*element); });
        } else if (const auto* text = dyn<JsxText>(child)) {
            known_node([&] { jsx_text(*text); });
        } else {
            this->node(child);
        }
    }
    w_.token("</");
    // The closing tag repeats the opening name unless a separate closing name is held.
    jsx_name(node.closing_name != nullptr ? node.closing_name : node.name);
    w_.token(">");
}

std::uint32_t Printer::printed_attrs(const NodeList& attrs, std::uint32_t from) {
    for (std::uint32_t i = from; i < attrs.size(); ++i) {
        const auto* attr = dyn<JsxAttr>(attrs[i]);
        const auto* name = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        const auto* value = attr != nullptr ? dyn<JsxVerbatim>(attr->value) : nullptr;
        // Only an unmarked identifier name, with no `?` and no type, and a value printed before
        // qualify; anything else ends the run.
        if (name == nullptr || value == nullptr || name->optional || name->type_ann != nullptr) {
            return i;
        }
        // What `known_node` and `jsx_verbatim` would test: the attribute and its name one and
        // two levels deeper, and the value's own nesting from the name's level.
        if (depth_ + 2 > depth_limit_ || depth_ + 1 + value->depth > options_.max_depth ||
            !w_.attribute(name->name, value->text, value->line_starts)) {
            return i;
        }
        // The fast path never calls `enter`, so the deepest level it reached is recorded here by
        // hand.
        deepest_ = std::max(deepest_, depth_ + 2);
    }
    return attrs.size();
}

void Printer::jsx_attr(const JsxAttr& node) {
    jsx_name(node.name);
    // An attribute without a value is written as its bare name, e.g. `disabled`.
    if (node.value == nullptr) {
        return;
    }
    w_.token("=");
    const auto* text = dyn<StringLit>(node.value);
    // Nearly every value is a text printed before.
    if (const auto* verbatim = dyn<JsxVerbatim>(node.value)) {
        known_node([&] { jsx_verbatim(*verbatim); });
    } else if (text == nullptr) {
        this->node(node.value);
    } else if (!text->raw.empty() && is_valid_utf8_token(text->raw)) {
        // Source text of the value is kept as written when there is some and it is valid UTF-8.
        w_.token(text->raw);
    } else if (jsx_string_needs_container(text->value)) {
        // A built string that cannot stand in plain quotes goes into an expression container as a
        // quoted string literal.
        w_.token("{" + quote_string(text->value) + "}");
    } else {
        w_.token("\"" + std::string(text->value) + "\"");
    }
}

void Printer::jsx_text(const JsxText& node) {
    // Source text is written as is, or repaired into valid UTF-8; built text goes into `{"..."}`
    // when it cannot stand as plain JSX text.
    if (!node.raw.empty()) {
        if (is_valid_utf8_token(node.raw)) {
            w_.verbatim(node.raw);
        } else {
            w_.verbatim(text::to_valid_utf8(node.raw));
        }
    } else if (jsx_text_needs_container(node.value)) {
        w_.token("{" + quote_string(node.value) + "}");
    } else {
        w_.verbatim(node.value);
    }
}

} // namespace tolv::syntax
