/*
 * Tests the run-time preamble, the imports and constants put before a transformed module for what
 * its code needs. create_runtime_module_items builds them as syntax nodes and
 * runtime_preamble_text writes them as text; the last test checks that both agree for every
 * pairing of several configurations and requests. The other tests cover the import order, the
 * motion driver import and its warning, which theme sections the embedded configuration keeps, and
 * the helpers keep_changes and escape_module_specifier.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/config_loading.hpp>
#include <tolv/default_config.hpp>

#include "printed.hpp"
#include "transform/runtime_preamble.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

// The preamble items printed one per line.
std::string preamble(const TailwindConfig& config, const RuntimeHostRequest& request,
                     std::vector<Diagnostic>& diagnostics) {
    // The arena owns the nodes, and each item is printed before the arena goes out of scope.
    syntax::Arena arena;
    const syntax::NodeList items =
        create_runtime_module_items(arena, config, request, kReactRuntimeModule, diagnostics);
    std::string out;
    for (const syntax::Node* item : items) {
        out += printed(item) + "\n";
    }
    return out;
}

// Used for requests that must raise no warning; any diagnostic fails the calling test.
std::string preamble(const TailwindConfig& config, const RuntimeHostRequest& request) {
    std::vector<Diagnostic> diagnostics;
    std::string text = preamble(config, request, diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    return text;
}

TailwindConfig config_of(std::string_view json) {
    LoadedConfig loaded = parse_config_with_diagnostic(json);
    // The streamed message is built only when the check fails, so front() is reached only when the
    // list is not empty.
    EXPECT_TRUE(loaded.diagnostics.empty()) << loaded.diagnostics.front().message;
    return loaded.config;
}

// The embedded configuration of the host constant, printed compactly.
std::string embedded_config(const TailwindConfig& config, bool needs_full_theme) {
    std::vector<Diagnostic> diagnostics;
    const std::string text = runtime_preamble_text(
        config, {.needs_runtime_host = true, .needs_full_theme = needs_full_theme},
        kReactRuntimeModule, diagnostics);
    // The host constant is written as createTolvRuntimeHost(<config>) as unknown ..., so the text
    // between those two marks is the compact configuration JSON.
    const std::string head = "createTolvRuntimeHost(";
    const std::size_t start = text.find(head) + head.size();
    return text.substr(start, text.find(") as unknown") - start);
}

TEST(RuntimePreamble, NothingNeededGivesNoItems) {
    const TailwindConfig& config = default_config_ref();
    // Without a host, rem, opacity or boundary need, the full-theme flag alone adds nothing.
    EXPECT_EQ(preamble(config, {}), "");
    EXPECT_EQ(preamble(config, {.needs_full_theme = true}), "");
}

TEST(RuntimePreamble, BoundaryAloneImportsOnlyTheBoundary) {
    EXPECT_EQ(preamble(default_config_ref(), {.needs_boundary_import = true}),
              "import { __TolvBoundary } from \"@vedaz/tolv-runtime\";\n");
}

TEST(RuntimePreamble, RemAloneImportsTheScalerEvenWithAMotionDriver) {
    // The motion driver is imported only together with the host, never for the rem scaler alone.
    // The items print the rem JSON indented by four spaces a level, unlike the compact text form
    // checked in the next test.
    TailwindConfig config = default_config_ref();
    config.plugins.motion = MotionDriverConfig{.module = "motion", .export_name = std::nullopt};
    EXPECT_EQ(preamble(config, {.rem = config.theme.rem}),
              "import { createTolvRemScaler } from \"@vedaz/tolv-runtime\";\n"
              "const __TolvRem = createTolvRemScaler({\n"
              "    \"base\": 16.0,\n    \"min\": 8.0,\n    \"max\": 64.0,\n"
              "    \"baseResolution\": {\n        \"x\": 1920.0,\n        \"y\": 1020.0\n"
              "    }\n});\n");
}

TEST(RuntimePreamble, ImportsComeInTheirFixedOrder) {
    const TailwindConfig& config = default_config_ref();
    std::vector<Diagnostic> diagnostics;
    // In the text form the value imports share one statement in the order host, rem scaler,
    // opacity, boundary. The type import follows, and the host constant comes before the rem
    // constant, all from the module passed in.
    const std::string text = runtime_preamble_text(config,
                                                   {.rem = config.theme.rem,
                                                    .needs_runtime_host = true,
                                                    .needs_opacity_import = true,
                                                    .needs_boundary_import = true},
                                                   kVideRuntimeModule, diagnostics);
    EXPECT_TRUE(text.starts_with(
        "import { createTolvRuntimeHost, createTolvRemScaler, __TolvOpacity, __TolvBoundary } "
        "from \"@vedaz/tolv-runtime-vide\";\n"
        "import type { TolvRuntimeHostComponent } from \"@vedaz/tolv-runtime-vide\";\n"
        "const TolvRuntimeHost = createTolvRuntimeHost({"))
        << text;
    EXPECT_NE(text.find(") as unknown as TolvRuntimeHostComponent;\nconst __TolvRem = "
                        "createTolvRemScaler({\"base\":16.0,\"min\":8.0,\"max\":64.0,"
                        "\"baseResolution\":{\"x\":1920.0,\"y\":1020.0}});\n"),
              std::string::npos)
        << text;
}

struct MotionCase {
    std::string name;
    std::string motion_json;
    std::string first_line;
    std::string argument;
};

class MotionImport : public testing::TestWithParam<MotionCase> {};

TEST_P(MotionImport, PrecedesTheValueImportAndFeedsTheHost) {
    const MotionCase& c = GetParam();
    const TailwindConfig config = config_of(R"({"plugins":{"motion":)" + c.motion_json + "}}");
    std::vector<Diagnostic> diagnostics;
    const std::string text = runtime_preamble_text(config, {.needs_runtime_host = true},
                                                   kReactRuntimeModule, diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    // The motion import is the first line, ahead of the value import, and the driver follows the
    // configuration object as a further argument of the host call.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.first_line);
    EXPECT_NE(text.find("}" + c.argument + ") as unknown"), std::string::npos) << text;
    // The driver is for the compiler only.
    EXPECT_EQ(text.find("\"motion\":"), std::string::npos) << text;
    EXPECT_FALSE(preamble(config, {.needs_runtime_host = true}).empty());
}

// In EscapedModule the JSON gives a"b\c, a newline and d; the quote and the backslash are escaped
// and the newline is dropped.
INSTANTIATE_TEST_SUITE_P(
    Drivers, MotionImport,
    testing::Values(MotionCase{"DefaultExport", R"({"module":"motion"})",
                               "import __TolvMotionDriverSource from \"motion\";\n",
                               ", __TolvMotionDriverSource"},
                    MotionCase{"NamedExport", R"({"module":"motion","export":"driver"})",
                               "import { driver as __TolvMotionDriverSource } from \"motion\";\n",
                               ", __TolvMotionDriverSource"},
                    MotionCase{"EscapedModule", R"({"module":"a\"b\\c\nd"})",
                               "import __TolvMotionDriverSource from \"a\\\"b\\\\cd\";\n",
                               ", __TolvMotionDriverSource"}),
    [](const auto& info) { return info.param.name; });

class BadMotionExport : public testing::TestWithParam<std::string> {};

// Each name is not an identifier: it is empty, spaced, holds braces, quotes and a semicolon,
// starts with a digit, is hyphenated, or is an invalid UTF-8 byte. The host is still imported,
// without the driver, and one warning quotes the name escaped as a module specifier.
TEST_P(BadMotionExport, IsReportedAndNotImported) {
    TailwindConfig config = default_config_ref();
    config.plugins.motion = MotionDriverConfig{.module = "motion", .export_name = GetParam()};
    std::vector<Diagnostic> diagnostics;
    const std::string text = preamble(config, {.needs_runtime_host = true}, diagnostics);
    EXPECT_TRUE(text.starts_with("import { createTolvRuntimeHost }")) << text;
    EXPECT_EQ(text.find("__TolvMotionDriverSource"), std::string::npos) << text;
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].level, "warning");
    EXPECT_EQ(diagnostics[0].code, "invalid-motion-export");
    EXPECT_EQ(diagnostics[0].message,
              "The motion driver export \"" + escape_module_specifier(GetParam()) +
                  "\" in plugins.motion.export is not an identifier; the motion driver is not "
                  "imported.");
}

INSTANTIATE_TEST_SUITE_P(Exports, BadMotionExport,
                         testing::Values("", "a b", "x } from \"y\"; import {z", "1st", "a-b",
                                         "\xFF"));

TEST(RuntimePreamble, ReservedWordsAreImportableNames) {
    TailwindConfig config = default_config_ref();
    // default is a reserved word, yet an import can still name it inside braces with as.
    config.plugins.motion = MotionDriverConfig{.module = "m", .export_name = "default"};
    EXPECT_TRUE(preamble(config, {.needs_runtime_host = true})
                    .starts_with("import { default as __TolvMotionDriverSource } from \"m\";\n"));
}

TEST(ThemePruning, WithoutFullThemeEveryResolverTableIsEmptied) {
    // Without the full theme the five resolver sections are emptied and all five are listed as
    // replaced. Utilities are emptied, and the variants, the framework and the rem pinnedUnder
    // list are left out of the embedded JSON.
    const TailwindConfig config = config_of(
        R"({"framework":"vide","theme":{"rem":{"pinnedUnder":["surfacegui"]}},)"
        R"("plugins":{"utilities":{"card":"p-4"},"variants":{"open":{"attribute":"Open","equals":true}}}})");
    const std::string json = embedded_config(config, false);
    EXPECT_NE(json.find(R"("colors":{},"radius":{},"spacing":{},"fontFamily":{},"screens":{})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("replaced":["colors","radius","spacing","fontFamily","screens"])"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("plugins":{"utilities":{}})"), std::string::npos) << json;
    EXPECT_EQ(json.find("framework"), std::string::npos) << json;
    EXPECT_EQ(json.find("pinnedUnder"), std::string::npos) << json;
}

TEST(ThemePruning, FullThemeKeepsOnlyChangesOrReplacesASection) {
    // With the full theme a section carries only its changes from the defaults: colors keeps just
    // brand, and because every default key remains, no section is listed as replaced.
    const TailwindConfig extra =
        config_of(R"x({"theme":{"extend":{"colors":{"brand":"Color3.fromRGB(1, 2, 3)"}}}})x");
    std::string json = embedded_config(extra, true);
    EXPECT_NE(
        json.find(R"x("colors":{"brand":"Color3.fromRGB(1, 2, 3)"},"radius":{},"spacing":{})x"),
        std::string::npos)
        << json;
    EXPECT_EQ(json.find("replaced"), std::string::npos) << json;

    TailwindConfig no_four = default_config_ref();
    // Erasing a default key means the section no longer holds every default, so it is embedded
    // whole and named in replaced.
    no_four.theme.spacing.erase("4");
    json = embedded_config(no_four, true);
    EXPECT_NE(json.find(R"("replaced":["spacing"])"), std::string::npos) << json;
    // The default section has the one key "4", so an empty map replaces it.
    EXPECT_NE(json.find(R"("spacing":{},"fontFamily":{})"), std::string::npos) << json;
}

TEST(KeepChanges, ComparesEachValueKind) {
    // keep_changes(map, defaults) drops each entry equal to its default and returns true when
    // every default key is present. When one is missing it returns false and leaves the map
    // unchanged. Traced: {a:1, b:2, c:3} against {a:1, b:9} loses a and keeps b (2 is not 9) and c
    // (which has no default).
    ConfigMap<std::string> texts = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    EXPECT_TRUE(keep_changes(texts, {{"a", "1"}, {"b", "9"}}));
    EXPECT_EQ(texts, (ConfigMap<std::string>{{"b", "2"}, {"c", "3"}}));

    ConfigMap<std::string> lacking = {{"a", "1"}};
    EXPECT_FALSE(keep_changes(lacking, {{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(lacking.size(), 1u);
    ConfigMap<std::string> empty;
    EXPECT_TRUE(keep_changes(empty, {}));

    // Colour values compare by kind and content: red equals the palette and goes, while blue is a
    // plain string set against a palette and stays.
    const ColorValue palette{ColorValue::Palette{{"500", "x"}}};
    ConfigMap<ColorValue> colors = {{"red", palette}, {"blue", ColorValue{std::string("x")}}};
    EXPECT_TRUE(keep_changes(colors, {{"red", palette}, {"blue", palette}}));
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_TRUE(colors.contains("blue"));

    ConfigMap<std::uint32_t> screens = {{"sm", 640}, {"md", 800}};
    // sm matches 640 and goes; md is 800 against a default of 768 and stays.
    EXPECT_TRUE(keep_changes(screens, {{"sm", 640}, {"md", 768}}));
    EXPECT_EQ(screens, (ConfigMap<std::uint32_t>{{"md", 800}}));
}

TEST(EscapeModuleSpecifier, DropsControlsAndEscapesQuotes) {
    // Quote and backslash are escaped; newline, DEL and the C1 control U+0085 are dropped while é
    // stays, and an invalid byte becomes U+FFFD.
    EXPECT_EQ(escape_module_specifier("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(escape_module_specifier("a\nb\x7F"
                                      "c\u0085d\u00E9"),
              "abcd\u00E9");
    EXPECT_EQ(escape_module_specifier("x\xFFy"), "x\uFFFDy");
}

// The JSON of the constants is printed without a parse: the items must print exactly as the
// parse of the preamble text does, whatever the configuration and the request, a motion export
// named like the stand-in of a JSON text included. The shared defaults, whose prints are kept
// from call to call, must print as a copy of them does, also with rem settings of their own.
TEST(RuntimeModuleItems, PrintAsTheParseOfThePreambleText) {
    const std::string jsons[] = {
        R"({"theme":{"extend":{}}})",
        R"json({"theme":{"extend":{"colors":{"brand":"Color3.fromRGB(1,2,3)"}},"rem":{"pinnedUnder":["frame"]}},"plugins":{"utilities":{"btn":"p-4 hover:p-2"},"motion":{"module":"@x/m\"q","export":"__TolvPreambleConfigJson"}}})json",
        // A line separator in a key: the JSON is left to the parse.
        R"json({"theme":{"extend":{"colors":{"odd\u2028":"x"}}}})json",
        R"json({"presets":[{"theme":{"colors":{"a":{"50":"Color3.new(0, 0, 0)"}}}}]})json",
    };
    RemConfig other_rem = default_config_ref().theme.rem;
    // Only y differs, 1020 becoming 1080, so this rem is not the default one.
    other_rem.baseResolution.y = 1080.0;
    const RuntimeHostRequest requests[] = {
        {.needs_runtime_host = true},
        {.rem = other_rem, .needs_runtime_host = true, .needs_full_theme = true},
        {.needs_runtime_host = true, .needs_full_theme = true, .needs_opacity_import = true},
        {.rem = default_config_ref().theme.rem, .needs_boundary_import = true},
        {.rem = default_config_ref().theme.rem,
         .needs_runtime_host = true,
         .needs_full_theme = true},
    };
    // All configurations are loaded before any address is taken, so no reallocation of loaded can
    // leave a pointer in configs dangling.
    std::vector<TailwindConfig> loaded;
    for (const std::string& json : jsons) {
        loaded.push_back(config_of(json));
    }
    std::vector<const TailwindConfig*> configs = {&default_config_ref()};
    for (const TailwindConfig& config : loaded) {
        configs.push_back(&config);
    }
    // The default and four loaded configurations are each tried with all five requests, 25
    // comparisons in all.
    for (const TailwindConfig* config_ptr : configs) {
        const TailwindConfig& config = *config_ptr;
        for (const RuntimeHostRequest& request : requests) {
            std::vector<Diagnostic> ignored;
            syntax::Arena arena;
            // The expected side parses the text form and prints each item the same way preamble
            // does. The diagnostics of both calls go to ignored and are not checked.
            const syntax::NodeList parsed = parse_module_items(
                arena, runtime_preamble_text(config, request, kReactRuntimeModule, ignored));
            std::string expected;
            for (const syntax::Node* item : parsed) {
                expected += printed(item) + "\n";
            }
            // On a mismatch the serialized configuration shows which case failed.
            EXPECT_EQ(preamble(config, request, ignored), expected) << config.serialize();
        }
    }
}

} // namespace
} // namespace tolv::transform
