#pragma once

// Recursive-descent parser for TypeScript with optional JSX.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/ast.hpp"

namespace tolv::syntax {

struct ParseError {
    std::string message;
    Span span; // byte offsets into the parsed text
};

// Deepest nesting the parser accepts; deeper input is a fatal error, not a stack overflow. Every
// tree it returns is at most this many nodes deep, not counting the links of chains (see
// `chain_slot`), which may be any number.
inline constexpr std::uint32_t kDefaultParseDepth = 1000;
// The most any `max_depth` option gets; larger options are taken as this. The parser's recursion
// at this depth stays within half of an 8 MiB thread stack even unoptimised under
// AddressSanitizer, and within 2 MiB in an optimised build.
inline constexpr std::uint32_t kMaxParseDepth = 3000;

// The fatal error of a text whose byte offsets would not fit in 32 bits.
inline constexpr std::string_view kInputTooLargeMessage = "Input is too large.";

struct ParseOptions {
    bool jsx = true;        // TSX: `<` in expressions starts JSX, `<T>x` casts are not allowed
    bool decorators = true; // `@decorator` before classes, members and parameters
    bool ambient = false;   // a declaration file (.d.ts): declarations need no bodies or values
    std::uint32_t max_depth = kDefaultParseDepth;
};

// Options for each kind of input file.
inline ParseOptions tsx_options() {
    return {};
}
inline ParseOptions ts_options() {
    return {.jsx = false};
}
inline ParseOptions dts_options() {
    return {.jsx = false, .ambient = true};
}
inline ParseOptions expression_options() {
    return {.jsx = false, .decorators = false};
}
// Options for a file by its name, decided as the TypeScript compiler decides: `.tsx` holds JSX;
// `.d.ts`, `.d.mts`, `.d.cts` and `.d.<ext>.ts` are declaration files; the rest is TypeScript.
ParseOptions options_for_file(std::string_view path);

// Non-fatal errors kept per parse; later ones are dropped, so that text such as a long run of
// '>' in JSX cannot grow the list without bound.
inline constexpr std::size_t kMaxParseErrors = 1000;

// The outcome of one parse. `fatal` is set when the parser stopped at an error (then `root` is
// null); `errors` are the non-fatal errors it parsed past (at most kMaxParseErrors). Both count
// as failure for callers that need a clean parse (see `ok`).
struct ParseResult {
    Node* root = nullptr;
    std::optional<ParseError> fatal;
    std::vector<ParseError> errors;

    bool ok() const { return root != nullptr && !fatal && errors.empty(); }
};

// Parses a whole module (Module). The text is copied into the arena, which then owns every node,
// and spans count bytes from its start.
ParseResult parse_module(std::string_view text, Arena& arena,
                         const ParseOptions& options = tsx_options());

// Parses one expression that must span the whole text (trailing text is a fatal error).
ParseResult parse_expression(std::string_view text, Arena& arena,
                             const ParseOptions& options = expression_options());

// Parses module items for generated code: the same syntax as parse_module; the caller moves the
// root's `body` items into another module of the same arena (a hashbang line is kept apart in
// Module::hashbang and so is dropped).
ParseResult parse_module_items(std::string_view text, Arena& arena,
                               const ParseOptions& options = tsx_options());

} // namespace tolv::syntax
