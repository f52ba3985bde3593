#pragma once

// The parser's internal state, shared by the parse_*.cpp files.

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "syntax/ast.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parser.hpp"

namespace tolv::syntax::detail {

// Thrown to unwind to the entry point (or to the start of a speculative parse).
struct Fatal {
    ParseError error;
    // Input nested beyond the limit stops the whole parse: another reading of the same tokens
    // would nest as deep, and retrying it at every level would make the failure quadratic.
    bool too_deep = false;
};

class Parser {
  public:
    Parser(std::string_view text, Arena& arena, const ParseOptions& options);

    Module* parse_module();
    Node* parse_single_expression();

    std::vector<ParseError>& errors() { return errors_; }
    // Bytes of text read again after look-aheads and failed speculative parses: a parse reads
    // the text once plus these, so they tell whether speculation stays linear in the text.
    std::uint64_t backtracked() const { return backtracked_; }
    // Fails when the tree is deeper than the depth limit, so that every walk stays bounded.
    // Only input that came near the limit is walked.
    void check_tree_depth(Node* root);
    // Counts a chain built by a loop of `length` links below the current nesting, for the
    // chains that walks follow by recursion (T[][], qualified and JSX names); expression chains
    // and `else if` are walked in loops and not counted (see `chain_slot`).
    void count_chain(std::uint32_t length, Span span) {
        const std::uint32_t depth = depth_ + length;
        if (depth > options_.max_depth) {
            too_deep(span);
        }
        if (depth > deepest_) {
            deepest_ = depth;
        }
    }

  private:
    friend class DepthGuard;
    friend class ReadScope;

    // ----- tokens
    const Token& tok() const { return lex_.token(); }
    Tok kind() const { return lex_.token().kind; }
    bool at(Tok k) const { return kind() == k; }
    bool at_kw(Kw k) const { return kind() == Tok::Ident && tok().kw == k; }
    bool at_ident() const { return kind() == Tok::Ident; }
    // At `<`, or at `<<` whose first '<' opens type arguments that start with a generic function
    // type (`Box<<T>(x: T) => T>`). Type references, import types and calls split `<<` so;
    // `typeof x`, JSX tags and heritage clauses before `{` take only `<`, as TypeScript does.
    bool at_type_args_start() const { return at(Tok::Lt) || at(Tok::LtLt); }
    // An identifier that is not a reserved word.
    bool at_binding_ident() const {
        return kind() == Tok::Ident && (tok().kw == Kw::None || tok().kw > Kw::LastReserved);
    }
    void next() {
        prev_end_ = tok().end;
        lex_.next();
    }
    bool eat(Tok k) {
        if (!at(k)) {
            return false;
        }
        next();
        return true;
    }
    bool eat_kw(Kw k);
    void expect(Tok k) {
        if (!eat(k)) {
            fail_expected(k);
        }
    }
    [[noreturn]] void fail_expected(Tok k);
    void expect_kw(Kw k);
    // Closes a type argument or parameter list: takes one '>' off the current token.
    void expect_closing_angle();
    bool can_insert_semicolon() const;
    void semicolon();
    std::string_view token_text() const { return lex_.token_text(); }
    Token peek();
    Span span_from(std::uint32_t start) const { return {start, prev_end_}; }
    template <class T>
    T* finish(T* node) {
        node->span.end = prev_end_;
        return node;
    }
    template <class T>
    T* node_at(std::uint32_t start) {
        return make<T>(arena_, Span{start, start});
    }
    std::string_view copy(const std::string& text) { return arena_.copy(text); }

    // ----- errors
    [[noreturn]] void fatal(std::string message, Span span);
    [[noreturn]] void fatal_here(std::string message);
    [[noreturn]] void too_deep(Span span);
    [[noreturn]] void unexpected();
    void error(std::string message, Span span);

    // ----- memory of speculation. Speculative parses nest (a type argument list holds an object
    // type whose computed key holds another `<`), and every level that fails is parsed again
    // another way; remembering which attempts failed at a start keeps that polynomial instead of
    // exponential. A lookahead whose answer is cheap to keep remembers successes as well.
    enum class Attempt : std::uint8_t {
        Arrow,            // '(' or '<' as an arrow head
        ArrowBeforeColon, // the same in a conditional's true branch (see parse_assignment)
        TypeArguments,    // '<' in an expression
        JsxSibling,       // '<' after a JSX element
        InferConstraint,  // `extends` after `infer U`
        InferConstraintInExtends,
        FunctionTypeStart, // '(' in a type
        ClosingAngle,      // whether a '<' in an expression may be closed (type_args_may_close)
    };
    std::optional<bool> recall(Attempt attempt, std::uint32_t start) const {
        const auto found = attempts_.find(attempt_key(attempt, start));
        return found == attempts_.end() ? std::nullopt : std::optional(found->second);
    }
    void remember(Attempt attempt, std::uint32_t start, bool outcome) {
        attempts_[attempt_key(attempt, start)] = outcome;
    }
    static std::uint64_t attempt_key(Attempt attempt, std::uint32_t start) {
        return (std::uint64_t{start} << 3) | static_cast<std::uint64_t>(attempt);
    }

    // ----- type argument lists that failed. A failed reading fails every type argument list it
    // was inside of when it stopped, and a '<' in an expression tried as type arguments reads as
    // such a list did: the same types from the same token, to the same failure. Remembering them
    // lets a chain of comparisons whose reading as nested type arguments fails at its end
    // (`a < b < c ... #`) be read that way once rather than once per '<'. A list counts as failed
    // only in the context it was read in (it may read differently elsewhere: `await` in a
    // computed key, in and out of an async function) and no deeper than it was read, where the
    // depth limit could stop a new reading first.
    struct OpenTypeArgs {
        std::uint64_t key; // see `type_args_key`
        std::uint32_t depth;
    };
    std::uint64_t type_args_key(std::uint32_t start) const {
        // Every flag of the context but the one for conditional types, which each list resets.
        return (std::uint64_t{start} << 8) | (context_bits() & ~kConditionalTypesBit);
    }
    bool type_args_failed(std::uint32_t start) {
        const auto found = failed_type_args_.find(type_args_key(start));
        if (found == failed_type_args_.end() || depth_ > found->second) {
            return false;
        }
        // Were the reads around this one read again deeper than the list failed at, the list
        // would be read anew there (see `relied_`).
        relied_ = std::max(relied_, depth_ + options_.max_depth - found->second);
        read_depends_on_async_ = true; // the list is remembered by context
        return true;
    }
    void fail_open_type_args(std::size_t still_open) {
        for (std::size_t i = still_open; i < open_type_args_.size(); ++i) {
            const OpenTypeArgs& list = open_type_args_[i];
            std::uint32_t& depth = failed_type_args_[list.key];
            depth = std::max(depth, list.depth);
        }
        open_type_args_.resize(still_open);
    }

    // ----- reads that failed. A speculative reading that fails is followed by another reading of
    // the same tokens (a parenthesised expression after arrow parameters, a conditional type
    // after an `infer` constraint), and that reading meets the expressions and types inside them
    // again. Where one of those failed the first time it fails again, the same way: from the
    // same token in the same context a read goes through the same steps. Remembering each failed
    // read with its fatal error and the errors it made before that lets the second reading stop
    // at its start rather than read to the failure again; otherwise each level of nested
    // speculation (`f((a = (a = ... x`) reads all that it holds again, and input that the editor
    // parses on every keystroke takes quadratic time. A read is replayed only where a new reading
    // would not reach the depth limit: its nesting below its start is remembered with it.
    enum class Read : std::uint8_t {
        Assignment,            // parse_assignment(true)
        AssignmentBeforeColon, // parse_assignment(false)
        ExtendsType,           // parse_type_no_conditional
    };
    // Starts a read at the current token (see `ReadScope`): replays its failure if it failed
    // before, or gives the node of a body kept for it in `reused` (see `KeptBody`); keeps it open
    // while a speculation could catch its failure. True when open.
    bool open_read(Read read, Node*& reused);
    void close_read();
    void enter_speculation() {
        ++speculating_;
        marked_before_ = std::numeric_limits<std::uint32_t>::max();
    }
    void leave_speculation() {
        --speculating_;
        mark_reads();
    }
    void mark_reads() {
        marked_before_ =
            speculating_ != 0 ? std::numeric_limits<std::uint32_t>::max() : failed_before_;
    }
    std::uint64_t read_key(Read read) const {
        return (std::uint64_t{tok().start} << 16) | (context_bits() << 8) |
               static_cast<std::uint64_t>(read);
    }
    // A read that a new reading would not repeat: a look-ahead inside it left errors, and a new
    // reading recalls the look-ahead's answer without them. It is never replayed.
    void read_unrepeatable() { relied_ = kUnrepeatable; }
    static constexpr std::uint32_t kUnrepeatable = std::numeric_limits<std::uint32_t>::max() / 2;
    // Throws the failure remembered for the read `key` at the current token, if any.
    void replay_failed_read(std::uint64_t key);
    // Makes again the errors kept in failed_read_errors_ from [begin, end).
    void replay_errors(std::uint32_t begin, std::uint32_t end);
    // Remembers the reads and type argument lists that `failure` left open since the marks.
    void fail_open(const Fatal& failure, std::size_t reads_open, std::size_t type_args_open);
    struct OpenRead {
        std::uint64_t key; // see `read_key`
        Lexer::State lexer;
        std::uint32_t prev_end;
        std::uint32_t depth;
        // `deepest_` and `relied_` when it started: while it is open they count from its start.
        std::uint32_t deepest;
        std::uint32_t relied;
        std::uint32_t errors;    // errors_.size() when it started
        std::uint32_t type_args; // open_type_args_.size() when it started
    };
    struct FailedRead {
        Lexer::State lexer;
        std::uint32_t prev_end;
        std::uint32_t depth;   // where it was read, for the depths of its type argument lists
        std::uint32_t deepest; // the deepest nesting below its start that it reached
        std::uint32_t reach;   // the same, or more where a new reading deeper could differ
        std::uint32_t failure; // in failures_
        // Its errors in failed_read_errors_ and its open type argument lists in
        // failed_read_type_args_, from [begin, end).
        std::uint32_t errors_begin, errors_end;
        std::uint32_t type_args_begin, type_args_end;
    };

    // ----- bodies kept for another reading. In the true branch of a conditional an arrow
    // function with a return type (`a ? (b): T => c : d`) is read to the end of its body only to
    // see whether a ':' follows it; where none does, the reading after it meets the body again,
    // as that of `T => c` in the alternative, and a chain of such branches would read each body
    // once per level around it. The first reading's body is kept for one more reading of it in
    // the same context, where the depth limit lets that through as for a failed read; its nodes
    // belong to nothing else, the arrow function it was read for having failed.
    struct KeptBody {
        // Whether it may read otherwise in or out of an async function: an `await` decided it,
        // or something remembered by context. An arrow function's body read first as that of
        // `async (b): T => c` is met again as that of `T => c`.
        bool depends_on_async;
        Lexer::State lexer; // at its start, and at its end for the reading that takes it
        std::uint32_t prev_end;
        Lexer::State end_lexer;
        std::uint32_t end_prev_end;
        std::uint32_t deepest; // as in FailedRead
        std::uint32_t reach;
        std::uint32_t errors_begin, errors_end; // in failed_read_errors_
        Node* node;
    };
    // A body read, to be kept if the arrow function it was read for fails.
    struct BodyStart {
        std::uint64_t key; // see `read_key`
        KeptBody kept;
        std::uint32_t errors; // errors_.size() when it started
    };
    // Reads an arrow function's expression body as parse_arrow_body does, noting in `body` what
    // keeping it takes.
    void parse_kept_arrow_body(ArrowFn* arrow, BodyStart& body);
    void keep_body(const BodyStart& body);
    // The node of the body kept for the read `key` at the current token, if any, with the lexer
    // past it; null where none may serve.
    Node* take_kept_body(std::uint64_t key);
    static constexpr std::uint64_t kAsyncKeyBit = 1U << 8; // in_async in `read_key`

    // ----- speculation: runs f; on a fatal error restores the state and returns null.
    template <class F>
    auto speculate(F&& f) -> decltype(f()) {
        const Lexer::State saved = lex_.save();
        const std::uint32_t saved_prev = prev_end_;
        const std::size_t saved_errors = errors_.size();
        const Context saved_context = ctx_;
        const std::uint32_t saved_depth = depth_;
        const std::uint32_t saved_deepest = deepest_;
        const std::uint32_t saved_relied = relied_;
        const std::size_t saved_reads = open_reads_.size();
        const std::size_t saved_open = open_type_args_.size();
        enter_speculation();
        try {
            auto result = f();
            leave_speculation();
            return result;
        } catch (const Fatal& failure) {
            leave_speculation();
            if (failure.too_deep) {
                throw;
            }
            fail_open(failure, saved_reads, saved_open);
            backtrack(saved);
            prev_end_ = saved_prev;
            errors_.resize(saved_errors);
            ctx_ = saved_context;
            depth_ = saved_depth;
            // A new reading of the reads around it recalls that it failed and goes no deeper.
            deepest_ = saved_deepest;
            relied_ = saved_relied;
            return {};
        }
    }
    // Runs f on a copy of the lexer state and restores it afterwards (lookahead). A look-ahead
    // reads tokens; one that reads further does so in a speculation of its own, which keeps
    // what its failure leaves (see `Read`).
    template <class F>
    auto look_ahead(F&& f) -> decltype(f()) {
        const Lexer::State saved = lex_.save();
        const std::uint32_t saved_prev = prev_end_;
        [[maybe_unused]] const std::size_t saved_reads = open_reads_.size();
        const std::size_t saved_open = open_type_args_.size();
        decltype(f()) result{};
        try {
            result = f();
        } catch (const Fatal& failure) {
            if (failure.too_deep) {
                throw;
            }
            assert(open_reads_.size() == saved_reads);
            fail_open_type_args(saved_open);
            result = {};
        }
        backtrack(saved);
        prev_end_ = saved_prev;
        return result;
    }
    void backtrack(const Lexer::State& saved) {
        backtracked_ += std::max(lex_.pos(), saved.pos) - saved.pos; // a split '<<' steps back
        lex_.restore(saved);
    }

    // ----- names
    Ident* parse_ident();                                // a binding or reference name
    Ident* parse_ident_name();                           // any identifier, reserved words included
    void check_escaped_reserved_word(const Token& name); // `\u0069f` used as a name
    std::string_view ident_value(const Token& token);
    Node* parse_string_lit();
    Node* parse_number_lit();
    void check_numeric_literal(); // reports a literal the lexer let through
    Node* parse_bigint_lit();
    Node* parse_property_key(); // identifier name, string, number, bigint, computed, private

    // ----- statements (parser.cpp)
    Node* parse_statement();
    Node* parse_statement_inner();
    Node* parse_block();
    void parse_statement_list(NodeList& list, Tok end);
    Node* parse_var_decl(VarKind kind, std::uint32_t start, bool declare, bool in_for);
    void check_initialisers(const VarDecl& decl); // const and destructuring need one
    void check_for_in_of_head(const VarDecl& decl, bool is_of);
    Node* parse_if();
    Node* parse_for();
    Node* parse_while();
    Node* parse_do_while();
    Node* parse_return();
    Node* parse_jump(bool is_break);
    Node* parse_throw();
    Node* parse_try();
    Node* parse_switch();
    Node* parse_with();
    Node* parse_import();
    Node* parse_export(NodeList* decorators, std::uint32_t start);
    Node* parse_import_attributes(bool& is_assert);
    Node* parse_module_export_name();
    bool specifier_type_is_modifier();
    bool at_declaration_start();
    Node* try_parse_declaration(std::uint32_t start, bool declare, NodeList* decorators);
    Node* parse_declare(std::uint32_t start);
    Node* parse_interface(std::uint32_t start, bool declare);
    Node* parse_type_alias(std::uint32_t start, bool declare);
    Node* parse_enum(std::uint32_t start, bool is_const, bool declare);
    Node* parse_ts_module(std::uint32_t start, bool declare);
    Node* parse_module_block();
    Node* parse_import_equals(std::uint32_t start, Ident* id, bool is_export, bool type_only);
    Node* parse_entity_name(bool allow_reserved_first);

    // ----- expressions (parse_expression.cpp)
    Node* parse_expression();
    Node* parse_expression_no_in();
    // `allow_return_type` is false in the true branch of a conditional, where `(a): b => c` is an
    // arrow function only when a ':' follows it.
    Node* parse_assignment(bool allow_return_type = true);
    Node* parse_assignment_no_in();
    Node* parse_binary(int min_precedence);
    // Reports the operand forms that the grammar forbids beside an operator: `-a ** b`,
    // `a ?? b || c`.
    void check_binary_operands(const Binary& binary);
    Node* parse_unary();
    Node* parse_lhs();
    Node* parse_member_tail(Node* expr, std::uint32_t start, bool allow_calls);
    Node* parse_new();
    Node* parse_primary();
    Node* parse_paren_expr();
    Node* parse_array_lit();
    Node* parse_object_lit();
    Node* parse_object_member();
    Node* parse_template(bool tagged, bool in_type);
    bool can_follow_type_args();
    Node* parse_regex();
    void parse_arguments(NodeList& args);
    bool type_args_may_follow(); // at '<'
    bool type_args_may_close();  // at '<'
    bool try_parse_type_args_in_expression(NodeList& out);
    Node* try_parse_arrow(bool allow_return_type);
    Node* parse_arrow_body(ArrowFn* arrow, bool allow_return_type);
    void enter_arrow_body(const ArrowFn& arrow); // the context of its body
    // Inline, as every assignment expression asks; only `async` needs a look-ahead.
    bool arrow_may_start() {
        return at(Tok::LParen) || at(Tok::Lt) || (at_kw(Kw::Async) && async_arrow_may_start());
    }
    bool async_arrow_may_start();
    Node* parse_yield();
    bool await_is_expression();
    Node* to_pattern(Node* expr, bool binding);
    void check_assign_target(Node* target);
    bool at_start_of_expression();
    bool at_binary_operator();
    bool at_jsx_closing_tag() const; // at `</` in TSX

    // ----- functions, classes, patterns (parse_class.cpp)
    // A declaration may omit its name only after `export default` (`name_optional`).
    Node* parse_function(NodeKind kind, std::uint32_t start, bool is_async, bool declare,
                         bool name_optional = false);
    void parse_function_rest(Function* fn, bool allow_no_body);
    Node* parse_function_body();
    void parse_params(NodeList& params);
    Node* parse_param();
    Node* parse_binding_target();  // Ident, ArrayPat, ObjectPat
    Node* parse_binding_element(); // a target with type annotation and default
    Node* parse_array_pattern();
    Node* parse_object_pattern();
    Node* parse_class(NodeKind kind, std::uint32_t start, NodeList* decorators, bool is_abstract,
                      bool declare, bool name_optional = false);
    Node* parse_class_member();
    void parse_decorators(NodeList& list);
    Node* parse_decorator();
    std::uint16_t parse_member_modifiers(bool in_class, NodeList* decorators);
    bool modifier_applies();
    Node* parse_index_signature(std::uint32_t start, std::uint16_t modifiers);
    bool at_index_signature();
    void parse_heritage(NodeList& list);

    // ----- types (parse_type.cpp)
    Node* parse_type();
    Node* parse_type_no_conditional();
    Node* parse_return_type();
    Node* parse_type_annotation(); // after ':' (the ':' already taken)
    Node* parse_union_type();
    Node* parse_union_member();
    Node* parse_intersection_member();
    Node* try_parse_function_type();
    Node* parse_intersection_type();
    template <class List>
    Node* parse_type_list(Tok separator, Node* (Parser::*operand)(), Node* (Parser::*member)());
    Node* parse_type_operator();
    Node* parse_postfix_type();
    Node* parse_primary_type();
    Node* parse_function_type(std::uint32_t start, NodeKind kind, bool is_abstract);
    bool at_function_type_start();
    Node* parse_type_lit_or_mapped();
    Node* parse_mapped_type(std::uint32_t start);
    bool at_mapped_type_start();
    Node* parse_tuple_type();
    Node* parse_type_query();
    Node* parse_import_type();
    Node* parse_type_member();
    Node* parse_signature_member(std::uint32_t start, NodeKind kind);
    void parse_type_members(NodeList& list);
    void parse_type_member_end(); // ';', ',', or a '}' or line break that ends the member
    void parse_type_params(NodeList& params);
    Node* parse_type_param();
    void parse_type_args(NodeList& args);
    Node* parse_type_ref();

    // ----- JSX (parse_jsx.cpp)
    Node* parse_jsx(bool as_child);
    Node* parse_jsx_element(bool as_child); // an element or fragment alone
    Node* parse_jsx_element_name();
    Node* parse_jsx_attr();
    Node* parse_jsx_attr_value();
    void parse_jsx_children(NodeList& children, Span owner);
    void scan_jsx_child_after_token();
    bool at_jsx_closing_slash(); // at the '<' of a JSX child: does a closing tag start here?
    Ident* parse_jsx_ident();
    Node* parse_jsx_expr_container(bool as_child);
    Node* parse_jsx_text();
    void finish_jsx_tag(bool as_child);
    std::string jsx_name_text(const Node* name) const;

    struct Context {
        bool in_async = false;
        bool in_generator = false;
        bool in_function = false;
        bool no_in = false;
        bool disallow_conditional_types = false;
        bool in_decorator = false;
        bool in_ambient = false; // inside `declare` or a declaration file
    };
    static constexpr unsigned kConditionalTypesBit = 1U << 4;
    unsigned context_bits() const {
        return ctx_.in_async | ctx_.in_generator << 1 | ctx_.in_function << 2 | ctx_.no_in << 3 |
               ctx_.disallow_conditional_types << 4 | ctx_.in_decorator << 5 | ctx_.in_ambient << 6;
    }

    std::string_view text_;
    Arena& arena_;
    ParseOptions options_;
    Lexer lex_;
    std::uint32_t prev_end_ = 0;
    std::uint32_t depth_ = 0;
    // Deepest nesting (recursion or chain length) met so far, or since the innermost open read
    // started (see `open_read`).
    std::uint32_t deepest_ = 0;
    Context ctx_;
    std::vector<ParseError> errors_;
    // Outcomes of speculative parses and lookaheads by kind and start (see `recall`).
    std::unordered_map<std::uint64_t, bool> attempts_;
    // The type argument lists being read, innermost last, and those that failed with the
    // deepest nesting each failed at (see `fail_open_type_args`).
    std::vector<OpenTypeArgs> open_type_args_;
    std::unordered_map<std::uint64_t, std::uint32_t> failed_type_args_;
    // The reads being read, innermost last, and those that failed (see `Read`), with the
    // errors and type argument lists each left (ranges of these lists).
    std::vector<OpenRead> open_reads_;
    std::uint32_t speculating_ = 0; // speculations under way
    // Reads that start before this are marked (see `ReadScope`): all while speculating, else
    // those that may have failed before.
    std::uint32_t marked_before_ = 0;
    std::unordered_map<std::uint64_t, FailedRead> failed_reads_;
    std::unordered_map<std::uint64_t, KeptBody> kept_bodies_;
    std::vector<ParseError> failures_;
    std::vector<ParseError> failed_read_errors_;
    std::vector<OpenTypeArgs> failed_read_type_args_;
    // The nesting that the open reads rely on besides what they reached, counted as
    // `deepest_` is: a failed type argument list skipped at a depth counts as reaching as far
    // below the limit as that depth is above the list's (see `type_args_failed`).
    std::uint32_t relied_ = 0;
    // Set where a read went by the context's in_async: see `KeptBody::depends_on_async`.
    bool read_depends_on_async_ = false;
    // The end of the furthest failure of a remembered read: only a read that starts before it
    // may have failed before.
    std::uint32_t failed_before_ = 0;
    std::uint64_t backtracked_ = 0;
    std::string scratch_;
};

// Counts one level of nesting while alive and stops the parse beyond the limit.
class DepthGuard {
  public:
    // Inline: every level of the expression grammar opens one.
    explicit DepthGuard(Parser& parser) : parser_(parser) {
        if (++parser_.depth_ > parser_.options_.max_depth) {
            parser_.too_deep({parser_.tok().start, parser_.tok().end});
        }
        parser_.count_chain(0, {});
    }
    ~DepthGuard() { --parser_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    Parser& parser_;
};

// Marks a read (see `Parser::Read`) while alive. Most reads are neither read again nor inside a
// speculation, and cost a comparison.
class ReadScope {
  public:
    ReadScope(Parser& parser, Parser::Read read) : parser_(parser) {
        if (parser.tok().start < parser.marked_before_) {
            exceptions_ = std::uncaught_exceptions();
            open_ = parser.open_read(read, reused_);
        }
    }
    // The node of a body kept for this read, which the read returns as its own.
    Node* reused() const { return reused_; }
    // A read that fails stays open, for the speculation that catches the failure to remember.
    ~ReadScope() {
        if (open_ && std::uncaught_exceptions() == exceptions_) {
            parser_.close_read();
        }
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

  private:
    Parser& parser_;
    Node* reused_ = nullptr;
    bool open_ = false;
    int exceptions_ = 0;
};

// Saves the context flags and restores them on scope exit.
template <class Ctx>
class ContextScope {
  public:
    explicit ContextScope(Ctx& ctx) : ctx_(ctx), saved_(ctx) {}
    ~ContextScope() { ctx_ = saved_; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

  private:
    Ctx& ctx_;
    Ctx saved_;
};

} // namespace tolv::syntax::detail
