#pragma once

// Library records into protocol records, against the line table of their document.

#include <cstdint>
#include <string>
#include <vector>

#include <tolv/library_records.hpp>

#include "documents.hpp"
#include "jsonrpc.hpp"

namespace tolv::lsp {

OutJson range_json(const Range& range);

// Protocol records written straight as JSON text, as the tree of a large answer would cost many
// times its text: a document of a few megabytes gives hundreds of thousands of inlay hints.
void append_position_text(std::string& out, const Position& position);
void append_range_text(std::string& out, const Range& range);

// Gives the memory that a library call has freed back to the system before a text of `size`
// bytes is allocated, when that text is large: the allocator keeps freed memory for reuse, and
// the text would otherwise come on top of what the call used at its peak.
void make_room_for_text(std::size_t size);

// The records as a JSON array appended to `out`, each written by `append`. `estimate` tells the
// size of one record's text, so that the text is allocated once rather than copied as it grows.
template <typename Record, typename Estimate, typename Append>
void append_json_array(std::string& out, const std::vector<Record>& records, Estimate estimate,
                       Append append) {
    std::size_t size = out.size() + 2;
    for (const Record& record : records) {
        size += estimate(record) + 1;
    }
    make_room_for_text(size);
    out.reserve(size);
    out += '[';
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        append(out, records[i]);
    }
    out += ']';
}

// A published diagnostic: source "tolv-rbxts", the code as a string and the token as data.
void compiler_diagnostic_to_lsp(std::string& out, const Document& document,
                                const EditorDiagnostic& diagnostic);
std::size_t diagnostic_text_estimate(const EditorDiagnostic& diagnostic);

void append_completion_item(std::string& out, const Document& document, const CompletionItem& item);

// A hint after its class token: the label behind an arrow, the token and all it sets as tooltip.
void append_inlay_hint(std::string& out, const Document& document, const InlayHint& hint);
std::size_t inlay_hint_text_estimate(const InlayHint& hint);

void compiler_document_color_to_lsp(std::string& out, const Document& document,
                                    const DocumentColor& color);
std::size_t document_color_text_estimate(const DocumentColor& color);

// A text highlight of one class token.
void append_document_highlight(std::string& out, const Document& document,
                               const ClassTokenSpan& span);
std::size_t highlight_text_estimate(const ClassTokenSpan& span);

// A colour channel from 0 to 1 as a byte: clamped, scaled, rounded half away from zero; NaN is 0.
std::uint8_t color_byte(double channel);

} // namespace tolv::lsp
