/*
 * Checks how a parse of the TSX input becomes diagnostics. ParsedInput parses the source, and
 * parse_diagnostics turns its fatal error, or else each recoverable error in order, into an error
 * whose message names a 1-based line and display column and whose range holds byte offsets.
 * parse_error_diagnostic, which does this for one error, is tested directly with spans that run
 * past the end or backwards. Lines may end in LF, CR or CRLF, and a leading byte-order mark is not
 * counted.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "syntax/source_map.hpp"
#include "transform/parse_input.hpp"

namespace tolv::transform {
namespace {

// The error's own message is the parser's; the rest of the text is ours.
std::string expected_message(std::uint32_t line, std::uint32_t column, std::string_view error) {
    return "Failed to parse TSX input at line " + std::to_string(line) + ", column " +
           std::to_string(column) + ": " + std::string(error);
}

struct ErrorCase {
    std::string name;
    std::string source;
    std::uint32_t line;
    std::uint32_t column;
    EditorRange range;
};

class FatalParseError : public testing::TestWithParam<ErrorCase> {};

// Each source holds `)` where a statement must end; it is the error's position.
TEST_P(FatalParseError, NamesLineAndDisplayColumnAndByteRange) {
    const ErrorCase& c = GetParam();
    ParsedInput input(c.source);
    // A fatal error leaves no module, so the one diagnostic comes from the fatal error alone.
    ASSERT_EQ(input.module(), nullptr);
    ASSERT_TRUE(input.result().fatal);

    const std::vector<Diagnostic> diagnostics = parse_diagnostics(input);
    ASSERT_EQ(diagnostics.size(), 1u);
    const Diagnostic& d = diagnostics[0];
    EXPECT_EQ(d.level, "error");
    EXPECT_EQ(d.code, "tsx-parse-failed");
    EXPECT_EQ(d.message, expected_message(c.line, c.column, input.result().fatal->message));
    EXPECT_EQ(d.token, std::nullopt);
    EXPECT_EQ(d.range, c.range);
}

// Traced for AfterTabAndIdeograph: x;\n is bytes 0-2, the tab is byte 3 and columns 1-4, the
// ideograph is bytes 4-6 and columns 5-6, so ) is byte 7 at column 7. With CRLF the line starts
// one byte later than with LF or CR, which moves the range to {6, 7} but leaves the column at 3.
INSTANTIATE_TEST_SUITE_P(
    Positions, FatalParseError,
    testing::Values(ErrorCase{"ThirdCharacterOfSecondLine", "x;\nab)", 2, 3, {5, 6}},
                    // A tab counts 4 columns and a CJK ideograph 2 (3 bytes).
                    ErrorCase{"AfterTabAndIdeograph", "x;\n\t\xE4\xB8\xAD)", 2, 7, {7, 8}},
                    ErrorCase{"LoneCarriageReturn", "x;\rab)", 2, 3, {5, 6}},
                    ErrorCase{"CarriageReturnLineFeed", "x;\r\nab)", 2, 3, {6, 7}},
                    // Offsets count from the character after the byte-order mark.
                    ErrorCase{"AfterByteOrderMark", "\xEF\xBB\xBFx;\nab)", 2, 3, {5, 6}},
                    ErrorCase{"FirstLine", "ab)", 1, 3, {2, 3}}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(RecoverableParseErrors, EachBecomesADiagnosticInOrder) {
    ParsedInput input("const a;\nconst b;\n");
    ASSERT_NE(input.module(), nullptr);
    ASSERT_EQ(input.result().errors.size(), 2u);

    const std::vector<Diagnostic> diagnostics = parse_diagnostics(input);
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].message, expected_message(1, 7, input.result().errors[0].message));
    EXPECT_EQ(diagnostics[0].range, (EditorRange{6, 7}));
    EXPECT_EQ(diagnostics[1].message, expected_message(2, 7, input.result().errors[1].message));
    EXPECT_EQ(diagnostics[1].range, (EditorRange{15, 16}));
}

// Errors that share a line: each column counts the whole line before it, tabs and wide
// characters included.
TEST(RecoverableParseErrors, OnOneLineEachHasItsOwnColumn) {
    ParsedInput input("const a;\t/*\xE4\xB8\xAD*/const a; const a;\nconst a;");
    ASSERT_NE(input.module(), nullptr);
    const std::vector<syntax::ParseError>& errors = input.result().errors;
    ASSERT_EQ(errors.size(), 4u);

    const std::vector<Diagnostic> diagnostics = parse_diagnostics(input);
    ASSERT_EQ(diagnostics.size(), 4u);
    const std::uint32_t columns[] = {7, 25, 34, 7};
    const EditorRange ranges[] = {{6, 7}, {22, 23}, {31, 32}, {40, 41}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(diagnostics[i].message,
                  expected_message(i < 3 ? 1 : 2, columns[i], errors[i].message));
        EXPECT_EQ(diagnostics[i].range, ranges[i]);
    }
}

TEST(RecoverableParseErrors, AreDroppedWhenTheParserStops) {
    ParsedInput input("const a;\n)");
    ASSERT_TRUE(input.result().fatal);
    ASSERT_FALSE(input.result().errors.empty());

    const std::vector<Diagnostic> diagnostics = parse_diagnostics(input);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].message, expected_message(2, 1, input.result().fatal->message));
}

TEST(ParsedInputModule, CleanModuleHasNoDiagnostics) {
    // A byte-order mark, a JSX element and a decorator all parse cleanly; the file text no longer
    // begins with the mark.
    ParsedInput input("\xEF\xBB\xBF"
                      "const a = <frame className=\"p-2\" />;\n@sealed class A {}\n");
    EXPECT_NE(input.module(), nullptr);
    EXPECT_TRUE(parse_diagnostics(input).empty());
    EXPECT_EQ(input.file().name(), "input.tsx");
    EXPECT_TRUE(input.file().text().starts_with("const"));
}

struct SpanCase {
    std::string name;
    std::string text;
    syntax::Span span;
    std::string message;
    EditorRange range;
};

class ParseErrorDiagnostic : public testing::TestWithParam<SpanCase> {};

TEST_P(ParseErrorDiagnostic, FillsTheTemplateFromTheSpanStart) {
    const SpanCase& c = GetParam();
    syntax::SourceMap map;
    // Another file is registered first, so the line, the column and the range must be read within
    // input.tsx's own text.
    map.register_file("other.tsx", "first file\n");
    const syntax::SourceFile& file = map.register_file("input.tsx", c.text);

    const Diagnostic d = parse_error_diagnostic(file, {"Boom.", c.span});
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.range, c.range);
}

// In WideAndZeroWidth the fullwidth letter (bytes 2-4) takes columns 1-2 and the zero-width space,
// DEL and 0x01 (bytes 5-9) take none, so y at byte 10 is column 3. A reversed span collapses to
// its start and an overlong one is cut to the end of the text; both give an empty range.
INSTANTIATE_TEST_SUITE_P(
    Spans, ParseErrorDiagnostic,
    testing::Values(
        SpanCase{
            "Start", "abc", {0, 1}, "Failed to parse TSX input at line 1, column 1: Boom.", {0, 1}},
        // A wide character and a zero-width one; DEL and other controls take no column.
        SpanCase{"WideAndZeroWidth",
                 "x\n\xEF\xBC\xA1\xE2\x80\x8B\x7F\x01y",
                 {10, 11},
                 "Failed to parse TSX input at line 2, column 3: Boom.",
                 {10, 11}},
        SpanCase{"EmptyLines",
                 "\n\r\n\r\nz",
                 {5, 6},
                 "Failed to parse TSX input at line 4, column 1: Boom.",
                 {5, 6}},
        // A span at or past the end of the text stays inside it.
        SpanCase{"PastTheEnd",
                 "ab\n",
                 {3, 9},
                 "Failed to parse TSX input at line 2, column 1: Boom.",
                 {3, 3}},
        SpanCase{"Reversed",
                 "abcd",
                 {3, 1},
                 "Failed to parse TSX input at line 1, column 4: Boom.",
                 {3, 3}}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

} // namespace
} // namespace tolv::transform
