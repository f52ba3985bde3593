// JSX elements, fragments, attributes and children.
#include "syntax/parser_impl.hpp"

namespace tolv::syntax::detail {

// Records where the current token ends in prev_end_. The lexer then scans the next token in JSX
// child mode, starting right after it, so what follows a '>' or '}' inside an element is read as
// text rather than as code.
void Parser::scan_jsx_child_after_token() {
    prev_end_ = tok().end;
    lex_.scan_jsx_child(tok().end);
}

void Parser::finish_jsx_tag(bool as_child) {
    // At the '>' that ends a tag: what follows is JSX text inside a parent element, or code.
    if (as_child) {
        scan_jsx_child_after_token();
    } else {
        next();
    }
}

// Rebuilds a tag name's source spelling recursively. `svg:rect` gives "svg:rect", and `a.b.c`,
// nested as member (member a.b).c, gives "a.b.c". A node of any other kind yields an empty string.
std::string Parser::jsx_name_text(const Node* name) const {
    if (const auto* id = dyn<Ident>(name)) {
        return std::string(id->name);
    }
    if (const auto* ns = dyn<JsxNamespacedName>(name)) {
        return jsx_name_text(ns->ns) + ":" + jsx_name_text(ns->name);
    }
    if (const auto* member = dyn<JsxMemberExpr>(name)) {
        return jsx_name_text(member->object) + "." + jsx_name_text(member->property);
    }
    return {};
}

// Fatal unless the current token is an identifier. The lexer then rescans it under JSX identifier
// rules before it is read as a name.
Ident* Parser::parse_jsx_ident() {
    if (!at_ident()) {
        fatal_here("Identifier expected.");
    }
    lex_.rescan_jsx_identifier();
    return parse_ident_name();
}

// Reads one of three forms from the same start offset: a plain name, `ns:name` with one colon and
// no dots after it, or a member chain `a.b.c`. Each link wraps the previous name, so every
// JsxMemberExpr span runs from the first segment. Segments after a dot are read with
// parse_ident_name, not the JSX rescan.
Node* Parser::parse_jsx_element_name() {
    const std::uint32_t start = tok().start;
    Node* name = parse_jsx_ident();
    if (eat(Tok::Colon)) {
        auto* ns = node_at<JsxNamespacedName>(start);
        ns->ns = name;
        ns->name = parse_jsx_ident();
        return finish(ns);
    }
    for (std::uint32_t chain = 1; eat(Tok::Dot); ++chain) {
        count_chain(chain, name->span);
        auto* member = node_at<JsxMemberExpr>(start);
        member->object = name;
        member->property = parse_ident_name();
        name = finish(member);
    }
    return name;
}

Node* Parser::parse_jsx(bool as_child) {
    Node* jsx = parse_jsx_element(as_child);
    if (as_child || !at(Tok::Lt)) {
        return jsx;
    }
    // `<a /><b />` reads as a comparison that fails further on; name the usual mistake instead.
    const std::uint32_t sibling_start = tok().start;
    // recall gives the stored answer for this offset. Only a stored false skips the trial; no
    // answer lets the trial run.
    if (recall(Attempt::JsxSibling, sibling_start) == false) {
        return jsx;
    }
    if (speculate([&] { return parse_jsx_element(false) != nullptr; })) {
        fatal("JSX expressions must have one parent element.", {jsx->span.start, prev_end_});
    }
    // Storing the failure makes a reread of the same offset return at once.
    remember(Attempt::JsxSibling, sibling_start, false);
    return jsx;
}

// Parses `<>…</>` or `<name …>` after consuming the '<'. At every closing '>', as_child decides
// whether the next token is scanned as JSX text of an enclosing element or as ordinary code.
Node* Parser::parse_jsx_element(bool as_child) {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    next(); // <
    // A '>' right after '<' opens a fragment. Its unclosed-children error points at the one-byte
    // span of the '<'.
    if (at(Tok::Gt)) {
        auto* fragment = node_at<JsxFragment>(start);
        scan_jsx_child_after_token();
        parse_jsx_children(fragment->children, {start, start + 1});
        // parse_jsx_children returns after consuming the closing '<' and '/', so only '>' may
        // remain for `</>`.
        if (!at(Tok::Gt)) {
            fatal_here("Expected corresponding closing tag for JSX fragment.");
        }
        finish_jsx_tag(as_child);
        return finish(fragment);
    }
    auto* element = node_at<JsxElement>(start);
    element->name = parse_jsx_element_name();
    if (at(Tok::Lt)) {
        parse_type_args(element->type_args);
    }
    // Attributes run until '>' or '/'. The Eof check turns an unterminated opening tag into a
    // fatal error.
    while (!at(Tok::Gt) && !at(Tok::Slash)) {
        if (at(Tok::Eof)) {
            fatal_here("'>' expected.");
        }
        element->attrs.push_back(arena_, parse_jsx_attr());
    }
    if (at(Tok::Slash)) {
        next();
        if (!at(Tok::Gt)) {
            fatal_here("'>' expected.");
        }
        element->self_closing = true;
        finish_jsx_tag(as_child);
        return finish(element);
    }
    // At the '>' of the opening tag, children start in JSX text mode. An unclosed element is
    // reported at its name's span.
    scan_jsx_child_after_token();
    parse_jsx_children(element->children, element->name->span);
    // `<a>…</>` lands here, because a named element needs a closing name, not a bare '>'.
    if (at(Tok::Gt)) {
        fatal_here("Identifier expected.");
    }
    element->closing_name = parse_jsx_element_name();
    // Nearly every tag is one plain name: compared in place, without writing out its text.
    const auto* open_ident = dyn<Ident>(element->name);
    const auto* close_ident = dyn<Ident>(element->closing_name);
    // Mixed forms fall back to text. `<a.b>` against `</a.b>` compares "a.b" with "a.b" and
    // matches, while `<a>` against `</a.b>` compares "a" with "a.b". A mismatch is reported with
    // error, not fatal, so parsing goes on to the '>'.
    const bool matches = open_ident != nullptr && close_ident != nullptr
                             ? open_ident->name == close_ident->name
                             : jsx_name_text(element->name) == jsx_name_text(element->closing_name);
    if (!matches) {
        error("Expected corresponding JSX closing tag for '" + jsx_name_text(element->name) + "'.",
              element->closing_name->span);
    }
    if (!at(Tok::Gt)) {
        fatal_here("'>' expected.");
    }
    finish_jsx_tag(as_child);
    return finish(element);
}

// Parses either a spread `{...expr}` or `name` / `ns:name` with an optional `=value`. Without '=',
// the value field is not assigned.
Node* Parser::parse_jsx_attr() {
    const std::uint32_t start = tok().start;
    if (at(Tok::LBrace)) {
        auto* spread = node_at<JsxSpreadAttr>(start);
        next();
        expect(Tok::Ellipsis);
        spread->arg = parse_assignment();
        expect(Tok::RBrace);
        return finish(spread);
    }
    auto* attr = node_at<JsxAttr>(start);
    Node* name = parse_jsx_ident();
    if (eat(Tok::Colon)) {
        auto* ns = node_at<JsxNamespacedName>(start);
        ns->ns = name;
        ns->name = parse_jsx_ident();
        name = finish(ns);
    }
    attr->name = name;
    if (at(Tok::Eq)) {
        // The token after '=' is lexed by next_jsx_attribute_value rather than next(), so a quoted
        // value follows JSX attribute rules. prev_end_ is set by hand because next() is bypassed.
        prev_end_ = tok().end;
        lex_.next_jsx_attribute_value();
        attr->value = parse_jsx_attr_value();
    }
    return finish(attr);
}

Node* Parser::parse_jsx_attr_value() {
    switch (kind()) {
    case Tok::String: {
        auto* lit = node_at<StringLit>(tok().start);
        lit->raw = token_text();
        // Strips the surrounding quotes: raw `"a&amp;b"` of 9 bytes gives substr(1, 7), the body
        // `a&amp;b`.
        const std::string_view body = lit->raw.substr(1, lit->raw.size() - 2);
        // The lexer marks the value that holds a character reference.
        if (!tok().escaped) {
            lit->value = body;
        } else {
            // Only marked values are decoded, into the shared scratch_ buffer, whose contents are
            // then copied out.
            decode_jsx_entities(body, scratch_);
            lit->value = copy(scratch_);
        }
        next();
        return finish(lit);
    }
    case Tok::LBrace:
        return parse_jsx_expr_container(false);
    case Tok::Lt:
        // A nested element used as a value is read as a non-child, so normal token scanning
        // resumes after its '>'.
        return parse_jsx(false);
    default:
        fatal_here("JSX value should be either an expression or a quoted JSX text.");
    }
}

// Parses `{…}` in attributes (as_child false) and in children (true). Only children accept the
// spread form `{...expr}` and a full comma expression; attributes take one assignment expression.
// `{}` leaves expr unset in both. ctx_ is restored when scope ends, so allowing `in` and leaving
// decorator mode last only inside the braces.
Node* Parser::parse_jsx_expr_container(bool as_child) {
    const std::uint32_t start = tok().start;
    next(); // {
    Node* result;
    ContextScope scope(ctx_);
    ctx_.no_in = false;
    ctx_.in_decorator = false;
    if (as_child && at(Tok::Ellipsis)) {
        auto* spread = node_at<JsxSpreadChild>(start);
        next();
        spread->expr = parse_expression();
        result = spread;
    } else {
        auto* container = node_at<JsxExprContainer>(start);
        if (!at(Tok::RBrace)) {
            container->expr = as_child ? parse_expression() : parse_assignment();
        }
        result = container;
    }
    if (!at(Tok::RBrace)) {
        fatal_here("'}' expected.");
    }
    // In children, the '}' hands back to JSX text scanning. That call also sets prev_end_ to the
    // end of the '}', which becomes the span end.
    if (as_child) {
        scan_jsx_child_after_token();
    } else {
        next();
    }
    result->span.end = prev_end_;
    return result;
}

// Each '>' or '}' in marked text gets its own one-byte, non-fatal error at span start plus index.
// In `a > b` starting at 10, the '>' is reported at 12 to 13. Entities are decoded only when an
// '&' is present; otherwise value keeps the raw text.
Node* Parser::parse_jsx_text() {
    auto* text = node_at<JsxText>(tok().start);
    text->raw = token_text();
    text->value = text->raw;
    // The lexer marks the text that holds '&', '>' or '}'; the rest needs no second look.
    if (tok().escaped) {
        for (std::uint32_t i = 0; i < text->raw.size(); ++i) {
            const char c = text->raw[i];
            if (c == '>' || c == '}') {
                const std::uint32_t at = text->span.start + i;
                error(c == '>' ? "Unexpected token. Did you mean `{'>'}` or `&gt;`?"
                               : "Unexpected token. Did you mean `{'}'}` or `&rbrace;`?",
                      {at, at + 1});
            }
        }
        if (text->raw.find('&') != std::string_view::npos) {
            decode_jsx_entities(text->raw, scratch_);
            text->value = copy(scratch_);
        }
    }
    scan_jsx_child_after_token();
    return finish(text);
}

// Decides whether the current '<' starts a closing tag. It reads the source bytes after the '<'
// directly, then falls back to lexing one token ahead, which also covers trivia between '<' and
// '/'.
bool Parser::at_jsx_closing_slash() {
    // The byte after the '<' tells when no trivia comes first: a letter starts a tag name, a
    // lone '/' (not '//', '/*' or '/=') closes the parent.
    const char* const after = text_.data() + tok().end;
    // OR-ing 0x20 folds ASCII upper case onto lower case: 'A' (0x41) becomes 'a' (0x61), so one
    // range check covers both.
    const auto letter = static_cast<unsigned char>(after[0] | 0x20);
    if (letter >= 'a' && letter <= 'z') {
        return false;
    }
    if (after[0] == '/' && after[1] != '/' && after[1] != '*' && after[1] != '=') {
        return true;
    }
    return look_ahead([&] {
        next();
        return at(Tok::Slash);
    });
}

// Collects text, `{…}` and nested elements until a closing `</`. It consumes both the '<' and the
// '/', so the caller continues at the closing name or, for a fragment, at the '>'. Any other
// token, Eof included, is fatal and reported at owner.
void Parser::parse_jsx_children(NodeList& children, Span owner) {
    while (true) {
        switch (kind()) {
        case Tok::JsxText:
            children.push_back(arena_, parse_jsx_text());
            break;
        case Tok::LBrace:
            children.push_back(arena_, parse_jsx_expr_container(true));
            break;
        case Tok::Lt: {
            if (at_jsx_closing_slash()) {
                next();
                next();
                return;
            }
            children.push_back(arena_, parse_jsx(true));
            break;
        }
        default:
            fatal("JSX element has no corresponding closing tag.", owner);
        }
    }
}

} // namespace tolv::syntax::detail
