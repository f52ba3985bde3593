/*
 * Checks how configuration layers read from JSON merge over a base configuration. Most cases use
 * merged_over_defaults, which reads the text into a TailwindConfigInput and resolves it at depth 0
 * over a clone of the default configuration. Each parameterised case applies its own edit to
 * another clone of the defaults. The two results are then compared by their serialised text, so
 * any field the layer should not touch must come out identical. Further suites check lower-casing
 * of pinnedUnder through resolve_rem_config, the order in which nested presets apply, the preset
 * depth limit, and resolve_own_input against a hand-built base.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/config_input.hpp>
#include <tolv/config_merge.hpp>
#include <tolv/default_config.hpp>

namespace tolv {
namespace {

// Reads the text as one layer. A failed read is reported as a test failure and yields an empty
// input, so the test goes on and fails at its comparison rather than dereferencing the error.
TailwindConfigInput input(std::string_view json) {
    JsonResult<TailwindConfigInput> read = TailwindConfigInput::deserialize(json);
    EXPECT_TRUE(read) << read.error().text();
    return read ? std::move(*read) : TailwindConfigInput{};
}

TailwindConfig merged_over_defaults(std::string_view json) {
    // Clones the defaults so each call works on its own copy; the last argument is the preset
    // depth the resolution starts from, here the top level.
    return resolve_config_input_at(input(json), default_config_ref().clone(), 0);
}

// Collects keys in the map's own iteration order; the expected lists in the tests are sorted by
// bytes, e.g. "d10" before "d2" in the depth test.
std::vector<std::string> keys_of(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// One layer's JSON paired with the edit that turns the defaults into the expected result; an empty
// edit means the layer must leave the defaults exactly as they are.
struct MergeCase {
    std::string_view json;
    std::function<void(TailwindConfig&)> change_to_defaults;
};

class MergeOverDefaults : public testing::TestWithParam<MergeCase> {};

// Comparing serialised text checks every field at once, so a layer that changes more than its edit
// describes fails here.
TEST_P(MergeOverDefaults, ChangesOnlyWhatTheLayerSays) {
    TailwindConfig expected = default_config_ref().clone();
    GetParam().change_to_defaults(expected);
    EXPECT_EQ(merged_over_defaults(GetParam().json).serialize(), expected.serialize());
}

// Wraps one colour expression as a single-valued colour, as opposed to a palette of shades.
ColorValue single(const char* expression) {
    return ColorValue{std::string(expression)};
}

INSTANTIATE_TEST_SUITE_P(
    Layers, MergeOverDefaults,
    testing::Values(
        MergeCase{"{}", [](TailwindConfig&) {}},
        MergeCase{R"json({"theme": {}})json", [](TailwindConfig&) {}},
        // Shades merge into the inherited palette; nothing is recomputed ("DEFAULT" stays).
        MergeCase{
            R"json({"theme": {"extend": {"colors": {"blue": {"500": "Color3.fromRGB(1, 2, 3)"}}}}})json",
            [](TailwindConfig& c) {
                // std::get throws if "blue" is not a palette, so this case also relies on the
                // defaults holding blue as a palette.
                std::get<ColorValue::Palette>(c.theme.colors.at("blue").value)["500"] =
                    "Color3.fromRGB(1, 2, 3)";
            }},
        // The own map replaces the colours, and the layer's own extend is ignored.
        MergeCase{R"json({"theme": {"colors": {"brand": "Color3.fromRGB(1, 2, 3)"},
                      "extend": {"colors": {"red": "Color3.fromRGB(9, 9, 9)"}}}})json",
                  [](TailwindConfig& c) {
                      // Both the defaults' colours and the same layer's extend entry "red" are
                      // gone; only the own map remains.
                      c.theme.colors = {{"brand", single("Color3.fromRGB(1, 2, 3)")}};
                  }},
        MergeCase{
            R"json({"theme": {"colors": {"brand": {}, "ink": "Color3.fromRGB(0, 0, 0)"}}})json",
            [](TailwindConfig& c) {
                // An empty palette in a layer's own colour map is dropped, so only "ink" is left.
                c.theme.colors = {{"ink", single("Color3.fromRGB(0, 0, 0)")}};
            }},
        MergeCase{R"json({"theme": {"extend": {"colors": {"brand": {}}}}})json",
                  [](TailwindConfig&) {}},
        MergeCase{R"json({"theme": {"extend": {"colors": {"black": {}}}}})json",
                  [](TailwindConfig& c) {
                      // The expected results show an empty extend palette turning "black" into an
                      // empty palette, while the neighbouring cases show it leaving "blue"
                      // unchanged and adding no "brand".
                      c.theme.colors.at("black") = ColorValue{ColorValue::Palette{}};
                  }},
        MergeCase{R"json({"theme": {"extend": {"colors": {"blue": {}}}}})json",
                  [](TailwindConfig&) {}},
        MergeCase{
            R"json({"theme": {"extend": {"colors": {"red": "Color3.fromRGB(255, 0, 0)"}}}})json",
            [](TailwindConfig& c) {
                // A single colour under extend replaces the inherited "red" entry whole.
                c.theme.colors.at("red") = single("Color3.fromRGB(255, 0, 0)");
            }},
        MergeCase{R"json({"theme": {"extend": {"colors": {"white": {"50": "x"}}}}})json",
                  [](TailwindConfig& c) {
                      // A palette under extend leaves "white" with only the given shade, unlike
                      // the blue case, where the shade joins the inherited ones.
                      c.theme.colors.at("white") = ColorValue{ColorValue::Palette{{"50", "x"}}};
                  }},
        MergeCase{R"json({"theme": {"spacing": {}}})json",
                  [](TailwindConfig& c) { c.theme.spacing.clear(); }},
        MergeCase{R"json({"theme": {"extend": {"spacing": {"18": "new UDim(0, 72)"}}}})json",
                  [](TailwindConfig& c) { c.theme.spacing.emplace("18", "new UDim(0, 72)"); }},
        MergeCase{R"json({"theme": {"radius": {"x": "a"}, "extend": {"radius": {"y": "b"}}}})json",
                  [](TailwindConfig& c) {
                      // The own radius map replaces the defaults, and the same layer's extend
                      // entry "y" is not added.
                      c.theme.radius = {{"x", "a"}};
                  }},
        MergeCase{R"json({"theme": {"extend": {"fontFamily": {"sans": "f"}}}})json",
                  [](TailwindConfig& c) { c.theme.fontFamily.at("sans") = "f"; }},
        MergeCase{R"json({"theme": {"extend": {"screens": {"md": 800, "3xl": 1920}}}})json",
                  [](TailwindConfig& c) {
                      // Extending screens overwrites an existing width and adds new keys, while
                      // every other inherited screen stays.
                      c.theme.screens.at("md") = 800;
                      c.theme.screens.emplace("3xl", 1920);
                  }},
        MergeCase{R"json({"theme": {"screens": {}, "extend": {"screens": {"md": 800}}}})json",
                  [](TailwindConfig& c) { c.theme.screens.clear(); }},
        // A min above the inherited max raises the max with it.
        MergeCase{R"json({"theme": {"rem": {"min": 100}}})json",
                  [](TailwindConfig& c) {
                      // Only min is given, so base and baseResolution keep their defaults in the
                      // expected result.
                      c.theme.rem.min = 100.0;
                      c.theme.rem.max = 100.0;
                  }},
        MergeCase{R"json({"theme": {"extend": {"rem": {"base": 20}}, "rem": {"base": 24}}})json",
                  [](TailwindConfig& c) { c.theme.rem.base = 24.0; }},
        MergeCase{R"json({"theme": {"extend": {"rem": {"max": 4, "min": 2}}}})json",
                  [](TailwindConfig& c) {
                      // Both bounds given through extend apply as written; their order in the JSON
                      // makes no difference.
                      c.theme.rem.min = 2.0;
                      c.theme.rem.max = 4.0;
                  }},
        MergeCase{R"json({"theme": {"rem": {"baseResolution": {"y": 1080}}}})json",
                  [](TailwindConfig& c) { c.theme.rem.baseResolution.y = 1080.0; }},
        MergeCase{R"json({"theme": {"rem": {"pinnedUnder": ["SurfaceGui", "ViewportFrame"]}}})json",
                  [](TailwindConfig& c) {
                      // Names in pinnedUnder are stored lower-cased.
                      c.theme.rem.pinnedUnder = {"surfacegui", "viewportframe"};
                  }},
        MergeCase{R"json({"theme": {"rem": {"pinnedUnder": []}}})json",
                  [](TailwindConfig& c) { c.theme.rem.pinnedUnder.clear(); }},
        MergeCase{R"json({"preflight": false, "framework": "vide"})json",
                  [](TailwindConfig& c) {
                      // The string "vide" maps to Framework::Vide, and preflight is taken from the
                      // layer as given.
                      c.preflight = false;
                      c.framework = Framework::Vide;
                  }},
        MergeCase{R"json({"plugins": {}})json", [](TailwindConfig&) {}}));

// An input name and the text expected after lower-casing, both as UTF-8 bytes.
struct LowerCaseCase {
    std::string_view pinned;
    std::string_view lowered;
};

class PinnedUnderLowerCase : public testing::TestWithParam<LowerCaseCase> {};

// Resolves a single own rem layer over a default RemConfig. The cases include mappings that change
// byte length or depend on position, so a per-byte ASCII fold would fail them.
TEST_P(PinnedUnderLowerCase, UsesTheFullUnicodeMapping) {
    RemConfigInput own;
    own.pinnedUnder = std::vector<std::string>{std::string(GetParam().pinned)};
    // The second argument is left empty, so only the own layer's pinnedUnder reaches the result.
    const RemConfig rem = resolve_rem_config(RemConfig{}, std::nullopt, own);
    EXPECT_EQ(rem.pinnedUnder, std::vector<std::string>{std::string(GetParam().lowered)});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PinnedUnderLowerCase,
    testing::Values(LowerCaseCase{"BillboardGui", "billboardgui"},
                    LowerCaseCase{"\xC3\x80RBOL", "\xC3\xA0rbol"}, // À
                    LowerCaseCase{"\xC4\xB0", "i\xCC\x87"},        // İ: two code points
                    LowerCaseCase{"\xCE\xA3\xCE\x91\xCE\xA3",
                                  "\xCF\x83\xCE\xB1\xCF\x82"},             // final σ
                    LowerCaseCase{"\xE1\xBA\x9E", "\xC3\x9F"},             // ẞ
                    LowerCaseCase{"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // Deseret
                    LowerCaseCase{"ok ", "ok "}));

// Which layer sets its own `screens` (replacing everything before it) decides which of the other
// layers' extends survive, and so shows the order in which the layers apply.
struct OrderCase {
    // Name of the one layer whose own screens replace rather than extend.
    std::string_view replacing_layer;
    // Expected screen keys, in the map's byte-sorted order.
    std::vector<std::string> screens;
};

class PresetOrder : public testing::TestWithParam<OrderCase> {};

// Builds one layer whose screens hold just its name with width 1. The layer sets these as its own
// screens when it is the replacing layer and extends them otherwise. Any preset layers given go
// into a "presets" array. For example, layer_json("b", "t", "") gives {"theme": {"extend":
// {"screens": {"b": 1}}}}.
std::string layer_json(std::string_view name, std::string_view replacing,
                       std::string_view presets) {
    const std::string screens =
        R"json({"screens": {")json" + std::string(name) + R"json(": 1}})json";
    const std::string theme =
        name == replacing ? screens : R"json({"extend": )json" + screens + "}";
    std::string json = R"json({"theme": )json" + theme;
    if (!presets.empty()) {
        json += R"json(, "presets": [)json" + std::string(presets) + "]";
    }
    return json + "}";
}

// The top layer t has presets a and b, and a has its own preset a1. When a replaces, a1's key is
// gone but a, b and t remain. When b replaces, a and a1 are gone too. The expected results
// therefore fit the order a1, a, b, then t.
TEST_P(PresetOrder, PresetsFirstLeftToRightThenTheLayer) {
    const std::string_view replacing = GetParam().replacing_layer;
    const std::string a = layer_json("a", replacing, layer_json("a1", replacing, ""));
    const std::string b = layer_json("b", replacing, "");
    const std::string top = layer_json("t", replacing, a + ", " + b);
    const TailwindConfig config = merged_over_defaults(top);
    EXPECT_EQ(keys_of(config.theme.screens), GetParam().screens);
}

INSTANTIATE_TEST_SUITE_P(Layers, PresetOrder,
                         testing::Values(OrderCase{"a1", {"a", "a1", "b", "t"}},
                                         OrderCase{"a", {"a", "b", "t"}},
                                         OrderCase{"b", {"b", "t"}}, OrderCase{"t", {"t"}}));

// The layer's own preflight wins over its preset's value, and two presets each contribute the
// field they set.
TEST(PresetMerging, LaterLayersWin) {
    EXPECT_TRUE(
        merged_over_defaults(R"json({"presets": [{"preflight": false}], "preflight": true})json")
            .preflight);
    const TailwindConfig two = merged_over_defaults(
        R"json({"presets": [{"preflight": false}, {"framework": "vide"}]})json");
    EXPECT_FALSE(two.preflight);
    EXPECT_EQ(two.framework, Framework::Vide);
}

TEST(PresetMerging, TopLevelExtendAppliesOverAPresetsOwnColours) {
    const TailwindConfig config = merged_over_defaults(R"json({
        "presets": [{"theme": {"colors": {"brand": "Color3.fromRGB(1, 2, 3)"}}}],
        "theme": {"extend": {"colors": {"accent": "Color3.fromRGB(4, 5, 6)"}}}})json");
    // "brand" from the preset's own map survives because the top layer only extends; keys come
    // back byte-sorted.
    EXPECT_EQ(keys_of(config.theme.colors), (std::vector<std::string>{"accent", "brand"}));
}

// "motion" comes from the preset. The top layer's "card" utility and "open" variant replace the
// preset's entries of the same name, while "chip" is kept.
TEST(PresetMerging, PluginsMergeByName) {
    const TailwindConfig config = merged_over_defaults(R"json({
        "presets": [{"plugins": {"motion": {"module": "m"},
                                 "utilities": {"card": "p-4", "chip": "p-1"},
                                 "variants": {"open": {"attribute": "A", "equals": 1}}}}],
        "plugins": {"utilities": {"card": "p-8"},
                    "variants": {"open": {"attribute": "B", "equals": true}}}})json");
    ASSERT_TRUE(config.plugins.motion.has_value());
    EXPECT_EQ(config.plugins.motion->module, "m");
    EXPECT_EQ(*config.plugins.utilities.at("card").as_class_list(), "p-8");
    EXPECT_EQ(*config.plugins.utilities.at("chip").as_class_list(), "p-1");
    EXPECT_EQ(config.plugins.variants.at("open").attribute, "B");
}

// Layers d0 to d12 nest with d12 innermost. The expected keys keep d0 through d10 and lose d11 and
// d12, so presets more than ten levels below the top are ignored.
TEST(PresetMerging, PresetsBelowTheDepthLimitAreDropped) {
    // Twelve nested presets; layer i extends the screens with "d<i>" (the top level is d0).
    std::string json;
    // Built from the innermost layer outward: each pass wraps the text so far as the single preset
    // of the next layer up.
    for (int depth = 12; depth >= 0; --depth) {
        std::string layer = R"json({"theme": {"extend": {"screens": {"d)json" +
                            std::to_string(depth) + R"json(": 1}}})json";
        if (!json.empty()) {
            layer += R"json(, "presets": [)json" + json + "]";
        }
        json = layer + "}";
    }
    // Starts from an empty configuration rather than the defaults, so the only screens are those
    // the layers add.
    const TailwindConfig config = resolve_config_input_at(input(json), TailwindConfig{}, 0);
    EXPECT_EQ(keys_of(config.theme.screens),
              (std::vector<std::string>{"d0", "d1", "d10", "d2", "d3", "d4", "d5", "d6", "d7", "d8",
                                        "d9"}));
}

// A theme key, even an empty one, rebuilds the theme over the base. The replaced list is cleared,
// and rem is normalised: the base min of 30 lies above the default max of 16, so max becomes 30.
TEST(OwnLayer, ThemeRebuildsFromTheBase) {
    TailwindConfig base;
    base.theme.replaced = {"colors"};
    base.theme.rem.min = 30.0;
    base.theme.colors = {{"brand", ColorValue{ColorValue::Palette{}}}};
    const TailwindConfig config = resolve_own_input(input(R"json({"theme": {}})json"), base);
    EXPECT_TRUE(config.theme.replaced.empty());
    EXPECT_EQ(config.theme.rem.max, 30.0);
    // The inherited colours are not normalised: only a layer's own map is.
    EXPECT_EQ(config.theme.colors, base.theme.colors);
}

// With no theme key, the base theme is returned as it was, replaced list and min 30 above max 16
// included, while preflight from the layer still applies.
TEST(OwnLayer, AbsentThemeKeepsTheBaseThemeWhole) {
    TailwindConfig base;
    base.theme.replaced = {"colors"};
    base.theme.rem.min = 30.0;
    const TailwindConfig config = resolve_own_input(input(R"json({"preflight": false})json"), base);
    EXPECT_EQ(config.theme, base.theme);
    EXPECT_FALSE(config.preflight);
}

} // namespace
} // namespace tolv
