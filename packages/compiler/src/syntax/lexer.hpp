#pragma once

// On-demand tokenizer. The parser drives it: `next()` reads the next token in the ordinary
// goal, and the `rescan_*` functions re-read the current token where the grammar decides what a
// character means (a '/' that starts a regular expression, a '}' that continues a template, a
// '>' that is part of '>>=', JSX text and names).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/arena.hpp"

namespace tolv::syntax {

enum class Tok : std::uint8_t {
    Eof,
    Ident, // also every keyword; see Token::kw
    PrivateName,
    String,
    Number,
    BigInt,
    NoSubstTemplate, // `...`
    TemplateHead,    // `...${
    TemplateMiddle,  // }...${
    TemplateTail,    // }...`
    Regex,
    JsxText,
    // punctuation
    LBrace,
    RBrace,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Dot,
    Ellipsis,
    Semi,
    Comma,
    Lt,
    Gt,
    LtEq,
    GtEq,
    EqEq,
    NotEq,
    EqEqEq,
    NotEqEq,
    Arrow,
    Plus,
    Minus,
    Star,
    StarStar,
    Slash,
    Percent,
    PlusPlus,
    MinusMinus,
    LtLt,
    GtGt,
    GtGtGt,
    Amp,
    Pipe,
    Caret,
    Bang,
    Tilde,
    AmpAmp,
    PipePipe,
    Question,
    QuestionQuestion,
    QuestionDot,
    Colon,
    At,
    Eq,
    PlusEq,
    MinusEq,
    StarEq,
    StarStarEq,
    SlashEq,
    PercentEq,
    LtLtEq,
    GtGtEq,
    GtGtGtEq,
    AmpEq,
    PipeEq,
    CaretEq,
    AmpAmpEq,
    PipePipeEq,
    QuestionQuestionEq,
};

// Words the parser tests for. Reserved words come first (up to Kw::LastReserved).
enum class Kw : std::uint8_t {
    None,
    Break,
    Case,
    Catch,
    Class,
    Const,
    Continue,
    Debugger,
    Default,
    Delete,
    Do,
    Else,
    Enum,
    Export,
    Extends,
    False,
    Finally,
    For,
    Function,
    If,
    Import,
    In,
    InstanceOf,
    New,
    Null,
    Return,
    Super,
    Switch,
    This,
    Throw,
    True,
    Try,
    Typeof,
    Var,
    Void,
    While,
    With,
    LastReserved = With,
    // contextual words
    Abstract,
    Accessor,
    As,
    Asserts,
    Assert,
    Async,
    Await,
    Constructor,
    Declare,
    From,
    Get,
    Global,
    Implements,
    Infer,
    Interface,
    Is,
    KeyOf,
    Let,
    Module,
    Namespace,
    Of,
    Out,
    Override,
    Private,
    Protected,
    Public,
    Readonly,
    Require,
    Satisfies,
    Set,
    Static,
    Type,
    Unique,
    Using,
    Yield,
};

struct Token {
    Tok kind = Tok::Eof;
    Kw kw = Kw::None;
    bool newline_before = false; // a line terminator lies between the previous token and this
    // An identifier or string written with escapes; JSX text that holds '&', '>' or '}'; a JSX
    // attribute string that holds '&'.
    bool escaped = false;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

struct LexError {
    const char* message;
    std::uint32_t start;
    std::uint32_t end;
};

// Receives each lexical error; it must not return (it throws). Without one, the lexer throws
// the LexError itself.
using LexErrorHandler = void (*)(const LexError& error);

class Lexer {
  public:
    // The text must outlive the lexer (the parser keeps it in the arena) and be followed by a
    // '\0' byte, as a std::string's is: scanning loops stop at that mark instead of testing
    // every byte's offset against the end.
    explicit Lexer(std::string_view text, LexErrorHandler on_error = nullptr);

    const Token& token() const { return token_; }
    std::string_view text() const { return text_; }
    std::string_view token_text() const {
        return {text_.data() + token_.start, token_.end - token_.start};
    }

    // Reads the next token. Lexical errors are thrown as LexError.
    void next();

    // Re-reads a '/' or '/=' token as a regular expression.
    void rescan_regex();
    // Re-reads a '}' token as the continuation of a template (TemplateMiddle or TemplateTail).
    void rescan_template_continuation();
    // Re-reads a '>' token as '>=', '>>', '>>=', '>>>' or '>>>=' when those characters follow.
    void rescan_greater();
    // Re-reads the current token, an identifier, as a JSX name, which may contain '-'. The token
    // already holds every letter and digit that follows it: only a '-' joins more to it, and
    // most JSX names have none.
    void rescan_jsx_identifier() {
        if (text_.data()[token_.end] == '-') {
            join_jsx_name_dashes();
        }
    }
    // Reads the next token where a JSX attribute value starts: a quoted value is a JSX string
    // (no escapes, may span lines); anything else is read as usual.
    void next_jsx_attribute_value();
    // Reads a JSX child from `pos`: text up to '<' or '{', or one of those two tokens.
    void scan_jsx_child(std::uint32_t pos);
    // Splits a compound token that starts with '<' or '>' (such as '<<' or '>=') so that only
    // its first character stays the current token.
    void split_first_char();
    // Reads a new token from `pos` as the start of a token in the ordinary goal.
    void reset(std::uint32_t pos, bool newline_before = false);

    // False when the next token cannot start with `start` (which holds no '\0'), as a quick
    // test before a full look-ahead: the bytes after the current token, past spaces, differ.
    bool may_follow(std::string_view start) const {
        // Most tokens are followed directly by a printable ASCII byte, which settles the test
        // here unless it starts trivia ('/') or matches.
        const auto after = static_cast<unsigned char>(text_.data()[pos_]);
        if (after > ' ' && after < 0x80 && after != '/' &&
            after != static_cast<unsigned char>(start.front())) {
            return false;
        }
        return may_follow_past_spaces(start);
    }

    // The end of the current token (where the next scan starts).
    std::uint32_t pos() const { return pos_; }

    // Snapshot for lookahead and speculative parsing.
    struct State {
        Token token;
        std::uint32_t pos;
    };
    State save() const { return {token_, pos_}; }
    void restore(const State& state) {
        token_ = state.token;
        pos_ = state.pos;
    }

  private:
    // `may_follow` where the next byte does not settle it.
    bool may_follow_past_spaces(std::string_view start) const;
    void skip_trivia();
    // At a '/' or a non-ASCII byte: skips the comment or space there, if it is one.
    bool skip_comment_or_unicode_space();
    void scan_jsx_string();
    // The rest of `rescan_jsx_identifier` at a '-'.
    void join_jsx_name_dashes();
    void scan_identifier_rest(std::uint32_t start);
    // A name from `start`, which holds an ASCII letter, '_' or '$'.
    void scan_ascii_name(std::uint32_t start);
    void scan_identifier_tail(std::uint32_t start, std::uint32_t at);
    void scan_number();
    void scan_string(char quote);
    void scan_template_part(std::uint32_t content_start, bool head);
    void scan_punctuation();
    [[noreturn]] void fail(const char* message, std::uint32_t start, std::uint32_t end);

    std::string_view text_;
    LexErrorHandler on_error_;
    std::uint32_t pos_ = 0;
    Token token_;
};

bool is_id_start(char32_t c);
bool is_id_continue(char32_t c);

// Keyword of an identifier text (Kw::None for an ordinary name).
Kw keyword_of(std::string_view word);

// Why a literal's text is not allowed: a message and the offending bytes, as offsets into the
// text that was checked.
struct LiteralError {
    std::string message;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

// The cooked value of a string literal or template part `raw` (without delimiters). Returns false
// when an escape is invalid (legacy octal escapes included: modules are strict code), and then
// describes the first such escape in `error` when given. Lone surrogates are kept in generalised
// UTF-8.
bool cook_escapes(std::string_view raw, std::string& out, LiteralError* error = nullptr);

// The first fault of a numeric or bigint literal that the lexer let through: a misplaced `_`,
// a legacy octal (017) or a decimal with a leading zero (08).
std::optional<LiteralError> numeric_literal_error(std::string_view raw);

// Decodes the JSX character references (&amp; &#123; &#x7B;) of a text; unknown ones stay.
void decode_jsx_entities(std::string_view raw, std::string& out);

} // namespace tolv::syntax
