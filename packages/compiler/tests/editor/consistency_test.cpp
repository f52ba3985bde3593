// The editor against the transform over whole Roblox UI modules: what a user sees while editing
// must be what the build does. For every class token the editor's diagnostics are those the
// transform reports for it, and every swatch shows the colour that the transform writes into the
// element's style record.
//
// A token the element's host does not allow is not compiled by either: both give the host warning
// alone. Where the two may differ, the test leaves the difference out:
// - the transform checks the classes a plugin expands to against the host as well, the editor only
//   the class the author wrote (the modules here use no plugins);
// - a token that ends in '-' or ':', or whose unknown theme key begins a longer key, is still
//   being typed: the editor keeps quiet, the transform does not (each module lists the latter);
// - a branch that the module's constants rule out is never compiled (each module lists its
//   classes);
// - the strings of a template literal with interpolations, those inside its interpolations
//   included, are assembled at run time, and so is a class value the transform cannot take
//   apart (`cond && "animate-pulse ..."`): the transform neither checks nor writes their classes;
// - a class the transform refuses (it reports why) writes no colour, whatever its swatch shows.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/class_analysis.hpp>
#include <tolv/class_name_contexts.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/document_colors.hpp>
#include <tolv/editor_diagnostics.hpp>
#include <tolv/host_elements.hpp>
#include <tolv/transform.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_registry.hpp>

#include "syntax/arena.hpp"
#include "syntax/parser.hpp"
#include "syntax/visitor.hpp"

namespace tolv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kCompilerTests = fs::path(TOLV_SOURCE_DIR) / "packages/compiler/tests";

struct ModuleCase {
    fs::path file;
    // Tokens whose unknown theme key begins a longer key: the transform reports them, the editor
    // waits for the rest of the key.
    std::set<std::string> being_typed;
    // Classes of branches that the module's own constants rule out: the editor checks each
    // class on its own, the transform never compiles them.
    std::set<std::string> decided_away;

    friend void PrintTo(const ModuleCase& row, std::ostream* out) { *out << row.file.filename(); }
};

std::string module_config(const fs::path& file) {
    return file.filename().string().starts_with("vide_")
               ? R"({"framework":"vide","theme":{"extend":{}}})"
               : R"({"theme":{"extend":{}}})";
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<ModuleCase> module_cases() {
    std::vector<ModuleCase> cases;
    // The colour classes of branches that each module's constants rule out.
    const std::map<std::string, std::set<std::string>> decided_away = {
        {"settings_menu.tsx", {"text-red-400"}},
        {"inventory_grid.tsx", {"bg-red-900/80"}},
    };
    for (const auto& entry : fs::directory_iterator(kCompilerTests / "transform/data/ui_modules")) {
        cases.push_back({entry.path(), {}, {}});
        if (const auto found = decided_away.find(entry.path().filename().string());
            found != decided_away.end()) {
            cases.back().decided_away = found->second;
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const ModuleCase& a, const ModuleCase& b) { return a.file < b.file; });
    const fs::path drafts = kCompilerTests / "editor/data/ui_drafts";
    cases.push_back({drafts / "leaderboard_draft.tsx",
                     {"text-whit", "border-slate-7", "rounded-x"},
                     {"bg-dead-100", "text-lime-400"}});
    cases.push_back({drafts / "vide_inventory_draft.tsx", {"bg-zinc-80", "hover:bg-zinc-7"}, {}});
    return cases;
}

std::string case_name(const ::testing::TestParamInfo<ModuleCase>& info) {
    std::string name = info.param.file.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

// UTF-16 offset of each byte offset of `text` (one entry per byte, and one for the end).
std::vector<std::uint32_t> utf16_offsets(std::string_view text) {
    std::vector<std::uint32_t> offsets(text.size() + 1);
    std::uint32_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        offsets[i] = units;
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    offsets[text.size()] = units;
    return offsets;
}

// The `className` attributes of the elements the transform lowers, in the order their records
// come out: an element after everything inside it.
class LoweredElements : public syntax::Visitor {
  public:
    LoweredElements(std::string_view source) : source_(source), offsets_(utf16_offsets(source)) {}

    void visit_jsx_element(const syntax::JsxElement& element) override {
        visit_children(element);
        if (element.name == nullptr || element.name->is<syntax::JsxNamespacedName>()) {
            return;
        }
        const std::string_view name =
            source_.substr(element.name->span.start, element.name->span.size());
        if (!is_supported_host_tag(name) && !is_component_element(name)) {
            return;
        }
        const auto first =
            std::find_if(element.attrs.begin(), element.attrs.end(),
                         [](const syntax::Node* attr) { return is_class_name(attr); });
        if (first != element.attrs.end()) {
            spans.push_back({offsets_[(*first)->span.start], offsets_[(*first)->span.end]});
        }
    }

    void visit_jsx_attr(const syntax::JsxAttr& attr) override {
        const bool outer = in_class_name_;
        in_class_name_ = outer || is_class_name(&attr);
        visit_children(attr);
        in_class_name_ = outer;
    }

    void visit_template_lit(const syntax::TemplateLit& tpl) override {
        if (in_class_name_ && tpl.expr_count() > 0) {
            run_time.push_back({offsets_[tpl.span.start], offsets_[tpl.span.end]});
            return;
        }
        visit_children(tpl);
    }

    std::vector<EditorRange> spans;
    // Template literals with interpolations inside a `className`: wholly assembled at run time,
    // the strings nested in their interpolations included.
    std::vector<EditorRange> run_time;

  private:
    static bool is_class_name(const syntax::Node* node) {
        const auto* attr = syntax::dyn<syntax::JsxAttr>(node);
        const auto* name = attr != nullptr ? syntax::dyn<syntax::Ident>(attr->name) : nullptr;
        return name != nullptr && name->name == "className";
    }

    bool in_class_name_ = false;
    std::string_view source_;
    std::vector<std::uint32_t> offsets_;
};

struct Transformed {
    TransformResult result;
    std::vector<EditorRange> run_time;
    // The style record of each lowered element, with the range of its `className` attribute.
    std::vector<std::pair<EditorRange, json>> records;
};

Transformed transform_module(const std::string& source, const std::string& config) {
    Transformed transformed{transform_impl(source, TransformOptions{config}), {}, {}};
    syntax::Arena arena;
    const syntax::ParseResult parsed = syntax::parse_module(source, arena);
    EXPECT_TRUE(parsed.ok());
    if (!parsed.ok()) {
        return transformed;
    }
    LoweredElements elements(source);
    elements.visit(parsed.root);
    EXPECT_EQ(elements.spans.size(), transformed.result.ir.size());
    transformed.run_time = elements.run_time;
    for (std::size_t i = 0; i < elements.spans.size() && i < transformed.result.ir.size(); ++i) {
        transformed.records.emplace_back(elements.spans[i], json::parse(transformed.result.ir[i]));
    }
    return transformed;
}

bool within(const EditorRange& inner, const EditorRange& outer) {
    return outer.start <= inner.start && inner.end <= outer.end;
}

bool in_any(const std::vector<EditorRange>& ranges, const EditorRange& range) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const EditorRange& outer) { return within(range, outer); });
}

bool has_test_condition(const json& condition) {
    if (condition.at("kind") == "test") {
        return true;
    }
    const auto nested = condition.find("conditions");
    return nested != condition.end() &&
           std::any_of(nested->begin(), nested->end(), has_test_condition);
}

// A class value that the transform could not take apart (`cond && "animate-pulse ..."`) stays on
// the element for the run time: its record says so and holds no branch of it.
bool left_to_run_time(const json& record) {
    const json& rules = record.at("runtimeRules");
    return record.at("runtimeClassValue") == true &&
           std::none_of(rules.begin(), rules.end(),
                        [](const json& rule) { return has_test_condition(rule.at("condition")); });
}

using Problems = std::map<std::string, std::set<std::pair<std::string, std::string>>>;

class ModuleConsistency : public ::testing::TestWithParam<ModuleCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GetParam().file)) << GetParam().file;
        source_ = read_file(GetParam().file);
        config_ = module_config(GetParam().file);
        transformed_ = transform_module(source_, config_);
    }

    // The record of the element whose `className` holds `range`.
    const json* record_at(const EditorRange& range) const {
        const auto record =
            std::find_if(transformed_.records.begin(), transformed_.records.end(),
                         [&](const auto& entry) { return within(range, entry.first); });
        return record != transformed_.records.end() ? &record->second : nullptr;
    }

    // Whether the transform leaves the classes at `range` to the run time.
    bool run_time_classes(const EditorRange& range) const {
        const json* record = record_at(range);
        return in_any(transformed_.run_time, range) ||
               (record != nullptr && left_to_run_time(*record));
    }

    std::string source_;
    std::string config_;
    Transformed transformed_;
};

TEST_P(ModuleConsistency, EditorDiagnosticsAreTheTransformsPerToken) {
    Problems editor;
    for (const EditorDiagnostic& diagnostic :
         get_diagnostics_impl({{source_, EditorOptions{config_, {}, {}}}})) {
        ASSERT_TRUE(diagnostic.token && diagnostic.range) << diagnostic.message;
        if (!run_time_classes(*diagnostic.range)) {
            editor[*diagnostic.token].insert({diagnostic.code, diagnostic.message});
        }
    }
    Problems transform;
    for (const Diagnostic& diagnostic : transformed_.result.diagnostics) {
        if (diagnostic.token) {
            transform[*diagnostic.token].insert({diagnostic.code, diagnostic.message});
        }
    }
    for (const auto& [token, problems] : transform) {
        const bool refused = std::any_of(problems.begin(), problems.end(), [](const auto& problem) {
            return problem.first == "unsupported-host-utility";
        });
        EXPECT_TRUE(!refused || problems.size() == 1u) << token << ": a refused token is compiled";
    }
    // A token that ends in '-' or ':' is unfinished: the editor does not compile it yet.
    std::erase_if(transform, [&](const auto& entry) {
        const bool unfinished = entry.first.ends_with('-') || entry.first.ends_with(':');
        EXPECT_TRUE(!unfinished || !editor.contains(entry.first)) << entry.first;
        return unfinished;
    });
    for (const std::string& token : GetParam().decided_away) {
        EXPECT_FALSE(transform.contains(token)) << token;
        editor.erase(token);
    }
    for (const std::string& token : GetParam().being_typed) {
        EXPECT_FALSE(editor.contains(token)) << token;
        ASSERT_TRUE(transform.contains(token)) << token;
        for (const auto& [code, message] : transform[token]) {
            EXPECT_EQ(code, "unknown-theme-key") << token << ": " << message;
        }
        transform.erase(token);
    }
    EXPECT_EQ(editor, transform);
}

// The transform places a class's diagnostic on the class's first occurrence in its string, so
// the editor underlines that very token. (The transform counts the source in bytes up to the
// string, which agrees with the editor's UTF-16 units only where the text before it is ASCII.)
TEST_P(ModuleConsistency, TransformDiagnosticRangesAreClassTokens) {
    const std::vector<std::uint32_t> units = utf16_offsets(source_);
    const std::vector<ClassToken> tokens = collect_class_tokens(source_);
    for (const Diagnostic& diagnostic : transformed_.result.diagnostics) {
        if (!diagnostic.token || !diagnostic.range ||
            units[std::min<std::size_t>(diagnostic.range->start, source_.size())] !=
                diagnostic.range->start) {
            continue;
        }
        EXPECT_TRUE(std::any_of(tokens.begin(), tokens.end(),
                                [&](const ClassToken& token) {
                                    return token.text == *diagnostic.token &&
                                           token.start == diagnostic.range->start &&
                                           token.end == diagnostic.range->end;
                                }))
            << *diagnostic.token << " at " << diagnostic.range->start;
    }
}

struct ColorTarget {
    UtilityFamily family;
    std::string_view helper; // empty: a property of the element itself
    std::string_view color;
    std::string_view transparency; // empty: the family has no transparency channel
};

constexpr ColorTarget kColorTargets[] = {
    {UtilityFamily::BackgroundColor, "", "BackgroundColor3", "BackgroundTransparency"},
    {UtilityFamily::TextColor, "", "TextColor3", "TextTransparency"},
    {UtilityFamily::ImageColor, "", "ImageColor3", "ImageTransparency"},
    {UtilityFamily::PlaceholderColor, "", "PlaceholderColor3", ""},
    {UtilityFamily::Border, "uistroke", "Color", "Transparency"},
    {UtilityFamily::ScrollbarColor, "", "ScrollBarImageColor3", "ScrollBarImageTransparency"},
    {UtilityFamily::ShadowColor, "uishadow", "Color", "Transparency"},
    {UtilityFamily::GradientStartColor, "uigradient", "Color", ""},
    {UtilityFamily::GradientMiddleColor, "uigradient", "Color", ""},
    {UtilityFamily::GradientEndColor, "uigradient", "Color", ""},
};

// One list of properties that a record writes together: the element's own, a helper's, and the
// same inside each run-time rule.
struct PropGroup {
    std::string helper;
    const json* props;
};

std::vector<PropGroup> prop_groups(const json& record) {
    std::vector<PropGroup> groups;
    const auto add_effects = [&](const json& effects) {
        groups.push_back({"", &effects.at("props")});
        for (const json& helper : effects.at("helpers")) {
            groups.push_back({helper.at("tag").get<std::string>(), &helper.at("props")});
        }
    };
    add_effects(record.at("base"));
    for (const json& rule : record.at("runtimeRules")) {
        add_effects(rule.at("effects"));
    }
    return groups;
}

std::vector<std::string> prop_values(const PropGroup& group, std::string_view name) {
    std::vector<std::string> values;
    for (const json& prop : *group.props) {
        if (prop.at("name") == name) {
            values.push_back(prop.at("value").get<std::string>());
        }
    }
    return values;
}

// Every `Color3.fromRGB(...)` inside a value (a gradient writes them inside a sequence).
std::vector<std::array<std::uint8_t, 3>> rgb_colors_in(std::string_view value) {
    constexpr std::string_view head = "Color3.fromRGB(";
    std::vector<std::array<std::uint8_t, 3>> colors;
    for (std::size_t at = value.find(head); at != std::string_view::npos;
         at = value.find(head, at + 1)) {
        const std::size_t close = value.find(')', at);
        if (close == std::string_view::npos) {
            break;
        }
        if (const auto rgb = parse_color3_from_rgb(value.substr(at, close + 1 - at))) {
            colors.push_back(*rgb);
        }
    }
    return colors;
}

bool group_shows(const PropGroup& group, const ColorTarget& target, const DocumentColor& color,
                 bool opacity_free) {
    if (group.helper != target.helper) {
        return false;
    }
    const auto channel = [](double value) { return static_cast<int>(std::lround(value * 255)); };
    const bool transparent =
        color.alpha == 0 && color.red == 0 && color.green == 0 && color.blue == 0;
    if (!transparent) {
        const std::vector<std::string> values = prop_values(group, target.color);
        const bool same = std::any_of(values.begin(), values.end(), [&](const std::string& v) {
            const auto colors = rgb_colors_in(v);
            return std::any_of(colors.begin(), colors.end(), [&](const auto& rgb) {
                return rgb[0] == channel(color.red) && rgb[1] == channel(color.green) &&
                       rgb[2] == channel(color.blue);
            });
        });
        if (!same) {
            return false;
        }
    }
    if (target.transparency.empty()) {
        return true;
    }
    const std::vector<std::string> values = prop_values(group, target.transparency);
    if (values.empty()) {
        return color.alpha >= 1;
    }
    // Opacity classes of the element and its ancestors make the colour fainter still, never
    // more opaque than the swatch; without them the transparency is the swatch's exactly.
    return std::any_of(values.begin(), values.end(), [&](const std::string& v) {
        const double written = 1 - std::stod(v);
        return opacity_free ? std::abs(written - color.alpha) < 1e-6
                            : written <= color.alpha + 1e-6;
    });
}

TEST_P(ModuleConsistency, EveryDocumentColourIsTheColourTheTransformWrites) {
    const TailwindConfig config = parse_config_with_diagnostic(config_).config;
    const VariantRegistry registry(config);
    std::set<std::string> refused;
    for (const Diagnostic& diagnostic : transformed_.result.diagnostics) {
        if (diagnostic.token) {
            refused.insert(*diagnostic.token);
        }
    }
    const bool opacity_free = source_.find("opacity-") == std::string::npos;
    const std::vector<DocumentColor> colors =
        get_document_colors_impl({{source_, EditorOptions{config_, {}, {}}}});
    for (const DocumentColor& color : colors) {
        // A class the transform refuses writes nothing (its diagnostic says so), and neither
        // does one in a branch that the module's constants decide away.
        if (run_time_classes(color.range) || refused.contains(color.token) ||
            GetParam().decided_away.contains(color.token)) {
            continue;
        }
        const AnalyzedClassToken analyzed = analyze_class_token(color.token, registry);
        const auto* target =
            std::find_if(std::begin(kColorTargets), std::end(kColorTargets),
                         [&](const ColorTarget& t) { return t.family == analyzed.family; });
        ASSERT_NE(target, std::end(kColorTargets)) << color.token;
        const json* record = record_at(color.range);
        ASSERT_NE(record, nullptr) << color.token << " has no lowered element";
        const std::vector<PropGroup> groups = prop_groups(*record);
        EXPECT_TRUE(std::any_of(groups.begin(), groups.end(),
                                [&](const PropGroup& group) {
                                    return group_shows(group, *target, color, opacity_free);
                                }))
            << color.token << " (" << color.red * 255 << ", " << color.green * 255 << ", "
            << color.blue * 255 << ", alpha " << color.alpha << ") is not in its record "
            << record->dump();
    }
}

INSTANTIATE_TEST_SUITE_P(UiModules, ModuleConsistency, ::testing::ValuesIn(module_cases()),
                         case_name);

} // namespace
} // namespace tolv
