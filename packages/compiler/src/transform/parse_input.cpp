#include "transform/parse_input.hpp"

#include <algorithm>
#include <utility>

namespace tolv::transform {

ParsedInput::ParsedInput(std::string code)
    : file_(source_map_.register_file(std::string(kInputFileName), std::move(code))),
      result_(syntax::parse_module(file_.text(), arena_, syntax::tsx_options())) {}

syntax::Module* ParsedInput::module() {
    return syntax::dyn<syntax::Module>(result_.root);
}

Diagnostic parse_error_diagnostic(const syntax::SourceFile& file, const syntax::ParseError& error) {
    // Offsets past the text (a span at the end of input) are kept inside it, and the end never
    // precedes the start.
    const auto size = static_cast<std::uint32_t>(file.text().size());
    const std::uint32_t start = std::min(error.span.start, size);
    const std::uint32_t end = std::clamp(error.span.end, start, size);
    const syntax::LineColumn at = file.line_column_of_offset(start);
    return {
        .level = "error",
        .code = "tsx-parse-failed",
        .message = "Failed to parse TSX input at line " + std::to_string(at.line) + ", column " +
                   std::to_string(at.column) + ": " + error.message,
        .token = std::nullopt,
        .range = EditorRange{start, end},
    };
}

std::vector<Diagnostic> parse_diagnostics(const ParsedInput& input) {
    const syntax::ParseResult& result = input.result();
    if (result.fatal) {
        return {parse_error_diagnostic(input.file(), *result.fatal)};
    }
    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(result.errors.size());
    for (const syntax::ParseError& error : result.errors) {
        diagnostics.push_back(parse_error_diagnostic(input.file(), error));
    }
    return diagnostics;
}

} // namespace tolv::transform
