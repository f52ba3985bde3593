#pragma once

// Printing the rewritten module, and the diagnostic of a module that cannot be printed.

#include <cstddef>
#include <string>
#include <variant>

#include <tolv/diagnostic.hpp>

#include "syntax/ast.hpp"

namespace tolv::transform {

// Why a module could not be printed.
struct EmitFailure {
    std::string message;
};

// The longest string a JavaScript host makes, in UTF-16 code units (V8's limit on 64-bit
// machines): the host reads the printed module as one string.
inline constexpr std::size_t kMaxHostStringLength = (std::size_t{1} << 29) - 24;

// The module as readable TSX (four-space indentation, "\n" line ends, no comments, no source
// map), or why it could not be printed: the printer gave up ("Failed to emit JS/TSX: ..."), the
// output is not valid UTF-8 ("Generated output was not valid UTF-8: ..."), or it is longer than
// `max_length` UTF-16 code units and so too long for the host's strings.
std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module,
                                                   std::size_t max_length = kMaxHostStringLength);

// The "tsx-emit-failed" error for an emit failure: no token, no range.
Diagnostic emit_failure_diagnostic(const EmitFailure& failure);

} // namespace tolv::transform
