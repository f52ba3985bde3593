// TypeScript types, type parameters and type members.
#include <array>

#include "syntax/parser_impl.hpp"

namespace tolv::syntax::detail {

namespace {

// These words are read as keyword types when unescaped. The list is short, so is_keyword_type
// checks it with an exact linear scan.
constexpr std::array<std::string_view, 13> kKeywordTypes = {
    "any",    "unknown", "number", "bigint",    "boolean", "string",   "symbol",
    "object", "never",   "void",   "undefined", "null",    "intrinsic"};

bool is_keyword_type(std::string_view word) {
    for (std::string_view keyword : kKeywordTypes) {
        if (keyword == word) {
            return true;
        }
    }
    return false;
}

} // namespace

Node* Parser::parse_type_annotation() {
    return parse_type();
}

// Reads a type with conditional types switched off, as the extends clause of a conditional needs,
// and with the Read::ExtendsType scope in effect. Both settings end when the call returns.
Node* Parser::parse_type_no_conditional() {
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = true;
    ReadScope read(*this, Read::ExtendsType);
    return parse_type();
}

// Tries a function or constructor type first; otherwise it reads a union. When conditionals are
// allowed, an `extends` on the same line turns that union into a conditional type. The extends
// clause is read without conditionals and both branches re-enable them, so `A extends B ? C : D
// extends E ? F : G` nests the second conditional in the false branch.
Node* Parser::parse_type() {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    if (Node* fn = try_parse_function_type()) {
        return fn;
    }
    Node* type = parse_union_type();
    // `extends` after a line break does not continue the type. While conditionals are disallowed,
    // `extends` is left for the caller.
    if (!ctx_.disallow_conditional_types && !tok().newline_before && at_kw(Kw::Extends)) {
        next();
        auto* conditional = node_at<TsConditionalType>(start);
        conditional->check_type = type;
        conditional->extends_type = parse_type_no_conditional();
        expect(Tok::Question);
        ContextScope scope(ctx_);
        ctx_.disallow_conditional_types = false;
        conditional->true_type = parse_type();
        expect(Tok::Colon);
        conditional->false_type = parse_type();
        return finish(conditional);
    }
    return type;
}

// `asserts` counts as a modifier only when an identifier follows on the same line; otherwise a
// type named asserts still parses as a type. With asserts, the `is T` part is optional. Without
// it, a predicate needs `is` on the same line after the name, as in `x is string`. `this` is
// stored as a keyword type.
Node* Parser::parse_return_type() {
    const std::uint32_t start = tok().start;
    // `asserts x`, `asserts x is T`, `x is T`, `this is T`
    const bool asserts = at_kw(Kw::Asserts) && look_ahead([&] {
                             next();
                             return (at_ident()) && !tok().newline_before;
                         });
    if (asserts) {
        next();
    }
    if (at_ident()) {
        const Token after = peek();
        if (asserts || (after.kind == Tok::Ident && after.kw == Kw::Is && !after.newline_before)) {
            auto* predicate = node_at<TsTypePredicate>(start);
            predicate->asserts = asserts;
            if (at_kw(Kw::This)) {
                auto* self = node_at<TsKeywordType>(tok().start);
                self->name = "this";
                next();
                predicate->param = finish(self);
            } else {
                predicate->param = parse_ident_name();
            }
            if (at_kw(Kw::Is) && !tok().newline_before) {
                next();
                predicate->type = parse_type();
            }
            return finish(predicate);
        }
    }
    return parse_type();
}

// Decides whether '(' begins a function type or a parenthesised type; '<' always does. The
// look-ahead skips parameter modifiers and one name or binding pattern. `(a: string) => void` is
// true at the ':', `()` and `(...` are true at once, `(A | B)[]` is false at the '|', and `(x)` is
// true only when `=>` follows the ')'. The answer is stored per start offset.
bool Parser::at_function_type_start() {
    if (at(Tok::Lt)) {
        return true;
    }
    if (!at(Tok::LParen)) {
        return false;
    }
    const std::uint32_t start = tok().start;
    if (const auto known = recall(Attempt::FunctionTypeStart, start)) {
        return *known;
    }
    // Saves the error count and deepest_ so the look-ahead's effects on them can be detected and
    // undone afterwards.
    const std::size_t errors = errors_.size();
    const std::uint32_t deepest = deepest_;
    const bool is_function_type = look_ahead([&] {
        next();
        if (at(Tok::RParen) || at(Tok::Ellipsis)) {
            return true;
        }
        // Skip a parameter start: modifiers, a name or a binding pattern.
        while (at_ident() &&
               (tok().kw == Kw::Public || tok().kw == Kw::Private || tok().kw == Kw::Protected ||
                tok().kw == Kw::Readonly) &&
               peek().kind == Tok::Ident) {
            next();
        }
        if (at_ident()) {
            next();
        } else if (at(Tok::LBracket) || at(Tok::LBrace)) {
            // A binding pattern is tried in full by speculation. A failed parse means the
            // parenthesis holds no function parameters.
            if (speculate([&] { return parse_binding_target(); }) == nullptr) {
                return false;
            }
        } else {
            return false;
        }
        if (at(Tok::Colon) || at(Tok::Comma) || at(Tok::Question) || at(Tok::Eq)) {
            return true;
        }
        if (at(Tok::RParen)) {
            next();
            return at(Tok::Arrow);
        }
        return false;
    });
    remember(Attempt::FunctionTypeStart, start, is_function_type);
    // A new reading of the reads around it recalls the answer and goes no deeper.
    deepest_ = deepest;
    if (errors_.size() != errors) {
        read_unrepeatable(); // the errors of a binding pattern read ahead stay
    }
    return is_function_type;
}

// Builds a function or constructor type from start, which for `abstract new` is the offset of
// `abstract`. Parameters may contain conditional types again and `=>` is required. The return type
// goes through parse_return_type, so predicates like `x is T` are accepted.
Node* Parser::parse_function_type(std::uint32_t start, NodeKind node_kind, bool is_abstract) {
    auto* fn = make<TsFunctionType>(arena_, node_kind, Span{start, start});
    fn->is_abstract = is_abstract;
    if (node_kind == NodeKind::TsConstructorType) {
        next(); // new
    }
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    if (at(Tok::Lt)) {
        parse_type_params(fn->type_params);
    }
    parse_params(fn->params);
    expect(Tok::Arrow);
    fn->return_type = parse_return_type();
    return finish(fn);
}

// Returns nullptr when the current tokens start no function or constructor type. For `abstract
// new`, `abstract` is consumed here and `new` inside parse_function_type.
Node* Parser::try_parse_function_type() {
    const std::uint32_t start = tok().start;
    if (at_function_type_start()) {
        return parse_function_type(start, NodeKind::TsFunctionType, false);
    }
    if (at_kw(Kw::New)) {
        return parse_function_type(start, NodeKind::TsConstructorType, false);
    }
    if (at_kw(Kw::Abstract) && peek().kw == Kw::New) {
        next();
        return parse_function_type(start, NodeKind::TsConstructorType, true);
    }
    return nullptr;
}

// TypeScript wants a function type after '|' or '&' parenthesised, but parses it anyway.
Node* Parser::parse_union_member() {
    Node* fn = try_parse_function_type();
    return fn != nullptr ? fn : parse_intersection_type();
}

// The intersection counterpart: `A & () => void` reads the function type as the second member.
Node* Parser::parse_intersection_member() {
    Node* fn = try_parse_function_type();
    return fn != nullptr ? fn : parse_type_operator();
}

// Union operands are intersections, so `A & B | C` groups as (A & B) | C.
Node* Parser::parse_union_type() {
    return parse_type_list<TsUnionType>(Tok::Pipe, &Parser::parse_intersection_type,
                                        &Parser::parse_union_member);
}

Node* Parser::parse_intersection_type() {
    return parse_type_list<TsIntersectionType>(Tok::Amp, &Parser::parse_type_operator,
                                               &Parser::parse_intersection_member);
}

// A union or intersection: `operand (sep member)*`, or `sep member (sep member)*` whose leading
// separator makes even a single member a list. After a leading separator the first member is
// read like every later one.
template <class List>
Node* Parser::parse_type_list(Tok separator, Node* (Parser::*operand)(),
                              Node* (Parser::*member)()) {
    // `A | B | C` gives one list [A, B, C], and a lone `A` is returned with no list node. With a
    // leading separator, the list's span starts at that '|' or '&'.
    const std::uint32_t start = tok().start;
    const bool leading = eat(separator);
    Node* first = leading ? (this->*member)() : (this->*operand)();
    if (!leading && !at(separator)) {
        return first;
    }
    auto* list = node_at<List>(start);
    list->types.push_back(arena_, first);
    while (eat(separator)) {
        list->types.push_back(arena_, (this->*member)());
    }
    return finish(list);
}

// Prefix operators recurse, and their operand reaches parse_postfix_type, so `keyof T[]` applies
// keyof to T[]. If the word is followed by a token that ends a type, it falls through and
// parse_primary_type reads it as a type reference.
Node* Parser::parse_type_operator() {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    if (at_kw(Kw::KeyOf) || at_kw(Kw::Unique) || at_kw(Kw::Readonly)) {
        const Kw word = tok().kw;
        const Token after = peek();
        // `keyof` alone (or followed by something that cannot be a type) is a type name.
        const bool is_operator =
            !(after.kind == Tok::Comma || after.kind == Tok::Gt || after.kind == Tok::RParen ||
              after.kind == Tok::RBracket || after.kind == Tok::Semi || after.kind == Tok::Eq ||
              after.kind == Tok::Eof || after.kind == Tok::Dot || after.kind == Tok::Pipe ||
              after.kind == Tok::Amp || after.kind == Tok::RBrace);
        if (is_operator) {
            next();
            auto* op = node_at<TsTypeOperator>(start);
            op->op = word == Kw::KeyOf    ? TypeOperator::KeyOf
                     : word == Kw::Unique ? TypeOperator::Unique
                                          : TypeOperator::Readonly;
            op->type = parse_type_operator();
            return finish(op);
        }
    }
    // `infer` is an operator only before an identifier; otherwise it is read as an ordinary type
    // name.
    if (at_kw(Kw::Infer)) {
        const Token after = peek();
        if (after.kind == Tok::Ident) {
            next();
            auto* infer = node_at<TsInferType>(start);
            auto* param = node_at<TsTypeParam>(tok().start);
            param->name = parse_ident_name();
            // The stored answer is keyed by whether conditionals are disallowed, so reads inside
            // and outside an extends clause keep separate answers.
            const Attempt attempt = ctx_.disallow_conditional_types
                                        ? Attempt::InferConstraintInExtends
                                        : Attempt::InferConstraint;
            if (at_kw(Kw::Extends) && recall(attempt, tok().start) != false) {
                // `infer U extends C` inside a conditional's extends clause is ambiguous with a
                // nested conditional; the constraint is taken only when no '?' follows.
                const std::uint32_t extends_start = tok().start;
                // Outside an extends clause, `infer U extends X ? A : B` fails here at '?'. The
                // constraint is then dropped and `extends` is left to parse_type, which builds a
                // conditional whose check type is `infer U`.
                param->constraint = speculate([&]() -> Node* {
                    next();
                    Node* type = parse_type_no_conditional();
                    if (!ctx_.disallow_conditional_types && at(Tok::Question)) {
                        fatal_here("Unexpected token.");
                    }
                    return type;
                });
                if (param->constraint == nullptr) {
                    // Storing false at the `extends` offset stops later rereads of this spot from
                    // speculating again.
                    remember(attempt, extends_start, false);
                }
            }
            infer->type_param = finish(param);
            return finish(infer);
        }
    }
    return parse_postfix_type();
}

// Postfix `[]` and `[K]` repeat left to right on the same line: `T[K][]` is an array of T[K]. A
// '[' after a line break ends the type. The index type may contain conditional types again.
Node* Parser::parse_postfix_type() {
    const std::uint32_t start = tok().start;
    Node* type = parse_primary_type();
    for (std::uint32_t chain = 0; !tok().newline_before && at(Tok::LBracket); ++chain) {
        count_chain(chain, type->span);
        next();
        if (eat(Tok::RBracket)) {
            auto* array = node_at<TsArrayType>(start);
            array->elem = type;
            type = finish(array);
            continue;
        }
        auto* indexed = node_at<TsIndexedAccessType>(start);
        indexed->object_type = type;
        {
            ContextScope scope(ctx_);
            ctx_.disallow_conditional_types = false;
            indexed->index_type = parse_type();
        }
        expect(Tok::RBracket);
        type = finish(indexed);
    }
    return type;
}

Node* Parser::parse_type_ref() {
    auto* ref = node_at<TsTypeRef>(tok().start);
    ref->name = parse_entity_name(true);
    // Type arguments attach only when they start on the same line as the name.
    if (at_type_args_start() && !tok().newline_before) {
        parse_type_args(ref->type_args);
    }
    return finish(ref);
}

// Dispatches on the first token. An unescaped keyword-type word or `this` becomes a keyword type
// unless a '.' follows; in that case it goes to parse_type_ref as a qualified name. true and false
// become boolean literals, typeof and import get their own forms, and any other word becomes a
// type reference. `-` is accepted only before a number or bigint, as in `-1`.
Node* Parser::parse_primary_type() {
    const std::uint32_t start = tok().start;
    switch (kind()) {
    case Tok::Ident: {
        const std::string_view word = token_text();
        if (!tok().escaped && (is_keyword_type(word) || tok().kw == Kw::This) &&
            (!lex_.may_follow(".") || peek().kind != Tok::Dot)) {
            auto* keyword = node_at<TsKeywordType>(start);
            keyword->name = word;
            next();
            return finish(keyword);
        }
        switch (tok().kw) {
        case Kw::True:
        case Kw::False: {
            auto* lit = node_at<BoolLit>(start);
            lit->value = at_kw(Kw::True);
            next();
            return finish(lit);
        }
        case Kw::Typeof:
            return parse_type_query();
        case Kw::Import:
            return parse_import_type();
        default:
            return parse_type_ref();
        }
    }
    case Tok::String:
        return parse_string_lit();
    case Tok::Number:
        return parse_number_lit();
    case Tok::BigInt:
        return parse_bigint_lit();
    case Tok::Minus: {
        auto* negative = node_at<Unary>(start);
        negative->op = UnaryOp::Minus;
        next();
        if (at(Tok::Number)) {
            negative->arg = parse_number_lit();
        } else if (at(Tok::BigInt)) {
            negative->arg = parse_bigint_lit();
        } else {
            fatal_here("Type expected.");
        }
        return finish(negative);
    }
    case Tok::NoSubstTemplate:
    case Tok::TemplateHead:
        return parse_template(false, true);
    case Tok::LBrace:
        return parse_type_lit_or_mapped();
    case Tok::LBracket:
        return parse_tuple_type();
    case Tok::LParen: {
        next();
        Node* inner;
        {
            ContextScope scope(ctx_);
            ctx_.disallow_conditional_types = false;
            inner = parse_type();
        }
        expect(Tok::RParen);
        // No wrapper node is built; the inner type is returned with kParenthesized set in its
        // flags.
        inner->flags |= kParenthesized;
        return inner;
    }
    default:
        fatal_here("Type expected.");
    }
}

// Handles `typeof x.y` and `typeof import("m")`. Type arguments apply only when '<' is on the same
// line.
Node* Parser::parse_type_query() {
    auto* query = node_at<TsTypeQuery>(tok().start);
    next(); // typeof
    if (at_kw(Kw::Import)) {
        query->expr_name = parse_import_type();
    } else {
        query->expr_name = parse_entity_name(true);
    }
    if (at(Tok::Lt) && !tok().newline_before) {
        parse_type_args(query->type_args);
    }
    return finish(query);
}

// Reads `import("m")`, optionally with an attributes object and a trailing comma, then an optional
// `.A.B` qualifier and same-line type arguments. `import("m",)` is accepted, since a comma
// directly followed by ')' skips the attributes.
Node* Parser::parse_import_type() {
    auto* import = node_at<TsImportType>(tok().start);
    next(); // import
    expect(Tok::LParen);
    if (!at(Tok::String)) {
        fatal_here("String literal expected.");
    }
    import->arg = parse_string_lit();
    if (eat(Tok::Comma) && !at(Tok::RParen)) {
        if (!at(Tok::LBrace)) {
            fatal_here("'{' expected.");
        }
        import->attributes = parse_object_lit();
        eat(Tok::Comma);
    }
    expect(Tok::RParen);
    if (eat(Tok::Dot)) {
        import->qualifier = parse_entity_name(true);
    }
    if (at_type_args_start() && !tok().newline_before) {
        parse_type_args(import->type_args);
    }
    return finish(import);
}

// Looks past the '{' for `[K in`, optionally after `readonly`. After a '+' or '-', a following
// `readonly` alone decides the answer. `{ [key: string]: T }` is false at the ':', so it stays an
// index signature in a type literal.
bool Parser::at_mapped_type_start() {
    return look_ahead([&] {
        next(); // {
        if (at(Tok::Plus) || at(Tok::Minus)) {
            next();
            return at_kw(Kw::Readonly);
        }
        if (at_kw(Kw::Readonly)) {
            next();
        }
        if (!eat(Tok::LBracket)) {
            return false;
        }
        if (!at_ident()) {
            return false;
        }
        next();
        return at_kw(Kw::In);
    });
}

Node* Parser::parse_type_lit_or_mapped() {
    const std::uint32_t start = tok().start;
    if (at_mapped_type_start()) {
        return parse_mapped_type(start);
    }
    auto* lit = node_at<TsTypeLit>(start);
    next(); // {
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    parse_type_members(lit->members);
    expect(Tok::RBrace);
    return finish(lit);
}

// Reads `{ readonly [K in C as N]?: T }` with each modifier optional. A '+' or '-' before readonly
// or '?' must be followed by that word or token. The value type after ':' is optional, and any
// members after the first entry are collected into members until '}'.
Node* Parser::parse_mapped_type(std::uint32_t start) {
    auto* mapped = node_at<TsMappedType>(start);
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    next(); // {
    if (at(Tok::Plus) || at(Tok::Minus)) {
        mapped->readonly = at(Tok::Plus) ? MappedModifier::Plus : MappedModifier::Minus;
        next();
        expect_kw(Kw::Readonly);
    } else if (eat_kw(Kw::Readonly)) {
        mapped->readonly = MappedModifier::Present;
    }
    expect(Tok::LBracket);
    auto* param = node_at<TsTypeParam>(tok().start);
    param->name = parse_ident_name();
    expect_kw(Kw::In);
    param->constraint = parse_type();
    mapped->type_param = finish(param);
    if (eat_kw(Kw::As)) {
        mapped->name_type = parse_type();
    }
    expect(Tok::RBracket);
    if (at(Tok::Plus) || at(Tok::Minus)) {
        mapped->optional = at(Tok::Plus) ? MappedModifier::Plus : MappedModifier::Minus;
        next();
        expect(Tok::Question);
    } else if (eat(Tok::Question)) {
        mapped->optional = MappedModifier::Present;
    }
    if (eat(Tok::Colon)) {
        mapped->type = parse_type();
    }
    parse_type_member_end();
    parse_type_members(mapped->members);
    expect(Tok::RBrace);
    return finish(mapped);
}

// Each element is a named member (`a: T`, `a?: T`, `...a: T`), a rest type `...T`, an optional
// type `T?`, or a plain type. A comma is required between elements but may trail, so `[A,]`
// reaches ']' right after A's comma and ends there.
Node* Parser::parse_tuple_type() {
    auto* tuple = node_at<TsTupleType>(tok().start);
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    next(); // [
    while (!eat(Tok::RBracket)) {
        const std::uint32_t start = tok().start;
        const bool rest = eat(Tok::Ellipsis);
        // `name: T`, `name?: T`
        const bool named = at_ident() && look_ahead([&] {
                               next();
                               if (at(Tok::Question)) {
                                   next();
                               }
                               return at(Tok::Colon);
                           });
        Node* element;
        if (named) {
            auto* member = node_at<TsNamedTupleMember>(start);
            member->rest = rest;
            member->label = parse_ident_name();
            member->optional = eat(Tok::Question);
            expect(Tok::Colon);
            member->type = parse_type();
            element = finish(member);
        } else {
            Node* type = parse_type();
            if (rest) {
                auto* rest_type = node_at<TsRestType>(start);
                rest_type->type = type;
                element = finish(rest_type);
            } else if (at(Tok::Question)) {
                next();
                auto* optional = node_at<TsOptionalType>(start);
                optional->type = type;
                element = finish(optional);
            } else {
                element = type;
            }
        }
        tuple->elems.push_back(arena_, element);
        if (!at(Tok::RBracket)) {
            expect(Tok::Comma);
        }
    }
    return finish(tuple);
}

// Reads members until '}'. Eof is fatal, so an unclosed literal cannot loop.
void Parser::parse_type_members(NodeList& list) {
    while (!at(Tok::RBrace)) {
        if (at(Tok::Eof)) {
            fatal_here("'}' expected.");
        }
        list.push_back(arena_, parse_type_member());
        parse_type_member_end();
    }
}

// A member ends with ';' or ',', or before '}' or a token on a new line. `{ a: A b: B }` fails at
// b, while the same members on two lines pass.
void Parser::parse_type_member_end() {
    if (!eat(Tok::Semi) && !eat(Tok::Comma) && !at(Tok::RBrace) && !tok().newline_before) {
        fatal_here("';' expected.");
    }
}

// A call or construct signature: `<T>(params): Return`, from its type parameters on.
Node* Parser::parse_signature_member(std::uint32_t start, NodeKind kind) {
    auto* signature = make<TsCallSignature>(arena_, kind, {start, start});
    if (at(Tok::Lt)) {
        parse_type_params(signature->type_params);
    }
    parse_params(signature->params);
    if (eat(Tok::Colon)) {
        signature->return_type = parse_return_type();
    }
    return finish(signature);
}

// Tries forms in order: call signature, construct signature (`new` before '(' or '<'), optional
// readonly, index signature, get/set accessor, then a method or property keyed by
// parse_property_key. readonly and get/set are modifiers only before a key-starting token. So
// `readonly: boolean` and `get(): T` use them as plain keys.
Node* Parser::parse_type_member() {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    if (at(Tok::LParen) || at(Tok::Lt)) {
        return parse_signature_member(start, NodeKind::TsCallSignature);
    }
    if (at_kw(Kw::New)) {
        const Token after = peek();
        if (after.kind == Tok::LParen || after.kind == Tok::Lt) {
            next();
            return parse_signature_member(start, NodeKind::TsConstructSignature);
        }
    }
    std::uint16_t modifiers = 0;
    if (at_kw(Kw::Readonly)) {
        const Token after = peek();
        if (!after.newline_before &&
            (after.kind == Tok::Ident || after.kind == Tok::String || after.kind == Tok::Number ||
             after.kind == Tok::LBracket || after.kind == Tok::BigInt)) {
            modifiers |= kModReadonly;
            next();
        }
    }
    if (at(Tok::LBracket) && at_index_signature()) {
        return parse_index_signature(start, modifiers);
    }
    MethodKind method_kind = MethodKind::Method;
    // Accessors are not combined with readonly: once readonly was taken, `get` or `set` is read as
    // the key.
    if ((at_kw(Kw::Get) || at_kw(Kw::Set)) && modifiers == 0) {
        const Token after = peek();
        if (after.kind == Tok::Ident || after.kind == Tok::String || after.kind == Tok::Number ||
            after.kind == Tok::LBracket || after.kind == Tok::BigInt) {
            method_kind = at_kw(Kw::Get) ? MethodKind::Get : MethodKind::Set;
            next();
        }
    }
    Node* key = parse_property_key();
    const bool optional = eat(Tok::Question);
    if (at(Tok::LParen) || at(Tok::Lt)) {
        auto* method = node_at<TsMethodSignature>(start);
        method->key = key;
        method->kind = method_kind;
        method->optional = optional;
        if (at(Tok::Lt)) {
            parse_type_params(method->type_params);
        }
        parse_params(method->params);
        if (eat(Tok::Colon)) {
            method->return_type = parse_return_type();
        }
        return finish(method);
    }
    // An accessor keyword was consumed, so a key without '(' is fatal.
    if (method_kind != MethodKind::Method) {
        fatal_here("'(' expected.");
    }
    auto* property = node_at<TsPropertySignature>(start);
    property->key = key;
    property->modifiers = modifiers | (optional ? kModOptional : 0);
    if (eat(Tok::Colon)) {
        property->type_ann = parse_type();
    }
    return finish(property);
}

// Reads `<T, U>`, where a trailing comma is accepted but `<>` is fatal. Constraints and defaults
// may contain conditional types.
void Parser::parse_type_params(NodeList& params) {
    expect(Tok::Lt);
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    while (!at(Tok::Gt)) {
        params.push_back(arena_, parse_type_param());
        if (!at(Tok::Gt)) {
            expect(Tok::Comma);
        }
    }
    if (params.empty()) {
        fatal_here("Type parameter list cannot be empty.");
    }
    expect_closing_angle();
}

// Modifier words count only when an identifier follows, so `<in out T>` sets both is_in and
// is_out. In `<in>` the loop stops and the word goes to parse_ident as the name.
Node* Parser::parse_type_param() {
    auto* param = node_at<TsTypeParam>(tok().start);
    // Modifiers are words followed by the parameter's name.
    while ((at_kw(Kw::Const) || at_kw(Kw::In) || at_kw(Kw::Out)) && peek().kind == Tok::Ident) {
        if (at_kw(Kw::Const)) {
            param->is_const = true;
        } else if (at_kw(Kw::In)) {
            param->is_in = true;
        } else {
            param->is_out = true;
        }
        next();
    }
    param->name = parse_ident();
    if (eat_kw(Kw::Extends)) {
        param->constraint = parse_type();
    }
    if (eat(Tok::Eq)) {
        param->default_type = parse_type();
    }
    return finish(param);
}

// Unlike parse_type_params, `<>` is accepted here and yields an empty list. The entry pushed onto
// open_type_args_ holds the list's key and the current depth_, and is popped only after the
// closing angle.
void Parser::parse_type_args(NodeList& args) {
    // Left open when the list fails, for the speculation that catches the failure to remember.
    open_type_args_.push_back({type_args_key(tok().start), depth_});
    // In `f<<T>() => T>` the lexer produces '<<'. Splitting off its first character lets the
    // list's own '<' be expected.
    if (at(Tok::LtLt)) {
        lex_.split_first_char();
    }
    expect(Tok::Lt);
    ContextScope scope(ctx_);
    ctx_.disallow_conditional_types = false;
    while (!at(Tok::Gt)) {
        args.push_back(arena_, parse_type());
        if (!at(Tok::Gt)) {
            expect(Tok::Comma);
        }
    }
    expect_closing_angle();
    open_type_args_.pop_back();
}

} // namespace tolv::syntax::detail
