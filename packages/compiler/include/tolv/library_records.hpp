#pragma once

// The request and response records of the library's entry functions. Field names are the keys of
// the host objects that the Node-API binding reads and writes, in the same order. Offsets count
// UTF-16 code units from the start of the request's source, a leading byte-order mark counting
// one unit.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tolv/diagnostic.hpp>

namespace tolv {

// Options that travel with every editor request. Only `configJson` is read; an absent one means
// the built-in default configuration.
struct EditorOptions {
    std::optional<std::string> configJson;
    std::optional<std::string> fileName;
    std::optional<std::string> projectRoot;

    friend bool operator==(const EditorOptions&, const EditorOptions&) = default;
};

// A request about the class token at a cursor.
struct CursorRequest {
    std::string source;
    std::uint32_t position = 0;
    std::optional<EditorOptions> options;
};

// A request about every class-name string of a document.
struct DocumentRequest {
    std::string source;
    std::optional<EditorOptions> options;
};

struct CompletionRequest : CursorRequest {};
struct HoverRequest : CursorRequest {};
struct DiagnosticsRequest : DocumentRequest {};
struct InlayHintsRequest : DocumentRequest {};
struct DocumentColorsRequest : DocumentRequest {};
struct SortClassNamesRequest : DocumentRequest {};

struct TransformOptions {
    std::optional<std::string> configJson;
};

struct CompletionItem {
    std::string label;
    std::string insertText;
    std::string kind;
    std::string category;
    std::string documentation;
    std::optional<EditorRange> replacement;
    // "#" and six lower-case hexadecimal digits.
    std::optional<std::string> color;
    std::optional<std::string> sortText;

    friend bool operator==(const CompletionItem&, const CompletionItem&) = default;
};

struct CompletionResponse {
    bool isInClassNameContext = false;
    std::vector<CompletionItem> items;
};

struct HoverContent {
    std::string display;
    std::string documentation;

    friend bool operator==(const HoverContent&, const HoverContent&) = default;
};

// Both fields are present, or both absent when nothing under the cursor can be described.
struct HoverResponse {
    std::optional<HoverContent> contents;
    std::optional<EditorRange> range;
};

// A diagnostic of the editor services; its range is always that of its class token.
using EditorDiagnostic = Diagnostic;

struct InlayHint {
    std::uint32_t position = 0;
    std::string label;
    std::string tooltip;
    std::string token;

    friend bool operator==(const InlayHint&, const InlayHint&) = default;
};

// The new content of one whole class-name string.
struct ClassNameEdit {
    EditorRange range;
    std::string text;

    friend bool operator==(const ClassNameEdit&, const ClassNameEdit&) = default;
};

struct DocumentColor {
    EditorRange range;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    std::string token;
    std::string presentation;

    friend bool operator==(const DocumentColor&, const DocumentColor&) = default;
};

// One class token of a source, for the language server's highlights.
struct ClassTokenSpan {
    std::string token;
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    friend bool operator==(const ClassTokenSpan&, const ClassTokenSpan&) = default;
};

struct TransformResult {
    std::string code;
    std::vector<Diagnostic> diagnostics;
    bool changed = false;
    // One style-record JSON text per lowered element, children before their parent.
    std::vector<std::string> ir;
    bool needsRuntimeHost = false;
};

} // namespace tolv
