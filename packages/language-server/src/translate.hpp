#pragma once

// Library records into protocol records, against the line table of their document.

#include <cstdint>
#include <string>

#include <tolv/library_records.hpp>

#include "documents.hpp"
#include "jsonrpc.hpp"

namespace tolv::lsp {

OutJson range_json(const Range& range);
OutJson position_json(const Position& position);

// A published diagnostic: source "tolv-rbxts", the code as a string and the token as data.
OutJson compiler_diagnostic_to_lsp(const Document& document, EditorDiagnostic diagnostic);

// Appends one protocol completion item as JSON text: completion lists hold thousands of items,
// so they are written straight from the records.
void append_completion_item(std::string& out, const Document& document, const CompletionItem& item);

OutJson compiler_document_color_to_lsp(const Document& document, const DocumentColor& color);

// A colour channel from 0 to 1 as a byte: clamped, scaled, rounded half away from zero; NaN is 0.
std::uint8_t color_byte(double channel);

} // namespace tolv::lsp
