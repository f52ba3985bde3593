/*
 * Prints a rewritten module and checks the text before handing it back: first the printer's own
 * error, then UTF-8 validity, then length in UTF-16 code units. Each check that fails returns an
 * EmitFailure, and emit_failure_diagnostic carries that message unchanged.
 */
#include "transform/emit.hpp"

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

#include "syntax/printer.hpp"

namespace tolv::transform {

std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module,
                                                   std::size_t max_length) {
    syntax::PrintResult printed = syntax::print_module(module);
    if (printed.error) {
        return EmitFailure{"Failed to emit JS/TSX: " + *printed.error};
    }
    // `valid` is the length of the valid prefix, so it is also the offset of the first bad byte
    // that the message reports.
    if (const std::size_t valid = text::valid_utf8_prefix_length(printed.text);
        valid != printed.text.size()) {
        return EmitFailure{
            "Generated output was not valid UTF-8: invalid byte sequence at offset " +
            std::to_string(valid)};
    }
    // Bytes never count fewer than code units, so a short output needs no count.
    if (printed.text.size() > max_length) {
        // The unit count can fall below the byte count: a four-byte UTF-8 character is two units,
        // so a text of max_length + 2 bytes may still fit.
        const std::size_t units = text::utf16_length(printed.text);
        if (units > max_length) {
            return EmitFailure{
                "Generated output is too large for a JavaScript string: " + std::to_string(units) +
                " UTF-16 code units, at most " + std::to_string(max_length)};
        }
    }
    return std::move(printed.text);
}

Diagnostic emit_failure_diagnostic(const EmitFailure& failure) {
    return {
        .level = "error",
        .code = "tsx-emit-failed",
        .message = failure.message,
        .token = std::nullopt,
        .range = std::nullopt,
    };
}

} // namespace tolv::transform
