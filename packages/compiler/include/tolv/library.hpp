#pragma once

// The entry functions of the library: the language server calls them in its own process and the
// Node-API host through its bindings. Each takes its request by value and returns a new result;
// none fails, whatever the source, position or configuration text, and none keeps anything
// between calls.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/library_records.hpp>

namespace tolv {

CompletionResponse get_completions(CompletionRequest request);
HoverResponse get_hover(HoverRequest request);
std::vector<EditorDiagnostic> get_diagnostics(DiagnosticsRequest request);
std::vector<InlayHint> get_inlay_hints(InlayHintsRequest request);
std::vector<DocumentColor> get_document_colors(DocumentColorsRequest request);
std::vector<ClassNameEdit> sort_class_names(SortClassNamesRequest request);

// Every class token of every class-name string, with its range in the source; nothing filtered.
std::vector<ClassTokenSpan> get_class_tokens(std::string_view source);

// The module rewritten for the run time, with the problems found on the way.
TransformResult transform(std::string code, std::optional<TransformOptions> options);

// "native".
std::string_view implementation_kind();

} // namespace tolv
