#pragma once

// The problems of single class tokens while a document is edited.

#include <vector>

#include <tolv/library_records.hpp>

namespace tolv {

// For each class token that is complete (it does not end in '-' or ':') and not glued to a
// template interpolation: the host diagnostic when its element does not allow the utility,
// otherwise every diagnostic of compiling it alone, except an unknown theme key whose value
// begins a longer key that completion offers. Every diagnostic carries its token's range.
std::vector<EditorDiagnostic> get_diagnostics_impl(DiagnosticsRequest request);

} // namespace tolv
