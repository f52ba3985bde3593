#include "transform/emit.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <tolv/text/utf16.hpp>
#include <tolv/text/utf8.hpp>

#include "syntax/printer.hpp"

namespace tolv::transform {
namespace {

using Block = std::uint64_t __attribute__((vector_size(16)));

Block load_block(const char* bytes) {
    Block block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// Whether no byte of the run of `kRunBytes` at `bytes` has its high bit set, tested a vector
// register at a time.
constexpr std::size_t kRunBytes = 8 * sizeof(Block);
bool is_ascii_run(const char* bytes) {
    constexpr std::size_t kBlock = sizeof(Block);
    const Block low = (load_block(bytes) | load_block(bytes + kBlock)) |
                      (load_block(bytes + 2 * kBlock) | load_block(bytes + 3 * kBlock));
    const Block high = (load_block(bytes + 4 * kBlock) | load_block(bytes + 5 * kBlock)) |
                       (load_block(bytes + 6 * kBlock) | load_block(bytes + 7 * kBlock));
    const Block bits = low | high;
    return ((bits[0] | bits[1]) & 0x8080808080808080) == 0;
}

// What `text::valid_utf8_prefix_length` gives, for a whole module's output: that is long and
// nearly all ASCII, so runs of bytes are passed over in far fewer steps than a word at a time,
// and only a run with another byte is read through the library.
std::size_t valid_output_prefix_length(std::string_view output) {
    std::size_t at = 0;
    while (at < output.size()) {
        while (output.size() - at >= kRunBytes && is_ascii_run(output.data() + at)) {
            at += kRunBytes;
        }
        const std::size_t run_end = std::min(output.size(), at + kRunBytes);
        at += text::valid_utf8_prefix_length(output.substr(at, run_end - at));
        if (at < run_end) {
            // An ill-formed sequence, or a character that the run's end cut.
            const text::Utf8Char c = text::decode_utf8_sequence(output, at);
            if (!c.valid) {
                break;
            }
            at += c.length;
        }
    }
    return at;
}

} // namespace

std::variant<std::string, EmitFailure> emit_module(const syntax::Module& module,
                                                   std::size_t max_length) {
    syntax::PrintResult printed = syntax::print_module(module);
    if (printed.error) {
        return EmitFailure{"Failed to emit JS/TSX: " + *printed.error};
    }
    if (const std::size_t valid = valid_output_prefix_length(printed.text);
        valid != printed.text.size()) {
        return EmitFailure{
            "Generated output was not valid UTF-8: invalid byte sequence at offset " +
            std::to_string(valid)};
    }
    // Bytes never count fewer than code units, so a short output needs no count.
    if (printed.text.size() > max_length) {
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
