// Runs the whole-document editor services on arbitrary sources under arbitrary configurations:
// no crash, every range inside the source and on UTF-16 character boundaries, every token and
// context the very text its range covers, every sorting edit a reordering of the same length.
// Input: a configuration JSON text, a NUL byte, then the source. Without a NUL byte the whole
// input is the source under the built-in defaults.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/class_name_contexts.hpp>
#include <tolv/library.hpp>
#include <tolv/text/utf16.hpp>

#include "fuzz_support.hpp"
#include "utf16_source.hpp"

namespace {

using fuzz_support::check;
using fuzz_support::Source;
using fuzz_support::unit_to_byte;

void check_contexts(const Source& source) {
    for (const tolv::ClassNameContext& context : tolv::collect_class_name_contexts(source.text)) {
        check(source.slice(context.start, context.end) == context.value);
    }
    for (const tolv::ClassTokenSpan& span : tolv::get_class_tokens(source.text)) {
        check(!span.token.empty() && source.slice(span.start, span.end) == span.token);
    }
}

void check_services(const Source& source, const std::optional<tolv::EditorOptions>& options) {
    const std::string text(source.text);
    for (const tolv::InlayHint& hint : tolv::get_inlay_hints({{text, options}})) {
        check(hint.position < source.bytes.size() &&
              source.bytes[hint.position] != std::string_view::npos);
        check(!hint.tooltip.empty() && tolv::text::utf16_length(hint.label) <= 64 * 2);
    }
    for (const tolv::DocumentColor& color : tolv::get_document_colors({{text, options}})) {
        check(source.slice(color.range.start, color.range.end) == color.token);
        for (const double channel : {color.red, color.green, color.blue, color.alpha}) {
            check(channel >= 0 && channel <= 1);
        }
    }
    for (const tolv::EditorDiagnostic& diagnostic : tolv::get_diagnostics({{text, options}})) {
        check(diagnostic.range.has_value() && diagnostic.token.has_value());
        check(source.slice(diagnostic.range->start, diagnostic.range->end) == *diagnostic.token);
    }
    for (const tolv::ClassNameEdit& edit : tolv::sort_class_names({{text, options}})) {
        const std::string_view before = source.slice(edit.range.start, edit.range.end);
        check(before.size() == edit.text.size() && before != edit.text);
        std::string sorted_before(before);
        std::string sorted_after(edit.text);
        std::sort(sorted_before.begin(), sorted_before.end());
        std::sort(sorted_after.begin(), sorted_after.end());
        check(sorted_before == sorted_after);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz_support::split_config_and_classes(data, size);
    const Source source{input.classes, unit_to_byte(input.classes)};
    std::optional<tolv::EditorOptions> options;
    if (input.config_text) {
        options = tolv::EditorOptions{std::string(*input.config_text), {}, {}};
    }
    check_contexts(source);
    check_services(source, options);
    return 0;
}
