// Functions, parameters, binding patterns, classes and decorators.
#include "syntax/parser_impl.hpp"

namespace tolv::syntax::detail {

namespace {

// Tok::Ident also covers every keyword, so a reserved word such as `if` or `static` counts as a
// usable member or property name here.
bool is_literal_property_name(const Token& token) {
    switch (token.kind) {
    case Tok::Ident:
    case Tok::String:
    case Tok::Number:
    case Tok::BigInt:
    case Tok::PrivateName:
        return true;
    default:
        return false;
    }
}

// Tokens that can begin what a modifier word applies to: a computed key '[', a static block '{', a
// generator '*', a rest parameter '...', or a literal name. When the word is followed by '(', '=',
// ':' or ';' instead, it is the member's own name (as in `static() {}` or `readonly = 1`).
bool can_follow_modifier(const Token& token) {
    return token.kind == Tok::LBracket || token.kind == Tok::LBrace || token.kind == Tok::Star ||
           token.kind == Tok::Ellipsis || is_literal_property_name(token);
}

// Callers test the result against zero to decide whether a keyword is a modifier at all; any other
// keyword, and Kw::None, give 0.
std::uint16_t modifier_bit(Kw kw) {
    switch (kw) {
    case Kw::Public:
        return kModPublic;
    case Kw::Private:
        return kModPrivate;
    case Kw::Protected:
        return kModProtected;
    case Kw::Static:
        return kModStatic;
    case Kw::Abstract:
        return kModAbstract;
    case Kw::Override:
        return kModOverride;
    case Kw::Readonly:
        return kModReadonly;
    case Kw::Declare:
        return kModDeclare;
    case Kw::Accessor:
        return kModAccessor;
    default:
        return 0;
    }
}

// Only these flags are accepted on parameters. Static, abstract, declare and accessor are masked
// out, so the loop in parse_param stops at those words and reads them as the parameter's name.
constexpr std::uint16_t kParameterModifiers =
    kModPublic | kModPrivate | kModProtected | kModReadonly | kModOverride;

} // namespace

// ----- functions

Node* Parser::parse_function(NodeKind node_kind, std::uint32_t start, bool is_async, bool declare,
                             bool name_optional) {
    auto* fn = make<Function>(arena_, node_kind, Span{start, start});
    fn->is_async = is_async;
    fn->declare = declare;
    next(); // function
    // A '*' directly after `function` marks a generator; it is consumed before the name.
    fn->is_generator = eat(Tok::Star);
    // A declaration that has neither a name nor '(' or '<' next cannot be parsed further and
    // stops. A nameless declaration that does go on to its parameters is only reported, unless
    // name_optional permits it. Expressions simply leave id empty.
    if (at_ident()) {
        fn->id = parse_ident();
    } else if (node_kind == NodeKind::FunctionDecl && !at(Tok::LParen) && !at(Tok::Lt)) {
        fatal_here("Identifier expected.");
    } else if (node_kind == NodeKind::FunctionDecl && !name_optional) {
        error("Identifier expected.", {tok().start, tok().end});
    }
    // Only declarations may lack a body, so an overload signature such as `function f(): void;`
    // ends at its semicolon.
    parse_function_rest(fn, node_kind == NodeKind::FunctionDecl);
    fn->span.start = start;
    return fn;
}

void Parser::parse_function_rest(Function* fn, bool allow_no_body) {
    ContextScope scope(ctx_);
    // These flags are set before the type parameters and parameters are read, so `await` and
    // `yield` in default values follow this function and not the enclosing one. no_in and
    // in_decorator are cleared so a function inside a for-header or decorator parses full
    // expressions.
    ctx_.in_async = fn->is_async;
    ctx_.in_generator = fn->is_generator;
    ctx_.no_in = false;
    ctx_.in_decorator = false;
    if (at(Tok::Lt)) {
        parse_type_params(fn->type_params);
    }
    parse_params(fn->params);
    if (eat(Tok::Colon)) {
        fn->return_type = parse_return_type();
    }
    if (at(Tok::LBrace)) {
        // in_function is set only for the body, after the parameters and return type are read.
        ctx_.in_function = true;
        fn->body = parse_function_body();
    } else if (allow_no_body) {
        semicolon();
    } else {
        fatal_here("'{' expected.");
    }
    finish(fn);
}

Node* Parser::parse_function_body() {
    return parse_block();
}

void Parser::parse_params(NodeList& params) {
    expect(Tok::LParen);
    // A comma is required only when ')' does not follow, so `(a, b,)` is accepted, `()` yields an
    // empty list, and `(a b)` fails at the comma.
    while (!eat(Tok::RParen)) {
        params.push_back(arena_, parse_param());
        if (!at(Tok::RParen)) {
            expect(Tok::Comma);
        }
    }
}

Node* Parser::parse_param() {
    DepthGuard guard(*this);
    auto* param = node_at<Param>(tok().start);
    if (at(Tok::At)) {
        parse_decorators(param->decorators);
    }
    // A modifier word counts only when a name, '[', '{' or '...' follows it. For example
    // `(readonly x)` sets the readonly flag, while in `(readonly)` or `(readonly: string)` the
    // word `readonly` is the parameter's name.
    while (at_ident() && (modifier_bit(tok().kw) & kParameterModifiers) != 0) {
        const Token after = peek();
        if (after.kind != Tok::Ident && after.kind != Tok::LBracket && after.kind != Tok::LBrace &&
            after.kind != Tok::Ellipsis) {
            break;
        }
        param->modifiers |= modifier_bit(tok().kw);
        next();
    }
    if (at(Tok::Ellipsis)) {
        auto* rest = node_at<RestElement>(tok().start);
        next();
        rest->arg = parse_binding_target();
        // A '?' after a rest target is consumed; it marks only an identifier as optional and is
        // dropped after a pattern.
        if (eat(Tok::Question)) {
            if (auto* id = dyn<Ident>(rest->arg)) {
                id->optional = true;
            }
        }
        if (eat(Tok::Colon)) {
            rest->type_ann = parse_type_annotation();
        }
        param->pat = finish(rest);
        if (at(Tok::Eq)) {
            fatal_here("A rest parameter cannot have an initializer.");
        }
    } else {
        param->pat = parse_binding_element();
    }
    return finish(param);
}

Node* Parser::parse_binding_target() {
    DepthGuard guard(*this);
    if (at(Tok::LBracket)) {
        return parse_array_pattern();
    }
    if (at(Tok::LBrace)) {
        return parse_object_pattern();
    }
    // `this` is read through parse_ident_name, which lets a function declare a `this` parameter.
    if (at_kw(Kw::This)) {
        return parse_ident_name();
    }
    return parse_ident();
}

Node* Parser::parse_binding_element() {
    const std::uint32_t start = tok().start;
    Node* target = parse_binding_target();
    // parse_binding_target yields an identifier, an array pattern or an object pattern, so the
    // last branch handles the object pattern. Each time, the target's span is extended to
    // prev_end_ so it covers the '?' or the annotation.
    if (at(Tok::Question)) {
        next();
        if (auto* id = dyn<Ident>(target)) {
            id->optional = true;
        } else if (auto* array = dyn<ArrayPat>(target)) {
            array->optional = true;
        } else {
            target->as<ObjectPat>().optional = true;
        }
        target->span.end = prev_end_;
    }
    if (eat(Tok::Colon)) {
        Node* type = parse_type_annotation();
        if (auto* id = dyn<Ident>(target)) {
            id->type_ann = type;
        } else if (auto* array = dyn<ArrayPat>(target)) {
            array->type_ann = type;
        } else {
            target->as<ObjectPat>().type_ann = type;
        }
        target->span.end = prev_end_;
    }
    // A default wraps the annotated target, and the wrapper starts where the element starts. For
    // example `x: number = 1` becomes AssignPat(left = Ident x with its type, right = 1).
    if (eat(Tok::Eq)) {
        auto* pattern = node_at<AssignPat>(start);
        pattern->left = target;
        pattern->right = parse_assignment();
        return finish(pattern);
    }
    return target;
}

Node* Parser::parse_array_pattern() {
    auto* pattern = node_at<ArrayPat>(tok().start);
    next(); // [
    while (!eat(Tok::RBracket)) {
        // A comma met where an element should start is a hole and is stored as nullptr. For
        // `[a,,b]`, the first comma is consumed after `a`, and the second pushes the hole.
        if (eat(Tok::Comma)) {
            pattern->elements.push_back(arena_, nullptr);
            continue;
        }
        if (at(Tok::Ellipsis)) {
            // A rest element here takes no default or annotation.
            auto* rest = node_at<RestElement>(tok().start);
            next();
            rest->arg = parse_binding_target();
            pattern->elements.push_back(arena_, finish(rest));
        } else {
            pattern->elements.push_back(arena_, parse_binding_element());
        }
        if (!at(Tok::RBracket)) {
            expect(Tok::Comma);
        }
    }
    return finish(pattern);
}

Node* Parser::parse_object_pattern() {
    auto* pattern = node_at<ObjectPat>(tok().start);
    next(); // {
    while (!eat(Tok::RBrace)) {
        const std::uint32_t start = tok().start;
        if (at(Tok::Ellipsis)) {
            auto* rest = node_at<RestElement>(start);
            next();
            rest->arg = parse_binding_target();
            pattern->properties.push_back(arena_, finish(rest));
        } else {
            auto* property = node_at<Property>(start);
            // Both facts are recorded before parse_property_key consumes the token. Shorthand is
            // allowed only for non-reserved names: `{ x }` and `{ x = 1 }` parse, while `{ if }`
            // or `{ "a" }` stop with "':' expected".
            const bool key_is_name = at_ident();
            const bool key_is_reserved = tok().kw != Kw::None && tok().kw <= Kw::LastReserved;
            property->key = parse_property_key();
            if (eat(Tok::Colon)) {
                property->value = parse_binding_element();
            } else {
                if (!key_is_name || key_is_reserved) {
                    fatal_here("':' expected.");
                }
                property->kind = PropertyKind::Shorthand;
                if (eat(Tok::Eq)) {
                    // A shorthand default is kept on the property's init rather than wrapped in an
                    // AssignPat.
                    property->init = parse_assignment();
                }
            }
            pattern->properties.push_back(arena_, finish(property));
        }
        if (!at(Tok::RBrace)) {
            expect(Tok::Comma);
        }
    }
    return finish(pattern);
}

// ----- decorators

void Parser::parse_decorators(NodeList& list) {
    // With decorators disabled in the options, the first '@' ends the parse.
    if (!options_.decorators) {
        fatal_here("Decorators are not valid here.");
    }
    while (at(Tok::At)) {
        list.push_back(arena_, parse_decorator());
    }
}

Node* Parser::parse_decorator() {
    auto* decorator = node_at<Decorator>(tok().start);
    next(); // @
    ContextScope scope(ctx_);
    ctx_.in_decorator = true;
    const std::uint32_t start = tok().start;
    // `@(expr)` admits any parenthesised expression. Otherwise a name starts the chain, and
    // parse_member_tail reads whatever follows it, with the node starting at `start`.
    Node* expr = at(Tok::LParen) ? parse_paren_expr() : parse_ident_name();
    decorator->expr = parse_member_tail(expr, start, true);
    return finish(decorator);
}

// ----- classes

void Parser::parse_heritage(NodeList& list) {
    do {
        const std::uint32_t start = tok().start;
        auto* entry = node_at<TsExprWithTypeArgs>(start);
        // Each entry is a dotted name, optionally with type arguments. For example `implements
        // A.B<T>, C` yields Member(A, B) with T, then C. Every Member node starts at the entry's
        // start, so the span of `A.B` begins at A.
        Node* expr = parse_ident_name();
        while (eat(Tok::Dot)) {
            auto* member = node_at<Member>(start);
            member->object = expr;
            member->property = parse_ident_name();
            expr = finish(member);
        }
        entry->expr = expr;
        if (at(Tok::Lt)) {
            parse_type_args(entry->type_args);
        } else if (at(Tok::LtLt)) {
            // TypeScript reads a heritage entry as an expression, so `<<` splits only where type
            // arguments of an expression may end: before a ',' or a line break, not before '{'.
            try_parse_type_args_in_expression(entry->type_args);
        }
        list.push_back(arena_, finish(entry));
    } while (eat(Tok::Comma));
}

Node* Parser::parse_class(NodeKind node_kind, std::uint32_t start, NodeList* decorators,
                          bool is_abstract, bool declare, bool name_optional) {
    DepthGuard guard(*this); // class expressions nest through their heritage
    auto* cls = make<Class>(arena_, node_kind, Span{start, start});
    if (decorators != nullptr) {
        cls->decorators = *decorators;
    }
    cls->is_abstract = is_abstract;
    cls->declare = declare;
    next(); // class
    // `implements` directly after `class` begins the clause rather than naming the class. Any
    // other non-binding word, such as a reserved word, stops the parse unless it is `extends` or
    // `implements`.
    if (at_binding_ident() && !at_kw(Kw::Implements)) {
        cls->id = parse_ident();
    } else if (at_ident() && tok().kw != Kw::Extends && tok().kw != Kw::Implements) {
        fatal_here("Identifier expected.");
    } else if (node_kind == NodeKind::ClassDecl && !name_optional) {
        error("A class declaration without the 'default' modifier must have a name.",
              {tok().start, tok().end});
    }
    if (at(Tok::Lt)) {
        parse_type_params(cls->type_params);
    }
    if (eat_kw(Kw::Extends)) {
        ContextScope scope(ctx_);
        ctx_.no_in = false;
        // The superclass is a left-hand-side expression; type arguments after it are read
        // separately into super_type_args.
        cls->super_class = parse_lhs();
        if (at(Tok::Lt)) {
            parse_type_args(cls->super_type_args);
        }
    }
    if (eat_kw(Kw::Implements)) {
        parse_heritage(cls->implements);
    }
    expect(Tok::LBrace);
    ContextScope scope(ctx_);
    // `in` is allowed again inside the class body even when the class expression sits in a
    // for-header.
    ctx_.no_in = false;
    while (!eat(Tok::RBrace)) {
        // Turns an unclosed class body into the '}' message instead of an error from
        // parse_class_member.
        if (at(Tok::Eof)) {
            fatal_here("'}' expected.");
        }
        cls->body.push_back(arena_, parse_class_member());
    }
    return finish(cls);
}

bool Parser::modifier_applies() {
    // A line break after a modifier makes the word a member name of its own: `readonly` then `x`
    // on the next line gives two properties. Only `static` still applies across a line break.
    const bool is_static = at_kw(Kw::Static);
    const Token after = peek();
    if (!is_static && after.newline_before) {
        return false;
    }
    return can_follow_modifier(after);
}

std::uint16_t Parser::parse_member_modifiers(bool in_class, NodeList* decorators) {
    std::uint16_t modifiers = 0;
    // Decorators may be interleaved with modifiers inside a class and are collected in order. For
    // `static static() {}`, the first `static` applies because a name follows it; the second does
    // not, because '(' follows it, so it becomes the key.
    while (true) {
        if (in_class && at(Tok::At) && decorators != nullptr) {
            parse_decorators(*decorators);
            continue;
        }
        const std::uint16_t bit = at_ident() ? modifier_bit(tok().kw) : 0;
        if (bit == 0 || !modifier_applies()) {
            return modifiers;
        }
        modifiers |= bit;
        next();
    }
}

bool Parser::at_index_signature() {
    // Tells an index signature from a computed key by reading ahead. Accepted starts are `[...`,
    // `[]`, a modifier word followed by a name, `[x:`, `[x,`, and `[x?` followed by ':', ',' or
    // ']'. `[x]` or `[a + b]` gives false and is parsed as a computed key.
    return look_ahead([&] {
        next(); // [
        if (at(Tok::Ellipsis) || at(Tok::RBracket)) {
            return true;
        }
        if (at_ident() && modifier_bit(tok().kw) != 0 && peek().kind == Tok::Ident) {
            return true;
        }
        if (!at_ident()) {
            return false;
        }
        next();
        if (at(Tok::Colon) || at(Tok::Comma)) {
            return true;
        }
        if (at(Tok::Question)) {
            next();
            return at(Tok::Colon) || at(Tok::Comma) || at(Tok::RBracket);
        }
        return false;
    });
}

Node* Parser::parse_index_signature(std::uint32_t start, std::uint16_t modifiers) {
    auto* signature = node_at<TsIndexSignature>(start);
    signature->modifiers = modifiers;
    expect(Tok::LBracket);
    while (!eat(Tok::RBracket)) {
        // Index parameters reuse the parameter grammar, so modifiers, annotations and a trailing
        // comma are handled there. The annotation after ']' is optional.
        signature->params.push_back(arena_, parse_param());
        if (!at(Tok::RBracket)) {
            expect(Tok::Comma);
        }
    }
    if (eat(Tok::Colon)) {
        signature->type_ann = parse_type_annotation();
    }
    return finish(signature);
}

Node* Parser::parse_class_member() {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    // A stray ';' in a class body becomes an Empty member.
    if (at(Tok::Semi)) {
        auto* empty = node_at<Empty>(start);
        next();
        return finish(empty);
    }
    NodeList decorators;
    std::uint16_t modifiers = parse_member_modifiers(true, &decorators);
    // Static blocks and index signatures have no place to keep decorators.
    const auto reject_decorators = [&] {
        if (!decorators.empty()) {
            error("Decorators are not valid here.", decorators[0]->span);
        }
    };
    // Only `static` on its own followed by '{' opens a static block. Like a field initializer, the
    // block does not inherit await or yield from the enclosing function.
    if (modifiers == kModStatic && at(Tok::LBrace)) {
        reject_decorators();
        auto* block = node_at<StaticBlock>(start);
        ContextScope scope(ctx_);
        ctx_.in_function = true;
        ctx_.in_async = false;
        ctx_.in_generator = false;
        block->body = parse_block();
        return finish(block);
    }
    if (at(Tok::LBracket) && at_index_signature()) {
        reject_decorators();
        Node* signature = parse_index_signature(start, modifiers);
        semicolon();
        return finish(signature);
    }
    bool is_async = false;
    bool is_generator = false;
    MethodKind method_kind = MethodKind::Method;
    if (at_kw(Kw::Async)) {
        const Token after = peek();
        // '{' is excluded here although can_follow_modifier accepts it, because `async {` is not a
        // method. So `async() {}` is a method named async, and with a line break after `async` the
        // word becomes a property of its own.
        if (!after.newline_before && (can_follow_modifier(after) && after.kind != Tok::LBrace)) {
            is_async = true;
            next();
        }
    }
    if (eat(Tok::Star)) {
        is_generator = true;
    }
    // get and set become accessor kinds only when a key follows them. `get() {}` is a method named
    // get, and `get = 1` is a property; neither word is taken after `async` or '*'.
    if ((at_kw(Kw::Get) || at_kw(Kw::Set)) && !is_async && !is_generator) {
        const Token after = peek();
        if (after.kind == Tok::LBracket || is_literal_property_name(after)) {
            method_kind = at_kw(Kw::Get) ? MethodKind::Get : MethodKind::Set;
            next();
        }
    }
    Node* key = parse_property_key();
    if (eat(Tok::Question)) {
        modifiers |= kModOptional;
    } else if (at(Tok::Bang) && !tok().newline_before) {
        next();
        modifiers |= kModDefinite;
    }
    if (at(Tok::LParen) || at(Tok::Lt)) {
        auto* method = node_at<ClassMethod>(start);
        method->decorators = decorators;
        method->key = key;
        method->modifiers = modifiers;
        const auto* name = dyn<Ident>(key);
        const auto* string = dyn<StringLit>(key);
        // Only a plain, non-static method named `constructor`, by identifier or by string key,
        // becomes a constructor. `static constructor() {}`, `get constructor()` and `async
        // constructor()` stay ordinary methods.
        if (method_kind == MethodKind::Method && !is_async && !is_generator &&
            (modifiers & kModStatic) == 0 &&
            ((name != nullptr && name->name == "constructor") ||
             (string != nullptr && string->value == "constructor"))) {
            method_kind = MethodKind::Constructor;
        }
        method->kind = method_kind;
        // The function's span starts at '(' or '<' rather than at the key. Allowing no body lets
        // overloads and abstract methods end with ';'.
        auto* fn = make<Function>(arena_, NodeKind::FunctionExpr, Span{tok().start, tok().start});
        fn->is_async = is_async;
        fn->is_generator = is_generator;
        parse_function_rest(fn, true);
        method->function = fn;
        return finish(method);
    }
    // After get, set, async or '*', a member must be a method. For example `async x = 1` stops
    // here.
    if (method_kind != MethodKind::Method || is_async || is_generator) {
        fatal_here("'(' expected.");
    }
    auto* property = node_at<ClassProperty>(start);
    property->decorators = decorators;
    property->key = key;
    property->modifiers = modifiers;
    if (eat(Tok::Colon)) {
        property->type_ann = parse_type_annotation();
    }
    if (eat(Tok::Eq)) {
        // An initializer may use `this` as if in a function, but not the await or yield of an
        // enclosing function.
        ContextScope scope(ctx_);
        ctx_.in_function = true;
        ctx_.in_async = false;
        ctx_.in_generator = false;
        property->value = parse_assignment();
    }
    semicolon();
    return finish(property);
}

} // namespace tolv::syntax::detail
