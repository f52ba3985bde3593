// Arbitrary bytes through the TSX front end: every parse mode must return (a tree or an error)
// without crashing, and a parsed tree must survive clone and both walks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/clone.hpp"
#include "syntax/parser.hpp"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const ParseOptions& options : {tsx_options(), ts_options(), dts_options()}) {
        Arena arena;
        exercise(parse_module(text, arena, options), arena);
    }
    Arena arena;
    exercise(parse_expression(text, arena), arena);
    return 0;
}
