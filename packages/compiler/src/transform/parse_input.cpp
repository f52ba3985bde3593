#include "transform/parse_input.hpp"

#include <algorithm>

namespace tolv::transform {

namespace {

// Left out of the text as the source map leaves it out, so that offsets agree with its file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

ParsedInput::ParsedInput(std::string_view code) : code_(code) {
    std::string_view text = code_;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    fits_ = syntax::fits_positions(text.size(), 0);
    if (!fits_) {
        result_.fatal = syntax::ParseError{std::string(syntax::kInputTooLargeMessage), {0, 0}};
        return;
    }
    result_ = syntax::parse_module(text, arena_, syntax::tsx_options());
}

const syntax::SourceFile& ParsedInput::file() const {
    if (file_ == nullptr) {
        file_ = &source_map_.register_file(std::string(kInputFileName),
                                           fits_ ? std::string(code_) : std::string());
    }
    return *file_;
}

syntax::Module* ParsedInput::module() {
    return syntax::dyn<syntax::Module>(result_.root);
}

namespace {

// The error's span kept inside the text (a span at the end of input may point past it), the end
// never before the start.
EditorRange clamped_range(const syntax::SourceFile& file, const syntax::ParseError& error) {
    const auto size = static_cast<std::uint32_t>(file.text().size());
    const std::uint32_t start = std::min(error.span.start, size);
    return {start, std::clamp(error.span.end, start, size)};
}

Diagnostic diagnostic_at(const syntax::ParseError& error, EditorRange range,
                         syntax::LineColumn at) {
    return {
        .level = "error",
        .code = "tsx-parse-failed",
        .message = "Failed to parse TSX input at line " + std::to_string(at.line) + ", column " +
                   std::to_string(at.column) + ": " + error.message,
        .token = std::nullopt,
        .range = range,
    };
}

} // namespace

Diagnostic parse_error_diagnostic(const syntax::SourceFile& file, const syntax::ParseError& error) {
    const EditorRange range = clamped_range(file, error);
    return diagnostic_at(error, range, file.line_column_of_offset(range.start));
}

std::vector<Diagnostic> parse_diagnostics(const ParsedInput& input) {
    const syntax::ParseResult& result = input.result();
    if (result.fatal) {
        return {parse_error_diagnostic(input.file(), *result.fatal)};
    }
    if (result.errors.empty()) {
        return {};
    }
    // Many errors may share one long (minified) line: their columns come from one walk.
    std::vector<EditorRange> ranges;
    std::vector<std::uint32_t> starts;
    ranges.reserve(result.errors.size());
    starts.reserve(result.errors.size());
    for (const syntax::ParseError& error : result.errors) {
        ranges.push_back(clamped_range(input.file(), error));
        starts.push_back(ranges.back().start);
    }
    const std::vector<syntax::LineColumn> positions = input.file().line_columns_of_offsets(starts);
    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(result.errors.size());
    for (std::size_t i = 0; i < result.errors.size(); ++i) {
        diagnostics.push_back(diagnostic_at(result.errors[i], ranges[i], positions[i]));
    }
    return diagnostics;
}

} // namespace tolv::transform
