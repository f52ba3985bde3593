/*
 * Parses JavaScript and TypeScript source text by recursive descent into arena-allocated nodes:
 * statements, import and export forms, and the TypeScript declarations (interface, type alias,
 * enum, namespace/module). The public entry points go through run_parse, which copies the text
 * into the arena with a trailing '\0', runs either parse_module or parse_single_expression on a
 * detail::Parser, and then walks the finished tree with check_tree_depth. Errors take two paths:
 * recoverable ones are appended through error() into a list capped at kMaxParseErrors, while fatal
 * ones are thrown as Fatal and caught by run_parse into result.fatal. Each node is created by
 * node_at at its start offset and passed to finish only after its last token is consumed. peek and
 * look_ahead let the statement dispatcher decide whether a contextual word such as let, using,
 * type or async starts a declaration or is a plain identifier.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "syntax/parser_impl.hpp"

namespace tolv::syntax {

namespace detail {

namespace {

// Gives the quoted spelling used in "X expected." messages; a kind without its own case is
// reported as "Token".
std::string token_description(Tok kind) {
    switch (kind) {
    case Tok::LBrace:
        return "'{'";
    case Tok::RBrace:
        return "'}'";
    case Tok::LParen:
        return "'('";
    case Tok::RParen:
        return "')'";
    case Tok::LBracket:
        return "'['";
    case Tok::RBracket:
        return "']'";
    case Tok::Semi:
        return "';'";
    case Tok::Comma:
        return "','";
    case Tok::Colon:
        return "':'";
    case Tok::Eq:
        return "'='";
    case Tok::Gt:
        return "'>'";
    case Tok::Lt:
        return "'<'";
    case Tok::Arrow:
        return "'=>'";
    case Tok::Ellipsis:
        return "'...'";
    case Tok::Dot:
        return "'.'";
    case Tok::Slash:
        return "'/'";
    case Tok::Question:
        return "'?'";
    case Tok::Ident:
        return "Identifier";
    case Tok::String:
        return "String literal";
    default:
        return "Token";
    }
}

} // namespace

namespace {

// Lexical errors stop the parse like the parser's own fatal ones, and speculation recovers from
// both alike.
[[noreturn]] void throw_as_fatal(const LexError& error) {
    throw Fatal{ParseError{error.message, {error.start, error.end}}};
}

} // namespace

// The lexer gets throw_as_fatal as its error callback, so a bad character aborts the parse through
// the same Fatal path as parser errors.
Parser::Parser(std::string_view text, Arena& arena, const ParseOptions& options)
    : text_(text), arena_(arena), options_(options), lex_(text, throw_as_fatal) {
    // Options may lower the depth limit but cannot raise it above kMaxParseDepth; a larger
    // requested value is clamped to that constant.
    options_.max_depth = std::min(options_.max_depth, kMaxParseDepth);
    ctx_.in_ambient = options.ambient;
}

bool Parser::eat_kw(Kw k) {
    if (at_kw(k)) {
        next();
        return true;
    }
    return false;
}

// fatal_here throws, so an Ident request never reaches the generic message built from
// token_description.
void Parser::fail_expected(Tok k) {
    if (k == Tok::Ident) {
        fatal_here("Identifier expected.");
    }
    fatal_here(token_description(k) + " expected.");
}

// Callers in this file pass from, as, while and namespace; the conditional chain spells the listed
// keywords, and its final branch answers "namespace" for any keyword not listed.
void Parser::expect_kw(Kw k) {
    if (!eat_kw(k)) {
        const char* word = k == Kw::From       ? "from"
                           : k == Kw::As       ? "as"
                           : k == Kw::In       ? "in"
                           : k == Kw::While    ? "while"
                           : k == Kw::Readonly ? "readonly"
                                               : "namespace";
        fatal_here(std::string("'") + word + "' expected.");
    }
}

void Parser::expect_closing_angle() {
    if (!at(Tok::Gt)) {
        fatal_here("'>' expected.");
    }
    next();
}

// Reads the token after the current one inside look_ahead, so the current token is still the one
// the caller is deciding on.
Token Parser::peek() {
    return look_ahead([&] {
        next();
        return tok();
    });
}

// Automatic semicolon insertion: a statement may end before ';', '}', end of input or a token
// preceded by a line break. parse_return uses this to tell `return\nx` (no argument) from `return
// x`.
bool Parser::can_insert_semicolon() const {
    return at(Tok::Semi) || at(Tok::RBrace) || at(Tok::Eof) || tok().newline_before;
}

// Same rule as can_insert_semicolon, except that a real ';' is consumed; anything else on the same
// line is fatal.
void Parser::semicolon() {
    if (eat(Tok::Semi)) {
        return;
    }
    if (at(Tok::RBrace) || at(Tok::Eof) || tok().newline_before) {
        return;
    }
    fatal_here("';' expected.");
}

void Parser::fatal(std::string message, Span span) {
    throw Fatal{ParseError{std::move(message), span}};
}

void Parser::fatal_here(std::string message) {
    fatal(std::move(message), {tok().start, tok().end});
}

// Unlike fatal, this builds Fatal with an extra true argument.
void Parser::too_deep(Span span) {
    throw Fatal{ParseError{"Input is nested too deeply.", span}, true};
}

void Parser::unexpected() {
    if (at(Tok::Eof)) {
        fatal_here("Unexpected end of input.");
    }
    fatal_here("Unexpected token.");
}

// Once kMaxParseErrors messages are stored, further ones are dropped and parsing carries on.
void Parser::error(std::string message, Span span) {
    if (errors_.size() < kMaxParseErrors) {
        errors_.push_back(ParseError{std::move(message), span});
    }
}

// ----- names and literals

std::string_view Parser::ident_value(const Token& token) {
    // For a PrivateName the leading '#' is dropped, so `#x` yields "x". Without escapes the result
    // is a view into text_, the arena copy made by run_parse.
    std::string_view raw = text_.substr(token.start, token.end - token.start);
    if (token.kind == Tok::PrivateName) {
        raw.remove_prefix(1);
    }
    if (!token.escaped) {
        return raw;
    }
    // Identifier escapes are \uXXXX or \u{...}; reuse the string cooking for them.
    if (!cook_escapes(raw, scratch_)) {
        fatal("Invalid Unicode escape sequence.", {token.start, token.end});
    }
    // scratch_ is reused by every cook, so the cooked name is copied out before it is returned.
    return copy(scratch_);
}

Ident* Parser::parse_ident() {
    if (!at_ident()) {
        fatal_here("Identifier expected.");
    }
    // Relies on the keyword enum listing every reserved word up to LastReserved; contextual words
    // after it, such as type or async, pass as identifiers.
    if (tok().kw != Kw::None && tok().kw <= Kw::LastReserved) {
        fatal_here("Identifier expected. '" + std::string(token_text()) +
                   "' is a reserved word that cannot be used here.");
    }
    check_escaped_reserved_word(tok());
    return parse_ident_name();
}

void Parser::check_escaped_reserved_word(const Token& name) {
    if (!name.escaped) {
        return;
    }
    // The lexer leaves escaped words unclassified; `\u0069f` names nothing and may not bind.
    const Kw kw = keyword_of(ident_value(name));
    if (kw != Kw::None && kw <= Kw::LastReserved) {
        // Recorded as a non-fatal error: the name is still parsed and used as an identifier.
        error("Keywords cannot contain escape characters.", {name.start, name.end});
    }
}

// Accepts reserved words too; it serves property names, labels and other places where any word is
// allowed.
Ident* Parser::parse_ident_name() {
    if (!at_ident()) {
        fatal_here("Identifier expected.");
    }
    auto* id = node_at<Ident>(tok().start);
    id->name = tok().escaped ? ident_value(tok()) : token_text();
    next();
    return finish(id);
}

Node* Parser::parse_string_lit() {
    auto* lit = node_at<StringLit>(tok().start);
    lit->raw = token_text();
    // The raw text includes both quote characters; the body is what lies between them.
    const std::string_view body = lit->raw.substr(1, lit->raw.size() - 2);
    if (tok().escaped) {
        LiteralError fault;
        if (!cook_escapes(body, scratch_, &fault)) {
            // Fault offsets are relative to the body, so they are shifted past the opening quote:
            // a string at offset 10 with a fault at 3..5 reports 14..16.
            const std::uint32_t body_start = tok().start + 1;
            error(std::move(fault.message), {body_start + fault.start, body_start + fault.end});
            // After a bad escape the literal's value falls back to the uncooked body text, so the
            // node stays usable.
            scratch_.assign(body);
        }
        lit->value = copy(scratch_);
    } else {
        lit->value = body;
    }
    next();
    return finish(lit);
}

namespace {

// A literal of at most fifteen decimal digits and at most one '.' (`12`, `0.5`) is an integer
// below 2^53 over a power of ten up to 10^15, both exact: one division rounds it correctly, as
// strtod does. Other literals (separators, exponents, prefixes, legacy octals) give nothing.
std::optional<double> plain_decimal_value(std::string_view raw) {
    constexpr std::size_t kMaxDigits = 15;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    // Sixteen characters allow fifteen digits plus one '.'. A leading '0' followed by another
    // digit marks a legacy octal form, which is left to number_value.
    if (raw.size() > kMaxDigits + 1 || (raw.size() > 1 && raw[0] == '0' && is_digit(raw[1]))) {
        return std::nullopt;
    }
    std::uint64_t mantissa = 0;
    double scale = 1;
    std::size_t digits = 0;
    bool fraction = false;
    for (const char c : raw) {
        // A second '.' falls through to the else branch and rejects the literal.
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (is_digit(c)) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            // scale grows only for digits after the '.': for "12.50" the mantissa is 1250 and the
            // scale 100, giving 12.5.
            scale = fraction ? scale * 10 : scale;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Rejects "." alone (no digits). For "0.5" the mantissa is 5 and the scale 10, giving 0.5.
    if (digits == 0 || digits > kMaxDigits) {
        return std::nullopt;
    }
    return static_cast<double>(mantissa) / scale;
}

// Slow path for literals that plain_decimal_value refuses. '_' separators are removed first, then
// prefixed and legacy-octal forms are evaluated here and everything else goes to strtod.
double number_value(std::string_view raw) {
    if (const auto plain = plain_decimal_value(raw)) {
        return *plain;
    }
    std::string digits;
    digits.reserve(raw.size());
    for (char c : raw) {
        if (c != '_') {
            digits.push_back(c);
        }
    }
    if (digits.size() > 1 && digits[0] == '0') {
        // OR-ing 0x20 lowercases an ASCII letter, so 0X, 0O and 0B are read like 0x, 0o and 0b.
        const char radix = static_cast<char>(digits[1] | 0x20);
        int base = radix == 'x' ? 16 : radix == 'o' ? 8 : radix == 'b' ? 2 : 0;
        std::size_t from = 2;
        // A leading 0 with no '.', exponent, 8 or 9 is legacy octal: "017" gives 15. "08" contains
        // an 8, so base stays 0 and strtod reads it as 8.
        if (base == 0 && digits.find_first_of(".eE89") == std::string::npos) {
            base = 8; // legacy octal
            from = 1;
        }
        if (base != 0) {
            double value = 0;
            for (std::size_t i = from; i < digits.size(); ++i) {
                const char c = digits[i];
                // Hex letters are lowercased and mapped to 10–15, so "0x1F" gives 1*16+15 = 31.
                // The value accumulates in a double, so very long literals round at each step.
                const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                value = value * base + digit;
            }
            return value;
        }
    }
    return std::strtod(digits.c_str(), nullptr);
}

} // namespace

// Fault offsets are relative to the token, so they are shifted by its start to give file offsets.
void Parser::check_numeric_literal() {
    if (auto fault = numeric_literal_error(token_text())) {
        error(std::move(fault->message), {tok().start + fault->start, tok().start + fault->end});
    }
}

Node* Parser::parse_number_lit() {
    check_numeric_literal();
    auto* lit = node_at<NumberLit>(tok().start);
    lit->raw = token_text();
    lit->value = number_value(lit->raw);
    next();
    return finish(lit);
}

// Only the raw text is kept; no numeric value is computed for a BigInt.
Node* Parser::parse_bigint_lit() {
    check_numeric_literal();
    auto* lit = node_at<BigIntLit>(tok().start);
    lit->raw = token_text();
    next();
    return finish(lit);
}

// Handles every key form of object literals, classes and enums; private names keep the name
// without '#', as returned by ident_value.
Node* Parser::parse_property_key() {
    switch (kind()) {
    case Tok::Ident:
        return parse_ident_name();
    case Tok::String:
        return parse_string_lit();
    case Tok::Number:
        return parse_number_lit();
    case Tok::BigInt:
        return parse_bigint_lit();
    case Tok::PrivateName: {
        auto* name = node_at<PrivateName>(tok().start);
        name->name = ident_value(tok());
        next();
        return finish(name);
    }
    case Tok::LBracket: {
        auto* key = node_at<ComputedKey>(tok().start);
        next();
        {
            // The ContextScope confines the cleared no_in to the bracket, so `in` is allowed
            // inside a computed key even within a for-loop head.
            ContextScope scope(ctx_);
            ctx_.no_in = false;
            key->expr = parse_assignment();
        }
        // No DepthGuard is taken here; the bracket's expression goes through parse_assignment.
        expect(Tok::RBracket);
        return finish(key);
    }
    default:
        fatal_here("Property assignment expected.");
    }
}

// ----- entry points

Module* Parser::parse_module() {
    auto* module = node_at<Module>(0);
    std::uint32_t start = 0;
    // A leading "#!" line is kept as module->hashbang and skipped by the lexer: for
    // "#!/usr/bin/env node\nx" lexing starts at offset 19, on the newline.
    if (text_.starts_with("#!")) {
        const std::size_t end = text_.find_first_of("\r\n");
        start = static_cast<std::uint32_t>(end == std::string_view::npos ? text_.size() : end);
        module->hashbang = text_.substr(0, start);
    }
    lex_.reset(start);
    parse_statement_list(module->body, Tok::Eof);
    // The module span always covers the whole text, hashbang included.
    module->span = {0, static_cast<std::uint32_t>(text_.size())};
    return module;
}

Node* Parser::parse_single_expression() {
    // Every token left after the expression is fatal, so "a b" fails at b instead of being read as
    // two statements.
    lex_.reset(0);
    Node* expr = parse_expression();
    if (!at(Tok::Eof)) {
        fatal_here("Unexpected token after the expression.");
    }
    return expr;
}

void Parser::check_tree_depth(Node* root) {
    // Each level of parser nesting adds only a few tree levels (a statement, its expression and
    // a wrapper or two), so trees of shallow input need no walk.
    constexpr std::uint32_t kTreeLevelsPerNesting = 4;
    // deepest_ is compared against the limit divided among kTreeLevelsPerNesting levels: with
    // max_depth 1000, a deepest_ of 200 gives 800 and skips the walk, while 250 gives 1000 and
    // triggers it.
    if (deepest_ * kTreeLevelsPerNesting < options_.max_depth) {
        return;
    }
    struct Item {
        Node* node;
        std::uint32_t depth;
    };
    // An explicit stack is used because a recursive walk over a deep tree could itself run out of
    // stack.
    std::vector<Item> stack{{root, 1}};
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        if (item.depth > options_.max_depth) {
            too_deep(item.node->span);
        }
        // The next link of a chain stays at its chain's depth: walks follow chains in loops.
        const Node* chained = chain_next(*item.node);
        each_child(*item.node, [&](auto& child) {
            if constexpr (std::is_same_v<std::decay_t<decltype(child)>, NodeList>) {
                for (Node* node : child) {
                    if (node != nullptr) {
                        stack.push_back({node, item.depth + 1});
                    }
                }
            } else if (child != nullptr) {
                // A chained child inherits its parent's depth, so an else-if chain of 500 links
                // counts as one level instead of 500.
                stack.push_back({child, item.depth + (child == chained ? 0 : 1)});
            }
        });
    }
}

// ----- statements

void Parser::parse_statement_list(NodeList& list, Tok end) {
    // When end is Eof the loop exits before the Eof test, so "'}' expected." is reported only for
    // block bodies that reach the end of input.
    while (!at(end)) {
        if (at(Tok::Eof)) {
            fatal_here("'}' expected.");
        }
        list.push_back(arena_, parse_statement());
    }
}

Node* Parser::parse_block() {
    // Like parse_statement, it holds a DepthGuard for the rest of the call, so each nested block
    // counts one level of nesting.
    DepthGuard guard(*this);
    auto* block = node_at<Block>(tok().start);
    expect(Tok::LBrace);
    parse_statement_list(block->body, Tok::RBrace);
    // Consumes the '}' that stopped parse_statement_list.
    next();
    return finish(block);
}

Node* Parser::parse_statement() {
    DepthGuard guard(*this);
    return parse_statement_inner();
}

bool Parser::at_declaration_start() {
    // Called at an identifier: does a TypeScript or lexical declaration start here?
    const Token after = peek();
    // TypeScript declarations may not break the line after their keyword: in "type\nFoo = 1" the
    // word type is an identifier expression statement.
    const bool same_line = !after.newline_before;
    const bool name_follows = after.kind == Tok::Ident;
    switch (tok().kw) {
    case Kw::Interface:
    case Kw::Type:
        return name_follows && same_line;
    case Kw::Namespace:
        return name_follows && same_line;
    case Kw::Module:
        // `module "m"` and `module M` both start a declaration; `module = 5` is an assignment.
        return (name_follows || after.kind == Tok::String) && same_line;
    case Kw::Abstract:
        return after.kind == Tok::Ident && after.kw == Kw::Class && same_line;
    case Kw::Declare:
        return same_line && (after.kind == Tok::Ident);
    case Kw::Global:
        return after.kind == Tok::LBrace && same_line;
    case Kw::Enum:
        // enum is reserved, so it always starts a declaration and never an expression.
        return true;
    default:
        return false;
    }
}

Node* Parser::parse_statement_inner() {
    const std::uint32_t start = tok().start;
    switch (kind()) {
    case Tok::LBrace:
        return parse_block();
    case Tok::Semi: {
        auto* empty = node_at<Empty>(start);
        next();
        return finish(empty);
    }
    case Tok::At: {
        // Decorators belong either to an exported declaration or to a class, optionally abstract;
        // anything else after them is fatal.
        NodeList decorators;
        parse_decorators(decorators);
        if (at_kw(Kw::Export)) {
            return parse_export(&decorators, start);
        }
        const bool is_abstract = at_kw(Kw::Abstract);
        if (is_abstract) {
            next();
        }
        if (!at_kw(Kw::Class)) {
            fatal_here("Declaration expected.");
        }
        return parse_class(NodeKind::ClassDecl, start, &decorators, is_abstract, false);
    }
    case Tok::Ident:
        break;
    default:
        // Any token other than '{', ';', '@' or a word can only begin an expression statement.
        goto expression_statement;
    }
    switch (tok().kw) {
    case Kw::Var:
        next();
        return parse_var_decl(VarKind::Var, start, false, false);
    case Kw::Const:
        next();
        if (at_kw(Kw::Enum)) {
            return parse_enum(start, true, false);
        }
        return parse_var_decl(VarKind::Const, start, false, false);
    case Kw::Let: {
        const Token after = peek();
        // `let` is a declaration only before a name or a destructuring pattern; otherwise, as in
        // `let = 1` or `let(x)`, it is an identifier in an expression.
        if (after.kind == Tok::Ident || after.kind == Tok::LBracket || after.kind == Tok::LBrace) {
            next();
            return parse_var_decl(VarKind::Let, start, false, false);
        }
        break;
    }
    case Kw::Using: {
        const Token after = peek();
        // `using x` declares only on the same line and not in `using in obj` or `using instanceof
        // C`, where using is a variable.
        if (after.kind == Tok::Ident && !after.newline_before && after.kw != Kw::In &&
            after.kw != Kw::InstanceOf) {
            next();
            return parse_var_decl(VarKind::Using, start, false, false);
        }
        break;
    }
    case Kw::Await: {
        // `await using x` needs no line break after await or after using; otherwise this is an
        // await expression.
        const bool is_using = look_ahead([&] {
            next();
            if (!at_kw(Kw::Using) || tok().newline_before) {
                return false;
            }
            next();
            return at_ident() && !tok().newline_before;
        });
        // Both words are consumed here, so parse_var_decl starts at the first binding.
        if (is_using) {
            next();
            next();
            return parse_var_decl(VarKind::AwaitUsing, start, false, false);
        }
        break;
    }
    case Kw::Function:
        return parse_function(NodeKind::FunctionDecl, start, false, false);
    case Kw::Async: {
        const Token after = peek();
        // A line break after async makes it a plain identifier, so `async\nfunction f(){}` is two
        // statements.
        if (after.kind == Tok::Ident && after.kw == Kw::Function && !after.newline_before) {
            next();
            return parse_function(NodeKind::FunctionDecl, start, true, false);
        }
        break;
    }
    case Kw::Class:
        return parse_class(NodeKind::ClassDecl, start, nullptr, false, false);
    case Kw::If:
        return parse_if();
    case Kw::For:
        return parse_for();
    case Kw::While:
        return parse_while();
    case Kw::Do:
        return parse_do_while();
    case Kw::Return:
        return parse_return();
    case Kw::Break:
        return parse_jump(true);
    case Kw::Continue:
        return parse_jump(false);
    case Kw::Throw:
        return parse_throw();
    case Kw::Try:
        return parse_try();
    case Kw::Switch:
        return parse_switch();
    case Kw::With:
        return parse_with();
    case Kw::Debugger: {
        auto* stmt = node_at<Debugger>(start);
        next();
        semicolon();
        return finish(stmt);
    }
    case Kw::Import: {
        const Token after = peek();
        // `import(...)` and `import.meta` are expressions, so they go to the expression statement
        // below.
        if (after.kind != Tok::LParen && after.kind != Tok::Dot) {
            return parse_import();
        }
        break;
    }
    case Kw::Export:
        return parse_export(nullptr, start);
    case Kw::Interface:
    case Kw::Type:
    case Kw::Namespace:
    case Kw::Module:
    case Kw::Abstract:
    case Kw::Declare:
    case Kw::Global:
    case Kw::Enum:
        // If the word does not start a declaration, or try_parse_declaration returns nothing, it
        // falls through and is read as a label or an expression.
        if (at_declaration_start()) {
            if (Node* decl = try_parse_declaration(start, false, nullptr)) {
                return decl;
            }
        }
        break;
    default:
        break;
    }
    // A label?
    if (at_binding_ident() || (at_ident() && tok().kw == Kw::None)) {
        // A word followed by ':' is a label; parse_ident_name reads it and next() consumes the
        // colon.
        if (peek().kind == Tok::Colon) {
            auto* labeled = node_at<Labeled>(start);
            labeled->label = parse_ident_name();
            next();
            labeled->body = parse_statement();
            return finish(labeled);
        }
    }
expression_statement : {
    auto* stmt = node_at<ExprStmt>(start);
    stmt->expr = parse_expression();
    semicolon();
    return finish(stmt);
}
}

// Returns nullptr for a word that starts no declaration, so each caller decides whether that is an
// error. With declare set, everything parsed inside counts as ambient through ctx_.in_ambient,
// which the ContextScope limits to this call.
Node* Parser::try_parse_declaration(std::uint32_t start, bool declare, NodeList* decorators) {
    // At a word that may begin a declaration (after `export` or `declare` too).
    ContextScope scope(ctx_);
    ctx_.in_ambient = ctx_.in_ambient || declare;
    switch (tok().kw) {
    case Kw::Var:
        next();
        return parse_var_decl(VarKind::Var, start, declare, false);
    case Kw::Let:
        next();
        return parse_var_decl(VarKind::Let, start, declare, false);
    case Kw::Const:
        next();
        if (at_kw(Kw::Enum)) {
            return parse_enum(start, true, declare);
        }
        return parse_var_decl(VarKind::Const, start, declare, false);
    case Kw::Using:
        next();
        return parse_var_decl(VarKind::Using, start, declare, false);
    case Kw::Function:
        return parse_function(NodeKind::FunctionDecl, start, false, declare);
    case Kw::Async:
        next();
        // After `async` only a function may follow in declaration position, so any other token is
        // fatal.
        if (!at_kw(Kw::Function)) {
            fatal_here("'function' expected.");
        }
        return parse_function(NodeKind::FunctionDecl, start, true, declare);
    case Kw::Class:
        return parse_class(NodeKind::ClassDecl, start, decorators, false, declare);
    case Kw::Abstract:
        next();
        if (!at_kw(Kw::Class)) {
            fatal_here("'class' expected.");
        }
        return parse_class(NodeKind::ClassDecl, start, decorators, true, declare);
    case Kw::Interface:
        return parse_interface(start, declare);
    case Kw::Type:
        return parse_type_alias(start, declare);
    case Kw::Enum:
        return parse_enum(start, false, declare);
    case Kw::Namespace:
    case Kw::Module:
    case Kw::Global:
        return parse_ts_module(start, declare);
    case Kw::Declare:
        return parse_declare(start);
    default:
        return nullptr;
    }
}

Node* Parser::parse_declare(std::uint32_t start) {
    // After declare a declaration must follow; a null result from try_parse_declaration is fatal
    // here.
    next(); // declare
    Node* decl = try_parse_declaration(start, true, nullptr);
    if (decl == nullptr) {
        fatal_here("Declaration expected.");
    }
    return decl;
}

Node* Parser::parse_var_decl(VarKind var_kind, std::uint32_t start, bool declare, bool in_for) {
    auto* decl = node_at<VarDecl>(start);
    decl->kind = var_kind;
    decl->declare = declare;
    // The do-while reads declarators separated by commas, so the list always holds at least one.
    do {
        auto* declarator = node_at<VarDeclarator>(tok().start);
        declarator->id = parse_binding_target();
        // A definite-assignment `!` counts only on the same line as the binding.
        if (at(Tok::Bang) && !tok().newline_before) {
            next();
            declarator->definite = true;
        }
        if (eat(Tok::Colon)) {
            Node* type = parse_type_annotation();
            // The annotation is stored on the binding node itself; a binding that is neither an
            // Ident nor an ArrayPat is treated as an ObjectPat.
            if (auto* id = dyn<Ident>(declarator->id)) {
                id->type_ann = type;
            } else if (auto* array = dyn<ArrayPat>(declarator->id)) {
                array->type_ann = type;
            } else {
                declarator->id->as<ObjectPat>().type_ann = type;
            }
            // The binding's span is extended to the end of its annotation: in `let x: T` it then
            // covers "x: T".
            declarator->id->span.end = prev_end_;
        }
        if (eat(Tok::Eq)) {
            // Inside a for head the initialiser must stop before `in`, so `for (var i = 0 in o)`
            // is not read as `0 in o`.
            declarator->init = in_for ? parse_assignment_no_in() : parse_assignment();
        }
        decl->decls.push_back(arena_, finish(declarator));
    } while (eat(Tok::Comma));
    if (!in_for) {
        // The head of `for (... of ...)` needs no initialisers: parse_for checks its own.
        check_initialisers(*decl);
        semicolon();
    }
    return finish(decl);
}

void Parser::check_initialisers(const VarDecl& decl) {
    // Ambient and declare declarations describe existing values, so they need no initialisers.
    if (decl.declare || ctx_.in_ambient) {
        return;
    }
    const bool is_const = decl.kind == VarKind::Const || decl.kind == VarKind::Using ||
                          decl.kind == VarKind::AwaitUsing;
    for (const Node* node : decl.decls) {
        const auto& declarator = node->as<VarDeclarator>();
        // A definite `!` excuses even const: `const a!: T;` reports nothing.
        if (declarator.init != nullptr || declarator.definite) {
            continue;
        }
        if (is_const) {
            error("'const' declarations must be initialized.", declarator.id->span);
        } else if (!declarator.id->is<Ident>()) {
            error("A destructuring declaration must have an initializer.", declarator.id->span);
        }
    }
}

void Parser::check_for_in_of_head(const VarDecl& decl, bool is_of) {
    const std::string statement = is_of ? "'for...of'" : "'for...in'";
    // The errors are recorded without stopping the parse, and the extra declarator's span marks
    // the offending part.
    if (decl.decls.size() > 1) {
        error("Only a single variable declaration is allowed in a " + statement + " statement.",
              decl.decls[1]->span);
    }
    // decls[0] always exists, because parse_var_decl reads at least one declarator.
    const auto& first = decl.decls[0]->as<VarDeclarator>();
    if (first.init != nullptr) {
        error("The variable declaration of a " + statement +
                  " statement cannot have an initializer.",
              first.id->span);
    }
    if (!is_of && (decl.kind == VarKind::Using || decl.kind == VarKind::AwaitUsing)) {
        error("The left-hand side of a 'for...in' statement cannot be a 'using' declaration.",
              decl.span);
    }
}

Node* Parser::parse_if() {
    // An `else if` chain is read in this loop, so its length is not nesting.
    auto* first = node_at<If>(tok().start);
    // Each pass consumes an `if` token: the first one, then the `if` after every `else`.
    for (If* stmt = first;;) {
        next(); // if
        expect(Tok::LParen);
        stmt->test = parse_expression();
        expect(Tok::RParen);
        stmt->consequent = parse_statement();
        if (!eat_kw(Kw::Else)) {
            break;
        }
        if (!at_kw(Kw::If)) {
            stmt->alternate = parse_statement();
            break;
        }
        // The next link is created at its own `if` and becomes the current statement, so the chain
        // is built in a loop instead of by recursion.
        auto* link = node_at<If>(tok().start);
        stmt->alternate = link;
        stmt = link;
    }
    // Every link ends where the whole chain does.
    for (If* link = first; link != nullptr; link = dyn<If>(link->alternate)) {
        finish(link);
    }
    return first;
}

Node* Parser::parse_for() {
    const std::uint32_t start = tok().start;
    next();
    const bool is_await = eat_kw(Kw::Await);
    expect(Tok::LParen);
    Node* init = nullptr;
    if (!at(Tok::Semi)) {
        // no_in stops the head's expression at `in`, so `for (a in b)` leaves `in` for the check
        // below; the scope ends before the right-hand side is read.
        ContextScope scope(ctx_);
        ctx_.no_in = true;
        const std::uint32_t init_start = tok().start;
        const auto var_kind = [&]() -> std::optional<VarKind> {
            switch (tok().kw) {
            case Kw::Var:
                return VarKind::Var;
            case Kw::Const:
                return VarKind::Const;
            case Kw::Let: {
                const Token after = peek();
                // As in parse_statement_inner, `let` declares only before a name or pattern; `for
                // (let in o)` uses let as a variable.
                if (after.kind == Tok::Ident || after.kind == Tok::LBracket ||
                    after.kind == Tok::LBrace) {
                    return VarKind::Let;
                }
                return std::nullopt;
            }
            case Kw::Using: {
                const Token after = peek();
                // `for (using of x)` and `for (using in o)` use using as a variable, not a
                // declaration.
                if (after.kind == Tok::Ident && after.kw != Kw::Of && after.kw != Kw::In) {
                    return VarKind::Using;
                }
                return std::nullopt;
            }
            case Kw::Await: {
                const bool is_using = look_ahead([&] {
                    next();
                    return at_kw(Kw::Using) && peek().kind == Tok::Ident;
                });
                if (is_using) {
                    // Only `await` is consumed here; the next() below then consumes `using`.
                    next();
                    return VarKind::AwaitUsing;
                }
                return std::nullopt;
            }
            default:
                return std::nullopt;
            }
        }();
        // For every kind except AwaitUsing the keyword itself is still current, and next()
        // consumes it before the bindings are read.
        if (var_kind && at_ident()) {
            next();
            init = parse_var_decl(*var_kind, init_start, false, true);
        } else {
            init = parse_expression();
        }
    }
    if (at_kw(Kw::Of) || at_kw(Kw::In)) {
        const bool is_of = at_kw(Kw::Of);
        next();
        if (const auto* decl = dyn<VarDecl>(init)) {
            check_for_in_of_head(*decl, is_of);
        } else {
            // A non-declaration left side such as `[a, b]` was parsed as an expression and is
            // converted into an assignment pattern.
            init = to_pattern(init, false);
        }
        // for-of takes a single assignment expression, so `for (x of a, b)` fails at the comma,
        // while for-in accepts a comma expression.
        Node* right = is_of ? parse_assignment() : parse_expression();
        expect(Tok::RParen);
        Node* body = parse_statement();
        if (is_of) {
            auto* stmt = node_at<ForOf>(start);
            stmt->left = init;
            stmt->right = right;
            stmt->body = body;
            stmt->is_await = is_await;
            return finish(stmt);
        }
        auto* stmt = node_at<ForIn>(start);
        stmt->left = init;
        stmt->right = right;
        stmt->body = body;
        return finish(stmt);
    }
    auto* stmt = node_at<For>(start);
    stmt->init = init;
    if (const auto* decl = dyn<VarDecl>(init)) {
        // parse_var_decl skipped the initialiser check for the head, so it runs here for the
        // three-part form only.
        check_initialisers(*decl);
    }
    expect(Tok::Semi);
    if (!at(Tok::Semi)) {
        stmt->test = parse_expression();
    }
    expect(Tok::Semi);
    if (!at(Tok::RParen)) {
        stmt->update = parse_expression();
    }
    expect(Tok::RParen);
    stmt->body = parse_statement();
    return finish(stmt);
}

Node* Parser::parse_while() {
    auto* stmt = node_at<While>(tok().start);
    next();
    expect(Tok::LParen);
    stmt->test = parse_expression();
    expect(Tok::RParen);
    stmt->body = parse_statement();
    return finish(stmt);
}

Node* Parser::parse_do_while() {
    auto* stmt = node_at<DoWhile>(tok().start);
    next();
    stmt->body = parse_statement();
    expect_kw(Kw::While);
    expect(Tok::LParen);
    stmt->test = parse_expression();
    expect(Tok::RParen);
    eat(Tok::Semi); // a do-while ends its statement even without a semicolon
    return finish(stmt);
}

Node* Parser::parse_return() {
    auto* stmt = node_at<Return>(tok().start);
    next();
    // A line break, ';', '}' or end of input directly after return means no argument.
    if (!can_insert_semicolon()) {
        stmt->arg = parse_expression();
    }
    semicolon();
    return finish(stmt);
}

Node* Parser::parse_jump(bool is_break) {
    const std::uint32_t start = tok().start;
    next();
    Node* label = nullptr;
    // A label must be on the same line and not a reserved word: "break\nfoo" is a bare break
    // followed by the statement foo.
    if (at_ident() && !tok().newline_before &&
        !(tok().kw != Kw::None && tok().kw <= Kw::LastReserved)) {
        label = parse_ident_name();
    }
    semicolon();
    if (is_break) {
        auto* stmt = node_at<Break>(start);
        stmt->label = label;
        return finish(stmt);
    }
    auto* stmt = node_at<Continue>(start);
    stmt->label = label;
    return finish(stmt);
}

Node* Parser::parse_throw() {
    auto* stmt = node_at<Throw>(tok().start);
    next();
    // A line break after throw is fatal rather than ending the statement, because throw needs an
    // argument.
    if (tok().newline_before) {
        fatal_here("Line break not permitted here.");
    }
    stmt->arg = parse_expression();
    semicolon();
    return finish(stmt);
}

Node* Parser::parse_try() {
    auto* stmt = node_at<Try>(tok().start);
    next();
    stmt->block = parse_block();
    if (at_kw(Kw::Catch)) {
        auto* clause = node_at<CatchClause>(tok().start);
        next();
        // The parentheses are optional, so `catch {}` has no parameter.
        if (eat(Tok::LParen)) {
            clause->param = parse_binding_target();
            if (eat(Tok::Colon)) {
                Node* type = parse_type_annotation();
                // The annotation is consumed in any case, but stored only when the parameter is a
                // plain identifier.
                if (auto* id = dyn<Ident>(clause->param)) {
                    id->type_ann = type;
                }
            }
            expect(Tok::RParen);
        }
        clause->body = parse_block();
        stmt->handler = finish(clause);
    }
    if (eat_kw(Kw::Finally)) {
        stmt->finalizer = parse_block();
    }
    // The error is reported at the token after the try block.
    if (stmt->handler == nullptr && stmt->finalizer == nullptr) {
        fatal_here("'catch' or 'finally' expected.");
    }
    return finish(stmt);
}

Node* Parser::parse_switch() {
    auto* stmt = node_at<Switch>(tok().start);
    next();
    expect(Tok::LParen);
    stmt->discriminant = parse_expression();
    expect(Tok::RParen);
    expect(Tok::LBrace);
    // Each pass reads one case or default clause, and the closing '}' ends the loop.
    while (!eat(Tok::RBrace)) {
        auto* clause = node_at<SwitchCase>(tok().start);
        if (eat_kw(Kw::Case)) {
            clause->test = parse_expression();
        } else if (!eat_kw(Kw::Default)) {
            fatal_here("'case' or 'default' expected.");
        }
        expect(Tok::Colon);
        // A clause's body runs until the next case, default or '}'; statements may follow a label
        // without braces.
        while (!at(Tok::RBrace) && !at_kw(Kw::Case) && !at_kw(Kw::Default)) {
            if (at(Tok::Eof)) {
                fatal_here("'}' expected.");
            }
            clause->body.push_back(arena_, parse_statement());
        }
        stmt->cases.push_back(arena_, finish(clause));
    }
    return finish(stmt);
}

Node* Parser::parse_with() {
    auto* stmt = node_at<With>(tok().start);
    next();
    expect(Tok::LParen);
    stmt->object = parse_expression();
    expect(Tok::RParen);
    stmt->body = parse_statement();
    return finish(stmt);
}

// ----- modules

Node* Parser::parse_module_export_name() {
    // Module export names may be string literals as well as identifiers, such as `export { a as
    // "b-c" }`.
    if (at(Tok::String)) {
        return parse_string_lit();
    }
    return parse_ident_name();
}

Node* Parser::parse_import_attributes(bool& is_assert) {
    // `with` may follow a line break, but `assert` only counts on the same line; is_assert records
    // which word introduced the attributes.
    if ((at_kw(Kw::With) || (at_kw(Kw::Assert) && !tok().newline_before))) {
        is_assert = at_kw(Kw::Assert);
        next();
        if (!at(Tok::LBrace)) {
            fatal_here("'{' expected.");
        }
        return parse_object_lit();
    }
    return nullptr;
}

bool Parser::specifier_type_is_modifier() {
    // `{ type }`, `{ type as as }` and `{ type as x }` name the binding `type`; `{ type x }`,
    // `{ type as }` and `{ type as as x }` are type-only specifiers.
    if (!at_kw(Kw::Type)) {
        return false;
    }
    const Token after = peek();
    if (after.kind == Tok::String) {
        return true;
    }
    if (after.kind != Tok::Ident) {
        return false;
    }
    if (after.kw != Kw::As) {
        return true;
    }
    // Skips `type as`: a further `as` followed by a name gives `{ type as as x }`, a modifier, and
    // any other name gives `{ type as x }`, a binding renamed to x.
    return look_ahead([&] {
        next();
        next();
        if (at_kw(Kw::As)) {
            next();
            return at_ident() || at(Tok::String);
        }
        return !at_ident() && !at(Tok::String);
    });
}

Node* Parser::parse_import() {
    const std::uint32_t start = tok().start;
    next(); // import
    auto* decl = node_at<ImportDecl>(start);
    // `import "m"` has no bindings, only a source and optional attributes.
    if (at(Tok::String)) {
        decl->source = parse_string_lit();
        decl->attributes = parse_import_attributes(decl->attributes_assert);
        semicolon();
        return finish(decl);
    }
    // `import type X ...` unless `type` is itself the default binding (`import type from "m"`,
    // `import type, { a } from "m"`, `import type = require(...)`).
    if (at_kw(Kw::Type)) {
        const Token after = peek();
        const bool type_is_name =
            (after.kind == Tok::Ident && after.kw == Kw::From && look_ahead([&] {
                 next();
                 next();
                 return at(Tok::String);
             })) ||
            after.kind == Tok::Comma || after.kind == Tok::Eq;
        if (!type_is_name) {
            next();
            decl->type_only = true;
        }
    }
    // A word here is the default binding unless it is `from` directly before the source string.
    if (at_ident() && !(at_kw(Kw::From) && peek().kind == Tok::String)) {
        Ident* local = parse_ident();
        if (at(Tok::Eq)) {
            // `import x = ...` is a TypeScript import-equals, handled separately.
            return parse_import_equals(start, local, false, decl->type_only);
        }
        auto* specifier = node_at<ImportDefaultSpecifier>(local->span.start);
        specifier->local = local;
        decl->specifiers.push_back(arena_, finish(specifier));
        if (!eat(Tok::Comma)) {
            // Without a comma after the default binding, only the from clause can follow.
            goto from_clause;
        }
    }
    if (at(Tok::Star)) {
        auto* specifier = node_at<ImportNamespaceSpecifier>(tok().start);
        next();
        expect_kw(Kw::As);
        specifier->local = parse_ident();
        decl->specifiers.push_back(arena_, finish(specifier));
    } else if (eat(Tok::LBrace)) {
        // The loop tests for '}' before each specifier, so a trailing comma such as `{ a, }` is
        // accepted.
        while (!eat(Tok::RBrace)) {
            auto* specifier = node_at<ImportSpecifier>(tok().start);
            if (specifier_type_is_modifier()) {
                next();
                specifier->type_only = true;
            }
            Node* name = parse_module_export_name();
            if (eat_kw(Kw::As)) {
                specifier->imported = name;
                specifier->local = parse_ident();
            } else {
                // A string name cannot become a local binding, so `{ "a-b" }` needs an `as` alias.
                if (!name->is<Ident>()) {
                    fatal_here("'as' expected.");
                }
                specifier->local = name;
            }
            decl->specifiers.push_back(arena_, finish(specifier));
            if (!at(Tok::RBrace)) {
                expect(Tok::Comma);
            }
        }
    } else if (decl->specifiers.empty()) {
        fatal_here("Declaration or statement expected.");
    }
from_clause:
    expect_kw(Kw::From);
    if (!at(Tok::String)) {
        fatal_here("String literal expected.");
    }
    decl->source = parse_string_lit();
    decl->attributes = parse_import_attributes(decl->attributes_assert);
    semicolon();
    return finish(decl);
}

Node* Parser::parse_import_equals(std::uint32_t start, Ident* id, bool is_export, bool type_only) {
    auto* decl = node_at<TsImportEquals>(start);
    decl->id = id;
    decl->is_export = is_export;
    decl->type_only = type_only;
    expect(Tok::Eq);
    // `require` counts only before '(': `import x = require("m")` is an external reference, and
    // `import x = A.B` an entity name.
    if (at_kw(Kw::Require) && peek().kind == Tok::LParen) {
        auto* ref = node_at<TsExternalModuleRef>(tok().start);
        next();
        expect(Tok::LParen);
        if (!at(Tok::String)) {
            fatal_here("String literal expected.");
        }
        ref->expr = parse_string_lit();
        expect(Tok::RParen);
        decl->reference = finish(ref);
    } else {
        decl->reference = parse_entity_name(false);
    }
    semicolon();
    return finish(decl);
}

// Builds left-nested qualified names that all start at the first name: "a.b.c" becomes Q(Q(a, b),
// c). allow_reserved_first lets the first word be a reserved word.
Node* Parser::parse_entity_name(bool allow_reserved_first) {
    const std::uint32_t start = tok().start;
    Node* name;
    if (at_kw(Kw::This)) {
        name = node_at<This>(start);
        next();
        finish(name);
    } else {
        name = allow_reserved_first ? parse_ident_name() : parse_ident();
    }
    for (std::uint32_t chain = 1; at(Tok::Dot); ++chain) {
        // Each link is passed to count_chain with its running count and the span so far.
        count_chain(chain, name->span);
        next();
        auto* qualified = node_at<TsQualifiedName>(start);
        qualified->left = name;
        if (at(Tok::PrivateName)) {
            auto* right = node_at<Ident>(tok().start);
            // A private name on the right keeps its text as written, with the '#'.
            right->name = token_text();
            next();
            qualified->right = finish(right);
        } else {
            qualified->right = parse_ident_name();
        }
        name = finish(qualified);
    }
    return name;
}

Node* Parser::parse_export(NodeList* decorators, std::uint32_t start) {
    next();        // export
    // Decorators written after export are added to those before it, or used alone when there were
    // none.
    NodeList more; // decorators written after `export`
    if (at(Tok::At)) {
        parse_decorators(more);
        if (decorators == nullptr) {
            decorators = &more;
        } else {
            for (Node* d : more) {
                decorators->push_back(arena_, d);
            }
        }
    }
    // `export = expr` is the TypeScript export assignment.
    if (at(Tok::Eq)) {
        auto* assign = node_at<TsExportAssign>(start);
        next();
        assign->expr = parse_expression();
        semicolon();
        return finish(assign);
    }
    if (at_kw(Kw::As)) {
        auto* ns = node_at<TsNamespaceExport>(start);
        next();
        expect_kw(Kw::Namespace);
        ns->id = parse_ident();
        semicolon();
        return finish(ns);
    }
    if (at_kw(Kw::Import)) {
        next();
        bool type_only = false;
        // In `export import type X = ...` the word type is a modifier only when a name follows it.
        if (at_kw(Kw::Type) && peek().kind == Tok::Ident) {
            next();
            type_only = true;
        }
        Ident* id = parse_ident();
        return parse_import_equals(start, id, true, type_only);
    }
    if (at_kw(Kw::Default)) {
        next();
        const std::uint32_t decl_start = tok().start;
        Node* decl = nullptr;
        if (at_kw(Kw::Function)) {
            decl = parse_function(NodeKind::FunctionDecl, decl_start, false, false, true);
        } else if (at_kw(Kw::Async) && peek().kind == Tok::Ident && peek().kw == Kw::Function &&
                   !peek().newline_before) {
            next();
            decl = parse_function(NodeKind::FunctionDecl, decl_start, true, false, true);
        } else if (at_kw(Kw::Class)) {
            decl = parse_class(NodeKind::ClassDecl, decl_start, decorators, false, false, true);
        } else if (at(Tok::At)) {
            // Decorators after `default` are parsed into more, and that list is passed on to the
            // class.
            parse_decorators(more);
            const bool is_abstract = eat_kw(Kw::Abstract);
            decl = parse_class(NodeKind::ClassDecl, decl_start, &more, is_abstract, false, true);
        } else if (at_kw(Kw::Abstract) && peek().kw == Kw::Class && peek().kind == Tok::Ident) {
            next();
            decl = parse_class(NodeKind::ClassDecl, decl_start, decorators, true, false, true);
        } else if (at_kw(Kw::Interface) && peek().kind == Tok::Ident && !peek().newline_before) {
            decl = parse_interface(decl_start, false);
        }
        if (decl != nullptr) {
            auto* result = node_at<ExportDefaultDecl>(start);
            result->decl = decl;
            return finish(result);
        }
        // Anything else after default is a single assignment expression, ended like a statement.
        auto* result = node_at<ExportDefaultExpr>(start);
        result->expr = parse_assignment();
        semicolon();
        return finish(result);
    }
    bool type_only = false;
    if (at_kw(Kw::Type)) {
        const Token after = peek();
        // `type` marks a type-only export only before '{' or '*'; in `export type X = ...` it
        // starts an alias instead.
        if (after.kind == Tok::LBrace || after.kind == Tok::Star) {
            next();
            type_only = true;
        }
    }
    if (at(Tok::Star)) {
        next();
        if (eat_kw(Kw::As)) {
            auto* named = node_at<ExportNamed>(start);
            named->type_only = type_only;
            // The namespace specifier starts where `as` ended.
            auto* specifier = node_at<ExportNamespaceSpecifier>(prev_end_);
            specifier->name = parse_module_export_name();
            named->specifiers.push_back(arena_, finish(specifier));
            expect_kw(Kw::From);
            if (!at(Tok::String)) {
                fatal_here("String literal expected.");
            }
            named->source = parse_string_lit();
            named->attributes = parse_import_attributes(named->attributes_assert);
            semicolon();
            return finish(named);
        }
        auto* all = node_at<ExportAll>(start);
        all->type_only = type_only;
        expect_kw(Kw::From);
        if (!at(Tok::String)) {
            fatal_here("String literal expected.");
        }
        all->source = parse_string_lit();
        all->attributes = parse_import_attributes(all->attributes_assert);
        semicolon();
        return finish(all);
    }
    if (eat(Tok::LBrace)) {
        auto* named = node_at<ExportNamed>(start);
        named->type_only = type_only;
        while (!eat(Tok::RBrace)) {
            auto* specifier = node_at<ExportSpecifier>(tok().start);
            if (specifier_type_is_modifier()) {
                next();
                specifier->type_only = true;
            }
            specifier->local = parse_module_export_name();
            if (eat_kw(Kw::As)) {
                specifier->exported = parse_module_export_name();
            }
            named->specifiers.push_back(arena_, finish(specifier));
            if (!at(Tok::RBrace)) {
                expect(Tok::Comma);
            }
        }
        // Without `from` the specifiers export local bindings; with it they re-export from the
        // module.
        if (eat_kw(Kw::From)) {
            if (!at(Tok::String)) {
                fatal_here("String literal expected.");
            }
            named->source = parse_string_lit();
            named->attributes = parse_import_attributes(named->attributes_assert);
        }
        semicolon();
        return finish(named);
    }
    const std::uint32_t decl_start = tok().start;
    Node* decl = nullptr;
    if (at_ident()) {
        // TypeScript contextual words must pass at_declaration_start first; other words go
        // straight to try_parse_declaration, whose nullptr becomes the fatal error below.
        if (at_kw(Kw::Declare) || at_kw(Kw::Interface) || at_kw(Kw::Type) || at_kw(Kw::Namespace) ||
            at_kw(Kw::Module) || at_kw(Kw::Abstract) || at_kw(Kw::Global)) {
            if (at_declaration_start()) {
                decl = try_parse_declaration(decl_start, false, decorators);
            }
        } else {
            decl = try_parse_declaration(decl_start, false, decorators);
        }
    }
    if (decl == nullptr) {
        fatal_here("Declaration or statement expected.");
    }
    auto* result = node_at<ExportDecl>(start);
    result->decl = decl;
    return finish(result);
}

// ----- TypeScript declarations

Node* Parser::parse_interface(std::uint32_t start, bool declare) {
    auto* decl = node_at<TsInterface>(start);
    decl->declare = declare;
    next(); // interface
    decl->id = parse_ident();
    // Type parameters, an extends list and the member body are read in this fixed order.
    if (at(Tok::Lt)) {
        parse_type_params(decl->type_params);
    }
    if (eat_kw(Kw::Extends)) {
        parse_heritage(decl->extends);
    }
    expect(Tok::LBrace);
    parse_type_members(decl->body);
    expect(Tok::RBrace);
    return finish(decl);
}

Node* Parser::parse_type_alias(std::uint32_t start, bool declare) {
    auto* decl = node_at<TsTypeAlias>(start);
    decl->declare = declare;
    next(); // type
    decl->id = parse_ident();
    if (at(Tok::Lt)) {
        parse_type_params(decl->type_params);
    }
    expect(Tok::Eq);
    decl->type = parse_type();
    semicolon();
    return finish(decl);
}

Node* Parser::parse_enum(std::uint32_t start, bool is_const, bool declare) {
    auto* decl = node_at<TsEnum>(start);
    decl->is_const = is_const;
    decl->declare = declare;
    next(); // enum
    decl->id = parse_ident();
    expect(Tok::LBrace);
    // Testing for '}' before each member allows a trailing comma after the last one.
    while (!eat(Tok::RBrace)) {
        auto* member = node_at<TsEnumMember>(tok().start);
        if (at(Tok::String)) {
            member->id = parse_string_lit();
        } else if (at(Tok::LBracket)) {
            member->id = parse_property_key();
        } else {
            // Member names may be reserved words, so parse_ident_name is used rather than
            // parse_ident.
            member->id = parse_ident_name();
        }
        if (eat(Tok::Eq)) {
            member->init = parse_assignment();
        }
        decl->members.push_back(arena_, finish(member));
        if (!at(Tok::RBrace)) {
            expect(Tok::Comma);
        }
    }
    return finish(decl);
}

Node* Parser::parse_module_block() {
    DepthGuard guard(*this);
    auto* block = node_at<TsModuleBlock>(tok().start);
    expect(Tok::LBrace);
    parse_statement_list(block->body, Tok::RBrace);
    next();
    return finish(block);
}

Node* Parser::parse_ts_module(std::uint32_t start, bool declare) {
    auto* decl = node_at<TsModule>(start);
    decl->declare = declare;
    // For `global` the keyword itself becomes the id, through parse_ident_name, which also
    // consumes it.
    if (at_kw(Kw::Global)) {
        decl->keyword = ModuleKeyword::Global;
        decl->id = parse_ident_name();
    } else {
        decl->keyword = at_kw(Kw::Module) ? ModuleKeyword::Module : ModuleKeyword::Namespace;
        next();
        if (at(Tok::String)) {
            decl->id = parse_string_lit();
        } else {
            // A namespace name may be dotted, as in `namespace A.B {}`.
            decl->id = parse_entity_name(false);
        }
    }
    if (at(Tok::LBrace)) {
        decl->body = parse_module_block();
    } else {
        // A module without a body, such as `declare module "m";`, ends like a statement.
        semicolon();
    }
    return finish(decl);
}

} // namespace detail

namespace {

template <class F>
ParseResult run_parse(std::string_view text, Arena& arena, const ParseOptions& options, F&& parse) {
    ParseResult result;
    // Sizes up to UINT32_MAX - 1 are accepted, so text.size() + 1 below also fits in 32 bits.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
        // Byte offsets are 32-bit; a larger text would wrap them.
        result.fatal = ParseError{std::string(kInputTooLargeMessage), {0, 0}};
        return result;
    }
    // The lexer reads the byte after the text as its end mark, so the copy gets a '\0' there.
    char* const owned = arena.allocate_array<char>(text.size() + 1);
    if (!text.empty()) {
        std::memcpy(owned, text.data(), text.size());
    }
    owned[text.size()] = '\0';
    // The parser reads the arena copy, so string views in the tree point into memory owned by the
    // arena.
    detail::Parser parser(std::string_view(owned, text.size()), arena, options);
    try {
        Node* root = parse(parser);
        // The depth walk runs inside the try block, so its too_deep error lands in result.fatal
        // like any other fatal error.
        parser.check_tree_depth(root);
        result.root = root;
        result.errors = std::move(parser.errors());
    } catch (const detail::Fatal& fatal) {
        result.fatal = fatal.error;
        result.errors = std::move(parser.errors());
    }
    return result;
}

} // namespace

ParseResult parse_module(std::string_view text, Arena& arena, const ParseOptions& options) {
    return run_parse(text, arena, options,
                     [](detail::Parser& parser) -> Node* { return parser.parse_module(); });
}

ParseResult parse_expression(std::string_view text, Arena& arena, const ParseOptions& options) {
    return run_parse(text, arena, options,
                     [](detail::Parser& parser) { return parser.parse_single_expression(); });
}

// Same result as parse_module.
ParseResult parse_module_items(std::string_view text, Arena& arena, const ParseOptions& options) {
    return parse_module(text, arena, options);
}

ParseOptions options_for_file(std::string_view path) {
    // .tsx is checked first, so "a.d.tsx" gets the TSX options and not declaration options.
    if (path.ends_with(".tsx")) {
        return tsx_options();
    }
    // When the path has no separator, npos + 1 wraps to 0 and the whole path is the base name.
    const std::string_view base = path.substr(path.find_last_of("/\\") + 1);
    // "lib/index.d.ts" has base "index.d.ts", which contains ".d.", so it is a declaration file;
    // "x.d/y.ts" has base "y.ts" and is not. Every other path, .js included, gets ts_options.
    const bool declaration = path.ends_with(".d.mts") || path.ends_with(".d.cts") ||
                             (path.ends_with(".ts") && base.find(".d.") != std::string_view::npos);
    return declaration ? dts_options() : ts_options();
}

} // namespace tolv::syntax
