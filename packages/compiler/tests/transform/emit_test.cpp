#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "syntax/printer.hpp"
#include "transform/emit.hpp"
#include "transform/parse_input.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

std::string emitted(const syntax::Module& module) {
    auto result = emit_module(module);
    if (const auto* failure = std::get_if<EmitFailure>(&result)) {
        return "<" + failure->message + ">";
    }
    return std::get<std::string>(std::move(result));
}

struct EmitCase {
    std::string name;
    std::string source;
    std::string code;
};

class EmitModule : public testing::TestWithParam<EmitCase> {};

TEST_P(EmitModule, ReprintsTheModule) {
    const EmitCase& c = GetParam();
    ParsedInput input(c.source);
    ASSERT_NE(input.module(), nullptr);
    EXPECT_EQ(emitted(*input.module()), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, EmitModule,
    testing::Values(
        EmitCase{"IndentsAndDropsComments",
                 "import a from \"a\" // the a\n"
                 "/* card */ function Card(){ if (a) {return <frame   className=\"p-2\"/>} }\r\n",
                 "import a from \"a\";\n"
                 "function Card() {\n"
                 "    if (a) {\n"
                 "        return <frame className=\"p-2\" />;\n"
                 "    }\n"
                 "}\n"},
        EmitCase{"DropsTheByteOrderMark",
                 "\xEF\xBB\xBF"
                 "let x = 1",
                 "let x = 1;\n"},
        EmitCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<EmitCase>& info) { return info.param.name; });

// What the transform does to a module: items in front, helpers among an element's children.
TEST(EmitModuleBuilt, PrintsBuiltNodes) {
    ParsedInput input("const el = <frame>hi</frame>;\n");
    syntax::Module& module = *input.module();
    const syntax::NodeList preamble =
        parse_module_items(input.arena(), "import { Host } from \"@vedaz/tolv-runtime\";");
    ASSERT_EQ(preamble.size(), 1u);
    module.body.insert(input.arena(), 0, preamble.items());

    auto& element = module.body[1]
                        ->as<syntax::VarDecl>()
                        .decls[0]
                        ->as<syntax::VarDeclarator>()
                        .init->as<syntax::JsxElement>();
    element.attrs.push_back(input.arena(),
                            create_prop_attr(input.arena(), {"Size", "new UDim2(1, 0, 0, 40)"}));
    element.children.push_back(input.arena(), create_helper_child(input.arena(), {"uicorner", {}}));

    EXPECT_EQ(emitted(module), "import { Host } from \"@vedaz/tolv-runtime\";\n"
                               "const el = <frame Size={new UDim2(1, 0, 0, 40)}>hi<uicorner "
                               "/></frame>;\n");
}

TEST(EmitModuleFailure, TooDeepTreeFailsWithThePrintersReason) {
    syntax::Arena arena;
    syntax::Node* expr = syntax::make<syntax::NullLit>(arena);
    for (std::uint32_t i = 0; i < 2 * syntax::kDefaultPrintDepth; ++i) {
        auto* unary = syntax::make<syntax::Unary>(arena);
        unary->arg = expr;
        expr = unary;
    }
    auto* stmt = syntax::make<syntax::ExprStmt>(arena);
    stmt->expr = expr;
    auto* module = syntax::make<syntax::Module>(arena);
    module->body.push_back(arena, stmt);

    auto result = emit_module(*module);
    ASSERT_TRUE(std::holds_alternative<EmitFailure>(result));
    const std::string& message = std::get<EmitFailure>(result).message;
    EXPECT_TRUE(message.starts_with("Failed to emit JS/TSX: ")) << message;
    EXPECT_GT(message.size(), std::string_view("Failed to emit JS/TSX: ").size());

    const Diagnostic d = emit_failure_diagnostic(std::get<EmitFailure>(result));
    EXPECT_EQ(d.level, "error");
    EXPECT_EQ(d.code, "tsx-emit-failed");
    EXPECT_EQ(d.message, message);
    EXPECT_EQ(d.token, std::nullopt);
    EXPECT_EQ(d.range, std::nullopt);
}

// An output longer than the host's strings is refused, its length counted in UTF-16 code units
// as the host counts it: `let s = "é";` and its line end are 14 bytes but 13 units ("é" is 2
// bytes, 1 unit); with "😀" (4 bytes, 2 units) they are 16 bytes and 14 units.
TEST(EmitModuleFailure, OutputTooLongForAHostStringIsRefused) {
    struct Case {
        std::string source;
        std::size_t max_length;
        std::string emitted;
    };
    const Case cases[] = {
        {"let s = \"\u00e9\";", 14, "let s = \"\u00e9\";\n"},
        {"let s = \"\u00e9\";", 13, "let s = \"\u00e9\";\n"},
        {"let s = \"\u00e9\";", 12,
         "<Generated output is too large for a JavaScript string: 13 UTF-16 code units, at most "
         "12>"},
        {"let s = \"\U0001F600\";", 14, "let s = \"\U0001F600\";\n"},
        {"let s = \"\U0001F600\";", 13,
         "<Generated output is too large for a JavaScript string: 14 UTF-16 code units, at most "
         "13>"},
    };
    for (const Case& c : cases) {
        ParsedInput input(c.source);
        ASSERT_NE(input.module(), nullptr);
        auto result = emit_module(*input.module(), c.max_length);
        const auto* failure = std::get_if<EmitFailure>(&result);
        EXPECT_EQ(failure != nullptr ? "<" + failure->message + ">" : std::get<std::string>(result),
                  c.emitted)
            << c.source << " within " << c.max_length;
    }
}

// A module of one statement, `/pattern/flags;`. Regular-expression flags are written as they are
// held, so built ones can carry bytes that are not UTF-8.
syntax::Module& regex_module(syntax::Arena& arena, std::string_view pattern,
                             std::string_view flags) {
    auto* regex = syntax::make<syntax::RegexLit>(arena);
    regex->pattern = pattern;
    regex->flags = flags;
    auto* stmt = syntax::make<syntax::ExprStmt>(arena);
    stmt->expr = regex;
    auto* module = syntax::make<syntax::Module>(arena);
    module->body.push_back(arena, stmt);
    return *module;
}

TEST(EmitModuleFailure, OutputThatIsNotUtf8IsRefused) {
    syntax::Arena arena;
    EXPECT_EQ(emitted(regex_module(arena, "a", "g\xC3")),
              "<Generated output was not valid UTF-8: invalid byte sequence at offset 4>");
}

// The check skips ASCII a word at a time: a bad byte is found at every place around the word
// boundaries, after both a clean and an accepted multi-byte prefix.
TEST(EmitModuleFailure, BadByteIsFoundWhereverItStands) {
    for (const std::string_view prefix : {"", "\u00e9"}) {
        for (std::size_t length = 0; length <= 20; ++length) {
            syntax::Arena arena;
            const std::string pattern = std::string(prefix) + std::string(length, 'a');
            EXPECT_EQ(emitted(regex_module(arena, pattern, "\xC3")),
                      "<Generated output was not valid UTF-8: invalid byte sequence at offset " +
                          std::to_string(pattern.size() + 2) + ">")
                << length;
        }
    }
}

// A long output is checked a run of bytes at a time: a character that a run's end cuts in two is
// read whole, and a bad byte is found in the first run, in a later one, and right after such a
// character.
TEST(EmitModuleFailure, BadByteIsFoundInLongOutputs) {
    for (const std::string_view cut : {"\u00e9", "\u20ac", "\U0001F600"}) {
        for (std::size_t before = 120; before <= 136; ++before) {
            for (const std::size_t after : {0, 1, 200, 300}) {
                syntax::Arena arena;
                const std::string pattern =
                    std::string(before, 'a') + std::string(cut) + std::string(after, 'a');
                EXPECT_EQ(emitted(regex_module(arena, pattern, "\xC3")),
                          "<Generated output was not valid UTF-8: invalid byte sequence at "
                          "offset " +
                              std::to_string(pattern.size() + 2) + ">")
                    << cut << " after " << before << ", then " << after;
                EXPECT_EQ(emitted(regex_module(arena, pattern, "g")), "/" + pattern + "/g;\n")
                    << cut << " after " << before << ", then " << after;
            }
        }
    }
}

} // namespace
} // namespace tolv::transform
