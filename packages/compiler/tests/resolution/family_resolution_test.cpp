// Whole class lists through class-list resolution: what the family dispatch records comes out of
// the composition as the element's style record, in property order.

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <tolv/class_resolution.hpp>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

// Copies of the shared colours as std::string, so rows can build expected values with operator+.
const std::string red(kRed);
const std::string blue(kBlue);
const std::string black(kBlack);

// A JSON string of `text`.
std::string quoted(std::string_view text) {
    // Only quote and backslash are escaped; every other character is copied unchanged.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Comma-separated with no separator before the first part and none after the last, as JSON arrays
// need.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += out.empty() ? part : "," + part;
    }
    return out;
}

// The JSON of one property.
std::string prop(std::string_view name, std::string_view value) {
    return "{\"name\":" + quoted(name) + ",\"value\":" + quoted(value) + "}";
}

// The JSON of one helper: its tag and its properties in the order given.
std::string helper(std::string_view tag, const std::vector<std::string>& props) {
    return "{\"tag\":" + quoted(tag) + ",\"props\":[" + joined(props) + "]}";
}

// The JSON of a record without run-time rules; `parts` are its optional parts, each with a
// leading comma.
std::string record(const std::vector<std::string>& props,
                   const std::vector<std::string>& helpers = {}, std::string_view parts = {}) {
    // The expected record always has empty runtimeRules and runtimeClassValue false; `parts` lands
    // just before the closing brace, e.g. R"(,"divide":{...})".
    return "{\"base\":{\"props\":[" + joined(props) + "],\"helpers\":[" + joined(helpers) +
           "]},\"runtimeRules\":[],\"runtimeClassValue\":false" + std::string(parts) + "}";
}

// Expected as the background colour whenever a gradient stop is present.
const std::string kWhite = "Color3.fromRGB(255, 255, 255)";
const std::string kBorderMode = "Enum.ApplyStrokeMode.Border";

// One resolution row; host is passed as the optional host argument and nullopt means none.
struct ResolutionCase {
    std::string classes;
    std::optional<std::string> host;
    std::string json;
    std::vector<std::string> diagnostics = {}; // "code token"
};

void PrintTo(const ResolutionCase& row, std::ostream* out) {
    *out << '"' << row.classes << '"';
}

class FamilyResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(FamilyResolution, GivesTheStyleRecord) {
    const ResolutionCase& row = GetParam();
    // Splits the class list on white space the same way apply_classes does, so both paths see the
    // same tokens.
    std::istringstream words{row.classes};
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) {
        tokens.push_back(word);
    }
    std::vector<Diagnostic> diagnostics;
    // Resolution gets the tokens as a span, the fixture theme and the optional host, and appends
    // any diagnostics to the local list.
    const StyleIr style = resolve_class_tokens(
        std::span<const std::string>(tokens), family_theme(),
        row.host ? std::optional<std::string_view>(*row.host) : std::nullopt, diagnostics);
    // The whole serialized record is compared as one string, so property order, number format and
    // the optional parts all count.
    EXPECT_EQ(style.serialize(), row.json);
    EXPECT_EQ(describe_diagnostics(diagnostics), row.diagnostics);
}

// An empty list gives an empty record; for the same property the later class wins, so
// "bg-red-500/50 bg-red-500" leaves only the colour; a bare ring gives a stroke of thickness 3
// drawn in border mode; "divide-y-2 divide-x" keeps the axis of the later class and the thickness
// of the earlier one; the unknown "foo-bar" is reported while "bg-red-500" still applies.
INSTANTIATE_TEST_SUITE_P(
    ColoursAndEffects, FamilyResolution,
    ::testing::Values(
        ResolutionCase{"", "frame", record({})},
        ResolutionCase{"bg-red-500/50 bg-red-500", "frame",
                       record({prop("BackgroundColor3", red)})},
        ResolutionCase{
            "border-red-500", "frame",
            record({}, {helper("uistroke", {prop("Color", red), prop("Transparency", "0")})})},
        // The element's opacity folds into the stroke: 1 - (1 - 0.4) * 0.5.
        ResolutionCase{
            "border-red-500/60 opacity-50", "frame",
            record({prop("BackgroundTransparency", "0.5")},
                   {helper("uistroke", {prop("Color", red), prop("Transparency", "0.7")})})},
        ResolutionCase{"ring", std::nullopt,
                       record({}, {helper("uistroke", {prop("Thickness", "3"),
                                                       prop("ApplyStrokeMode", kBorderMode)})})},
        ResolutionCase{
            "ring-blue-500", std::nullopt,
            record({}, {helper("uistroke", {prop("Color", blue), prop("Transparency", "0")})})},
        ResolutionCase{
            "shadow-lg shadow-black/50", std::nullopt,
            record({}, {helper("uishadow", {prop("BlurRadius", "new UDim(0, 15)"),
                                            prop("Offset", "UDim2.fromOffset(0, 10)"),
                                            prop("Spread", "UDim2.fromOffset(-3, -3)"),
                                            prop("Color", black), prop("Transparency", "0.5")})})},
        ResolutionCase{"divide-y-2 divide-x", std::nullopt,
                       record({}, {}, R"(,"divide":{"axis":"x","thickness":2.0})")},
        ResolutionCase{"foo-bar bg-red-500",
                       std::nullopt,
                       record({prop("BackgroundColor3", red)}),
                       {"unsupported-utility-family foo-bar"}}));

// Any stop sets a white background under the gradient. Two stops give a two-colour sequence, and
// "/50" on the first becomes transparency 0.5 against 0 for the second. Three stops become
// keypoints at 0, 0.5 and 1, where "via-blue-500/25" gives 1 - 0.25 = 0.75 transparency, and
// "bg-gradient-to-b" gives rotation 90.
INSTANTIATE_TEST_SUITE_P(
    Gradients, FamilyResolution,
    ::testing::Values(
        ResolutionCase{
            "from-red-500", std::nullopt,
            record({prop("BackgroundColor3", kWhite)},
                   {helper("uigradient", {prop("Color", "new ColorSequence(" + red + ")")})})},
        ResolutionCase{
            "from-red-500/50 to-blue-500", std::nullopt,
            record({prop("BackgroundColor3", kWhite)},
                   {helper("uigradient",
                           {prop("Color", "new ColorSequence(" + red + ", " + blue + ")"),
                            prop("Transparency", "new NumberSequence(0.5, 0)")})})},
        ResolutionCase{
            "from-red-500 via-blue-500/25 to-black bg-gradient-to-b", std::nullopt,
            record({prop("BackgroundColor3", kWhite)},
                   {helper("uigradient",
                           {prop("Color", "new ColorSequence([new ColorSequenceKeypoint(0, " + red +
                                              "), new ColorSequenceKeypoint(0.5, " + blue +
                                              "), new ColorSequenceKeypoint(1, " + black + ")])"),
                            prop("Transparency",
                                 "new NumberSequence([new NumberSequenceKeypoint(0, 0), "
                                 "new NumberSequenceKeypoint(0.5, 0.75), "
                                 "new NumberSequenceKeypoint(1, 0)])"),
                            prop("Rotation", "90")})})}));

// "grid grid-cols-13" still keeps the layout helper from "grid" and reports only the column count;
// "w-4 w-fit" comes out as both a fixed Size and AutomaticSize.X; an arbitrary value of
// 2.00000000001px prints as 2 for both a translation and a stroke thickness.
INSTANTIATE_TEST_SUITE_P(
    Layout, FamilyResolution,
    ::testing::Values(
        ResolutionCase{"p-4 pt-2", std::nullopt,
                       record({}, {helper("uipadding", {prop("PaddingRight", "new UDim(0, 16)"),
                                                        prop("PaddingBottom", "new UDim(0, 16)"),
                                                        prop("PaddingLeft", "new UDim(0, 16)"),
                                                        prop("PaddingTop", "new UDim(0, 8)")})})},
        ResolutionCase{"gap-foo", std::nullopt, record({}), {"unknown-theme-key gap-foo"}},
        ResolutionCase{"-mb-4", std::nullopt, record({}), {"unsupported-negative-margin -mb-4"}},
        ResolutionCase{
            "grid grid-cols-13",
            std::nullopt,
            record({}, {helper("uigridlayout", {prop("SortOrder", "Enum.SortOrder.LayoutOrder")})}),
            {"unsupported-grid-value grid-cols-13"}},
        ResolutionCase{"w-4 w-fit", std::nullopt,
                       record({prop("Size", "UDim2.fromOffset(16, 0)"),
                               prop("AutomaticSize", "Enum.AutomaticSize.X")})},
        ResolutionCase{"translate-x-[2.00000000001px]", std::nullopt,
                       record({prop("Position", "UDim2.fromOffset(2, 0)")})},
        ResolutionCase{"border-[2.00000000001px]", std::nullopt,
                       record({}, {helper("uistroke", {prop("Thickness", "2")})})}));

// With a textlabel host, weight and style join the theme's "sans" family in one FontFace, and
// transform and decoration go to the record's "text" part. Duration 300 becomes 0.3, ease-in
// becomes Quad In, and delay defaults to 0.0. Once transition-none follows, the record has no
// transition part even with a duration set.
INSTANTIATE_TEST_SUITE_P(
    TextAndMotion, FamilyResolution,
    ::testing::Values(
        ResolutionCase{
            "text-red-500 text-center font-bold italic uppercase underline truncate", "textlabel",
            record({prop("TextColor3", red), prop("TextXAlignment", "Enum.TextXAlignment.Center"),
                    prop("TextTruncate", "Enum.TextTruncate.AtEnd"),
                    prop("FontFace", R"(new Font("rbxasset://fonts/families/SourceSansPro.json", )"
                                     "Enum.FontWeight.Bold, Enum.FontStyle.Italic)")},
                   {}, R"(,"text":{"transform":"upper","decoration":"underline"})")},
        ResolutionCase{"transition duration-300 ease-in animate-spin", std::nullopt,
                       record({}, {},
                              R"(,"transition":{"time":0.3,"style":"Quad","direction":"In",)"
                              R"("delay":0.0,"property":"all"},"animation":"spin")")},
        ResolutionCase{"transition-colors transition-none duration-300", std::nullopt,
                       record({})}));

} // namespace
} // namespace tolv::testing
