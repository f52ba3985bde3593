/*
 * Checks how the params readers turn client JSON into option records and checked numbers, and how
 * the translate functions write records as the JSON text the protocol expects. Every bad input
 * leaves a reader by throwing InvalidParams, whose message, and for initialization options the
 * path of the field at fault, is compared exactly. Settings that are null or missing are read as
 * absent rather than as errors. The translate tests give offsets in UTF-16 units across the whole
 * document; the Document they are written against turns each offset into a line and a character.
 */
#include <gtest/gtest.h>

#include "params.hpp"
#include "translate.hpp"

namespace tolv::lsp {
namespace {

// The object form reads fields by name and ignores unknown ones such as "extra". The array form is
// positional: the workspace root first, then the configs, where each entry may itself be a [dir,
// json] pair.
TEST(InitializationOptions, ReadsTheEditorsOptions) {
    const auto options = initialization_options(
        Json::parse(R"({"configs":[{"dir":"/w","json":"{}"}],"inlayHints":true,"extra":1})"));
    EXPECT_EQ(options.configs, (std::vector<ConfigEntry>{{"/w", "{}"}}));
    EXPECT_EQ(options.inlayHints, true);
    EXPECT_EQ(options.workspaceRoot, std::nullopt);
    const auto array_form = initialization_options(Json::parse(R"(["/w", [["/a","x"]]])"));
    EXPECT_EQ(array_form.workspaceRoot, "/w");
    EXPECT_EQ(array_form.configs, (std::vector<ConfigEntry>{{"/a", "x"}}));
}

// Null counts as absent, and an array shorter than the record leaves its trailing fields absent.
// Field names match exactly, so "Configs" is an unknown field that is ignored, as is the extra "x"
// inside a config entry.
TEST(InitializationOptions, TakesNullAndMissingTrailingValuesAsAbsent) {
    for (const char* text : {R"({"workspaceRoot":null,"inlayHints":null})", "[]", "[null]",
                             R"({"configs":[{"dir":"/w","json":"{}","x":1}],"Configs":5})"}) {
        const auto options = initialization_options(Json::parse(text));
        EXPECT_EQ(options.workspaceRoot, std::nullopt) << text;
        EXPECT_EQ(options.inlayHints, std::nullopt) << text;
    }
}

// field is the path to the part at fault, or empty when the record as a whole has the wrong shape;
// message is the exact what() text.
struct RejectedCase {
    const char* text;
    const char* field;
    const char* message;
};

// The whole record is rejected, with the field at fault named for the user's warning.
TEST(InitializationOptions, RejectsTheWholeRecordOnAnyBadPart) {
    // A config entry may be an object or a positional array, so ["/w"] fails like an object
    // without json. Paths index into the list, as in configs[1].json. An array of four elements
    // fails because the record takes at most three positions.
    const RejectedCase cases[] = {
        {R"({"configs":[{"dir":"/w"}],"inlayHints":true})", "configs[0]", "missing field `json`"},
        {R"({"configs":null})", "configs", "invalid type: null, expected a sequence"},
        {R"({"inlayHints":"yes"})", "inlayHints",
         "invalid type: string \"yes\", expected a boolean"},
        {R"(["/w",[],null,4])", "",
         "invalid length 4, expected struct InitializationOptions with 3 elements"},
        {R"("text")", "", "invalid type: string \"text\", expected struct InitializationOptions"},
        {R"({"workspaceRoot":5})", "workspaceRoot", "invalid type: integer `5`, expected a string"},
        {R"({"configs":[["/w"]]})", "configs[0]", "missing field `json`"},
        {R"({"configs":[{"dir":"/a","json":"{}"},{"dir":"/w","json":{}}]})", "configs[1].json",
         "invalid type: map, expected a string"},
        {R"({"configs":[{"dir":{},"json":"{}"}]})", "configs[0].dir",
         "invalid type: map, expected a string"},
        {"true", "", "invalid type: boolean `true`, expected struct InitializationOptions"},
    };
    // Returning normally from the reader is itself a failure, since every case here must throw.
    for (const RejectedCase& c : cases) {
        try {
            initialization_options(Json::parse(c.text));
            ADD_FAILURE() << c.text;
        } catch (const InvalidParams& error) {
            EXPECT_EQ(error.field(), c.field) << c.text;
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
}

// An empty object or an empty array gives no entries, and the array form wraps the configs list as
// its one position. Entries keep the client's order, so /b stays ahead of /a.
TEST(SetConfigsParams, ReadsOrRejectsWithTheReadersMessage) {
    EXPECT_TRUE(set_configs_params(Json::parse("{}")).empty());
    EXPECT_TRUE(set_configs_params(Json::parse(R"({"configs":[]})")).empty());
    EXPECT_EQ(set_configs_params(Json::parse(R"({"configs":[["/w","{}"]]})")),
              (std::vector<ConfigEntry>{{"/w", "{}"}}));
    EXPECT_TRUE(set_configs_params(Json::parse("[]")).empty());
    EXPECT_EQ(
        set_configs_params(Json::parse(R"([[{"dir":"/b","json":"2"},{"dir":"/a","json":"1"}]])")),
        (std::vector<ConfigEntry>{{"/b", "2"}, {"/a", "1"}}));
    // Only the message is checked here. "[[],[]]" gives two positions where the record has one.
    const std::pair<const char*, const char*> rejected[] = {
        {R"({"configs":null})", "invalid type: null, expected a sequence"},
        {R"({"configs":{}})", "invalid type: map, expected a sequence"},
        {R"("x")", "invalid type: string \"x\", expected struct SetConfigsParams"},
        {R"({"configs":[5]})", "invalid type: integer `5`, expected struct ConfigPayload"},
        {R"({"configs":[{"json":"{}"}]})", "missing field `dir`"},
        {R"({"configs":[{"dir":"/w","json":{}}]})", "invalid type: map, expected a string"},
        {"null", "invalid type: null, expected struct SetConfigsParams"},
        {"[[],[]]", "invalid length 2, expected struct SetConfigsParams with 1 elements"},
    };
    for (const auto& [text, message] : rejected) {
        try {
            set_configs_params(Json::parse(text));
            ADD_FAILURE() << text;
        } catch (const InvalidParams& error) {
            EXPECT_EQ(std::string(error.what()), message) << text;
        }
    }
}

// A value comes back only when tolvVedaz.inlayHints.enabled is a JSON boolean. A wrong type, null
// or a missing step anywhere on the path gives nullopt instead of an error, and "Enabled" does not
// match. Nested arrays reach the same value by position, so [[[true]]] reads true.
TEST(InlayHintSetting, ReadsOnlyABooleanAtItsPath) {
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"({"tolvVedaz":{"inlayHints":{"enabled":false}}})", false},
        {R"({"other":1,"tolvVedaz":{"x":2,"inlayHints":{"enabled":true}}})", true},
        {R"({"tolvVedaz":{"inlayHints":{"enabled":"true"}}})", std::nullopt},
        {R"({"tolvVedaz":{"inlayHints":true}})", std::nullopt},
        {R"({"tolvVedaz":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"(null)", std::nullopt},
        {R"({"tolvVedaz":{"inlayHints":null}})", std::nullopt},
        {R"({"tolvVedaz":{"inlayHints":{"enabled":null}}})", std::nullopt},
        {R"([[[true]]])", true},
        {R"([[[]]])", std::nullopt},
        {R"([{"inlayHints":{"enabled":true}},1])", std::nullopt},
        {R"({"tolvVedaz":{"inlayHints":{"Enabled":true}}})", std::nullopt},
        {R"({"tolvVedaz":"on"})", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(inlay_hint_setting(Json::parse(text)), expected) << text;
    }
}

// Each rejected text lies outside the uint32 range, has a fraction or is a string; 4294967296 is
// one past the largest value, and nothing wraps or truncates. The int32 reader accepts its minimum
// and rejects 2147483648, one past its maximum.
TEST(NumberFields, RejectWrappedAndNonIntegralValues) {
    for (const char* text : {"-1", "4294967296", "1e20", "1.5", "\"1\""}) {
        EXPECT_THROW(uint32_value(Json::parse(text)), InvalidParams) << text;
    }
    EXPECT_EQ(uint32_value(Json::parse("4294967295")), 4294967295u);
    EXPECT_EQ(uint32_value(Json::parse("-0")), 0u) << "-0 is 0, not a negative number";
    EXPECT_EQ(int32_value(Json::parse("-2147483648")), INT32_MIN);
    EXPECT_THROW(int32_value(Json::parse("2147483648")), InvalidParams);
}

// A missing or null range means the change replaces the whole text, and rangeLength is not checked
// against the range (99 here). A missing or non-array contentChanges, a missing or non-string
// text, and a negative line all throw.
TEST(ContentChanges, ReadRangedAndFullChanges) {
    const auto changes = content_changes(Json::parse(R"({"contentChanges":[
        {"range":{"start":{"line":0,"character":1},"end":{"line":2,"character":0}},
         "rangeLength":99,"text":"x"},
        {"range":null,"text":"full"},
        {"text":""}]})"));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].range, (Range{{0, 1}, {2, 0}}));
    EXPECT_EQ(changes[0].text, "x");
    EXPECT_EQ(changes[1].range, std::nullopt);
    EXPECT_EQ(changes[1].text, "full");
    EXPECT_EQ(changes[2].range, std::nullopt);
    for (const char* text :
         {R"({})", R"({"contentChanges":{}})", R"({"contentChanges":[{"range":null}]})",
          R"({"contentChanges":[{"text":1}]})",
          R"({"contentChanges":[{"range":{"start":{"line":-1,"character":0},
              "end":{"line":0,"character":0}},"text":""}]})"}) {
        EXPECT_THROW(content_changes(Json::parse(text)), InvalidParams) << text;
    }
}

// Each record as the text the protocol expects, fields in the protocol's order.
template <typename Record, typename Append>
std::string text_of(const Record& record, Append append) {
    std::string out;
    append(out, record);
    return out;
}

TEST(Translate, DiagnosticsAndColours) {
    const Document document("file:///a.tsx", "ab\ncd", 1);
    const auto diagnostic = [&](const EditorDiagnostic& d) {
        return text_of(d, [&](std::string& out, const EditorDiagnostic& record) {
            compiler_diagnostic_to_lsp(out, document, record);
        });
    };
    EXPECT_EQ(diagnostic({"warning", "unknown-theme-key", "m\"", "bg-x", EditorRange{3, 5}}),
              R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":2}},)"
              R"("severity":2,"code":"unknown-theme-key","source":"tolv-rbxts","message":"m\"",)"
              R"("data":{"token":"bg-x"}})");
    EXPECT_EQ(diagnostic({"error", "c", "m", {}, {}}),
              R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},)"
              R"("severity":1,"code":"c","source":"tolv-rbxts","message":"m"})");
    const auto color = [&](const DocumentColor& c) {
        return text_of(c, [&](std::string& out, const DocumentColor& record) {
            compiler_document_color_to_lsp(out, document, record);
        });
    };
    // Each channel is written as a double with at least one decimal, so 1 appears as 1.0; the two
    // trailing strings do not appear in the output.
    EXPECT_EQ(color({{0, 2}, 1, 0.5, 0.1, 0.25, "bg-x", "bg-x"}),
              R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":2}},)"
              R"("color":{"red":1.0,"green":0.5,"blue":0.1,"alpha":0.25}})");
    // color_byte clamps to 0..255 and rounds, so 0.5 gives 127.5 and then 128; NaN gives 0.
    EXPECT_EQ(color_byte(1.2), 255);
    EXPECT_EQ(color_byte(-0.3), 0);
    EXPECT_EQ(color_byte(0.5), 128);
    EXPECT_EQ(color_byte(std::nan("")), 0);
}

TEST(Translate, InlayHintsAndHighlights) {
    const Document document("file:///a.tsx", "\xF0\x9F\x98\x80\nw-4", 1);
    EXPECT_EQ(text_of(InlayHint{6, "Size", "Size", "w-4"},
                      [&](std::string& out, const InlayHint& hint) {
                          append_inlay_hint(out, document, hint);
                      }),
              "{\"position\":{\"line\":1,\"character\":3},\"label\":\" \u2192 Size\",\"kind\":1,"
              "\"tooltip\":{\"kind\":\"markdown\",\"value\":\"`w-4` \u2192 Size\"},"
              "\"paddingLeft\":false,\"paddingRight\":false}");
    EXPECT_EQ(
        text_of(ClassTokenSpan{"w-4", 3, 6},
                [&](std::string& out, const ClassTokenSpan& span) {
                    append_document_highlight(out, document, span);
                }),
        R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":3}},"kind":1})");
}

// The array is appended after the text already present. The size estimate of 1 per value is less
// than the width of 22 and 333, yet the output is still whole.
TEST(Translate, ArraysOfRecords) {
    const auto numbers = [](const std::vector<int>& values) {
        std::string out = "x";
        append_json_array(
            out, values, [](int) { return 1; },
            [](std::string& text, int value) { text += std::to_string(value); });
        return out;
    };
    EXPECT_EQ(numbers({}), "x[]");
    EXPECT_EQ(numbers({1, 22, 333}), "x[1,22,333]") << "an estimate too small only costs time";
}

// Json::parse on both sides ignores field order. When a colour string is given it becomes both
// detail and documentation, and the range {3,4} becomes character 3, since the emoji takes two
// units and the space one. Without a colour, range or sort text, detail falls back to "variant",
// documentation becomes markdown, and textEdit and sortText are left out; kind is 16 for "color"
// and 14 for "variant".
TEST(Translate, CompletionItemsAreWrittenAsJsonText) {
    const Document document("file:///a.tsx", "\xF0\x9F\x98\x80 x", 1);
    std::string out;
    append_completion_item(out, document,
                           CompletionItem{"bg-red-500", "bg-red-500", "utility", "color", "doc",
                                          EditorRange{3, 4}, "#ef4444", "000-a"});
    EXPECT_EQ(Json::parse(out), Json::parse(R"({"label":"bg-red-500","kind":16,"detail":"#ef4444",
        "documentation":"#ef4444","sortText":"000-a","filterText":"bg-red-500",
        "insertText":"bg-red-500","textEdit":{"range":{"start":{"line":0,"character":3},
        "end":{"line":0,"character":4}},"newText":"bg-red-500"}})"));
    out.clear();
    append_completion_item(
        out, document,
        CompletionItem{"hover:", "hover:", "runtime variant", "variant", "d\"\n", {}, {}, {}});
    EXPECT_EQ(Json::parse(out), Json::parse(R"({"label":"hover:","kind":14,"detail":"variant",
        "documentation":{"kind":"markdown","value":"d\"\n"},"filterText":"hover:","insertText":"hover:"})"));
}

} // namespace
} // namespace tolv::lsp
