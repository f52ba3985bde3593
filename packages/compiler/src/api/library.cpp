/*
 * Public entry points of the library: each of the six editor requests, and the transform, is moved
 * whole into its `_impl` counterpart, so no request is copied on the way through. get_class_tokens
 * turns the collected class tokens into plain spans, and implementation_kind reports "native" for
 * this build.
 */
#include <tolv/class_name_contexts.hpp>
#include <tolv/class_sorting.hpp>
#include <tolv/completion.hpp>
#include <tolv/document_colors.hpp>
#include <tolv/editor_diagnostics.hpp>
#include <tolv/hover.hpp>
#include <tolv/inlay_hints.hpp>
#include <tolv/library.hpp>
#include <tolv/transform.hpp>

namespace tolv {

CompletionResponse get_completions(CompletionRequest request) {
    return get_completions_impl(std::move(request));
}

HoverResponse get_hover(HoverRequest request) {
    return get_hover_impl(std::move(request));
}

std::vector<EditorDiagnostic> get_diagnostics(DiagnosticsRequest request) {
    return get_diagnostics_impl(std::move(request));
}

std::vector<InlayHint> get_inlay_hints(InlayHintsRequest request) {
    return get_inlay_hints_impl(std::move(request));
}

std::vector<DocumentColor> get_document_colors(DocumentColorsRequest request) {
    return get_document_colors_impl(std::move(request));
}

std::vector<ClassNameEdit> sort_class_names(SortClassNamesRequest request) {
    return sort_class_names_impl(std::move(request));
}

std::vector<ClassTokenSpan> get_class_tokens(std::string_view source) {
    std::vector<ClassTokenSpan> spans;
    for (ClassToken& token : collect_class_tokens(source)) {
        // The token vector is a temporary that this loop consumes, so each token's text can be
        // moved into its span rather than copied.
        spans.push_back({std::move(token.text), token.start, token.end});
    }
    return spans;
}

TransformResult transform(std::string code, std::optional<TransformOptions> options) {
    return transform_impl(std::move(code), options);
}

std::string_view implementation_kind() {
    return "native";
}

} // namespace tolv
