/*
 * Checks the built-in default configuration. This covers the embedded JSON text, the
 * TailwindConfig that default_config_ref returns, and config::build_default_config, which reads an
 * input-form document and merges it over a bare TailwindConfig. The embedded text must read as a
 * resolved form equal to the shared value, so changing either side means changing the other and
 * the byte counts below. ConfigMap keys are compared in iteration order, which the expectations
 * show to be byte-wise order.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include <tolv/default_config.hpp>

#include "config/default_config_build.hpp"
#include "config/default_config_json.hpp"

namespace tolv {
namespace {

// Copies the keys in iteration order so whole key lists can be compared, e.g. "400" before "50"
// and "DEFAULT" before "full".
std::vector<std::string> keys_of(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Exact size, newline count, a final newline and ASCII-only bytes; any edit to the embedded
// document must update these numbers.
TEST(EmbeddedDefaults, KeepsTheDocumentByteForByte) {
    const std::string_view document = config::DEFAULT_CONFIG_JSON;
    EXPECT_EQ(document.size(), 16352u);
    EXPECT_EQ(std::count(document.begin(), document.end(), '\n'), 414);
    EXPECT_EQ(document.back(), '\n');
    EXPECT_TRUE(std::all_of(document.begin(), document.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

// Reading the text as a resolved form, with no merging, must reproduce the shared default value
// exactly.
TEST(EmbeddedDefaults, IsAResolvedForm) {
    JsonResult<TailwindConfig> read = TailwindConfig::deserialize(config::DEFAULT_CONFIG_JSON);
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_TRUE(*read == default_config_ref());
}

TEST(DefaultConfig, TopLevelFields) {
    const TailwindConfig& config = default_config_ref();
    EXPECT_TRUE(config.preflight);
    EXPECT_EQ(config.framework, Framework::React);
    EXPECT_TRUE(config.plugins == PluginConfig{});
    EXPECT_TRUE(config.theme.replaced.empty());
}

TEST(DefaultConfig, ColoursInKeyOrder) {
    const ConfigMap<ColorValue>& colors = default_config_ref().theme.colors;
    const std::vector<std::string> expected = {
        "amber",  "black",  "blue",   "cyan",   "emerald", "fuchsia", "gray",
        "green",  "indigo", "lime",   "mauve",  "mist",    "neutral", "olive",
        "orange", "pink",   "purple", "red",    "rose",    "sky",     "slate",
        "stone",  "taupe",  "teal",   "violet", "white",   "yellow",  "zinc"};
    EXPECT_EQ(keys_of(colors), expected);
    EXPECT_EQ(*colors.at("black").as_single(), "Color3.fromRGB(0, 0, 0)");
    EXPECT_EQ(*colors.at("white").as_single(), "Color3.fromRGB(255, 255, 255)");
    EXPECT_EQ(colors.at("blue").as_palette()->at("DEFAULT"), "Color3.fromRGB(43, 127, 255)");
    EXPECT_EQ(colors.at("taupe").as_palette()->at("950"), "Color3.fromRGB(12, 10, 9)");
    EXPECT_EQ(colors.at("slate").as_palette()->at("50"), "Color3.fromRGB(248, 250, 252)");
}

// black and white are single values. Every other colour must be a palette with these twelve shades
// in byte-wise order, and DEFAULT must repeat the 500 shade.
TEST(DefaultConfig, EveryPaletteHasTwelveShadesAndDefaultRepeats500) {
    const std::vector<std::string> shades = {"100", "200", "300", "400", "50",  "500",
                                             "600", "700", "800", "900", "950", "DEFAULT"};
    for (const auto& [name, color] : default_config_ref().theme.colors) {
        if (name == "black" || name == "white") {
            continue;
        }
        const ColorValue::Palette* palette = color.as_palette();
        ASSERT_NE(palette, nullptr) << name;
        EXPECT_EQ(keys_of(*palette), shades) << name;
        EXPECT_EQ(palette->at("DEFAULT"), palette->at("500")) << name;
    }
}

TEST(DefaultConfig, ThemeScales) {
    const ThemeConfig& theme = default_config_ref().theme;
    EXPECT_EQ(keys_of(theme.radius),
              (std::vector<std::string>{"2xl", "3xl", "4xl", "DEFAULT", "full", "lg", "md", "none",
                                        "sm", "xl", "xs"}));
    // DEFAULT and sm hold the same value, so an alias is stored as its own entry.
    EXPECT_EQ(theme.radius.at("DEFAULT"), "new UDim(0, 4)");
    EXPECT_EQ(theme.radius.at("sm"), "new UDim(0, 4)");
    EXPECT_EQ(theme.radius.at("full"), "new UDim(0.5, 0)");
    // The default spacing scale holds a single entry.
    EXPECT_EQ(theme.spacing, (ConfigMap<std::string>{{"4", "new UDim(0, 16)"}}));
    EXPECT_EQ(theme.fontFamily,
              (ConfigMap<std::string>{{"mono", "rbxasset://fonts/families/RobotoMono.json"},
                                      {"sans", "rbxasset://fonts/families/SourceSansPro.json"},
                                      {"serif", "rbxasset://fonts/families/Merriweather.json"}}));
    EXPECT_EQ(theme.screens,
              (ConfigMap<std::uint32_t>{
                  {"2xl", 1536}, {"lg", 1024}, {"md", 768}, {"sm", 640}, {"xl", 1280}}));
}

// Numbers serialise with a decimal part even when whole, and keys come out in this fixed order
// rather than alphabetically.
TEST(DefaultConfig, RemSettingsSerialise) {
    EXPECT_EQ(
        default_config_ref().theme.rem.serialize(),
        R"json({"base":16.0,"min":8.0,"max":64.0,"baseResolution":{"x":1920.0,"y":1020.0},)json"
        R"json("pinnedUnder":["surfacegui","billboardgui"]})json");
}

// Eight threads make the first call at once. Every pointer they get must match a later call, so
// the value is created once and shared.
TEST(DefaultConfig, ConcurrentFirstCallersShareOneValue) {
    std::vector<const TailwindConfig*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &default_config_ref(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const TailwindConfig* config : seen) {
        EXPECT_EQ(config, &default_config_ref());
    }
}

// build_default_config reads the input form, so a partial rem is accepted and merged over
// default-constructed fields. pinnedUnder names come out lower-cased, with "A" becoming "a".
TEST(DefaultConfigBuild, InputFormDocumentMergesOverTheBareConfiguration) {
    // Not a resolved form: the resolved rem needs all its fields.
    JsonResult<TailwindConfig> built = config::build_default_config(
        R"json({"theme": {"rem": {"base": 20, "pinnedUnder": ["A"]}}})json");
    ASSERT_TRUE(built) << built.error().text();
    TailwindConfig expected;
    expected.theme.rem.base = 20.0;
    expected.theme.rem.pinnedUnder = {"a"};
    EXPECT_EQ(built->serialize(), expected.serialize());
}

TEST(DefaultConfigBuild, UnreadableDocumentGivesTheInputFormError) {
    // A bare number is not an object, so the input-form reader rejects it.
    JsonResult<TailwindConfig> built = config::build_default_config("42");
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error().message,
              "invalid type: integer `42`, expected struct TailwindConfigInput");
}

} // namespace
} // namespace tolv
