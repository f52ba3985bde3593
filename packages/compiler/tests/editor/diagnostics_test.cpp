/*
 * Checks the editor's warning list for className tokens in TSX sources. Each row gives a source
 * with «» marks. expect_diagnostics strips the marks with parse_marked and calls get_diagnostics,
 * sending configuration JSON only when the row has some. It then compares the returned diagnostics
 * in order against the row's expected codes and messages, and against the mark at the same index.
 * The tests cover tokens still being typed, strings nested in expressions, the host check that
 * runs before compilation, theme keys that are prefixes of real keys, compiler messages placed on
 * their token, and configuration text that does not parse.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/library.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::IsEmpty;
using testing::parse_marked;

// One expected diagnostic; its token and range come from the row's next «» mark.
struct Expected {
    // Compared exactly with the diagnostic's code, such as unknown-theme-key,
    // unsupported-host-utility or no-roblox-equivalent.
    std::string code;
    // Full message text, compared character for character; unknown_key builds the theme-key form
    // of it.
    std::string message;
};

// One test row: name labels failure output, marked is the source with one «» pair per expected
// diagnostic, and diagnostics lists the expected warnings in the order get_diagnostics returns
// them.
struct DiagnosticCase {
    std::string name;
    std::string marked;
    std::vector<Expected> diagnostics;
    // Left empty, the request keeps std::nullopt options; any other text is sent as the
    // configuration JSON.
    std::string config_json = "";
};

// Builds the unknown-theme-key message: key "nope" with family "background color" gives Unknown
// theme key "nope" for background color utility in className literal.
std::string unknown_key(std::string_view key, std::string_view family) {
    return "Unknown theme key \"" + std::string(key) + "\" for " + std::string(family) +
           " utility in className literal.";
}

// An ASSERT failure returns from this helper, so one failing row also skips every row after it in
// the same call.
void expect_diagnostics(const std::vector<DiagnosticCase>& cases) {
    for (const DiagnosticCase& c : cases) {
        const auto marked = parse_marked(c.marked);
        // Options start as std::nullopt and are replaced only when the row carries configuration
        // text.
        DiagnosticsRequest request{{marked.source, std::nullopt}};
        if (!c.config_json.empty()) {
            request.options = EditorOptions{c.config_json, {}, {}};
        }
        const std::vector<EditorDiagnostic> diagnostics = get_diagnostics(request);
        // Both counts are asserted before any indexing: diagnostics against expectations, then
        // expectations against the «» marks. A row with a missing or extra mark therefore fails
        // with a "row marks" note instead of comparing against the wrong range.
        ASSERT_EQ(diagnostics.size(), c.diagnostics.size()) << c.name;
        ASSERT_EQ(marked.ranges.size(), c.diagnostics.size()) << c.name << ": row marks";
        for (std::size_t i = 0; i < diagnostics.size(); ++i) {
            const EditorDiagnostic& d = diagnostics[i];
            // Every diagnostic these rows expect is reported at level warning.
            EXPECT_EQ(d.level, "warning") << c.name;
            EXPECT_EQ(d.code, c.diagnostics[i].code) << c.name;
            EXPECT_EQ(d.message, c.diagnostics[i].message) << c.name;
            // The i-th diagnostic must sit on the i-th mark, so results must come back in source
            // order.
            EXPECT_EQ(d.range, marked.ranges[i]) << c.name;
            // Each diagnostic must also carry the token it refers to.
            ASSERT_TRUE(d.token.has_value()) << c.name;
        }
    }
}

// Tokens ending in a hyphen or colon count as still being typed and give nothing. Tokens glued to
// a ${...} interpolation on either side are skipped as well. A token separated from the
// interpolation by a blank is checked like any other, so bg-nope and bg-rex are both reported.
TEST(EditorDiagnostics, TokensBeingTypedAndGluedTokensAreSkipped) {
    expect_diagnostics({
        {"trailing hyphen or colon", R"(<frame className="bg- hover: text-red- md:bg-" />)", {}},
        {"glued to interpolations", "<frame className={`bg-${c}-500 p-4 ${d}nope-1`} />", {}},
        {"blank before the interpolation",
         "<frame className={`«bg-nope» ${c} «bg-rex»`} />",
         {{"unknown-theme-key", unknown_key("nope", "background color")},
          {"unknown-theme-key", unknown_key("rex", "background color")}}},
    });
}

// Strings anywhere in the className expression are scanned: both branches of a conditional, quoted
// and bare object-literal keys, and call arguments. Valid tokens such as p-4 and z-10 add nothing,
// so three diagnostics come back in source order.
TEST(EditorDiagnostics, EveryStringOfAnExpression) {
    expect_diagnostics({
        {"conditional and object keys",
         R"(<frame className={on ? "«bg-rex»" : cn({ "p-4 «bg-nope»": a, «blur»: b }, "z-10")} />)",
         {{"unknown-theme-key", unknown_key("rex", "background color")},
          {"unknown-theme-key", unknown_key("nope", "background color")},
          {"no-roblox-equivalent",
           "Tailwind \"blur\" utilities have no Roblox equivalent, so \"blur\" is ignored."}}},
    });
}

// On intrinsic lowercase elements a utility the host does not accept is reported as
// unsupported-host-utility, even when its value is also unknown (text-nope on frame gives no
// theme-key warning). Card has no host, so its tokens go straight to the theme check. An
// unrecognised div followed by a broken tag is still scanned token by token. A repeated token is
// reported once per occurrence, each with its own host and range.
TEST(EditorDiagnostics, HostCheckComesFirst) {
    expect_diagnostics({
        {"host does not allow the utility",
         R"(<textlabel className="«image-red-500»" />)",
         {{"unsupported-host-utility",
           "Utility \"image-red-500\" is not valid on Roblox `textlabel` elements."}}},
        {"not compiled after the host check",
         R"(<frame className="«text-nope»" />)",
         {{"unsupported-host-utility",
           "Utility \"text-nope\" is not valid on Roblox `frame` elements."}}},
        {"component has no host",
         R"(<Card className="image-red-500 «image-nope»" />)",
         {{"unknown-theme-key", unknown_key("nope", "image color")}}},
        {"lexical scan of an unsupported element",
         "<div className=\"image-red-500 «bg-rex»\" />\nconst broken = <",
         {{"unknown-theme-key", unknown_key("rex", "background color")}}},
        {"a repeated token, each time with its own range and host",
         "<textlabel className=\"«image-nope»\" /><textlabel className=\"p-2 «image-nope»\" />"
         "<imagelabel className=\"«image-nope»\" /><Card className=\"«image-nope»\" />",
         {{"unsupported-host-utility",
           "Utility \"image-nope\" is not valid on Roblox `textlabel` elements."},
          {"unsupported-host-utility",
           "Utility \"image-nope\" is not valid on Roblox `textlabel` elements."},
          {"unknown-theme-key", unknown_key("nope", "image color")},
          {"unknown-theme-key", unknown_key("nope", "image color")}}},
    });
}

// A missing key that begins a known key (bg-re, bg-red-5, and bg-bra for the configured brand) is
// treated as still being typed and not reported, while bg-rex is. Adding an opacity suffix makes
// bg-re/50 count as finished. divide-re is reported because, as the row name says, the divider
// family has no key list to match prefixes against.
TEST(EditorDiagnostics, MissingThemeKeysThatBeginAKeyAreStillBeingTyped) {
    expect_diagnostics({
        {"colour key prefixes",
         R"(<frame className="bg-re bg-red-5 «bg-rex» «bg-re/50»" />)",
         {{"unknown-theme-key", unknown_key("rex", "background color")},
          {"unknown-theme-key", unknown_key("re", "background color")}}},
        {"divider colours have no key list",
         R"(<frame className="«divide-re»" />)",
         {{"unknown-theme-key", unknown_key("re", "divide color")}}},
        {"font families",
         R"(<textlabel className="font-sa «font-nope»" />)",
         {{"unknown-theme-key", unknown_key("nope", "font family")}}},
        {"keys of the configuration",
         R"(<frame className="bg-bra «bg-brandx»" />)",
         {{"unknown-theme-key", unknown_key("brandx", "background color")}},
         R"json({"theme": {"colors": {"brand": "Color3.fromRGB(1, 2, 3)"}}})json"},
    });
}

// Compiler diagnostics keep their own codes and are placed on the token that caused them, with one
// entry per occurrence. The UTF-16 row puts a byte-order mark, a comment with an astral character
// and two non-ASCII blanks before the token, so the range must count UTF-16 units rather than
// bytes.
TEST(EditorDiagnostics, CompilerDiagnosticsWithTheTokensRange) {
    // Lists the built-in variants and breakpoints. The configured row below names open and drops
    // the breakpoints, so this message depends on the active configuration.
    const std::string unknown_wat =
        "Unknown variant \"wat\" in \"wat:p-4\"; supported variants are active, dark, focus, "
        "gamepad, hover, landscape, mouse, portrait, touch, the breakpoints sm, md, lg, xl, 2xl "
        "and their `max-` forms, and `attr-[Name=value]`.";
    expect_diagnostics({
        {"several codes, each token alone",
         R"(<frame className="p-4 «wat:p-4» «blur-md» «-z-10» «blur-md»" />)",
         {{"unknown-variant", unknown_wat},
          {"no-roblox-equivalent",
           "Tailwind \"blur\" utilities have no Roblox equivalent, so \"blur-md\" is ignored."},
          {"unsupported-negative-z-index", "Negative z-index is not supported on Roblox `ZIndex`."},
          {"no-roblox-equivalent",
           "Tailwind \"blur\" utilities have no Roblox equivalent, so \"blur-md\" is ignored."}}},
        {"UTF-16 ranges after a byte-order mark and astral characters",
         "\xEF\xBB\xBF// \xF0\x9F\x98\x80\n<frame className=\"\xC2\xA0\xE3\x80\x80«blur-md»\" />",
         {{"no-roblox-equivalent",
           "Tailwind \"blur\" utilities have no Roblox equivalent, so \"blur-md\" is ignored."}}},
        {"custom variant and plugin utility from the configuration",
         R"(<frame className="open:p-4 card «shut:p-4»" />)",
         {{"unknown-variant",
           "Unknown variant \"shut\" in \"shut:p-4\"; supported variants are active, dark, "
           "focus, gamepad, hover, landscape, mouse, open, portrait, touch, and "
           "`attr-[Name=value]`."}},
         R"({"plugins": {"variants": {"open": {"attribute": "State", "equals": "open"}},
                        "utilities": {"card": "p-4"}}})"},
    });
}

// Configuration text that does not parse ("{") adds no diagnostic of its own, and the source is
// still checked against some configuration, so only bg-rex is reported.
TEST(EditorDiagnostics, ConfigurationProblemsAreNotReported) {
    const auto diagnostics =
        get_diagnostics({{R"(<frame className="bg-rex" />)", EditorOptions{"{", {}, {}}}});
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].code, "unknown-theme-key");
    // A className of blanks alone contains no tokens, so no diagnostics come back.
    EXPECT_THAT(get_diagnostics({{R"(<frame className="  " />)", std::nullopt}}), IsEmpty());
}

} // namespace
} // namespace tolv
