// Arbitrary bytes through the TSX front end: every parse mode must return (a tree or an error)
// without crashing, and a parsed tree must survive clone and both walks. A tree that parsed
// cleanly must print, its print must parse cleanly again, and printing that gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "syntax/clone.hpp"
#include "syntax/parser.hpp"
#include "syntax/printer.hpp"
#include "syntax/visitor.hpp"

namespace {

using namespace tolv::syntax;

void exercise(const ParseResult& result, Arena& arena) {
    if (result.root == nullptr) {
        return;
    }
    Visitor reader;
    reader.visit(result.root);
    Node* copy = clone(arena, result.root);
    MutVisitor writer;
    writer.visit(copy);
}

[[noreturn]] void fail(std::string_view what, std::string_view text) {
    std::fprintf(stderr, "%.*s\n--- printed ---\n%.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(text.size()), text.data());
    std::abort();
}

using Parse = ParseResult (*)(std::string_view, Arena&, const ParseOptions&);

// Prints the tree; when it parsed cleanly, checks that the print parses cleanly and reprints the
// same.
void round_trip(const ParseResult& result, Parse parse, const ParseOptions& options) {
    if (result.root == nullptr) {
        return;
    }
    const PrintResult printed = print_node(*result.root);
    if (!result.ok()) {
        return; // a tree the parser recovered from only has to print without crashing
    }
    if (!printed.ok()) {
        fail("a cleanly parsed tree did not print: " + *printed.error, {});
    }
    Arena arena;
    const ParseResult again = parse(printed.text, arena, options);
    if (!again.ok()) {
        const ParseError& error = again.fatal ? *again.fatal : again.errors.front();
        fail("the print does not parse: " + error.message + " at byte " +
                 std::to_string(error.span.start),
             printed.text);
    }
    const PrintResult reprinted = print_node(*again.root);
    if (reprinted.text != printed.text) {
        fail("printing is not idempotent; second print:\n" + reprinted.text, printed.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const ParseOptions& options : {tsx_options(), ts_options(), dts_options()}) {
        Arena arena;
        const ParseResult result = parse_module(text, arena, options);
        exercise(result, arena);
        round_trip(result, &parse_module, options);
    }
    Arena arena;
    const ParseResult result = parse_expression(text, arena);
    exercise(result, arena);
    round_trip(result, &parse_expression, expression_options());
    return 0;
}
