#include "transform/emit.hpp"

#include <optional>

#include "syntax/printer.hpp"
#include "text/utf8.hpp"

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

// UTF-16 code units of valid UTF-8: one per character, two for those beyond the first plane.
std::size_t utf16_length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80 ? 1 : 0;
        units += byte >= 0xF0 ? 1 : 0;
    }
    return units;
}

} // namespace

std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module,
                                                   std::size_t max_length) {
    syntax::PrintResult printed = syntax::print_module(module);
    if (printed.error) {
        return EmitFailure{"Failed to emit JS/TSX: " + *printed.error};
    }
    if (const auto invalid = first_invalid_utf8(printed.text)) {
        return EmitFailure{
            "Generated output was not valid UTF-8: invalid byte sequence at offset " +
            std::to_string(*invalid)};
    }
    // Bytes never count fewer than code units, so a short output needs no count.
    if (printed.text.size() > max_length) {
        const std::size_t units = utf16_length(printed.text);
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
