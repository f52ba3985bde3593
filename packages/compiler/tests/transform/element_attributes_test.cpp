// The attributes the transform writes on an element, checked on whole modules: an attribute the
// author wrote wins over the class that sets the same property, and no class is written that
// the element's Roblox host refuses. Both would otherwise pass the type checker (a duplicate
// attribute does not, on the static path) and fail in Roblox.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/diagnostics.hpp>
#include <tolv/transform.hpp>

#include "printed.hpp"
#include "syntax/parser.hpp"
#include "syntax/visitor.hpp"

namespace tolv::transform {
namespace {

// Rem values that never vary keep the expected elements free of scaler calls.
constexpr const char* kFixedRem = R"({"theme":{"rem":{"min":16,"max":16}}})";
constexpr const char* kCaptionPlugin =
    R"({"theme":{"rem":{"min":16,"max":16}},"plugins":{"utilities":{"caption":"text-sm p-2"}}})";

struct ElementCase {
    std::string name;
    std::string source;  // a module whose `const a` holds the element
    std::string element; // what the transform writes for it, `__tolvRules` shortened
    std::vector<Diagnostic> diagnostics;
    // The base property names of the outermost element's record.
    std::vector<std::string> record_props;
    std::optional<std::string> config = kFixedRem;
};

void PrintTo(const ElementCase& row, std::ostream* out) {
    *out << row.name;
}

// The value of `const a`, with the rules payload written `__tolvRules={rules}`: the rules have
// their own tests, and here only whether the element carries them matters.
class ConstantValue : public syntax::MutVisitor {
  public:
    explicit ConstantValue(syntax::Arena& arena) : arena_(arena) {}

    syntax::Node* visit_var_declarator(syntax::VarDeclarator& declarator) override {
        visit_children(declarator);
        value = declarator.init;
        return &declarator;
    }

    syntax::Node* visit_jsx_attr(syntax::JsxAttr& attr) override {
        const auto* name = syntax::dyn<syntax::Ident>(attr.name);
        if (name != nullptr && name->name == "__tolvRules") {
            auto* rules = syntax::make<syntax::Ident>(arena_);
            rules->name = "rules";
            auto* holder = syntax::make<syntax::JsxExprContainer>(arena_);
            holder->expr = rules;
            attr.value = holder;
        }
        return &attr;
    }

    const syntax::Node* value = nullptr;

  private:
    syntax::Arena& arena_;
};

std::vector<std::string> base_prop_names(const std::string& record) {
    const nlohmann::json parsed = nlohmann::json::parse(record);
    std::vector<std::string> names;
    for (const nlohmann::json& prop : parsed.at("base").at("props")) {
        names.push_back(prop.at("name").get<std::string>());
    }
    return names;
}

class ElementAttributes : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementAttributes, AreWhatTheElementCanTake) {
    const ElementCase& row = GetParam();
    const TransformResult result = transform_impl(row.source, TransformOptions{row.config});
    EXPECT_EQ(result.diagnostics, row.diagnostics);
    ASSERT_FALSE(result.ir.empty());
    EXPECT_EQ(base_prop_names(result.ir.back()), row.record_props);
    syntax::Arena arena;
    syntax::ParseResult parsed = syntax::parse_module(result.code, arena);
    ASSERT_TRUE(parsed.ok()) << result.code;
    ConstantValue constant(arena);
    constant.visit(parsed.root);
    EXPECT_EQ(printed(constant.value), row.element) << result.code;
}

// `range` is that of the attribute in bytes of the source.
Diagnostic overridden(std::string_view property, EditorRange range) {
    Diagnostic diagnostic = overridden_class_property_diagnostic(property);
    diagnostic.range = range;
    return diagnostic;
}

Diagnostic refused(const std::string& token, const std::string& host,
                   std::optional<EditorRange> range) {
    return Diagnostic{"warning", "unsupported-host-utility",
                      "Utility \"" + token + "\" is not valid on Roblox `" + host + "` elements.",
                      token, range};
}

const std::string kWhite = "Color3.fromRGB(255, 255, 255)";
const std::string kUiPadding8 = "<uipadding PaddingTop={new UDim(0, 8)} "
                                "PaddingRight={new UDim(0, 8)} "
                                "PaddingBottom={new UDim(0, 8)} "
                                "PaddingLeft={new UDim(0, 8)} />";

// `A1={1} A2={2} ...`, as many as `count`: more attributes than most elements have.
std::string numbered_attributes(int count) {
    std::string attributes;
    for (int i = 1; i <= count; ++i) {
        attributes += " A" + std::to_string(i) + "={" + std::to_string(i) + "}";
    }
    return attributes;
}

std::string case_name(const ::testing::TestParamInfo<ElementCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    OwnAttributesWin, ElementAttributes,
    ::testing::Values(
        ElementCase{"StaticHostElement",
                    "const a = <frame className=\"h-full bg-white\" "
                    "Size={UDim2.fromScale(progress, 1)} />;",
                    "<frame Size={UDim2.fromScale(progress, 1)} BackgroundColor3={" + kWhite +
                        "} BorderSizePixel={0} />",
                    {overridden("Size", {45, 80})},
                    {"BackgroundColor3", "BorderSizePixel"}},
        // Each property the element sets itself is reported once, in the order the classes set
        // them, and the others stay.
        ElementCase{"SeveralOwnAttributes",
                    "const a = <frame className=\"bg-white h-full rounded\" Size={s} "
                    "BackgroundColor3={c} />;",
                    "<frame Size={s} BackgroundColor3={c} BorderSizePixel={0}><uicorner "
                    "CornerRadius={new UDim(0, 4)} /></frame>",
                    {overridden("BackgroundColor3", {62, 82}), overridden("Size", {53, 61})},
                    {"BorderSizePixel"}},
        ElementCase{"Component",
                    "const a = <Avatar userId={1} className=\"size-8 rounded-full\" Size={x} />;",
                    "<Avatar userId={1} Size={x}><uicorner CornerRadius={new UDim(0.5, 0)} "
                    "/></Avatar>",
                    {overridden("Size", {61, 69})},
                    {}},
        ElementCase{"RunTimeHost",
                    "const a = <frame className=\"h-2 hover:bg-white\" "
                    "Size={UDim2.fromScale(p, 0)} />;",
                    "<TolvRuntimeHost Size={UDim2.fromScale(p, 0)} BorderSizePixel={(0 as "
                    "never)} BackgroundTransparency={(1 as never)} __tolvRules={rules} "
                    "__tolvTag={\"frame\"} />",
                    {overridden("Size", {48, 76})},
                    {"BorderSizePixel", "BackgroundTransparency"},
                    std::nullopt},
        ElementCase{"RunTimeComponent",
                    "const a = <Card className=\"w-4 hover:p-4\" Size={s} />;",
                    "<TolvRuntimeHost Size={s} __tolvRules={rules} __tolvTag={Card} />",
                    {overridden("Size", {42, 50})},
                    {}},
        // Only what is still written is scaled at run time ...
        ElementCase{"RemNamesOfTheRunTimeHost",
                    "const a = <frame className=\"w-4 top-2 hover:bg-white\" Size={s} />;",
                    "<TolvRuntimeHost Size={s} Position={(UDim2.fromOffset(0, 8) as never)} "
                    "BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} "
                    "__tolvRem={[\"Position\"]} __tolvRules={rules} __tolvTag={\"frame\"} />",
                    {overridden("Size", {54, 62})},
                    {"Position", "BorderSizePixel", "BackgroundTransparency"},
                    std::nullopt},
        // ... or takes a rem call site.
        ElementCase{"RemCallSitesOfTheStaticPath",
                    "const a = <frame className=\"w-4 top-2\" Size={s} />;",
                    "<frame Size={s} Position={__TolvRem.scale(UDim2.fromOffset(0, 8), 0)} "
                    "BorderSizePixel={0} BackgroundTransparency={1} />",
                    {overridden("Size", {39, 47})},
                    {"Position", "BorderSizePixel", "BackgroundTransparency"},
                    std::nullopt},
        // One axis of a composite property sets the whole property.
        ElementCase{"AxisOfAComposite",
                    "const a = <frame className=\"w-4\" Size={s} />;",
                    "<frame Size={s} BorderSizePixel={0} BackgroundTransparency={1} />",
                    {overridden("Size", {33, 41})},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        ElementCase{"ExpressionPath",
                    "const a = <frame className={\"w-4 bg-white\"} Size={s} />;",
                    "<frame Size={s} BackgroundColor3={" + kWhite + "} BorderSizePixel={0} />",
                    {overridden("Size", {44, 52})},
                    {"BackgroundColor3", "BorderSizePixel"}},
        ElementCase{"PreflightSeesTheAttributeAlready",
                    "const a = <frame className=\"bg-white\" BackgroundColor3={c} />;",
                    "<frame BackgroundColor3={c} BorderSizePixel={0} />",
                    {overridden("BackgroundColor3", {38, 58})},
                    {"BorderSizePixel"}},
        ElementCase{"OwnOpacity",
                    "const a = <textlabel className=\"opacity-50\" TextTransparency={0.2} />;",
                    "<textlabel TextTransparency={0.2} BackgroundTransparency={0.5} "
                    "BorderSizePixel={0} />",
                    {overridden("TextTransparency", {44, 66})},
                    {"BackgroundTransparency", "BorderSizePixel"}},
        // Inherited opacity leaves the element's own transparencies alone in the first place.
        ElementCase{"InheritedOpacity",
                    "const a = <frame className=\"opacity-50\"><textlabel className=\"bg-white\" "
                    "TextTransparency={0.2} /></frame>;",
                    "<frame BackgroundTransparency={0.5} BorderSizePixel={0}><textlabel "
                    "TextTransparency={0.2} BackgroundColor3={" +
                        kWhite + "} BorderSizePixel={0} BackgroundTransparency={0.5} /></frame>",
                    {},
                    {"BackgroundTransparency", "BorderSizePixel"}},
        // At run time a rule changes the property as the author asked.
        ElementCase{"RulesStay",
                    "const a = <frame className=\"hover:w-10\" Size={s} />;",
                    "<TolvRuntimeHost Size={s} BorderSizePixel={(0 as never)} "
                    "BackgroundTransparency={(1 as never)} __tolvRules={rules} "
                    "__tolvTag={\"frame\"} />",
                    {},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        // However many attributes come before the one that wins, and whether the preflight's
        // property is among them.
        ElementCase{"ManyOwnAttributes",
                    "const a = <frame className=\"h-full bg-white\"" + numbered_attributes(20) +
                        " Size={s} BorderSizePixel={2} />;",
                    "<frame" + numbered_attributes(20) + " Size={s} BorderSizePixel={2} " +
                        "BackgroundColor3={" + kWhite + "} />",
                    {overridden("Size", {207, 215})},
                    {"BackgroundColor3"}},
        // Elements that read alike share what is written for them, but each warning points at
        // its own element's attribute ...
        ElementCase{
            "ElementsThatReadAlike",
            "const a = <frame><frame className=\"w-4\" Size={s} /><frame className=\"w-4\" "
            "Size={t} /></frame>;",
            "<frame><frame Size={s} BorderSizePixel={0} BackgroundTransparency={1} /><frame "
            "Size={t} BorderSizePixel={0} BackgroundTransparency={1} /></frame>",
            {overridden("Size", {40, 48}), overridden("Size", {74, 82})},
            {"BorderSizePixel", "BackgroundTransparency"}},
        // ... counted in bytes, as the transform's ranges are outside a string.
        ElementCase{"TextThatIsNotAsciiBefore",
                    "const a = <frame className=\"w-4\" Name=\"\u00e9\U0001F600\" Size={s} />;",
                    "<frame Name=\"\u00e9\U0001F600\" Size={s} BorderSizePixel={0} "
                    "BackgroundTransparency={1} />",
                    {overridden("Size", {47, 55})},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        // The names a spread sets are unknown.
        ElementCase{"SpreadAttributes",
                    "const a = <frame {...props} className=\"w-4\" />;",
                    "<frame {...props} Size={UDim2.fromOffset(16, 0)} BorderSizePixel={0} "
                    "BackgroundTransparency={1} />",
                    {},
                    {"Size", "BorderSizePixel", "BackgroundTransparency"}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    HostRefusesTheClass, ElementAttributes,
    ::testing::Values(
        ElementCase{"StaticPart",
                    "const a = <frame className=\"p-2 text-sm\" />;",
                    "<frame BorderSizePixel={0} BackgroundTransparency={1}>" + kUiPadding8 +
                        "</frame>",
                    {refused("text-sm", "frame", EditorRange{32, 39})},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        // With its only variant class refused, the element stays static.
        ElementCase{"BehindAVariant",
                    "const a = <frame className=\"bg-white hover:text-red-500\" />;",
                    "<frame BackgroundColor3={" + kWhite + "} BorderSizePixel={0} />",
                    {refused("hover:text-red-500", "frame", EditorRange{37, 55})},
                    {"BackgroundColor3", "BorderSizePixel"}},
        // The host is checked before anything else: one warning only.
        ElementCase{"BehindAnUnknownVariant",
                    "const a = <frame className=\"foo:text-sm\" />;",
                    "<frame BorderSizePixel={0} BackgroundTransparency={1} />",
                    {refused("foo:text-sm", "frame", EditorRange{28, 39})},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        ElementCase{"InABranch",
                    "const a = <frame className={on ? \"bg-white\" : \"text-sm\"} />;",
                    "<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 "
                    "as never)} __tolvRules={rules} __tolvTests={[on ? true : false]} "
                    "__tolvTag={\"frame\"} />",
                    {refused("text-sm", "frame", std::nullopt)},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        // The same refused class in the static part and in a branch is reported once.
        ElementCase{"InTheStaticPartAndABranch",
                    "const a = <frame className={[\"text-sm\", on && \"text-sm p-2\"]} />;",
                    "<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 "
                    "as never)} __tolvRules={rules} __tolvTests={[on ? true : false]} "
                    "__tolvTag={\"frame\"} />",
                    {refused("text-sm", "frame", std::nullopt)},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        ElementCase{"ExpressionPathHasNoRange",
                    "const a = <frame className={\"p-2 text-sm\"} />;",
                    "<frame BorderSizePixel={0} BackgroundTransparency={1}>" + kUiPadding8 +
                        "</frame>",
                    {refused("text-sm", "frame", std::nullopt)},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        ElementCase{"FromAPlugin",
                    "const a = <frame className=\"caption\" />;",
                    "<frame BorderSizePixel={0} BackgroundTransparency={1}>" + kUiPadding8 +
                        "</frame>",
                    {Diagnostic{"warning", "unsupported-host-utility",
                                "Plugin utility \"caption\" expands to \"text-sm\": Utility "
                                "\"text-sm\" is not valid on Roblox `frame` elements.",
                                "caption", EditorRange{28, 35}}},
                    {"BorderSizePixel", "BackgroundTransparency"},
                    kCaptionPlugin},
        ElementCase{"ImageAndScrollingFamiliesOnAFrame",
                    "const a = <frame className=\"object-cover scrollbar-w-2\" />;",
                    "<frame BorderSizePixel={0} BackgroundTransparency={1} />",
                    {refused("object-cover", "frame", EditorRange{28, 40}),
                     refused("scrollbar-w-2", "frame", EditorRange{41, 54})},
                    {"BorderSizePixel", "BackgroundTransparency"}},
        ElementCase{"PlaceholderOnALabel",
                    "const a = <textlabel className=\"placeholder-red-500 text-sm\" />;",
                    "<textlabel TextSize={14} BorderSizePixel={0} BackgroundTransparency={1} />",
                    {refused("placeholder-red-500", "textlabel", EditorRange{32, 51})},
                    {"TextSize", "BorderSizePixel", "BackgroundTransparency"}},
        // A component has no host tag: every family passes.
        ElementCase{"ComponentsTakeEveryFamily",
                    "const a = <Card className=\"text-sm caption\" />;",
                    "<Card TextSize={14}>" + kUiPadding8 + "</Card>",
                    {},
                    {"TextSize"},
                    kCaptionPlugin}),
    case_name);

} // namespace
} // namespace tolv::transform
