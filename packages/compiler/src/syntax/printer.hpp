#pragma once

// Writes a syntax tree back as readable TSX: four-space indentation, "\n" line ends, a semicolon
// after every statement that takes one, no comments. Parentheses written in the source are kept
// and those that precedence needs around built nodes are added; literals keep their source
// text, and built ones are quoted and escaped. The output is always valid UTF-8.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "syntax/ast.hpp"

namespace tolv::syntax {

// Deepest nesting the printer follows; deeper trees fail to print instead of overflowing the
// stack.
inline constexpr std::uint32_t kDefaultPrintDepth = 2000;

struct PrintOptions {
    std::uint32_t max_depth = kDefaultPrintDepth;
};

// The printed text, or why the tree could not be printed (then `text` is empty).
struct PrintResult {
    std::string text;
    std::optional<std::string> error;

    bool ok() const { return !error; }
};

// Prints a module: one line per statement and member, ending with "\n" unless empty.
PrintResult print_module(const Module& module, const PrintOptions& options = {});

// Prints any single node the way it appears inside a module: an expression without a trailing
// semicolon, a statement with it, a type, a JSX element.
PrintResult print_node(const Node& node, const PrintOptions& options = {});

// Prints a JSX attribute value or child once, to be written again wherever the same node would
// stand: a `JsxVerbatim` built in `arena`, or null when the node nests too deeply to print.
JsxVerbatim* print_verbatim(Arena& arena, const Node& node, const PrintOptions& options = {});

// A print made elsewhere, written as it is: `text` and the offsets where its lines start (the
// first at 0), both copied into `arena`, and the deepest nesting the printer would follow for it.
JsxVerbatim* make_verbatim(Arena& arena, std::string_view text,
                           std::span<const std::uint32_t> line_starts, std::uint32_t depth);

// What `print_verbatim` gives for `{text}`, a JSX expression container holding `text` parsed as
// an expression (`{(text as never)}` when `as_never`), for the texts whose print is known
// without a parse: compact JSON (without `as_never`), and simple expressions already in printed
// form (names, numbers, plain strings, names joined by dots and calls with ", " between the
// arguments, `new` with a name path, a minus before a number). `call` tells whether the
// expression is a call, the last link of its chain. Nothing for any other text.
struct UnparsedPrint {
    JsxVerbatim* print = nullptr;
    bool call = false;
};
std::optional<UnparsedPrint> print_unparsed(Arena& arena, std::string_view text, bool as_never);

// Room for the prints of one caller, which prints many texts: kept from one print to the next, so
// that a print allocates only what it returns.
struct PrintScratch {
    std::string text;
    std::vector<std::uint32_t> line_starts;
    // Kept at its largest size, written through a cursor (`print_written_json`).
    std::string layout;
    // For `JsonLayout`, kept at their largest sizes: bytes written through a cursor, grown
    // without being cleared, and line starts.
    std::unique_ptr<char[]> layout_bytes;
    std::size_t layout_size = 0;
    std::vector<std::uint32_t> layout_line_starts;
};
// `print_unparsed`, writing through `scratch`.
std::optional<UnparsedPrint> print_unparsed(Arena& arena, std::string_view text, bool as_never,
                                            PrintScratch& scratch);

// What `print_unparsed` gives for `json`, compact JSON that this library's writer wrote (whose
// strings, numbers and words the reader would take), laid out without reading it again; null for
// a text that is not ASCII, which is left to `print_unparsed`.
JsxVerbatim* print_written_json(Arena& arena, std::string_view json, PrintScratch& scratch);

// What `print_verbatim` gives for the literal that a compact JSON text parses as, standing on its
// own (a call's argument), written without a parse; null for any other text.
JsxVerbatim* print_unparsed_json(Arena& arena, std::string_view json);

} // namespace tolv::syntax
