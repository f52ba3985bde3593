#pragma once

// Printing the rewritten module, and the diagnostic of a module that cannot be printed.

#include <string>
#include <variant>

#include <tolv/diagnostic.hpp>

#include "syntax/ast.hpp"

namespace tolv::transform {

// Why a module could not be printed.
struct EmitFailure {
    std::string message;
};

// The module as readable TSX (four-space indentation, "\n" line ends, no comments, no source
// map), or why it could not be printed: the printer gave up ("Failed to emit JS/TSX: ...") or
// the output is not valid UTF-8 ("Generated output was not valid UTF-8: ...").
std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module);

// The "tsx-emit-failed" error for an emit failure: no token, no range.
Diagnostic emit_failure_diagnostic(const EmitFailure& failure);

} // namespace tolv::transform
