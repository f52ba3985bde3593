// The prints that the transform writes without parsing their texts must be exactly what the parse
// of those texts prints: the same text, line starts and depth. Checked on hand-picked texts and
// on every value and payload that the classes of the completion catalogue resolve to.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/completion.hpp>
#include <tolv/default_config.hpp>
#include <tolv/style_ir.hpp>

#include "syntax/printer.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

// Whether the text prints without a parse; when it does, the print must be the parse's.
bool printed_alike(std::string_view text, bool as_never) {
    syntax::Arena arena;
    const std::optional<syntax::UnparsedPrint> known =
        syntax::print_unparsed(arena, text, as_never);
    if (!known) {
        return false;
    }
    auto* holder = syntax::make<syntax::JsxExprContainer>(arena);
    holder->expr = parse_expression(arena, as_never ? "(" + std::string(text) + " as never)"
                                                    : std::string(text));
    const syntax::JsxVerbatim* parsed = syntax::print_verbatim(arena, *holder);
    EXPECT_NE(parsed, nullptr) << text;
    if (parsed == nullptr) {
        return true;
    }
    EXPECT_EQ(known->print->text, parsed->text) << text;
    EXPECT_EQ(std::vector<std::uint32_t>(known->print->line_starts.begin(),
                                         known->print->line_starts.end()),
              std::vector<std::uint32_t>(parsed->line_starts.begin(), parsed->line_starts.end()))
        << text;
    EXPECT_EQ(known->print->depth, parsed->depth) << text << (as_never ? " (as never)" : "");
    const syntax::Node* value = holder->expr;
    if (const auto* cast = syntax::dyn<syntax::TsAs>(value)) {
        value = cast->expr;
    }
    EXPECT_EQ(known->call, value->is<syntax::Call>()) << text;
    return true;
}

// A JSON text printed on its own without a parse must be the parse's print; whether it is printed
// so is returned.
bool json_printed_alike(std::string_view json) {
    syntax::Arena arena;
    const syntax::JsxVerbatim* known = syntax::print_unparsed_json(arena, json);
    if (known == nullptr) {
        return false;
    }
    const syntax::JsxVerbatim* parsed =
        syntax::print_verbatim(arena, *parse_expression(arena, std::string(json)));
    EXPECT_NE(parsed, nullptr) << json;
    if (parsed != nullptr) {
        EXPECT_EQ(known->text, parsed->text) << json;
        EXPECT_EQ(
            std::vector<std::uint32_t>(known->line_starts.begin(), known->line_starts.end()),
            std::vector<std::uint32_t>(parsed->line_starts.begin(), parsed->line_starts.end()))
            << json;
        EXPECT_EQ(known->depth, parsed->depth) << json;
    }
    return true;
}

// Compact JSON as the writer writes it, laid out without a read through `scratch`, must be what
// the reader prints, also through `scratch`.
void written_alike(std::string_view json, syntax::PrintScratch& scratch) {
    syntax::Arena arena;
    const syntax::JsxVerbatim* written = syntax::print_written_json(arena, json, scratch);
    const std::string copy(written != nullptr ? written->text : "");
    const std::optional<syntax::UnparsedPrint> read =
        syntax::print_unparsed(arena, json, false, scratch);
    ASSERT_TRUE(written != nullptr && read) << json;
    EXPECT_EQ(copy, read->print->text) << json;
    EXPECT_EQ(std::vector<std::uint32_t>(written->line_starts.begin(), written->line_starts.end()),
              std::vector<std::uint32_t>(read->print->line_starts.begin(),
                                         read->print->line_starts.end()))
        << json;
    EXPECT_EQ(written->depth, read->print->depth) << json;
}

TEST(WrittenJson, LaysOutAsTheReaderPrints) {
    syntax::PrintScratch scratch;
    for (
        const std::string_view json :
        {R"({"a":{"b":[1,-2,{"c":null}],"d":{}},"e":[[],[{}]]})", "[]", "{}", "-1e-7", "0.5",
         "true", R"("frame")", R"(["x\"y\\z\n\u00e9",{"k":"\/"}])", R"({"a\\":"\\"})",
         R"([[-1,[2e-5,-3]],{"a":-1}])", R"({"kind":"test","index":0,"expected":true})",
         // Indentation past a few levels, and strings longer than the chunks runs are copied in.
         R"({"a":{"b":{"c":{"d":{"e":{"f":[1,{"g":"a value of more than sixteen bytes"}]}}}}}})"}) {
        written_alike(json, scratch);
    }
}

TEST(WrittenJson, LeavesTextThatIsNotAsciiToTheReader) {
    syntax::Arena arena;
    syntax::PrintScratch scratch;
    EXPECT_EQ(syntax::print_written_json(arena, R"(["é"])", scratch), nullptr);
    EXPECT_EQ(syntax::print_written_json(arena, "", scratch), nullptr);
}

struct UnparsedCase {
    std::string text;
    bool known; // printed without a parse (in both forms, for texts that are not JSON objects)
};

class UnparsedPrints : public testing::TestWithParam<UnparsedCase> {};

TEST_P(UnparsedPrints, AreWhatTheParsePrints) {
    const UnparsedCase& c = GetParam();
    EXPECT_EQ(printed_alike(c.text, false), c.known) << c.text;
    printed_alike(c.text, true);
    json_printed_alike(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnparsedPrints,
    testing::Values(
        // Values in printed form.
        UnparsedCase{"Color3.fromRGB(15, 23, 42)", true}, UnparsedCase{"new UDim(0, 16)", true},
        UnparsedCase{"new Enum.Thing.Of(1)", true},
        UnparsedCase{"Enum.SortOrder.LayoutOrder", true},
        UnparsedCase{"UDim2.new(1, 0, 0, 40)", true},
        UnparsedCase{"__TolvRem.scale(new UDim(0, 8), 3)", true},
        UnparsedCase{"f(a.b(c), g(), -1.5)", true}, UnparsedCase{"f(x)(y).z(0)", true},
        UnparsedCase{"new Font(\"rbxasset://fonts/a.json\", Enum.FontWeight.Bold)", true},
        UnparsedCase{"'single'", true}, UnparsedCase{"undefined", true}, UnparsedCase{"-7", true},
        UnparsedCase{"a.new.default", true},
        // Names that start like the words of JSON, and names that start like no JSON value.
        UnparsedCase{"truthy", true}, UnparsedCase{"fn(1)", true}, UnparsedCase{"nullish.x", true},
        UnparsedCase{"$x", true}, UnparsedCase{"_y(2)", true},
        // JSON.
        UnparsedCase{"0.5", true}, UnparsedCase{"true", true}, UnparsedCase{"null", true},
        UnparsedCase{"false", true}, UnparsedCase{"\"frame\"", true}, UnparsedCase{"[]", true},
        UnparsedCase{"{}", true}, UnparsedCase{"-1e-7", true}, UnparsedCase{"1.5E+300", true},
        UnparsedCase{R"({"a":{"b":[1,-2,{"c":null}],"d":{}},"e":[[],[{}]]})", true},
        UnparsedCase{R"(["x\"y\\z\n\u00e9","é😀",{"k":"\/"}])", true},
        // Left to a parse: other spacing, other forms, what reads differently, invalid text.
        UnparsedCase{"Color3.fromRGB(1,2,3)", false}, UnparsedCase{"new UDim( 0, 1 )", false},
        UnparsedCase{"typeof x", false}, UnparsedCase{"this.x", false}, UnparsedCase{"007", false},
        UnparsedCase{".5", false}, UnparsedCase{"5..toString()", false},
        UnparsedCase{"a ? b : c", false}, UnparsedCase{"(x)", false}, UnparsedCase{"x!", false},
        UnparsedCase{"\"\\1\"", false}, UnparsedCase{"\"a\xE2\x80\xA8\"", false},
        UnparsedCase{"\"\xFF\"", false}, UnparsedCase{"", false}, UnparsedCase{"{\"a\": 1}", false},
        UnparsedCase{"[1,]", false}, UnparsedCase{"new X", false}, UnparsedCase{"f(x, )", false},
        // Bytes past ASCII inside strings wherever they are read: arguments, keys, items.
        UnparsedCase{"f('\u00e9', \"\u00fc\")", true}, UnparsedCase{"f(\"\xFF\")", false},
        UnparsedCase{"{\"\xC3\":1}", false}, UnparsedCase{"[\"ok\",\"\xE2\x80\xA9\"]", false},
        UnparsedCase{"x.y(\"a\xE2\x80\xA8\")", false}));

// Calls nested `levels` deep: `f(f(...f(0)...))`.
std::string nested_calls(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "f(";
    }
    text += '0';
    text.append(static_cast<std::size_t>(levels), ')');
    return text;
}

TEST(UnparsedPrints, NestedCallsPrintAsTheParseUpToADepthThenAreLeftToIt) {
    EXPECT_TRUE(printed_alike(nested_calls(8), false));
    EXPECT_TRUE(printed_alike(nested_calls(8), true));
    EXPECT_TRUE(printed_alike("new A.B(f(g(1), new C(h(2))), x.y(-2)(), 3)", false));
    syntax::Arena arena;
    EXPECT_FALSE(syntax::print_unparsed(arena, nested_calls(1000), false));
}

// Every text the classes of the catalogue resolve to, on a plain element and behind a variant.
std::set<std::string> catalogue_texts(std::set<std::string>& payloads) {
    CompletionRequest request;
    request.source = "<frame className=\"\" />";
    request.position = static_cast<std::uint32_t>(request.source.find('"') + 1);
    std::set<std::string> values;
    const TailwindConfig& config = default_config_ref();
    for (const CompletionItem& item : get_completions_impl(request).items) {
        for (const std::string& token : {item.label, "hover:" + item.label}) {
            std::vector<Diagnostic> ignored;
            const std::string_view tokens[] = {token};
            const StyleIr style = resolve_class_tokens(tokens, config, "textlabel", ignored);
            for (const PropEntry& prop : style.base.props) {
                values.insert(prop.value);
            }
            for (const HelperEntry& helper : style.base.helpers) {
                for (const PropEntry& prop : helper.props) {
                    values.insert(prop.value);
                }
            }
            std::string rules;
            write_runtime_rules_json(rules, style.runtimeRules);
            payloads.insert(rules);
            payloads.insert(style.serialize());
        }
    }
    return values;
}

TEST(UnparsedPrints, CatalogueValuesAndPayloadsAreWhatTheParsePrints) {
    std::set<std::string> payloads;
    const std::set<std::string> values = catalogue_texts(payloads);
    std::size_t known = 0;
    for (const std::string& value : values) {
        known += printed_alike(value, false) ? 1 : 0;
        printed_alike(value, true);
    }
    // Resolution writes its values in printed form.
    EXPECT_EQ(known, values.size());
    // One scratch for all, as the transform keeps it from one payload to the next.
    syntax::PrintScratch scratch;
    for (const std::string& payload : payloads) {
        EXPECT_TRUE(printed_alike(payload, false)) << payload;
        EXPECT_TRUE(json_printed_alike(payload)) << payload;
        written_alike(payload, scratch);
    }
    // The run-time configuration of the preamble, the whole default theme in it.
    EXPECT_TRUE(json_printed_alike(default_config_ref().serialize()));
}

} // namespace
} // namespace tolv::transform
