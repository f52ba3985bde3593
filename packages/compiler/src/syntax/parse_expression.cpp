/*
 * Reads expressions, including type annotations, type arguments and optional JSX, into
 * arena-allocated syntax nodes by recursive descent. Control runs from parse_expression through
 * parse_assignment (yield, arrows, conditionals, assignment) to parse_binary's precedence
 * climbing, then parse_unary, parse_lhs and parse_primary. From there parse_member_tail folds
 * calls, member accesses, templates and type arguments onto the operand. Some readings cannot be
 * settled by the next token, such as arrow parameters against a parenthesised expression, or type
 * arguments against comparisons. These first pass a cheap look_ahead, then a speculate run whose
 * failures remember and recall store per Attempt kind and start offset. The shared ctx_ flags are
 * set under a ContextScope, so each change lasts only for the construct that needed it.
 */
#include <array>
#include <optional>

#include "syntax/parser_impl.hpp"

namespace tolv::syntax::detail {

namespace {

// Maps a token to the binary operator it spells, or nullopt. Word operators arrive as Tok::Ident
// with a keyword tag. `in` is withheld when no_in is set, so a chain read under
// parse_expression_no_in stops before `in`. `as` and `satisfies` are not listed, because
// parse_binary reads them itself as type operators.
constexpr std::optional<BinaryOp> binary_op_of(const Token& token, bool no_in) {
    switch (token.kind) {
    case Tok::QuestionQuestion:
        return BinaryOp::NullishCoalescing;
    case Tok::PipePipe:
        return BinaryOp::LogicalOr;
    case Tok::AmpAmp:
        return BinaryOp::LogicalAnd;
    case Tok::Pipe:
        return BinaryOp::BitOr;
    case Tok::Caret:
        return BinaryOp::BitXor;
    case Tok::Amp:
        return BinaryOp::BitAnd;
    case Tok::EqEq:
        return BinaryOp::Eq;
    case Tok::NotEq:
        return BinaryOp::NotEq;
    case Tok::EqEqEq:
        return BinaryOp::StrictEq;
    case Tok::NotEqEq:
        return BinaryOp::StrictNotEq;
    case Tok::Lt:
        return BinaryOp::Lt;
    case Tok::Gt:
        return BinaryOp::Gt;
    case Tok::LtEq:
        return BinaryOp::LtEq;
    case Tok::GtEq:
        return BinaryOp::GtEq;
    case Tok::LtLt:
        return BinaryOp::LShift;
    case Tok::GtGt:
        return BinaryOp::RShift;
    case Tok::GtGtGt:
        return BinaryOp::URShift;
    case Tok::Plus:
        return BinaryOp::Add;
    case Tok::Minus:
        return BinaryOp::Sub;
    case Tok::Star:
        return BinaryOp::Mul;
    case Tok::Slash:
        return BinaryOp::Div;
    case Tok::Percent:
        return BinaryOp::Mod;
    case Tok::StarStar:
        return BinaryOp::Exp;
    // Any other word, a plain identifier included, ends a binary chain.
    case Tok::Ident:
        if (token.kw == Kw::InstanceOf) {
            return BinaryOp::InstanceOf;
        }
        if (token.kw == Kw::In && !no_in) {
            return BinaryOp::In;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Maps an assignment token to its operator. Plain `=` is included, so callers tell simple from
// compound assignment by comparing with AssignOp::Assign; every other kind gives nullopt.
constexpr std::optional<AssignOp> assign_op_of(Tok kind) {
    switch (kind) {
    case Tok::Eq:
        return AssignOp::Assign;
    case Tok::PlusEq:
        return AssignOp::AddAssign;
    case Tok::MinusEq:
        return AssignOp::SubAssign;
    case Tok::StarEq:
        return AssignOp::MulAssign;
    case Tok::SlashEq:
        return AssignOp::DivAssign;
    case Tok::PercentEq:
        return AssignOp::ModAssign;
    case Tok::StarStarEq:
        return AssignOp::ExpAssign;
    case Tok::LtLtEq:
        return AssignOp::LShiftAssign;
    case Tok::GtGtEq:
        return AssignOp::RShiftAssign;
    case Tok::GtGtGtEq:
        return AssignOp::URShiftAssign;
    case Tok::PipeEq:
        return AssignOp::BitOrAssign;
    case Tok::CaretEq:
        return AssignOp::BitXorAssign;
    case Tok::AmpEq:
        return AssignOp::BitAndAssign;
    case Tok::PipePipeEq:
        return AssignOp::OrAssign;
    case Tok::AmpAmpEq:
        return AssignOp::AndAssign;
    case Tok::QuestionQuestionEq:
        return AssignOp::NullishAssign;
    default:
        return std::nullopt;
    }
}

// Binding level of `as` and `satisfies` in parse_binary. They attach only while min_precedence is
// below it, so inside the right operand of an operator at this level or tighter they end that
// operand and apply to the chain outside it.
constexpr int kRelationalPrecedence = 8;

// What the token after an operand may extend: a binary expression (an operator, a '>' that
// rescans to one, or a word: `as`, `satisfies`, `in`, `instanceof`), or an assignment (an
// assignment operator, a '>' that rescans to one, or a conditional's '?'). Most operands are
// followed by neither, and one look-up ends their loops.
enum OperandFollower : std::uint8_t {
    // Bit flags, tested together with the table below: the first lets parse_binary's loop go on,
    // the second lets parse_assignment go on past its binary operand.
    kExtendsBinary = 1,
    kExtendsAssignment = 2,
};
// Built at compile time by running binary_op_of and assign_op_of over every byte-sized token kind
// value, so the hot loops pay one array load instead of two switches. Each entry is an upper
// bound: a flagged kind may still fail the precise test that follows, but an unflagged kind cannot
// pass it.
constexpr auto kOperandFollowers = [] {
    std::array<std::uint8_t, 256> table{};
    for (int kind = 0; kind < 256; ++kind) {
        // The keyword tag InstanceOf makes binary_op_of accept Tok::Ident, so every identifier
        // kind is flagged. The words `as`, `satisfies`, `in` and `instanceof` all lex as
        // Tok::Ident and are told apart only in the loops.
        const Token token{.kind = static_cast<Tok>(kind), .kw = Kw::InstanceOf};
        // A lone '>' is flagged for both uses because the lexer yields it alone and rescans it on
        // demand into a longer operator such as `>>` or `>>=`.
        const bool greater = token.kind == Tok::Gt;
        if (binary_op_of(token, false) || greater) {
            table[kind] |= kExtendsBinary;
        }
        if (assign_op_of(token.kind) || greater || token.kind == Tok::Question) {
            table[kind] |= kExtendsAssignment;
        }
    }
    return table;
}();

// Indexes the table with the kind's value cast to a byte, matching its 256 entries.
bool may_extend(Tok kind, OperandFollower what) {
    return (kOperandFollowers[static_cast<unsigned char>(kind)] & what) != 0;
}

} // namespace

// Builds a Seq only when a comma follows the first operand. So `a` comes back as the bare node,
// and `a, b, c` as one Seq of three. The offset is taken before the first operand so the Seq's
// span covers it.
Node* Parser::parse_expression() {
    const std::uint32_t start = tok().start;
    Node* first = parse_assignment();
    if (!at(Tok::Comma)) {
        return first;
    }
    auto* seq = node_at<Seq>(start);
    seq->exprs.push_back(arena_, first);
    while (eat(Tok::Comma)) {
        seq->exprs.push_back(arena_, parse_assignment());
    }
    return finish(seq);
}

// Same as parse_expression, but with `in` barred as a binary operator until this call returns.
// Brackets, calls, templates and conditional branches nested inside lift the bar again for their
// contents.
Node* Parser::parse_expression_no_in() {
    ContextScope scope(ctx_);
    ctx_.no_in = true;
    return parse_expression();
}

// The single-assignment form of parse_expression_no_in.
Node* Parser::parse_assignment_no_in() {
    ContextScope scope(ctx_);
    ctx_.no_in = true;
    return parse_assignment();
}

// Tries these steps in order: a reused earlier read, `yield` inside a generator, a parenthesised
// or generic arrow, a one-identifier arrow, and finally a binary operand that a conditional or an
// assignment may extend. allow_return_type false marks a place where a ':' may belong to an
// enclosing conditional. That changes how an arrow's `: Type` is read, and it selects the 'before
// colon' Read and Attempt kinds.
Node* Parser::parse_assignment(bool allow_return_type) {
    ReadScope read(*this, allow_return_type ? Read::Assignment : Read::AssignmentBeforeColon);
    // A ReadScope may hand back a node already read from this offset for the same kind of read;
    // parsing is skipped then.
    if (read.reused() != nullptr) {
        return read.reused();
    }
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    // Outside a generator, `yield` falls through and the steps below read it as an ordinary
    // identifier.
    if (at_kw(Kw::Yield) && ctx_.in_generator) {
        return parse_yield();
    }
    // arrow_may_start is a cheap gate before try_parse_arrow. A nullptr from try_parse_arrow
    // leaves these tokens to the steps below.
    if (arrow_may_start()) {
        if (Node* arrow = try_parse_arrow(allow_return_type)) {
            return arrow;
        }
    }
    // `x => ...` and `async x => ...`
    if (at_binding_ident()) {
        // `async` starts an arrow only if a binding identifier follows it on the same line, and
        // `=>` follows that, also on the same line. Otherwise `async` is itself the identifier: in
        // `async => 1` the look-ahead fails at `=>`, and the plain case below makes `async` the
        // parameter.
        const bool is_async = at_kw(Kw::Async) && look_ahead([&] {
                                  next();
                                  if (!at_binding_ident() || tok().newline_before) {
                                      return false;
                                  }
                                  next();
                                  return at(Tok::Arrow) && !tok().newline_before;
                              });
        if (is_async) {
            // Drops `async`; the ArrowFn still starts at `start`, before it.
            next();
        }
        if (is_async ||
            (lex_.may_follow("=>") && peek().kind == Tok::Arrow && !peek().newline_before)) {
            // Reached for `async x =>`, or for `x =>` with `=>` as the very next token and no line
            // break before it, so `x\n=> y` is no arrow.
            auto* arrow = node_at<ArrowFn>(start);
            arrow->is_async = is_async;
            auto* param = node_at<Param>(tok().start);
            param->pat = parse_ident();
            arrow->params.push_back(arena_, finish(param));
            expect(Tok::Arrow);
            return parse_arrow_body(arrow, allow_return_type);
        }
    }
    // Minimum precedence 0 lets every binary operator extend the operand.
    Node* left = parse_binary(0);
    // One table look-up ends the common case, an operand followed by no '?', no '>' and no
    // assignment operator.
    if (!may_extend(kind(), kExtendsAssignment)) {
        return left;
    }
    // The middle branch allows `in` again and is read with allow_return_type false, since its ':'
    // could otherwise be taken as an arrow's return type. The alternative keeps the caller's
    // settings. Both branches are full assignment expressions, so `a ? b : c ? d : e` nests to the
    // right.
    if (at(Tok::Question)) {
        auto* cond = node_at<Cond>(start);
        cond->test = left;
        next();
        {
            ContextScope scope(ctx_);
            ctx_.no_in = false;
            cond->consequent = parse_assignment(false);
        }
        expect(Tok::Colon);
        cond->alternate = parse_assignment(allow_return_type);
        return finish(cond);
    }
    // `a >>= 1` reaches here as '>' followed by more text. Rescanning turns it into the compound
    // operator so that assign_op_of can see it.
    if (at(Tok::Gt)) {
        lex_.rescan_greater();
    }
    if (const auto op = assign_op_of(kind())) {
        // Only a plain `=` turns an unparenthesised array or object literal into a destructuring
        // pattern, as in `[a, b] = [b, a]`. `[a] += 1` and `([a]) = 1` go to check_assign_target
        // instead, which reports them.
        if (*op == AssignOp::Assign && (left->is<ArrayLit>() || left->is<ObjectLit>()) &&
            !left->parenthesized()) {
            left = to_pattern(left, false);
        } else {
            check_assign_target(left);
        }
        next();
        auto* assign = node_at<Assign>(start);
        assign->op = *op;
        assign->left = left;
        // The right side recurses, so `a = b = c` groups as `a = (b = c)`.
        assign->right = parse_assignment(allow_return_type);
        return finish(assign);
    }
    return left;
}

namespace {

// Whether a member access belongs to an optional chain (`a?.b.c`), which cannot be assigned;
// parentheses end a chain.
bool in_optional_chain(const Node* node) {
    // Walks from the outermost access down through objects, callees and `!` until it meets a
    // parenthesised node or another kind. `a?.b.c` finds the optional step one level down. In
    // `(a?.b).c` the walk stops at the parenthesised `a?.b` and answers false.
    while (!node->parenthesized()) {
        if (const auto* member = dyn<Member>(node)) {
            if (member->optional) {
                return true;
            }
            node = member->object;
        } else if (const auto* call = dyn<Call>(node)) {
            if (call->optional) {
                return true;
            }
            node = call->callee;
        } else if (const auto* non_null = dyn<TsNonNull>(node)) {
            node = non_null->expr;
        } else {
            return false;
        }
    }
    return false;
}

} // namespace

// Reports an error unless the target is an identifier or a property access outside an optional
// chain, possibly wrapped in `as`, `satisfies`, `!` or `<T>` assertions. Parentheses are not
// checked, so `(a) = 1` passes while `a + b = 1` is reported.
void Parser::check_assign_target(Node* target) {
    // Assertions around the target are looked through in a loop: `a!!` is a chain.
    for (;;) {
        switch (target->kind) {
        case NodeKind::Ident:
            return;
        case NodeKind::Member:
            if (in_optional_chain(target)) {
                error("The left-hand side of an assignment expression may not be an optional "
                      "property access.",
                      target->span);
            }
            return;
        case NodeKind::TsAs:
        case NodeKind::TsSatisfies:
        case NodeKind::TsNonNull:
            // So `(a as T) = 1` and `a!.b! = 1` are judged by the identifier or access inside the
            // wrappers.
            target = *chain_slot(*target);
            continue;
        case NodeKind::TsTypeAssertion:
            target = target->as<TsTypeAssertion>().expr;
            continue;
        default:
            error("The left-hand side of an assignment expression must be a variable or a "
                  "property access.",
                  target->span);
            return;
        }
    }
}

// Converts an expression already parsed as a literal into the matching pattern, recursing into
// elements, property values, spreads and defaults. With binding set, only nested patterns and
// identifiers are accepted. Without it, any valid assignment target such as `a.b` in `[a.b] = x`
// is kept, after check_assign_target. A parenthesised literal, a compound or parenthesised `=`,
// and an accessor or method property are reported as invalid targets. The node is still returned,
// so the caller goes on.
Node* Parser::to_pattern(Node* expr, bool binding) {
    switch (expr->kind) {
    case NodeKind::ArrayLit: {
        if (expr->parenthesized()) {
            break;
        }
        auto& array = expr->as<ArrayLit>();
        auto* pattern = make<ArrayPat>(arena_, array.span);
        pattern->elements = array.elements;
        // Holes stay nullptr, so `[, b] = x` keeps its empty first slot.
        for (Node*& element : pattern->elements) {
            if (element != nullptr) {
                element = to_pattern(element, binding);
            }
        }
        return pattern;
    }
    case NodeKind::ObjectLit: {
        if (expr->parenthesized()) {
            break;
        }
        auto& object = expr->as<ObjectLit>();
        auto* pattern = make<ObjectPat>(arena_, object.span);
        pattern->properties = object.properties;
        for (Node*& property : pattern->properties) {
            if (auto* prop = dyn<Property>(property)) {
                // `{a: [b]}` converts its value. A shorthand `{a}` or `{a = 1}` needs no change
                // and is left as it is.
                if (prop->kind == PropertyKind::Init) {
                    prop->value = to_pattern(prop->value, binding);
                } else if (prop->kind != PropertyKind::Shorthand) {
                    error("Invalid destructuring assignment target.", prop->span);
                }
            } else {
                // Any other member, such as `...rest`, is converted on its own and becomes a
                // RestElement.
                property = to_pattern(property, binding);
            }
        }
        return pattern;
    }
    case NodeKind::Spread: {
        auto* rest = make<RestElement>(arena_, expr->span);
        rest->arg = to_pattern(expr->as<Spread>().arg, binding);
        return rest;
    }
    // `[a = 1] = x` arrives holding an Assign element, which becomes a default value in an
    // AssignPat.
    case NodeKind::Assign: {
        auto& assign = expr->as<Assign>();
        if (assign.op != AssignOp::Assign || expr->parenthesized()) {
            break;
        }
        auto* pattern = make<AssignPat>(arena_, assign.span);
        pattern->left = assign.left; // already a pattern: converted when the `=` was parsed
        pattern->right = assign.right;
        return pattern;
    }
    // Already patterns, or identifiers, which need no change.
    case NodeKind::ArrayPat:
    case NodeKind::ObjectPat:
    case NodeKind::AssignPat:
    case NodeKind::RestElement:
    case NodeKind::Ident:
        return expr;
    default:
        // Other expressions are allowed only outside a binding, and only as assignment targets.
        // With binding set they fall to the error below.
        if (!binding) {
            check_assign_target(expr);
            return expr;
        }
    }
    error("Invalid destructuring assignment target.", expr->span);
    return expr;
}

// `yield` takes no argument when a line break follows it, or when the next token cannot start an
// expression, so `yield;` and `f(yield)` have none. `yield*` always reads one and marks the Yield
// as delegating.
Node* Parser::parse_yield() {
    auto* yield = node_at<Yield>(tok().start);
    next();
    if (!tok().newline_before) {
        if (eat(Tok::Star)) {
            yield->delegate = true;
            yield->arg = parse_assignment();
        } else if (at_start_of_expression()) {
            yield->arg = parse_assignment();
        }
    }
    return finish(yield);
}

// After `async`, an arrow may follow only if '(' or '<' comes next on the same line; for
// `async\n(x) => x` this answers false.
bool Parser::async_arrow_may_start() {
    const Token after = peek();
    return !after.newline_before && (after.kind == Tok::LParen || after.kind == Tok::Lt);
}

// Reads `(params) => body`, `<T>(params) => body` or their `async` forms, or returns nullptr when
// these tokens are not arrow parameters. A failure is remembered for this offset and Attempt kind,
// so a later call at the same offset returns at once. allow_return_type picks the kind, because
// the reading differs before a conditional's ':'.
Node* Parser::try_parse_arrow(bool allow_return_type) {
    const std::uint32_t start = tok().start;
    const Attempt attempt = allow_return_type ? Attempt::Arrow : Attempt::ArrowBeforeColon;
    // recall gives an optional, and only a remembered failure compares equal to false. When
    // nothing is known yet, the attempt goes on.
    if (recall(attempt, start) == false) {
        return nullptr;
    }
    // Cheap rejection of what cannot start arrow parameters, so that ordinary parenthesised
    // expressions and JSX are not parsed twice.
    const bool plausible = look_ahead([&] {
        if (at_kw(Kw::Async)) {
            next();
        }
        // Without JSX, a '<' here can only open type parameters. With JSX, the start of a tag is
        // told apart by what follows the first name.
        if (at(Tok::Lt)) {
            if (!options_.jsx) {
                return true;
            }
            next();
            if (at_kw(Kw::Const)) {
                return true;
            }
            if (!at_ident()) {
                return false;
            }
            next();
            // `<T,>` and `<T = D>` open type parameters; `<a b>` and `<a>` open JSX.
            if (at(Tok::Comma) || at(Tok::Eq)) {
                return true;
            }
            // `<T extends U>` opens type parameters, while `<T extends="x">`, `<T extends>` and
            // `<T extends/>` are tags with an attribute named `extends`.
            if (at_kw(Kw::Extends)) {
                next();
                return !at(Tok::Eq) && !at(Tok::Gt) && !at(Tok::Slash);
            }
            return false;
        }
        next(); // (
        switch (kind()) {
        // `()` stays plausible only before `=>`, ':' or '{'; the speculative parse still decides.
        case Tok::RParen:
            next();
            return at(Tok::Arrow) || at(Tok::Colon) || at(Tok::LBrace);
        // A pattern, a rest element or a decorator may open a parameter list. `([a])` could still
        // be an expression, and the speculative parse settles it.
        case Tok::LBracket:
        case Tok::LBrace:
        case Tok::Ellipsis:
        case Tok::At:
            return true;
        // `(a)` needs `=>` or a ':' right after it. `(a: T`, `(a,`, `(a =`, `(a?` and `(a b` stay
        // plausible, even though `(a, b)` or `(a ? b : c)` will fail the speculation and be read
        // as expressions.
        case Tok::Ident:
            next();
            if (at(Tok::RParen)) {
                next();
                return at(Tok::Arrow) || at(Tok::Colon);
            }
            if (at_kw(Kw::As) || at_kw(Kw::Satisfies) || at_kw(Kw::In) || at_kw(Kw::InstanceOf)) {
                return false; // `(a as T)` and the like
            }
            return at(Tok::Colon) || at(Tok::Comma) || at(Tok::Eq) || at(Tok::Question) ||
                   at_ident();
        default:
            return false;
        }
    });
    if (!plausible) {
        return nullptr;
    }
    // Each fatal_here below rejects the tokens as arrow parameters, and the nullptr result is
    // checked after this block. Parameters are read with in_async taken from the arrow's own
    // `async`, with in_generator cleared and with `in` allowed.
    auto* arrow = speculate([&]() -> ArrowFn* {
        auto* head = node_at<ArrowFn>(start);
        if (eat_kw(Kw::Async)) {
            head->is_async = true;
        }
        if (at(Tok::Lt)) {
            parse_type_params(head->type_params);
        }
        if (!at(Tok::LParen)) {
            fatal_here("'(' expected.");
        }
        {
            ContextScope scope(ctx_);
            ctx_.in_async = head->is_async;
            ctx_.in_generator = false;
            ctx_.no_in = false;
            parse_params(head->params);
        }
        if (eat(Tok::Colon)) {
            head->return_type = parse_return_type();
        }
        // A line break before `=>` rejects the arrow: `(a)\n=> b` fails here.
        if (!at(Tok::Arrow) || tok().newline_before) {
            fatal_here("'=>' expected.");
        }
        next();
        // In the usual case the arrow is returned without a body, and the body is read at the end
        // of this method, outside the speculation. With a return type inside a conditional's
        // branch, the body is read here instead, so that the ':' after it decides.
        if (head->return_type == nullptr || allow_return_type) {
            return head;
        }
        // `a ? (b): c => d : e` is the arrow `(b): c => d` only because a ':' follows it; in
        // `a ? (b) : c => d` the branch is `(b)` and the alternative `c => d`.
        if (at(Tok::LBrace)) {
            parse_arrow_body(head, false);
        } else {
            BodyStart body;
            parse_kept_arrow_body(head, body);
            if (!at(Tok::Colon)) {
                keep_body(body);
            }
        }
        // Without a ':' after the body the speculation fails. In `a ? (b) : c => d` that leaves
        // `(b)` to be read as the branch.
        if (!at(Tok::Colon)) {
            fatal_here("':' expected.");
        }
        return head;
    });
    if (arrow == nullptr) {
        remember(attempt, start, false);
        return nullptr;
    }
    // A body read inside the speculation is kept; otherwise it is read now, under the arrow's
    // context.
    return arrow->body != nullptr ? arrow : parse_arrow_body(arrow, allow_return_type);
}

// Sets the flags an arrow body sees: async only if the arrow is async, never a generator, always
// inside a function. It changes ctx_ in place and leaves no_in alone, so the caller must hold a
// ContextScope, as parse_arrow_body does.
void Parser::enter_arrow_body(const ArrowFn& arrow) {
    ctx_.in_async = arrow.is_async;
    ctx_.in_generator = false;
    ctx_.in_function = true;
}

// A block body lifts the `in` bar. A concise body keeps the caller's no_in and allow_return_type,
// so in a no-in context it still ends before `in`.
Node* Parser::parse_arrow_body(ArrowFn* arrow, bool allow_return_type) {
    ContextScope scope(ctx_);
    enter_arrow_body(*arrow);
    if (at(Tok::LBrace)) {
        ctx_.no_in = false;
        arrow->body = parse_function_body();
    } else {
        arrow->body = parse_assignment(allow_return_type);
    }
    return finish(arrow);
}

// Uses precedence climbing: each call reads one unary operand, then folds in operators tighter
// than min_precedence. Take `a - b * c + d` from 0, with `*` ranked above `-` and `+`, which share
// a level. `-` recurses at its own level; there `*` is tighter and recurses again, giving `b * c`.
// `+` is not tighter than `-`, so that call returns, and the loop at level 0 builds `(a - b * c) +
// d`. Every node starts at the first operand's offset.
Node* Parser::parse_binary(int min_precedence) {
    Node* left = parse_unary();
    const std::uint32_t start = left->span.start;
    // Operators of the same or a weaker precedence than the last one extend the chain in this
    // loop; only a tighter one on the right recurses, at most once per precedence level.
    while (true) {
        // Also lets through every identifier and a lone '>', which the checks below narrow.
        if (!may_extend(kind(), kExtendsBinary)) {
            break;
        }
        // `a >> b` and `a >= b` arrive as '>' plus more text; rescanning yields the full operator
        // before it is looked up.
        if (at(Tok::Gt)) {
            lex_.rescan_greater();
        }
        // `as` and `satisfies` are type operators only on the same line as the operand; after a
        // line break they end the expression. `x as const` reads `const` as the name of a type
        // reference rather than through parse_type.
        if ((at_kw(Kw::As) || at_kw(Kw::Satisfies)) && !tok().newline_before) {
            if (kRelationalPrecedence <= min_precedence) {
                break;
            }
            const bool is_as = at_kw(Kw::As);
            next();
            Node* type;
            if (is_as && at_kw(Kw::Const)) {
                auto* ref = node_at<TsTypeRef>(tok().start);
                ref->name = parse_ident_name();
                type = finish(ref);
            } else {
                type = parse_type();
            }
            if (is_as) {
                auto* as = node_at<TsAs>(start);
                as->expr = left;
                as->type = type;
                left = finish(as);
            } else {
                auto* satisfies = node_at<TsSatisfies>(start);
                satisfies->expr = left;
                satisfies->type = type;
                left = finish(satisfies);
            }
        } else {
            const auto op = binary_op_of(tok(), ctx_.no_in);
            // A word that is no operator, such as an identifier starting the next statement, ends
            // the chain. So does a '<' that opens a JSX closing tag.
            if (!op || at_jsx_closing_tag()) {
                break;
            }
            const int precedence = binary_precedence(*op);
            // Only `**` is right-associative. Its right operand is read with the minimum one below
            // its own level, where a following `**` still passes the test, so `a ** b ** c`
            // becomes `a ** (b ** c)`.
            const bool right_assoc = *op == BinaryOp::Exp;
            if (right_assoc ? precedence < min_precedence : precedence <= min_precedence) {
                break;
            }
            next();
            auto* binary = node_at<Binary>(start);
            binary->op = *op;
            binary->left = left;
            if (right_assoc) {
                // `a ** b ** c` nests to the right, one level per operator.
                DepthGuard guard(*this);
                binary->right = parse_binary(precedence - 1);
            } else {
                binary->right = parse_binary(precedence);
            }
            // Checks run once both operands are built; they report errors and the node is still
            // kept.
            check_binary_operands(*binary);
            left = finish(binary);
        }
    }
    return left;
}

namespace {

bool is_short_circuit(BinaryOp op) {
    return op == BinaryOp::LogicalOr || op == BinaryOp::LogicalAnd;
}

// The operator of an unparenthesised `||`, `&&` or `??` operand that may not stand beside `op`
// without parentheses.
std::optional<BinaryOp> mixed_logical_operand(const Node* operand, BinaryOp op) {
    const auto* inner = dyn<Binary>(operand);
    if (inner == nullptr || inner->parenthesized()) {
        return std::nullopt;
    }
    const bool mixed = op == BinaryOp::NullishCoalescing
                           ? is_short_circuit(inner->op)
                           : is_short_circuit(op) && inner->op == BinaryOp::NullishCoalescing;
    return mixed ? std::optional(inner->op) : std::nullopt;
}

} // namespace

void Parser::check_binary_operands(const Binary& binary) {
    if (binary.op == BinaryOp::Exp && !binary.left->parenthesized()) {
        const char* const advice = " is not allowed in the left-hand side of an exponentiation "
                                   "expression. Consider enclosing the expression in parentheses.";
        if (const auto* unary = dyn<Unary>(binary.left)) {
            std::string message = "An unary expression with the '";
            message.append(unary_op_text(unary->op)).append("' operator").append(advice);
            error(std::move(message), unary->span);
        } else if (binary.left->is<Await>()) {
            error(std::string("An unary expression with the 'await' operator") + advice,
                  binary.left->span);
        } else if (binary.left->is<TsTypeAssertion>()) {
            error(std::string("A type assertion expression") + advice, binary.left->span);
        }
    }
    for (const Node* operand : {binary.left, binary.right}) {
        if (const auto inner = mixed_logical_operand(operand, binary.op)) {
            std::string message = "'";
            message.append(binary_op_text(*inner)).append("' and '");
            message.append(binary_op_text(binary.op));
            message.append("' operations cannot be mixed without parentheses.");
            error(std::move(message), operand->span);
        }
    }
}

// Inside async code, `await` is always the operator. Elsewhere it is one only when a token that
// can start an operand follows on the same line: `await x` becomes an Await, while `await (x)` or
// `await\nx` leave `await` as an identifier. read_depends_on_async_ is set before any early
// return, because the answer depends on ctx_.in_async either way.
bool Parser::await_is_expression() {
    read_depends_on_async_ = true;
    if (ctx_.in_async) {
        return true;
    }
    const Token after = peek();
    if (after.newline_before) {
        return false;
    }
    switch (after.kind) {
    case Tok::Ident:
    case Tok::String:
    case Tok::Number:
    case Tok::BigInt:
    case Tok::NoSubstTemplate:
    case Tok::TemplateHead:
    case Tok::PrivateName:
        return true;
    default:
        return false;
    }
}

// Reads prefix operators by recursion, so `!-a` is Not(Minus(a)). It then reads the operand and at
// most one postfix update. A prefix `++` or `--` checks that its operand can be assigned.
Node* Parser::parse_unary() {
    DepthGuard guard(*this);
    const std::uint32_t start = tok().start;
    std::optional<UnaryOp> op;
    switch (kind()) {
    case Tok::Bang:
        op = UnaryOp::Not;
        break;
    case Tok::Tilde:
        op = UnaryOp::BitNot;
        break;
    case Tok::Plus:
        op = UnaryOp::Plus;
        break;
    case Tok::Minus:
        op = UnaryOp::Minus;
        break;
    case Tok::PlusPlus:
    case Tok::MinusMinus: {
        auto* update = node_at<Update>(start);
        update->op = at(Tok::PlusPlus) ? UpdateOp::Increment : UpdateOp::Decrement;
        update->prefix = true;
        next();
        update->arg = parse_unary();
        check_assign_target(update->arg);
        return finish(update);
    }
    // Without JSX a leading '<' is a type assertion `<T>expr`; with JSX it is left to
    // parse_primary as a tag.
    case Tok::Lt:
        if (!options_.jsx) {
            auto* assertion = node_at<TsTypeAssertion>(start);
            next();
            assertion->type = parse_type();
            expect_closing_angle();
            assertion->expr = parse_unary();
            return finish(assertion);
        }
        break;
    // `typeof`, `void`, `delete` and `await` arrive as identifiers with a keyword tag; any other
    // word is read as an operand.
    case Tok::Ident:
        switch (tok().kw) {
        case Kw::Typeof:
            op = UnaryOp::Typeof;
            break;
        case Kw::Void:
            op = UnaryOp::Void;
            break;
        case Kw::Delete:
            op = UnaryOp::Delete;
            break;
        case Kw::Await:
            if (await_is_expression()) {
                auto* await = node_at<Await>(start);
                next();
                await->arg = parse_unary();
                return finish(await);
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    if (op) {
        auto* unary = node_at<Unary>(start);
        unary->op = *op;
        next();
        unary->arg = parse_unary();
        return finish(unary);
    }
    // A postfix update or the operand alone, here rather than one call deeper: nearly every
    // expression passes.
    Node* expr = parse_lhs();
    // A postfix `++` or `--` must share the line with its operand, so `a\n++` does not make `a` an
    // update.
    if ((at(Tok::PlusPlus) || at(Tok::MinusMinus)) && !tok().newline_before) {
        check_assign_target(expr);
        auto* update = node_at<Update>(start);
        update->op = at(Tok::PlusPlus) ? UpdateOp::Increment : UpdateOp::Decrement;
        update->arg = expr;
        next();
        return finish(update);
    }
    return expr;
}

// Builds the operand with its full member and call tail. start stays at the primary's first token,
// so each wrapping node spans from there.
Node* Parser::parse_lhs() {
    const std::uint32_t start = tok().start;
    Node* expr = parse_primary();
    return parse_member_tail(expr, start, true);
}

bool Parser::at_jsx_closing_tag() const {
    // In TSX `</` (not a comment) always closes a tag, so `<a>{b</a>` misses a '}' rather than
    // comparing `b` with a regular expression.
    const std::uint32_t after = tok().end;
    return options_.jsx && at(Tok::Lt) && after < text_.size() && text_[after] == '/' &&
           (after + 1 >= text_.size() || text_[after + 1] != '*');
}

// Unlike parse_binary, this ignores line breaks before `as` and `satisfies`, and it honours no_in.
bool Parser::at_binary_operator() {
    if (at_kw(Kw::As) || at_kw(Kw::Satisfies)) {
        return true;
    }
    return binary_op_of(tok(), ctx_.no_in).has_value();
}

// An identifier starts an expression if it is no keyword, a word past Kw::LastReserved, or one of
// the listed reserved words that open an operand; `if` or `return` answer false. '/' and '/='
// count because they may open a regular expression. '<' counts as a type assertion or JSX, and '@'
// as a decorated class.
bool Parser::at_start_of_expression() {
    switch (kind()) {
    case Tok::Ident:
        switch (tok().kw) {
        case Kw::This:
        case Kw::Super:
        case Kw::Null:
        case Kw::True:
        case Kw::False:
        case Kw::Function:
        case Kw::Class:
        case Kw::New:
        case Kw::Import:
        case Kw::Delete:
        case Kw::Void:
        case Kw::Typeof:
            return true;
        default:
            return tok().kw == Kw::None || tok().kw > Kw::LastReserved;
        }
    case Tok::String:
    case Tok::Number:
    case Tok::BigInt:
    case Tok::NoSubstTemplate:
    case Tok::TemplateHead:
    case Tok::LParen:
    case Tok::LBracket:
    case Tok::LBrace:
    case Tok::Slash:
    case Tok::SlashEq:
    case Tok::Plus:
    case Tok::Minus:
    case Tok::Tilde:
    case Tok::Bang:
    case Tok::PlusPlus:
    case Tok::MinusMinus:
    case Tok::Lt:
    case Tok::PrivateName:
    case Tok::At:
        return true;
    default:
        return false;
    }
}

// Judges whether `f<T>` may end as type arguments by the token after '>'. '(' or a template makes
// a call or a tagged template. '<', '>', '+' and '-' rule it out, so `a < b > +c` stays a
// comparison. Otherwise a line break, a binary operator, or a token that cannot start an
// expression lets `f<T>` stand, as before ';'. `f < T > x` on one line stays a comparison.
bool Parser::can_follow_type_args() {
    switch (kind()) {
    case Tok::LParen:
    case Tok::NoSubstTemplate:
    case Tok::TemplateHead:
        return true;
    case Tok::Lt:
    case Tok::Gt:
    case Tok::Plus:
    case Tok::Minus:
        return false;
    default:
        return tok().newline_before || at_binary_operator() || !at_start_of_expression();
    }
}

bool Parser::type_args_may_follow() {
    // Cheap rejection of comparisons (`i < n;`, `a < b && c`) before a speculative parse, whose
    // failure costs far more than reading two tokens ahead.
    return look_ahead([&] {
        if (at(Tok::LtLt)) {
            // Only a generic function type as the first argument: `f<<T>(x: T) => T>()`,
            // `f<<T extends U>...`, `f<<T = U>...`, `f<<const T>...`; `a << b;` is a shift.
            lex_.split_first_char();
            // After split_first_char the two '<' of `<<` are separate tokens, so each next() below
            // steps over one.
            next(); // <
            next(); // < of the function type's parameters
            if (!at_ident()) {
                return false;
            }
            next();
            return at(Tok::Gt) || at(Tok::Comma) || at(Tok::Eq) || at_ident();
        }
        // After '<', a token other than an identifier passes on to the fuller checks. After an
        // identifier, only tokens that continue or close a type pass.
        next(); // <
        if (!at_ident()) {
            return true;
        }
        next();
        switch (kind()) {
        case Tok::Gt:
        case Tok::Comma:
        case Tok::Dot:
        case Tok::Lt:
        case Tok::LBracket:
        case Tok::Pipe:
        case Tok::Amp:
        case Tok::Ident: // `keyof T`, `T extends U ? ...`
            return true;
        default:
            return false;
        }
    });
}

bool Parser::type_args_may_close() {
    // A type argument list ends with the '>' that matches its '<' at the same bracket level,
    // before any ';' at that level and before the bracket around it closes. Comparisons in a
    // chain (`a < b < c ...`) would each be tried as type arguments nesting to the end of the
    // chain; this scan rules them out in one pass. It settles every '<' that it passes, those
    // inside brackets too, so that no later scan passes the same tokens. Types hold no '<'
    // without its '>' (a '<<' opens two), so a '>' answers the latest open '<' of its level, and
    // that '<' may close only when what follows the '>' may follow type arguments. A template
    // literal or a '/' (a regular expression, a JSX closing tag) stops the scan, as their tokens
    // depend on the context: the '<' still open may close.
    const std::uint32_t start = tok().start;
    // A '<' settled by an earlier scan is answered from memory.
    if (const auto known = recall(Attempt::ClosingAngle, start)) {
        return *known;
    }
    std::vector<std::uint32_t> angles; // open '<', those of the innermost bracket last
    std::vector<std::size_t> levels;   // where the '<' of each open bracket start in `angles`
    const auto level_start = [&] { return levels.empty() ? 0 : levels.back(); };
    // Records one verdict for every open '<' from index `from` on, then drops them, so each '<' is
    // answered once.
    const auto settle = [&](std::size_t from, bool may_close) {
        for (std::size_t i = from; i < angles.size(); ++i) {
            remember(Attempt::ClosingAngle, angles[i], may_close);
        }
        angles.resize(from);
    };
    look_ahead([&] {
        do {
            switch (kind()) {
            // `<<` opens two lists, one at each of its two character offsets.
            case Tok::LtLt:
                angles.push_back(tok().start);
                angles.push_back(tok().start + 1);
                break;
            case Tok::Lt:
                angles.push_back(tok().start);
                break;
            case Tok::Gt:
                // A '>' with no open '<' at its own bracket level is ignored. Otherwise a nested
                // look-ahead settles the latest '<': it may close only if the '>' stays a lone '>'
                // after rescanning and can_follow_type_args accepts the next token. So `f<T>(x)`
                // closes, while `a < b > c` does not.
                if (angles.size() > level_start()) {
                    settle(angles.size() - 1, look_ahead([&] {
                               lex_.rescan_greater();
                               if (!at(Tok::Gt)) {
                                   return false;
                               }
                               next();
                               return can_follow_type_args();
                           }));
                }
                break;
            // A ';' ends, unclosed, every '<' still open at its level, so in `a < b < c;` both
            // fail at once.
            case Tok::Semi:
                settle(level_start(), false);
                break;
            case Tok::LParen:
            case Tok::LBracket:
            case Tok::LBrace:
                levels.push_back(angles.size());
                break;
            case Tok::RParen:
            case Tok::RBracket:
            case Tok::RBrace:
                settle(level_start(), false);
                // Closing brackets settle their level the same way. One with no open bracket on
                // the stack belongs to code around the scan's start, such as the ')' of `(a < b)`,
                // and nothing is popped then.
                if (!levels.empty()) {
                    levels.pop_back();
                }
                break;
            case Tok::Eof:
                settle(0, false);
                break;
            case Tok::Slash:
            case Tok::SlashEq:
            case Tok::TemplateHead:
                return true;
            default:
                break;
            }
            next();
        } while (!angles.empty());
        // Reached once every '<' the scan passed has a verdict.
        return true;
    });
    // Any '<' still open after an early stop may close. The start '<' is then read back, true if
    // nothing was stored for it.
    settle(0, true);
    return recall(Attempt::ClosingAngle, start).value_or(true);
}

// Reads `<...>` after an expression as type arguments into `out`, or returns false with `out`
// unassigned. Remembered failures, type_args_failed and the two cheap scans reject most
// comparisons before the costly speculative parse. A failed parse is remembered for this offset.
bool Parser::try_parse_type_args_in_expression(NodeList& out) {
    const std::uint32_t start = tok().start;
    if (recall(Attempt::TypeArguments, start) == false || type_args_failed(start) ||
        !type_args_may_follow() || !type_args_may_close()) {
        return false;
    }
    const bool parsed = speculate([&] {
        NodeList args;
        ContextScope scope(ctx_);
        ctx_.disallow_conditional_types = false; // type arguments start a type afresh
        if (at(Tok::LtLt)) {
            lex_.split_first_char();
        }
        next(); // <
        do {
            args.push_back(arena_, parse_type());
        } while (eat(Tok::Comma));
        if (!at(Tok::Gt)) {
            fatal_here("'>' expected.");
        }
        // Rescanning must leave a lone '>'. If it grows into a longer operator, as the `>=` in `a
        // < b >= c`, the text is no type argument list.
        lex_.rescan_greater();
        if (!at(Tok::Gt)) {
            fatal_here("'>' expected.");
        }
        next();
        if (!can_follow_type_args()) {
            fatal_here("Unexpected token.");
        }
        out = args;
        return true;
    });
    if (!parsed) {
        remember(Attempt::TypeArguments, start, false);
    }
    return parsed;
}

// Folds postfix forms onto `expr` until a token continues none of them. With allow_calls false, as
// for a `new` callee, it stops at '(', '<' and '?.', so in `new a.b(c)` the arguments go to the
// New. Every wrapper starts at `start`, the offset of the chain's first token.
Node* Parser::parse_member_tail(Node* expr, std::uint32_t start, bool allow_calls) {
    for (;;) {
        switch (kind()) {
        case Tok::Dot:
        case Tok::QuestionDot: {
            const bool optional = at(Tok::QuestionDot);
            if (optional && !allow_calls) {
                return expr;
            }
            next();
            // `a?.(x)` is an optional call, and `a?.<T>(x)` one with type arguments. After '?.' a
            // '[' is read here as `a?.[x]`; a plain '[' has its own case below.
            if (optional && at(Tok::LParen)) {
                auto* call = node_at<Call>(start);
                call->callee = expr;
                call->optional = true;
                parse_arguments(call->args);
                expr = finish(call);
                continue;
            }
            if (optional && at_type_args_start()) {
                auto* call = node_at<Call>(start);
                call->callee = expr;
                call->optional = true;
                parse_type_args(call->type_args);
                parse_arguments(call->args);
                expr = finish(call);
                continue;
            }
            auto* member = node_at<Member>(start);
            member->object = expr;
            member->optional = optional;
            if (optional && at(Tok::LBracket)) {
                next();
                ContextScope scope(ctx_);
                ctx_.no_in = false;
                member->computed = true;
                member->property = parse_expression();
                expect(Tok::RBracket);
            } else if (at(Tok::PrivateName)) {
                member->property = parse_property_key();
            } else {
                member->property = parse_ident_name();
            }
            expr = finish(member);
            continue;
        }
        case Tok::LBracket: {
            // Inside a decorator, a '[' ends the expression and is left to the caller.
            if (ctx_.in_decorator) {
                return expr;
            }
            next();
            auto* member = node_at<Member>(start);
            member->object = expr;
            member->computed = true;
            {
                ContextScope scope(ctx_);
                ctx_.no_in = false;
                member->property = parse_expression();
            }
            expect(Tok::RBracket);
            expr = finish(member);
            continue;
        }
        case Tok::Bang: {
            // A non-null assertion `a!` must share the line with its operand; after a line break
            // the '!' is left for what follows.
            if (tok().newline_before) {
                return expr;
            }
            next();
            auto* non_null = node_at<TsNonNull>(start);
            non_null->expr = expr;
            expr = finish(non_null);
            continue;
        }
        // A template right after an expression makes a tagged template, even across a line break.
        // It is parsed with tagged set, so a bad escape only clears the cooked value.
        case Tok::NoSubstTemplate:
        case Tok::TemplateHead: {
            auto* tagged = node_at<TaggedTemplate>(start);
            tagged->tag = expr;
            tagged->quasi = parse_template(true, false);
            expr = finish(tagged);
            continue;
        }
        case Tok::LParen: {
            if (!allow_calls) {
                return expr;
            }
            auto* call = node_at<Call>(start);
            call->callee = expr;
            parse_arguments(call->args);
            expr = finish(call);
            continue;
        }
        // A '<' becomes type arguments only if try_parse_type_args_in_expression succeeds;
        // otherwise `expr` is returned and parse_binary reads the '<' as an operator. After '>',
        // the next token picks a call, a tagged template, or an instantiation such as `f<T>` on
        // its own.
        case Tok::Lt:
        case Tok::LtLt: {
            if (!allow_calls) {
                return expr;
            }
            NodeList type_args;
            if (!try_parse_type_args_in_expression(type_args)) {
                return expr;
            }
            if (at(Tok::LParen)) {
                auto* call = node_at<Call>(start);
                call->callee = expr;
                call->type_args = type_args;
                parse_arguments(call->args);
                expr = finish(call);
            } else if (at(Tok::NoSubstTemplate) || at(Tok::TemplateHead)) {
                auto* tagged = node_at<TaggedTemplate>(start);
                tagged->tag = expr;
                tagged->type_args = type_args;
                tagged->quasi = parse_template(true, false);
                expr = finish(tagged);
            } else {
                auto* instantiation = node_at<TsInstantiation>(start);
                instantiation->expr = expr;
                instantiation->type_args = type_args;
                expr = finish(instantiation);
            }
            continue;
        }
        default:
            return expr;
        }
    }
}

// Reads `new.target` or `new Callee<T>(args)`. The callee is a primary, or another `new` as in
// `new new A()()`, where the inner New takes the first argument list. Its member tail excludes
// calls, so the first '(' belongs to this New. Without '(' the New is marked has_args false, as in
// `new A`.
Node* Parser::parse_new() {
    DepthGuard guard(*this); // `new new new A` recurses here alone
    const std::uint32_t start = tok().start;
    next(); // new
    if (eat(Tok::Dot)) {
        auto* meta = node_at<MetaProperty>(start);
        meta->meta = "new";
        if (!at_ident() || token_text() != "target") {
            fatal_here("'target' expected.");
        }
        meta->property = "target";
        next();
        return finish(meta);
    }
    const std::uint32_t callee_start = tok().start;
    Node* callee = at_kw(Kw::New) ? parse_new() : parse_primary();
    callee = parse_member_tail(callee, callee_start, false);
    // `new a?.b()` is reported with a hint quoting the callee's source text, and the New is still
    // built.
    if (at(Tok::QuestionDot)) {
        error("Invalid optional chain from new expression. Did you mean to call '" +
                  std::string(text_.substr(callee->span.start, callee->span.size())) + "()'?",
              {tok().start, tok().end});
    }
    auto* expr = node_at<New>(start);
    expr->callee = callee;
    if (at_type_args_start()) {
        try_parse_type_args_in_expression(expr->type_args);
    }
    if (at(Tok::LParen)) {
        parse_arguments(expr->args);
    } else {
        expr->has_args = false;
    }
    return finish(expr);
}

// Reads '(' args ')' with `in` allowed and the decorator bar lifted. A trailing comma is accepted:
// in `f(a,)` the ',' is consumed and the loop then eats ')'. A ';' where a ',' or ')' belongs is
// fatal at once.
void Parser::parse_arguments(NodeList& args) {
    ContextScope scope(ctx_);
    ctx_.no_in = false;
    ctx_.in_decorator = false;
    expect(Tok::LParen);
    while (!eat(Tok::RParen)) {
        if (at(Tok::Ellipsis)) {
            auto* spread = node_at<Spread>(tok().start);
            next();
            spread->arg = parse_assignment();
            args.push_back(arena_, finish(spread));
        } else {
            args.push_back(arena_, parse_assignment());
        }
        if (at(Tok::Semi)) {
            fatal_here("')' expected.");
        }
        if (!at(Tok::RParen)) {
            expect(Tok::Comma);
        }
    }
}

// Reads one operand, chosen by its first token. A reserved word that cannot open an expression is
// fatal. Contextual words, and `async` not followed by `function` on the same line, fall through
// to an identifier after the escaped-reserved-word check.
Node* Parser::parse_primary() {
    const std::uint32_t start = tok().start;
    switch (kind()) {
    case Tok::Ident:
        switch (tok().kw) {
        case Kw::This: {
            auto* node = node_at<This>(start);
            next();
            return finish(node);
        }
        case Kw::Super: {
            auto* node = node_at<Super>(start);
            next();
            return finish(node);
        }
        case Kw::Null: {
            auto* node = node_at<NullLit>(start);
            next();
            return finish(node);
        }
        case Kw::True:
        case Kw::False: {
            auto* node = node_at<BoolLit>(start);
            node->value = at_kw(Kw::True);
            next();
            return finish(node);
        }
        case Kw::Function:
            return parse_function(NodeKind::FunctionExpr, start, false, false);
        case Kw::Class:
            return parse_class(NodeKind::ClassExpr, start, nullptr, false, false);
        case Kw::New:
            return parse_new();
        // `import.meta`, or any other `import.name`, becomes a MetaProperty holding a copy of the
        // name. `import(` yields an ImportCallee and leaves '(' for parse_member_tail, which
        // builds the call.
        case Kw::Import: {
            next();
            if (eat(Tok::Dot)) {
                auto* meta = node_at<MetaProperty>(start);
                meta->meta = "import";
                if (!at_ident()) {
                    fatal_here("Identifier expected.");
                }
                meta->property = copy(std::string(token_text()));
                next();
                return finish(meta);
            }
            if (!at(Tok::LParen)) {
                fatal_here("'(' expected.");
            }
            return finish(node_at<ImportCallee>(start));
        }
        case Kw::Async: {
            const Token after = peek();
            if (after.kind == Tok::Ident && after.kw == Kw::Function && !after.newline_before) {
                next();
                return parse_function(NodeKind::FunctionExpr, start, true, false);
            }
            break;
        }
        default:
            if (tok().kw != Kw::None && tok().kw <= Kw::LastReserved) {
                fatal_here("Expression expected.");
            }
        }
        check_escaped_reserved_word(tok());
        return parse_ident_name();
    case Tok::Number:
        return parse_number_lit();
    case Tok::BigInt:
        return parse_bigint_lit();
    case Tok::String:
        return parse_string_lit();
    case Tok::NoSubstTemplate:
    case Tok::TemplateHead:
        return parse_template(false, false);
    case Tok::LParen:
        return parse_paren_expr();
    case Tok::LBracket:
        return parse_array_lit();
    case Tok::LBrace:
        return parse_object_lit();
    case Tok::Slash:
    case Tok::SlashEq:
        return parse_regex();
    case Tok::Lt:
        if (options_.jsx) {
            return parse_jsx(false);
        }
        break;
    // Decorators before an expression are accepted only on a class expression.
    case Tok::At: {
        NodeList decorators;
        parse_decorators(decorators);
        if (!at_kw(Kw::Class)) {
            fatal_here("'class' expected.");
        }
        return parse_class(NodeKind::ClassExpr, start, &decorators, false, false);
    }
    case Tok::PrivateName:
        // A private name on its own, as in `#x in obj`, is read as a property key.
        return parse_property_key();
    default:
        break;
    }
    fatal_here("Expression expected.");
}

// Parentheses make no node of their own: the inner expression gets the kParenthesized flag, which
// to_pattern, the optional-chain walk and the operator checks consult. Inside, `in` is allowed
// again and the decorator bar is lifted.
Node* Parser::parse_paren_expr() {
    DepthGuard guard(*this);
    next(); // (
    Node* expr;
    {
        ContextScope scope(ctx_);
        ctx_.no_in = false;
        ctx_.in_decorator = false;
        expr = parse_expression();
    }
    expect(Tok::RParen);
    expr->flags |= kParenthesized;
    return expr;
}

// Holes are stored as nullptr: `[, a]` gives [nullptr, a] and `[a, , b]` holds one hole. The
// trailing comma of `[a,]` adds none, because the ',' after an element is consumed with it.
Node* Parser::parse_array_lit() {
    auto* array = node_at<ArrayLit>(tok().start);
    ContextScope scope(ctx_);
    ctx_.no_in = false;
    next(); // [
    while (!eat(Tok::RBracket)) {
        if (at(Tok::Comma)) {
            next();
            array->elements.push_back(arena_, nullptr);
            continue;
        }
        if (at(Tok::Ellipsis)) {
            auto* spread = node_at<Spread>(tok().start);
            next();
            spread->arg = parse_assignment();
            array->elements.push_back(arena_, finish(spread));
        } else {
            array->elements.push_back(arena_, parse_assignment());
        }
        if (!at(Tok::RBracket)) {
            expect(Tok::Comma);
        }
    }
    return finish(array);
}

// A trailing comma is allowed: after the last member the ',' is consumed and the loop then eats
// '}'.
Node* Parser::parse_object_lit() {
    DepthGuard guard(*this);
    auto* object = node_at<ObjectLit>(tok().start);
    ContextScope scope(ctx_);
    ctx_.no_in = false;
    ctx_.in_decorator = false;
    next(); // {
    while (!eat(Tok::RBrace)) {
        object->properties.push_back(arena_, parse_object_member());
        if (!at(Tok::RBrace)) {
            expect(Tok::Comma);
        }
    }
    return finish(object);
}

namespace {

// Tokens that can open a property key. They tell `get x() {}` from a property named `get`.
bool starts_property_name(const Token& token) {
    switch (token.kind) {
    case Tok::Ident:
    case Tok::String:
    case Tok::Number:
    case Tok::BigInt:
    case Tok::LBracket:
    case Tok::PrivateName:
        return true;
    default:
        return false;
    }
}

} // namespace

// Reads one object literal member: a spread, a method or accessor, `key: value`, or a shorthand.
// `async`, `get` and `set` are modifiers only when a key follows, so `{get: 1}` and `{get() {}}`
// use `get` as the key. `async` must also share the line with what follows, and may be followed by
// '*'.
Node* Parser::parse_object_member() {
    const std::uint32_t start = tok().start;
    if (at(Tok::Ellipsis)) {
        auto* spread = node_at<Spread>(start);
        next();
        spread->arg = parse_assignment();
        return finish(spread);
    }
    auto* property = node_at<Property>(start);
    bool is_async = false;
    bool is_generator = false;
    if (at_kw(Kw::Async) || at_kw(Kw::Get) || at_kw(Kw::Set)) {
        const Token after = peek();
        const bool is_modifier =
            at_kw(Kw::Async)
                ? !after.newline_before && (starts_property_name(after) || after.kind == Tok::Star)
                : starts_property_name(after);
        if (is_modifier) {
            if (at_kw(Kw::Async)) {
                is_async = true;
            } else {
                property->kind = at_kw(Kw::Get) ? PropertyKind::Get : PropertyKind::Set;
            }
            next();
        }
    }
    if (eat(Tok::Star)) {
        is_generator = true;
    }
    const bool key_is_ident = at_ident();
    const Token key_token = tok();
    property->key = parse_property_key();
    if (at(Tok::LParen) || at(Tok::Lt)) {
        if (property->kind == PropertyKind::Init) {
            property->kind = PropertyKind::Method;
        }
        // The method's Function node starts at the parameter list, not at the key;
        // parse_function_rest reads from there.
        auto* fn = make<Function>(arena_, NodeKind::FunctionExpr, Span{tok().start, tok().start});
        fn->is_async = is_async;
        fn->is_generator = is_generator;
        parse_function_rest(fn, false);
        property->value = fn;
        return finish(property);
    }
    // A modifier or '*' without a parameter list, as in `{get x}`, is fatal.
    if (property->kind != PropertyKind::Init || is_async || is_generator) {
        fatal_here("'(' expected.");
    }
    if (eat(Tok::Colon)) {
        property->value = parse_assignment();
        return finish(property);
    }
    // A shorthand needs an identifier key that is not a reserved word, `this` excepted. `{'a'}` or
    // `{1}` is fatal here for lacking ':'.
    if (!key_is_ident || (key_token.kw != Kw::None && key_token.kw <= Kw::LastReserved &&
                          key_token.kw != Kw::This)) {
        fatal_here("':' expected.");
    }
    property->kind = PropertyKind::Shorthand;
    check_escaped_reserved_word(key_token);
    if (eat(Tok::Eq)) {
        // Only valid once the object turns out to be a pattern.
        property->init = parse_assignment();
    }
    return finish(property);
}

// Reads a template from head to tail, alternating TemplateElement parts with substitutions, which
// are parsed as expressions or, with in_type, as types. Each raw part excludes its delimiters: one
// character at the start, then one at the end before a '`' or two before '${'. For `` `a${b}c` ``,
// the head `` `a${ `` gives raw `a` and the tail `` }c` `` gives raw `c`.
Node* Parser::parse_template(bool tagged, bool in_type) {
    auto* tpl = node_at<TemplateLit>(tok().start);
    while (true) {
        const Token part = tok();
        const bool last = part.kind == Tok::NoSubstTemplate || part.kind == Tok::TemplateTail;
        const std::uint32_t raw_start = part.start + 1;
        const std::uint32_t raw_end = part.end - (last ? 1 : 2);
        auto* element = make<TemplateElement>(arena_, Span{raw_start, raw_end});
        element->raw = text_.substr(raw_start, raw_end - raw_start);
        LiteralError fault;
        // Text with no backslash or carriage return is its own cooked value. Otherwise
        // cook_escapes writes into the member buffer scratch_, and the result is copied out before
        // the next part writes there again.
        if (element->raw.find_first_of("\\\r") == std::string_view::npos) {
            element->cooked = element->raw;
        } else if (cook_escapes(element->raw, scratch_, &fault)) {
            element->cooked = copy(scratch_);
        } else {
            element->has_cooked = false; // a tagged template may hold any escape
            if (!tagged) {
                // The LiteralError's offsets are relative to the raw text, so raw_start shifts
                // them to source offsets.
                error(std::move(fault.message), {raw_start + fault.start, raw_start + fault.end});
            }
        }
        tpl->parts.push_back(arena_, element);
        next();
        if (last) {
            break;
        }
        {
            ContextScope scope(ctx_);
            ctx_.no_in = false;
            ctx_.in_decorator = false;
            tpl->parts.push_back(arena_, in_type ? parse_type() : parse_expression());
        }
        // A substitution must end at its '}', which is then rescanned as the start of the next
        // template part.
        if (!at(Tok::RBrace)) {
            fatal_here("'}' expected.");
        }
        lex_.rescan_template_continuation();
    }
    return finish(tpl);
}

// The lexer first read '/' or '/=' as an operator; rescanning reads the whole regular expression
// literal as one token. Its last '/' closes the pattern, since flags hold none: `/a\/b/gi` gives
// pattern `a\/b` and flags `gi`.
Node* Parser::parse_regex() {
    lex_.rescan_regex();
    auto* regex = node_at<RegexLit>(tok().start);
    const std::string_view raw = token_text();
    const std::size_t close = raw.rfind('/');
    regex->pattern = raw.substr(1, close - 1);
    regex->flags = raw.substr(close + 1);
    next();
    return finish(regex);
}

} // namespace tolv::syntax::detail
