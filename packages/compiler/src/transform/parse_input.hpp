#pragma once

// How the transform reads its input module, and the diagnostics of a module that does not parse.

#include <string>
#include <string_view>
#include <vector>

#include <tolv/diagnostic.hpp>

#include "syntax/arena.hpp"
#include "syntax/parser.hpp"
#include "syntax/source_map.hpp"

namespace tolv::transform {

// The name the input is registered under in its source map.
inline constexpr std::string_view kInputFileName = "input.tsx";

// The input module parsed as TSX with decorators. A leading byte-order mark is left out: every
// byte offset, line and column counts from the character after it. The arena owns the tree
// (the parse copies the text into it) and every node later built into it. Comments are not
// collected, so none survive a reprint. A text too large for 32-bit byte offsets is not parsed:
// the parse stopped at the parser's "Input is too large." error, and the file is empty. The
// caller keeps `code` alive as long as the input: only a failed parse reads it again.
class ParsedInput {
  public:
    explicit ParsedInput(std::string_view code);
    explicit ParsedInput(const char* code) : ParsedInput(std::string_view(code)) {}
    // A temporary would be gone before the input is read again.
    explicit ParsedInput(std::string&& code) = delete;
    // The tree points into the arena and the file into the source map: neither may move.
    ParsedInput(const ParsedInput&) = delete;
    ParsedInput& operator=(const ParsedInput&) = delete;

    // The text registered as the only file of a fresh source map, on first use: only a module
    // that fails to parse needs its lines and columns.
    const syntax::SourceFile& file() const;
    syntax::Arena& arena() { return arena_; }
    const syntax::ParseResult& result() const { return result_; }
    // The module, or null when the parser stopped at an error.
    syntax::Module* module();

  private:
    std::string_view code_;
    bool fits_ = true;
    mutable syntax::SourceMap source_map_;
    mutable const syntax::SourceFile* file_ = nullptr;
    syntax::Arena arena_;
    syntax::ParseResult result_;
};

// The "tsx-parse-failed" error for one parser error whose span counts bytes of the file's text:
// the message names the 1-based line and display column of the span's start, the range is the
// span itself.
Diagnostic parse_error_diagnostic(const syntax::SourceFile& file, const syntax::ParseError& error);

// Why the input cannot be transformed: one diagnostic for the error the parser stopped at (the
// recoverable errors before it are dropped), or else one per recoverable error in the order the
// parser reported them. Empty when the module parsed cleanly.
std::vector<Diagnostic> parse_diagnostics(const ParsedInput& input);

} // namespace tolv::transform
