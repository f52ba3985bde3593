// Ill-formed UTF-8 in a document reaches the front end's errors, the printed module, the editor
// services and the server's positions; all of them must read it as the same characters, or the
// ranges one of them hands to another point at the wrong text.

#include <gtest/gtest.h>
#include <string>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_token.hpp>
#include <tolv/library.hpp>

#include "../../../text/tests/text/ill_formed_utf8.hpp"
#include "documents.hpp"

namespace tolv::lsp {
namespace {

using text::fixtures::kIllFormedUtf8;

std::string replacement_characters(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xEF\xBF\xBD";
    }
    return text;
}

std::optional<Diagnostic> parse_failure(const std::string& code) {
    for (Diagnostic& diagnostic : transform(code, std::nullopt).diagnostics) {
        if (diagnostic.code == "tsx-parse-failed") {
            return diagnostic;
        }
    }
    return std::nullopt;
}

TEST(IllFormedText, EditorServicesAndServerCountTheSameUnits) {
    constexpr std::uint32_t kValueStart = 18; // after `<frame className="`
    for (const auto& c : kIllFormedUtf8) {
        SCOPED_TRACE(c.what);
        const auto characters = static_cast<std::uint32_t>(c.subparts.size());
        const std::string bytes(c.bytes);
        const std::string source = "<frame className=\"a" + bytes + " px-4\" />";
        // "a", the ill-formed characters, a space; then "px-4".
        const std::uint32_t px_start = kValueStart + 1 + characters + 1;

        const std::vector<ClassTokenSpan> spans = get_class_tokens(source);
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_EQ(spans[0], (ClassTokenSpan{"a" + bytes, kValueStart, px_start - 1}));
        EXPECT_EQ(spans[1], (ClassTokenSpan{"px-4", px_start, px_start + 4}));

        const std::vector<ClassToken> tokens =
            tokenize_class_name_with_ranges("a" + bytes + " px-4", kValueStart);
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[1].start, px_start);

        const std::vector<ClassNameContext> contexts = collect_class_name_contexts(source);
        ASSERT_EQ(contexts.size(), 1u);
        EXPECT_EQ(contexts[0].start, kValueStart);
        EXPECT_EQ(contexts[0].end, px_start + 4);

        CompletionRequest request;
        request.source = source;
        request.position = px_start + 3; // after "px-"
        const CompletionResponse completions = get_completions(request);
        ASSERT_FALSE(completions.items.empty());
        EXPECT_EQ(completions.items[0].replacement, (EditorRange{px_start, px_start + 4}));

        const Utf16Index index(source);
        EXPECT_EQ(index.total_utf16(), source.size() - bytes.size() + characters);
        EXPECT_EQ(utf16_length(source), index.total_utf16());
        EXPECT_EQ(index.position_to_byte(source, {0, px_start}), source.find("px-4"));
        EXPECT_EQ(index.position_to_byte(source, {0, kValueStart + 1}), kValueStart + 1);
        EXPECT_EQ(index.position_to_byte(source, {0, px_start - 1}),
                  kValueStart + 1 + bytes.size());
    }
}

TEST(IllFormedText, FrontEndReportsAndPrintsTheSameCharacters) {
    for (const auto& c : kIllFormedUtf8) {
        SCOPED_TRACE(c.what);
        const std::string bytes(c.bytes);

        // An identifier stops at the first ill-formed character, which the error covers whole.
        const std::optional<Diagnostic> in_name = parse_failure("let a" + bytes + " = 1;");
        ASSERT_TRUE(in_name);
        EXPECT_EQ(in_name->range, (EditorRange{5, static_cast<std::uint32_t>(5 + c.subparts[0])}));
        EXPECT_NE(in_name->message.find("line 1, column 6: Invalid character."),
                  std::string::npos)
            << in_name->message;

        // Each ill-formed character before an error takes one display column.
        const std::optional<Diagnostic> after = parse_failure("\"" + bytes + "\"; #");
        ASSERT_TRUE(after);
        const std::string column = std::to_string(5 + c.subparts.size());
        EXPECT_NE(after->message.find("line 1, column " + column + ":"), std::string::npos)
            << after->message;

        // Source text that the printer copies shows one U+FFFD for each.
        const TransformResult printed =
            transform("export const view = <frame>x" + bytes + "y</frame>;\n", std::nullopt);
        EXPECT_NE(printed.code.find("x" + replacement_characters(c.subparts.size()) + "y"),
                  std::string::npos)
            << printed.code;
    }
}

} // namespace
} // namespace tolv::lsp
