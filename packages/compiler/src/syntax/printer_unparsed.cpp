// Prints of texts that need no parse: compact JSON, laid out the way the printer lays out the
// literals it parses into, and simple expressions that the printer writes back exactly as they
// are. Anything else is left to a parse.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/text/utf8.hpp>

#include "syntax/printer.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Bytes that start a name (1) or continue one (1 or 2).
constexpr std::array<std::uint8_t, 256> kNameBytes = [] {
    std::array<std::uint8_t, 256> bytes{};
    for (int c = 'a'; c <= 'z'; ++c) {
        bytes[c] = bytes[c - 'a' + 'A'] = 1;
    }
    bytes['_'] = bytes['$'] = 1;
    for (int c = '0'; c <= '9'; ++c) {
        bytes[c] = 2;
    }
    return bytes;
}();

bool is_name_start(char c) {
    return kNameBytes[static_cast<unsigned char>(c)] == 1;
}

bool is_name_part(char c) {
    return kNameBytes[static_cast<unsigned char>(c)] != 0;
}

// Most values start with a name, which no JSON value does but its three words.
bool may_start_json(char c) {
    return !is_name_start(c) || c == 't' || c == 'f' || c == 'n';
}

// Words that make an expression of another shape when they start one (an operator, a function
// or class, a special name) or that the parser reads differently in some mode.
bool is_lower_case_special_word(std::string_view word) {
    static constexpr std::string_view kWords[] = {
        "async", "await", "class", "delete", "function", "import", "in",   "instanceof",
        "let",   "new",   "super", "this",   "typeof",   "void",   "yield"};
    for (const std::string_view special : kWords) {
        if (word == special) {
            return true;
        }
    }
    return false;
}

// Inline: all of them are lower case, which most names of values are not.
[[gnu::always_inline]] inline bool is_special_word(std::string_view word) {
    return !word.empty() && word[0] >= 'a' && word[0] <= 'z' && is_lower_case_special_word(word);
}

// Bytes that end a plain run inside a string literal: quotes, backslashes, controls, and the
// bytes past ASCII, which only string literals may hold.
constexpr std::array<bool, 256> kStringStops = [] {
    std::array<bool, 256> stops{};
    for (int byte = 0; byte < 0x20; ++byte) {
        stops[byte] = true;
    }
    for (int byte = 0x80; byte < 0x100; ++byte) {
        stops[byte] = true;
    }
    stops['"'] = stops['\''] = stops['\\'] = true;
    return stops;
}();

// Whether a text with bytes past ASCII is valid UTF-8 and holds no raw line or paragraph
// separators, which some readers take for line ends.
bool readable(std::string_view text) {
    return text::valid_utf8_prefix_length(text) == text.size() &&
           text.find("\xE2\x80\xA8") == std::string_view::npos &&
           text.find("\xE2\x80\xA9") == std::string_view::npos;
}

// Reads one text from the start, writing the print into `out` when it `writes`; every reader
// returns false on anything it does not take, and the print is then discarded. A reader that
// only checks (simple expressions print as they are written) makes no call that could change
// it, so that its cursor stays in a register.
template <bool writes>
class Reader {
  public:
    Reader(std::string_view text, std::string& out, std::vector<std::uint32_t>& line_starts)
        : text_(text), out_(&out), line_starts_(&line_starts) {
        static_assert(writes);
    }
    explicit Reader(std::string_view text) : text_(text) { static_assert(!writes); }

    bool at_end() const { return pos_ == text_.size(); }
    std::uint32_t deepest() const { return deepest_; }

    // A JSON value whose literal the printer writes at `depth`, inside a container at
    // indentation `level`.
    bool json_value(int level, std::uint32_t depth) {
        note(depth);
        switch (peek()) {
        case '{':
            return json_object(level, depth);
        case '[':
            return json_array(level, depth);
        case '"':
            return string('"');
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return json_number(depth);
        }
    }

    // The shape of a simple expression that was read.
    struct Simple {
        bool chain = false; // names, member accesses and calls: one chain of links
        bool call = false;  // a chain whose last link is a call
    };

    // A simple expression already in printed form, whose node the printer writes at `depth`:
    // a name, number or string; names joined by dots and calls; `new` with a name path; a minus
    // before a number. The arguments of a call are expressions one level down, read in the same
    // loop with the open calls on a stack.
    std::optional<Simple> simple_expression(std::uint32_t depth) {
        enum class Step { Expression, Links, After, Close };
        Simple simple;
        Step step = Step::Expression;
        for (;;) {
            switch (step) {
            case Step::Expression:
                note(depth);
                if (peek() == '-') {
                    ++pos_;
                    note(depth + 1);
                    if (!digits_number()) {
                        return std::nullopt;
                    }
                    step = Step::After;
                } else if (peek() == 'n' && text_.substr(pos_, 4) == "new ") {
                    pos_ += 4;
                    if (!name_path(depth + 1) || peek() != '(' || !open_call(false, depth, step)) {
                        return std::nullopt;
                    }
                } else {
                    const bool named = is_name_start(peek());
                    if (!primary()) {
                        return std::nullopt;
                    }
                    step = named ? Step::Links : Step::After;
                }
                break;
            case Step::Links:
                // The chain's first operand and the arguments of all its calls are one level down.
                if (peek() != '.' && peek() != '(') {
                    step = Step::After;
                    break;
                }
                note(depth + 1);
                if (open_calls_ == 0) {
                    simple.chain = true;
                    simple.call = peek() == '(';
                }
                if (peek() == '(') {
                    if (!open_call(true, depth, step)) {
                        return std::nullopt;
                    }
                } else {
                    ++pos_;
                    if (!name()) {
                        return std::nullopt;
                    }
                }
                break;
            case Step::After:
                if (open_calls_ == 0) {
                    return simple;
                }
                if (peek() == ',' && text_.substr(pos_, 2) == ", ") {
                    pos_ += 2;
                    step = Step::Expression;
                } else if (peek() == ')') {
                    step = Step::Close;
                } else {
                    return std::nullopt;
                }
                break;
            case Step::Close:
                ++pos_;
                --depth;
                step = chained_calls_[--open_calls_] ? Step::Links : Step::After;
                break;
            }
        }
    }

  private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Where the run of bytes from `at` that `in_run` takes ends, read through locals.
    template <typename InRun>
    std::size_t run_end(std::size_t at, InRun in_run) const {
        const char* const bytes = text_.data();
        const std::size_t size = text_.size();
        while (at < size && in_run(bytes[at])) {
            ++at;
        }
        return at;
    }
    void copy(std::size_t count) {
        emit(pos_, count);
        pos_ += count;
    }
    // The bytes from `start` as they were read, unless the reader only checks.
    void emit(std::size_t start, std::size_t count) {
        if constexpr (writes) {
            out_->append(text_, start, count);
        }
    }
    void note(std::uint32_t depth) { deepest_ = depth > deepest_ ? depth : deepest_; }
    void line(int level) {
        if constexpr (writes) {
            *out_ += '\n';
            line_starts_->push_back(static_cast<std::uint32_t>(out_->size()));
            out_->append(static_cast<std::size_t>(level) * 4, ' ');
        }
    }
    // A piece the layout adds.
    void write(std::string_view piece) {
        if constexpr (writes) {
            out_->append(piece);
        }
    }

    // JSON items up to `close`, each read by `item`, with `separator` written between them.
    template <typename Item>
    bool json_items(char close, std::string_view separator, Item item) {
        for (;;) {
            if (!item()) {
                return false;
            }
            if (peek() != ',') {
                return peek() == close;
            }
            ++pos_;
            write(separator);
        }
    }

    bool json_object(int level, std::uint32_t depth) {
        ++pos_;
        if (peek() == '}') {
            ++pos_;
            write("{}");
            return true;
        }
        write("{");
        // One property a line, its key and value one level further than the property.
        const bool read = json_items('}', ",", [&] {
            note(depth + 2);
            line(level + 1);
            if (peek() != '"' || !string('"') || peek() != ':') {
                return false;
            }
            ++pos_;
            write(": ");
            return json_value(level + 1, depth + 2);
        });
        if (!read) {
            return false;
        }
        ++pos_;
        line(level);
        write("}");
        return true;
    }

    bool json_array(int level, std::uint32_t depth) {
        copy(1);
        if (peek() != ']' && !json_items(']', ", ", [&] { return json_value(level, depth + 1); })) {
            return false;
        }
        copy(1);
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; a minus is a unary operator one level up.
    bool json_number(std::uint32_t depth) {
        const std::size_t start = pos_;
        if (peek() == '-') {
            ++pos_;
            note(depth + 1);
        }
        if (!skip_decimal()) {
            return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') {
                ++pos_;
            }
            if (!skip_digits()) {
                return false;
            }
        }
        emit(start, pos_ - start);
        return true;
    }

    bool skip_digits() {
        const std::size_t start = pos_;
        pos_ = run_end(start, is_digit);
        return pos_ != start;
    }

    // (0|[1-9][0-9]*)(.[0-9]+)?
    bool skip_decimal() {
        if (peek() == '0') {
            ++pos_;
        } else if (!skip_digits()) {
            return false;
        }
        if (peek() != '.') {
            return true;
        }
        ++pos_;
        return skip_digits();
    }

    // A decimal number not followed by a name or a dot. Inline: most values are calls on a few
    // short numbers, and a call for each cost about as much as reading it.
    [[gnu::always_inline]] bool digits_number() {
        const std::size_t start = pos_;
        if (!skip_decimal() || is_name_part(peek()) || peek() == '.') {
            return false;
        }
        emit(start, pos_ - start);
        return true;
    }

    bool word(std::string_view word) {
        const std::size_t after = pos_ + word.size();
        if (!text_.substr(pos_).starts_with(word) ||
            (after < text_.size() && is_name_part(text_[after]))) {
            return false;
        }
        copy(word.size());
        return true;
    }

    // A string literal with simple escapes only, copied as it is.
    bool string(char quote) {
        const std::size_t start = pos_++;
        // Whether it holds bytes past ASCII, which must be readable.
        bool wide = false;
        for (;;) {
            // Bytes that need no look are passed over in one run.
            while (pos_ < text_.size() && !kStringStops[static_cast<unsigned char>(text_[pos_])]) {
                ++pos_;
            }
            const char c = peek();
            if (pos_ >= text_.size() || static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c == quote) {
                ++pos_;
                if (wide && !readable(text_.substr(start, pos_ - start))) {
                    return false;
                }
                emit(start, pos_ - start);
                return true;
            }
            wide = wide || static_cast<unsigned char>(c) >= 0x80;
            if (c == '\\') {
                ++pos_;
                const char escaped = peek();
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        ++pos_;
                        if (!is_hex_digit(peek())) {
                            return false;
                        }
                    }
                } else if (escaped == '\0' || std::string_view("\"'\\/bfnrt").find(escaped) ==
                                                  std::string_view::npos) {
                    return false;
                }
            }
            ++pos_; // the other quote, a byte past ASCII, or the end of an escape
        }
    }

    bool name() {
        if (!is_name_start(peek())) {
            return false;
        }
        const std::size_t start = pos_;
        pos_ = run_end(start + 1, is_name_part);
        emit(start, pos_ - start);
        return true;
    }

    // A name, or names joined by dots, written at `depth`.
    bool name_path(std::uint32_t depth) {
        note(depth);
        const std::size_t start = pos_;
        if (!name() || is_special_word(text_.substr(start, pos_ - start))) {
            return false;
        }
        bool member = false;
        while (peek() == '.') {
            member = true;
            copy(1);
            if (!name()) {
                return false;
            }
        }
        if (member) {
            note(depth + 1); // the first name, as the first operand of the member chain
        }
        return true;
    }

    // A name (not a special word), a number or a string literal.
    bool primary() {
        const char c = peek();
        if (c == '"' || c == '\'') {
            return string(c);
        }
        if (is_digit(c)) {
            return digits_number();
        }
        const std::size_t start = pos_;
        return name() && !is_special_word(text_.substr(start, pos_ - start));
    }

    // Opens the call at the cursor, whose arguments are read at `depth` + 1 next (or its closing
    // parenthesis); `chained` when the chain goes on after it (not a `new`). False when calls nest
    // deeper than the reader follows: the text is then left to a parse.
    template <typename Step>
    bool open_call(bool chained, std::uint32_t& depth, Step& step) {
        if (open_calls_ == kMaxCalls) {
            return false;
        }
        chained_calls_[open_calls_++] = chained;
        ++pos_;
        ++depth;
        step = peek() == ')' ? Step::Close : Step::Expression;
        return true;
    }

    std::string_view text_;
    std::string* out_ = nullptr;
    std::vector<std::uint32_t>* line_starts_ = nullptr;
    std::size_t pos_ = 0;
    std::uint32_t deepest_ = 0;
    // The calls whose arguments a simple expression is reading, innermost last; only the first
    // `open_calls_` are set, so that a reader starts without clearing them.
    static constexpr std::size_t kMaxCalls = 32;
    bool chained_calls_[kMaxCalls];
    std::size_t open_calls_ = 0;
};

// Room for the print of a text, so that copying it piece by piece does not reallocate: JSON
// objects add a line break and indentation for each member, about as much as the text itself.
std::size_t print_room(std::string_view text) {
    constexpr std::size_t kSlack = 32; // braces, a cast
    return 2 * text.size() + kSlack;
}

// The bytes of compact JSON where its layout may change: strings, containers, separators and
// minus signs.
constexpr std::array<bool, 256> kLayoutBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : std::string_view("\"{}[],:-")) {
        bytes[static_cast<unsigned char>(c)] = true;
    }
    return bytes;
}();

// Lays out compact ASCII JSON that this library's writer wrote, which holds no text that the
// reader would refuse: one pass that finds only the structure and copies the runs between the
// places where the layout adds a line break or a space.
class WrittenJsonLayout {
  public:
    WrittenJsonLayout(std::string_view json, std::string& out,
                      std::vector<std::uint32_t>& line_starts)
        : json_(json), at_(json.data()), end_(json.data() + json.size()), out_(out),
          line_starts_(line_starts) {}

    std::uint32_t deepest() const { return deepest_; }
    std::size_t size() const { return static_cast<std::size_t>(to_ - out_.data()); }

    // Lays the text out as a value at `depth`, after the `size` bytes already in the buffer;
    // false on a text whose containers do not match, or nest deeper than this layout follows.
    bool value(std::uint32_t depth, std::size_t size) {
        to_ = out_.data() + size;
        room_end_ = out_.data() + out_.size();
        deepest_ = depth;
        Context next{0, depth};
        const char* run = at_;
        for (;;) {
            // What goes after the bytes up to the cursor: a line break at `indent`, or a space.
            int indent = -1;
            bool closing = false;
            if (at_ == end_) {
                indent = kNothing;
            } else {
                switch (*at_) {
                case '"':
                    skip_string();
                    continue;
                case '{':
                case '[': {
                    const bool object = *at_ == '{';
                    if (at_ + 1 < end_ && at_[1] == (object ? '}' : ']')) {
                        at_ += 2;
                        continue;
                    }
                    if (open_count_ == kMaxOpen) {
                        return false;
                    }
                    open_[open_count_++] = Open{object, next};
                    ++at_;
                    next = inner(open_[open_count_ - 1]);
                    note(next.depth);
                    if (!object) {
                        continue;
                    }
                    // One property a line, its key and value one level further than the property.
                    indent = next.level;
                    break;
                }
                case ',':
                    if (open_count_ == 0) {
                        return false;
                    }
                    ++at_;
                    indent = open_[open_count_ - 1].object ? next.level : -1;
                    break;
                case ':':
                    ++at_;
                    break;
                case '}':
                case ']':
                    if (open_count_ == 0) {
                        return false;
                    }
                    --open_count_;
                    closing = open_[open_count_].object;
                    indent = open_[open_count_].outer.level;
                    next = open_count_ == 0 ? Context{0, depth} : inner(open_[open_count_ - 1]);
                    if (!closing) {
                        ++at_;
                        continue;
                    }
                    break;
                case '-':
                    // A minus that starts a number is a unary operator one level up.
                    if (at_ == json_.data() || at_[-1] == '[' || at_[-1] == ',' || at_[-1] == ':') {
                        note(next.depth + 1);
                    }
                    ++at_;
                    continue;
                default:
                    // Numbers and words run on to the next byte the layout looks at.
                    do {
                        ++at_;
                    } while (at_ != end_ && !kLayoutBytes[static_cast<unsigned char>(*at_)]);
                    continue;
                }
            }
            copy_then(run, indent);
            if (indent == kNothing) {
                return open_count_ == 0;
            }
            // A closing brace starts the next run, after its line break.
            run = at_;
            at_ += closing ? 1 : 0;
        }
    }

  private:
    // The indentation and depth of a value.
    // Without initial values, so that the stack of open containers is not cleared for each text.
    struct Context {
        int level;
        std::uint32_t depth;
    };
    struct Open {
        bool object;
        Context outer;
    };
    // Records nest a few levels.
    static constexpr std::size_t kMaxOpen = 32;

    // Where the items of `open` are written.
    static Context inner(const Open& open) {
        return open.object ? Context{open.outer.level + 1, open.outer.depth + 2}
                           : Context{open.outer.level, open.outer.depth + 1};
    }

    void note(std::uint32_t depth) { deepest_ = depth > deepest_ ? depth : deepest_; }
    static constexpr int kNothing = -2;
    static constexpr std::size_t kChunk = 16;
    static constexpr std::string_view kSpaces = "                ";
    static_assert(kSpaces.size() == kChunk);

    // Copies the bytes from `run` to the cursor, then writes a line break and `indent` levels of
    // indentation, a space for a negative `indent`, or nothing for `kNothing`; leaves room for a
    // chunk after what it wrote.
    void copy_then(const char* run, int indent) {
        const auto count = static_cast<std::size_t>(at_ - run);
        const std::size_t spaces = indent > 0 ? static_cast<std::size_t>(indent) * 4 : 0;
        // Runs and indentation are short: they are written in whole chunks of fixed size, which
        // compile to a few moves, into room for the bytes a last chunk writes past them.
        const std::size_t needed = count + 1 + spaces + 2 * kChunk;
        if (static_cast<std::size_t>(room_end_ - to_) < needed) {
            grow(needed);
        }
        char* at = to_;
        if (count <= kChunk && static_cast<std::size_t>(end_ - run) >= kChunk) {
            std::memcpy(at, run, kChunk);
        } else {
            std::memcpy(at, run, count);
        }
        at += count;
        if (indent >= 0) {
            *at++ = '\n';
            line_starts_.push_back(static_cast<std::uint32_t>(at - out_.data()));
            for (std::size_t written = 0; written < spaces; written += kChunk) {
                std::memcpy(at + written, kSpaces.data(), kChunk);
            }
            at += spaces;
        } else if (indent != kNothing) {
            *at++ = ' ';
        }
        to_ = at;
    }
    // Rarely: the buffer starts with about twice the text.
    void grow(std::size_t needed) {
        const std::size_t size = this->size();
        out_.resize(std::max(2 * out_.size(), size + needed));
        to_ = out_.data() + size;
        room_end_ = out_.data() + out_.size();
    }
    // Past a string and its closing quote; escapes hold no quote of their own.
    void skip_string() {
        const char* quote = at_ + 1;
        for (;;) {
            quote = static_cast<const char*>(
                std::memchr(quote, '"', static_cast<std::size_t>(end_ - quote)));
            if (quote == nullptr) {
                at_ = end_;
                return;
            }
            const char* escapes = quote;
            while (escapes[-1] == '\\') {
                --escapes;
            }
            if ((quote - escapes) % 2 == 0) {
                at_ = quote + 1;
                return;
            }
            ++quote;
        }
    }

    std::string_view json_;
    const char* at_;
    const char* end_;
    std::string& out_;
    std::vector<std::uint32_t>& line_starts_;
    // The cursor of the writing, and the end of the room in `out_`.
    char* to_ = nullptr;
    char* room_end_ = nullptr;
    Open open_[kMaxOpen];
    std::size_t open_count_ = 0;
    std::uint32_t deepest_ = 0;
};

// The print of `text` on one line between `open` and `close`, written straight into the arena;
// its one line start is shared by every such print. Inline, so that the fixed pieces are copied
// without a call.
[[gnu::always_inline]] inline JsxVerbatim* one_line_print(Arena& arena, std::string_view open,
                                                          std::string_view text,
                                                          std::string_view close,
                                                          std::uint32_t depth) {
    const std::size_t size = open.size() + text.size() + close.size();
    char* const bytes = arena.allocate_array<char>(size);
    std::memcpy(bytes, open.data(), open.size());
    std::memcpy(bytes + open.size(), text.data(), text.size());
    std::memcpy(bytes + open.size() + text.size(), close.data(), close.size());
    static constexpr std::uint32_t kOneLine[] = {0};
    auto* print = make<JsxVerbatim>(arena);
    print->text = std::string_view(bytes, size);
    print->line_starts = kOneLine;
    print->depth = depth;
    return print;
}

} // namespace

std::optional<UnparsedPrint> print_unparsed(Arena& arena, std::string_view text, bool as_never,
                                            PrintScratch& scratch) {
    // Bytes past ASCII can only be read inside string literals, which check them.
    if (text.empty()) {
        return std::nullopt;
    }
    if (!as_never && may_start_json(text[0]) && text[0] != '{' && text[0] != '[') {
        // A number, string or word is its own print: only checked.
        Reader<false> scalar(text);
        if (scalar.json_value(0, 2) && scalar.at_end()) {
            return UnparsedPrint{one_line_print(arena, "{", text, "}", scalar.deepest()), false};
        }
    } else if (!as_never && may_start_json(text[0])) {
        std::vector<std::uint32_t>& line_starts = scratch.line_starts;
        line_starts.assign(1, 0);
        std::string& out = scratch.text;
        out.clear();
        out.reserve(print_room(text));
        out += '{';
        // The container is the node at depth 1, the value at 2.
        Reader<true> json(text, out, line_starts);
        if (json.json_value(0, 2) && json.at_end()) {
            out += '}';
            return UnparsedPrint{make_verbatim(arena, out, line_starts, json.deepest()), false};
        }
    }
    // In a cast, the container is at 1, the cast at 2 and its type and operand at 3; a chain
    // operand continues the cast's own chain, its links being written at 3.
    Reader<false> simple(text);
    const std::optional<Reader<false>::Simple> read = simple.simple_expression(as_never ? 3 : 2);
    if (!read || !simple.at_end()) {
        return std::nullopt;
    }
    std::uint32_t depth = simple.deepest();
    if (as_never) {
        depth = std::max(3u, read->chain ? depth - 1 : depth);
    }
    // The print is the text itself, on one line, in its container (and cast).
    return UnparsedPrint{as_never ? one_line_print(arena, "{(", text, " as never)}", depth)
                                  : one_line_print(arena, "{", text, "}", depth),
                         read->call};
}

std::optional<UnparsedPrint> print_unparsed(Arena& arena, std::string_view text, bool as_never) {
    PrintScratch scratch;
    return print_unparsed(arena, text, as_never, scratch);
}

JsxVerbatim* print_unparsed_json(Arena& arena, std::string_view json) {
    if (json.empty()) {
        return nullptr;
    }
    std::vector<std::uint32_t> line_starts = {0};
    std::string out;
    out.reserve(print_room(json));
    Reader<true> reader(json, out, line_starts);
    if (!reader.json_value(0, 1) || !reader.at_end()) {
        return nullptr;
    }
    return make_verbatim(arena, out, line_starts, reader.deepest());
}

JsxVerbatim* print_written_json(Arena& arena, std::string_view json, PrintScratch& scratch) {
    if (json.empty() || text::ascii_prefix_length(json) != json.size()) {
        return nullptr;
    }
    std::vector<std::uint32_t>& line_starts = scratch.line_starts;
    line_starts.assign(1, 0);
    std::string& out = scratch.layout;
    if (out.size() < print_room(json)) {
        out.resize(print_room(json));
    }
    out[0] = '{';
    // The container is the node at depth 1, the value at 2.
    WrittenJsonLayout layout(json, out, line_starts);
    if (!layout.value(2, 1)) {
        return nullptr;
    }
    // The layout leaves room after its bytes.
    const std::size_t size = layout.size();
    out[size] = '}';
    return make_verbatim(arena, std::string_view(out).substr(0, size + 1), line_starts,
                         layout.deepest());
}

} // namespace tolv::syntax
