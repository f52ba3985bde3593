/*
 * Tests the parser for Color3.fromRGB text and the colour swatches the editor reports for
 * className tokens. parse_color3_from_rgb accepts exactly three unsigned decimal channels from 0
 * to 255 with optional blanks around them. expect_colors strips the «» marks with parse_marked and
 * calls get_document_colors, sending configuration JSON when the row has some. It then compares
 * each result's channels, range and presentation with the row in order. Channels come back as
 * fractions of 255, and alpha carries the opacity suffix where the family has a transparency
 * property.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/document_colors.hpp>
#include <tolv/library.hpp>

#include "marked_source.hpp"

namespace tolv {
namespace {

using ::testing::IsEmpty;
using testing::parse_marked;

using Channels = std::array<std::uint8_t, 3>;

// A plus sign, leading zeros and Unicode blanks are accepted. Any of these gives std::nullopt: a
// fourth or missing argument, a value of 256 or one too long for an integer, a negative, decimal
// or exponent form, an empty or bare-sign argument, two numbers without a comma, a missing closing
// parenthesis, another constructor, wrong letter case, or empty text.
TEST(ParseColor3FromRgb, ThreeUnsignedBytes) {
    const std::pair<std::string_view, std::optional<Channels>> cases[] = {
        {"Color3.fromRGB(255, 0, 12)", Channels{255, 0, 12}},
        {" \tColor3.fromRGB( 12 ,3,  4 )\n", Channels{12, 3, 4}},
        {"\u00A0Color3.fromRGB(+1,+2,+3)\u3000", Channels{1, 2, 3}},
        {"Color3.fromRGB(007, 0, 0)", Channels{7, 0, 0}},
        {"Color3.fromRGB(255, 0, 0, 1)", std::nullopt},
        {"Color3.fromRGB(255, 0)", std::nullopt},
        {"Color3.fromRGB(256, 0, 0)", std::nullopt},
        {"Color3.fromRGB(99999999999999999999, 0, 0)", std::nullopt},
        {"Color3.fromRGB(-1, 0, 0)", std::nullopt},
        {"Color3.fromRGB(1.5, 0, 0)", std::nullopt},
        {"Color3.fromRGB(1e2, 0, 0)", std::nullopt},
        {"Color3.fromRGB(, 0, 0)", std::nullopt},
        {"Color3.fromRGB(+, 0, 0)", std::nullopt},
        {"Color3.fromRGB(1 2, 0, 0)", std::nullopt},
        {"Color3.fromRGB(1, 2, 3", std::nullopt},
        {"Color3.new(1, 0, 0)", std::nullopt},
        {"color3.fromRGB(1, 0, 0)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, channels] : cases) {
        EXPECT_EQ(parse_color3_from_rgb(text), channels) << text;
    }
}

// Holds a reported colour for comparison. The defaulted == compares doubles exactly, so expected
// values must come from the same arithmetic, e.g. 10 / 255.0.
struct Rgba {
    double red, green, blue, alpha;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct ColorCase {
    std::string name;
    std::string marked; // «» around each token that gives a colour
    std::vector<Rgba> colors;
    std::string config_json = "";
};

// No mark count is asserted up front, so marked.ranges.at(i) throws if a row has fewer marks than
// colours.
void expect_colors(const std::vector<ColorCase>& cases) {
    for (const ColorCase& c : cases) {
        const auto marked = parse_marked(c.marked);
        DocumentColorsRequest request{{marked.source, std::nullopt}};
        if (!c.config_json.empty()) {
            request.options = EditorOptions{c.config_json, {}, {}};
        }
        const std::vector<DocumentColor> colors = get_document_colors(request);
        ASSERT_EQ(colors.size(), c.colors.size()) << c.name;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const DocumentColor& color = colors[i];
            EXPECT_EQ((Rgba{color.red, color.green, color.blue, color.alpha}), c.colors[i])
                << c.name << " #" << i;
            EXPECT_EQ(color.range, marked.ranges.at(i)) << c.name;
            // The presentation offered for each colour is the token text itself.
            EXPECT_EQ(color.presentation, color.token) << c.name;
        }
    }
}

// Red channel of the built-in red-500, Color3.fromRGB(251, 44, 54); the palette row pairs it with
// 44 / 255.0 and 54 / 255.0.
constexpr double red_500_r = 251 / 255.0;

// A theme colour of each form: readable channels, another constructor, four arguments.
constexpr std::string_view kThemeColors = R"json({"theme": {"colors": {
    "brand": "Color3.fromRGB(10, 20, 30)",
    "odd": "Color3.fromHex(\"#fff\")",
    "four": "Color3.fromRGB(1, 2, 3, 4)"}}})json";

// A /50 or /25 suffix becomes alpha only for families with a transparency property. placeholder,
// from, via and to keep alpha 1, while bg, text, image, scrollbar, border and shadow take 0.25.
// transparent gives all zeros. Host filtering drops image on textlabel but keeps it on Card.
// divide, ring, outline, border widths and unknown keys or shades give nothing. A token glued to
// an interpolation still gets a swatch, and only the configured colour with three readable
// channels gives one.
TEST(DocumentColors, ColoursOfColourClasses) {
    expect_colors({
        {"bracketed hex",
         R"(<frame className="«bg-[#ff0000]» «bg-[#f00]/50»" />)",
         {{1, 0, 0, 1}, {1, 0, 0, 0.5}}},
        {"transparent",
         R"(<frame className="«bg-transparent» «bg-transparent/50»" />)",
         {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"no transparency property",
         R"(<textbox className="«placeholder-[#ff0000]/50»" />)",
         {{1, 0, 0, 1}}},
        {"gradient stop ignores opacity",
         R"(<frame className="«from-[#ff0000]/50»" />)",
         {{1, 0, 0, 1}}},
        {"host filter", R"(<textlabel className="image-[#00ff00]" />)", {}},
        {"host filter, component", R"(<Card className="«image-[#00ff00]»" />)", {{0, 1, 0, 1}}},
        {"variant prefix in the range",
         R"(<frame className="«hover:bg-[#0000ff]»" />)",
         {{0, 0, 1, 1}}},
        {"border width is no colour",
         R"(<frame className="border-2 «border-[#000000]»" />)",
         {{0, 0, 0, 1}}},
        {"divider, ring and outline give none",
         R"(<frame className="divide-[#ff0000] ring-[#ff0000] outline-[#ff0000]" />)",
         {}},
        {"theme palette shade",
         R"(<textlabel className="«text-red-500»" />)",
         {{red_500_r, 44 / 255.0, 54 / 255.0, 1}}},
        {"equal tokens twice",
         R"(<frame className="«bg-[#fff]» «bg-[#fff]»" />)",
         {{1, 1, 1, 1}, {1, 1, 1, 1}}},
        {"missing key and shade", R"(<frame className="bg-nope bg-red-1 bg-[#ff00]" />)", {}},
        {"every family with its transparency",
         "<textbox className=\"«bg-[#ff0000]/25» «text-[#ff0000]/25» «placeholder-[#ff0000]/25»\" "
         "/>"
         "<imagelabel className=\"«image-[#ff0000]/25»\" />"
         "<scrollingframe className=\"«scrollbar-[#ff0000]/25»\" />"
         "<frame className=\"«border-[#ff0000]/25» «shadow-[#ff0000]/25» «via-[#ff0000]/25» "
         "«to-[#ff0000]/25»\" />",
         {{1, 0, 0, 0.25},
          {1, 0, 0, 0.25},
          {1, 0, 0, 1},
          {1, 0, 0, 0.25},
          {1, 0, 0, 0.25},
          {1, 0, 0, 0.25},
          {1, 0, 0, 0.25},
          {1, 0, 0, 1},
          {1, 0, 0, 1}}},
        {"tokens at interpolations are examined too",
         "<frame className={`«bg-[#fff]»${x}`} />",
         {{1, 1, 1, 1}}},
        {"theme colours from the configuration",
         R"(<frame className="«bg-brand» bg-odd bg-four" />)",
         {{10 / 255.0, 20 / 255.0, 30 / 255.0, 1}},
         std::string(kThemeColors)},
    });
}

// Empty text gives no colours. A source cut off inside an attribute, paired with configuration
// text that does not parse, still yields the bracketed colour.
TEST(DocumentColors, EmptyAndBrokenInputs) {
    EXPECT_THAT(get_document_colors({{"", std::nullopt}}), IsEmpty());
    const auto colors =
        get_document_colors({{"<frame className=\"bg-[#ff0000]\n", EditorOptions{"]", {}, {}}}});
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0].token, "bg-[#ff0000]");
}

} // namespace
} // namespace tolv
