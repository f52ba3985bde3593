#include "transform/emit.hpp"

#include <optional>

#include <tolv/text/utf8.hpp>

#include "syntax/printer.hpp"

namespace tolv::transform {
namespace {

// Byte offset of the first sequence that is not well-formed UTF-8 (surrogates and overlong forms
// included), if any.
std::optional<std::size_t> first_invalid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Printed code is mostly ASCII; only other bytes need decoding.
        i += text::ascii_prefix_length(text.substr(i));
        if (i == text.size()) {
            break;
        }
        const text::Utf8Char c = text::decode_utf8(text, i);
        if (!c.valid) {
            return i;
        }
        i += c.length;
    }
    return std::nullopt;
}

} // namespace

std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module) {
    syntax::PrintResult printed = syntax::print_module(module);
    if (printed.error) {
        return EmitFailure{"Failed to emit JS/TSX: " + *printed.error};
    }
    if (const auto invalid = first_invalid_utf8(printed.text)) {
        return EmitFailure{
            "Generated output was not valid UTF-8: invalid byte sequence at offset " +
            std::to_string(*invalid)};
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
