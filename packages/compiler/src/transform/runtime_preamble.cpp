#include "transform/runtime_preamble.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include <tolv/default_config.hpp>
#include <tolv/text/utf8.hpp>

#include "syntax/lexer.hpp"
#include "syntax/printer.hpp"
#include "syntax/printer_writer.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

constexpr std::array<std::string_view, 5> kThemeSections = {"colors", "radius", "spacing",
                                                            "fontFamily", "screens"};

// The entries of `map` that differ from `defaults`, into `changes`; false, with nothing written,
// when `map` lacks a key of `defaults` and so replaces the default section whole.
template <class Value>
bool copy_changes(const ConfigMap<Value>& map, const ConfigMap<Value>& defaults,
                  ConfigMap<Value>& changes) {
    for (const auto& [key, value] : defaults) {
        if (!map.contains(key)) {
            return false;
        }
    }
    for (const auto& [key, value] : map) {
        const auto standard = defaults.find(key);
        if (standard == defaults.end() || !(standard->second == value)) {
            changes.emplace_hint(changes.end(), key, value);
        }
    }
    return true;
}

template <class Value>
bool keep_map_changes(ConfigMap<Value>& map, const ConfigMap<Value>& defaults) {
    ConfigMap<Value> changes;
    if (!copy_changes(map, defaults, changes)) {
        return false;
    }
    map = std::move(changes);
    return true;
}

// The section of `theme` for the run time: its changes from the defaults, or the whole map when
// it replaces the default one.
template <class Value>
void runtime_section(const ConfigMap<Value>& map, const ConfigMap<Value>& defaults,
                     std::string_view name, ConfigMap<Value>& section, ThemeConfig& runtime) {
    // A configuration that keeps the defaults serves their very tables: nothing to compare.
    if (&map == &defaults) {
        return;
    }
    if (!copy_changes(map, defaults, section)) {
        section = map;
        runtime.replaced.emplace_back(name);
    }
}

bool is_control(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// Without a class name left to the run time it needs no theme: every section is replaced by an
// empty one, and no plugin is resolved there.
void prune_resolver_tables(TailwindConfig& config) {
    config.theme.colors.clear();
    config.theme.radius.clear();
    config.theme.spacing.clear();
    config.theme.fontFamily.clear();
    config.theme.screens.clear();
    config.plugins.utilities.clear();
    config.plugins.variants.clear();
    config.theme.replaced.assign(kThemeSections.begin(), kThemeSections.end());
}

TailwindConfig runtime_config(const TailwindConfig& config, bool needs_full_theme) {
    TailwindConfig runtime;
    runtime.preflight = config.preflight;
    if (needs_full_theme) {
        // Only the changes from the defaults are copied, never the default tables themselves.
        const ThemeConfig& defaults = default_config_ref().theme;
        ThemeConfig& theme = runtime.theme;
        runtime_section(config.theme.colors, defaults.colors, kThemeSections[0], theme.colors,
                        theme);
        runtime_section(config.theme.radius, defaults.radius, kThemeSections[1], theme.radius,
                        theme);
        runtime_section(config.theme.spacing, defaults.spacing, kThemeSections[2], theme.spacing,
                        theme);
        runtime_section(config.theme.fontFamily, defaults.fontFamily, kThemeSections[3],
                        theme.fontFamily, theme);
        runtime_section(config.theme.screens, defaults.screens, kThemeSections[4], theme.screens,
                        theme);
        runtime.plugins.utilities = config.plugins.utilities;
        runtime.plugins.variants = config.plugins.variants;
    } else {
        // Pruning keeps nothing of the theme tables or the plugins, so they are not copied.
        prune_resolver_tables(runtime);
    }
    runtime.theme.rem = runtime_rem_config(config.theme.rem);
    return runtime;
}

Diagnostic invalid_motion_export_diagnostic(std::string_view name) {
    return {
        .level = "warning",
        .code = "invalid-motion-export",
        .message = "The motion driver export \"" + escape_module_specifier(name) +
                   "\" in plugins.motion.export is not an identifier; the motion driver is not "
                   "imported.",
        .token = std::nullopt,
        .range = std::nullopt,
    };
}

// The motion import statement, empty when there is none to import.
std::string motion_import(const TailwindConfig& config, std::vector<Diagnostic>& diagnostics) {
    if (!config.plugins.motion) {
        return {};
    }
    const MotionDriverConfig& motion = *config.plugins.motion;
    const std::string specifier = escape_module_specifier(motion.module);
    if (!motion.export_name) {
        return "import __TolvMotionDriverSource from \"" + specifier + "\";";
    }
    if (!is_identifier_name(*motion.export_name)) {
        diagnostics.push_back(invalid_motion_export_diagnostic(*motion.export_name));
        return {};
    }
    return "import { " + *motion.export_name + " as __TolvMotionDriverSource } from \"" +
           specifier + "\";";
}

// The pieces one after the other, in the arena: the preamble's texts live as long as the module
// whose items they become.
std::string_view joined_in(syntax::Arena& arena, std::span<const std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    char* const text = arena.allocate_array<char>(size);
    char* at = text;
    for (const std::string_view piece : pieces) {
        syntax::Writer::copy_bytes(at, piece.data(), piece.size());
        at += piece.size();
    }
    return {text, size};
}

// The most names an import line of the preamble takes.
constexpr std::size_t kMostImportedNames = 4;

// `import { a, b } from "module";` (with `keyword` "import"), written into the arena.
std::string_view import_line(syntax::Arena& arena, std::string_view keyword,
                             std::span<const std::string_view> names,
                             std::string_view module_name) {
    std::array<std::string_view, 5 + 2 * kMostImportedNames> pieces;
    std::size_t count = 0;
    pieces[count++] = keyword;
    pieces[count++] = " { ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            pieces[count++] = ", ";
        }
        pieces[count++] = names[i];
    }
    pieces[count++] = " } from \"";
    pieces[count++] = module_name;
    pieces[count++] = "\";";
    return joined_in(arena, std::span(pieces).first(count));
}

} // namespace

RemConfig runtime_rem_config(const RemConfig& rem) {
    RemConfig copy = rem;
    copy.pinnedUnder.clear();
    return copy;
}

bool keep_changes(ConfigMap<std::string>& map, const ConfigMap<std::string>& defaults) {
    return keep_map_changes(map, defaults);
}
bool keep_changes(ConfigMap<ColorValue>& map, const ConfigMap<ColorValue>& defaults) {
    return keep_map_changes(map, defaults);
}
bool keep_changes(ConfigMap<std::uint32_t>& map, const ConfigMap<std::uint32_t>& defaults) {
    return keep_map_changes(map, defaults);
}

std::string escape_module_specifier(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const text::Utf8Char c = text::decode_utf8(text, i);
        if (!c.valid) {
            // Not a character: the literal must stay valid UTF-8.
            text::append_utf8(out, U'\uFFFD');
        } else if (c.code == '"' || c.code == '\\') {
            out += '\\';
            out += static_cast<char>(c.code);
        } else if (!is_control(c.code)) {
            out.append(text.substr(i, c.length));
        }
        i += c.length;
    }
    return out;
}

bool is_identifier_name(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    bool first = true;
    for (std::size_t pos = 0; pos < name.size(); first = false) {
        const text::Utf8Char c = text::decode_utf8(name, pos);
        if (!(first ? syntax::is_id_start(c.code) : syntax::is_id_continue(c.code))) {
            return false;
        }
        pos += c.length;
    }
    return true;
}

namespace {

// The JSON texts of the preamble: the run-time configuration (with a run-time host) and the rem
// settings (with rem scaling); empty when not needed.
struct PreambleJson {
    std::string config;
    std::string rem;
};

PreambleJson preamble_json(const TailwindConfig& config, const RuntimeHostRequest& request) {
    PreambleJson json;
    if (request.needs_runtime_host) {
        json.config = runtime_config(config, request.needs_full_theme).serialize();
    }
    if (request.rem) {
        json.rem = runtime_rem_config(*request.rem).serialize();
    }
    return json;
}

// Where the JSON text of a preamble statement goes, if it has one.
enum class JsonSlot { None, Config, Rem };

// One statement of the preamble as the printer writes it, without its line break: `head`, the
// JSON text of `slot`, then `tail`, which is always one of the fixed texts.
struct PreambleStatement {
    std::string_view head;
    JsonSlot slot = JsonSlot::None;
    std::string_view tail;
};

// The statements of a preamble, at most one of each kind.
class PreambleStatements {
  public:
    void push_back(const PreambleStatement& statement) { items_[count_++] = statement; }
    const PreambleStatement* begin() const { return items_.data(); }
    const PreambleStatement* end() const { return items_.data() + count_; }
    std::size_t size() const { return count_; }

  private:
    // The motion import, the value and type imports, the host and the rem scaler.
    std::array<PreambleStatement, 5> items_;
    std::size_t count_ = 0;
};

// Whether the module needs anything of the run-time package.
bool needs_preamble(const RuntimeHostRequest& request) {
    return request.rem || request.needs_runtime_host || request.needs_opacity_import ||
           request.needs_boundary_import;
}

// The statements of a request that needs a preamble, their built texts in `arena`.
PreambleStatements preamble_statements(syntax::Arena& arena, const TailwindConfig& config,
                                       const RuntimeHostRequest& request,
                                       std::string_view module_name,
                                       std::vector<Diagnostic>& diagnostics) {
    PreambleStatements statements;
    std::string_view host_tail = ") as unknown as TolvRuntimeHostComponent;";
    if (request.needs_runtime_host) {
        const std::string motion = motion_import(config, diagnostics);
        if (!motion.empty()) {
            statements.push_back({arena.copy(motion), JsonSlot::None, {}});
            host_tail = ", __TolvMotionDriverSource) as unknown as TolvRuntimeHostComponent;";
        }
    }
    std::array<std::string_view, kMostImportedNames> value_imports;
    std::size_t value_count = 0;
    if (request.needs_runtime_host) {
        value_imports[value_count++] = "createTolvRuntimeHost";
    }
    if (request.rem) {
        value_imports[value_count++] = "createTolvRemScaler";
    }
    if (request.needs_opacity_import) {
        value_imports[value_count++] = "__TolvOpacity";
    }
    if (request.needs_boundary_import) {
        value_imports[value_count++] = "__TolvBoundary";
    }
    statements.push_back(
        {import_line(arena, "import", std::span(value_imports).first(value_count), module_name),
         JsonSlot::None,
         {}});
    if (request.needs_runtime_host) {
        constexpr std::array<std::string_view, 1> type_imports = {"TolvRuntimeHostComponent"};
        statements.push_back(
            {import_line(arena, "import type", type_imports, module_name), JsonSlot::None, {}});
        statements.push_back(
            {"const TolvRuntimeHost = createTolvRuntimeHost(", JsonSlot::Config, host_tail});
    }
    if (request.rem) {
        statements.push_back({"const __TolvRem = createTolvRemScaler(", JsonSlot::Rem, ");"});
    }
    return statements;
}

template <class Json>
const Json& json_in_slot(JsonSlot slot, const Json& config, const Json& rem) {
    return slot == JsonSlot::Config ? config : rem;
}

// The preamble as module text, one statement a line, with the JSON texts in their places.
std::string preamble_text(const PreambleStatements& statements, const PreambleJson& json) {
    std::string text;
    for (const PreambleStatement& statement : statements) {
        text += statement.head;
        if (statement.slot != JsonSlot::None) {
            text += json_in_slot(statement.slot, json.config, json.rem);
        }
        text += statement.tail;
        text += '\n';
    }
    return text;
}

// The levels the printer enters for a preamble statement around its JSON: the statement, a
// declarator or import specifier, and the name or the chain of the call (casts and call count as
// one level).
constexpr std::uint32_t kStatementNesting = 3;

// A JSON text laid out as a value standing on its own: its text, the starts of its lines after
// the first (counted `shift` bytes before the text) and its depth.
struct JsonPrint {
    std::string_view text;
    std::span<const std::uint32_t> later_line_starts;
    std::uint32_t shift = 0;
    std::uint32_t depth = 0;
};

// The JSON texts of the preamble come from the configuration's writer, whose layout needs no
// reread; that layout prints a value inside an expression container, one level deeper, whose
// braces are left out here. Other texts (not ASCII) are read again.
std::optional<JsonPrint> json_print(syntax::Arena& arena, std::string_view json,
                                    syntax::PrintScratch& scratch) {
    if (const syntax::JsxVerbatim* print = syntax::print_written_json(arena, json, scratch)) {
        return JsonPrint{print->text.substr(1, print->text.size() - 2),
                         print->line_starts.subspan(1), 1, print->depth - 1};
    }
    if (const syntax::JsxVerbatim* print = syntax::print_unparsed_json(arena, json)) {
        return JsonPrint{print->text, print->line_starts.subspan(1), 0, print->depth};
    }
    return std::nullopt;
}

// A JSON print that owns its text and line starts, apart from any call's arena.
struct KeptJsonPrint {
    std::string text;
    std::vector<std::uint32_t> later_line_starts;
    std::uint32_t shift = 0;
    std::uint32_t depth = 0;

    JsonPrint view() const { return {text, later_line_starts, shift, depth}; }
};

std::optional<KeptJsonPrint> kept_json_print(const std::string& json) {
    syntax::Arena arena;
    syntax::PrintScratch scratch;
    const std::optional<JsonPrint> print = json_print(arena, json, scratch);
    if (!print) {
        return std::nullopt;
    }
    return KeptJsonPrint{std::string(print->text),
                         {print->later_line_starts.begin(), print->later_line_starts.end()},
                         print->shift,
                         print->depth};
}

// The prints of the JSON texts that the built-in defaults give, the same in every call that keeps
// them: most calls do, and a theme's JSON is the largest part of the preamble to write and lay out.
struct DefaultJsonPrints {
    // Indexed by whether the run time needs the full theme.
    std::array<std::optional<KeptJsonPrint>, 2> config;
    std::optional<KeptJsonPrint> rem;
};

const DefaultJsonPrints& default_json_prints() {
    // Never destroyed, like the defaults themselves: threads still running while the process
    // exits can read it.
    static const DefaultJsonPrints* const prints = [] {
        const TailwindConfig& defaults = default_config_ref();
        return new DefaultJsonPrints{
            .config = {kept_json_print(runtime_config(defaults, false).serialize()),
                       kept_json_print(runtime_config(defaults, true).serialize())},
            .rem = kept_json_print(runtime_rem_config(defaults.theme.rem).serialize()),
        };
    }();
    return *prints;
}

// Equal numbers that print alike: -0 and 0 compare equal but are written apart.
bool same_number(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// Whether the rem settings the run time receives are those of the defaults.
bool has_default_runtime_rem(const RemConfig& rem) {
    const RemConfig& defaults = default_config_ref().theme.rem;
    return same_number(rem.base, defaults.base) && same_number(rem.min, defaults.min) &&
           same_number(rem.max, defaults.max) &&
           same_number(rem.baseResolution.x, defaults.baseResolution.x) &&
           same_number(rem.baseResolution.y, defaults.baseResolution.y);
}

std::optional<JsonPrint> runtime_config_print(syntax::Arena& arena, const TailwindConfig& config,
                                              bool needs_full_theme,
                                              syntax::PrintScratch& scratch) {
    if (&config == &default_config_ref()) {
        if (const auto& kept = default_json_prints().config[needs_full_theme ? 1 : 0]) {
            return kept->view();
        }
    }
    return json_print(arena, runtime_config(config, needs_full_theme).serialize(), scratch);
}

std::optional<JsonPrint> rem_json_print(syntax::Arena& arena, const RemConfig& rem,
                                        syntax::PrintScratch& scratch) {
    if (has_default_runtime_rem(rem)) {
        if (const auto& kept = default_json_prints().rem) {
            return kept->view();
        }
    }
    return json_print(arena, runtime_rem_config(rem).serialize(), scratch);
}

// The statement as the printer writes it at the top level of a module, the print of its JSON
// (null when it has none) spliced in with the lines that print begins. Its head is in the arena
// already, and the rest is put together there.
syntax::JsxVerbatim* statement_print(syntax::Arena& arena, const PreambleStatement& statement,
                                     const JsonPrint* json) {
    static constexpr std::array<std::uint32_t, 1> kOneLine = {0};
    auto* print = syntax::make<syntax::JsxVerbatim>(arena);
    print->depth = kStatementNesting;
    if (json == nullptr) {
        const std::array<std::string_view, 2> pieces = {statement.head, statement.tail};
        print->text = statement.tail.empty() ? statement.head : joined_in(arena, pieces);
        print->line_starts = kOneLine;
        return print;
    }
    const std::array<std::string_view, 3> pieces = {statement.head, json->text, statement.tail};
    print->text = joined_in(arena, pieces);
    const std::size_t lines = 1 + json->later_line_starts.size();
    auto* const starts = arena.allocate_array<std::uint32_t>(lines);
    starts[0] = 0;
    const auto offset = static_cast<std::uint32_t>(statement.head.size()) - json->shift;
    for (std::size_t i = 1; i < lines; ++i) {
        starts[i] = offset + json->later_line_starts[i - 1];
    }
    print->line_starts = {starts, lines};
    print->depth += json->depth;
    return print;
}

} // namespace

void prepare_default_preamble_prints() {
    default_json_prints();
}

std::string runtime_preamble_text(const TailwindConfig& config, const RuntimeHostRequest& request,
                                  std::string_view module_name,
                                  std::vector<Diagnostic>& diagnostics) {
    if (!needs_preamble(request)) {
        return {};
    }
    syntax::Arena texts;
    return preamble_text(preamble_statements(texts, config, request, module_name, diagnostics),
                         preamble_json(config, request));
}

syntax::NodeList create_runtime_module_items(syntax::Arena& arena, const TailwindConfig& config,
                                             const RuntimeHostRequest& request,
                                             std::string_view module_name,
                                             std::vector<Diagnostic>& diagnostics) {
    if (!needs_preamble(request)) {
        return {};
    }
    const PreambleStatements statements =
        preamble_statements(arena, config, request, module_name, diagnostics);
    // The statements are generated in printed form, so they are written as they are, with the
    // prints of the JSON texts (a whole theme, at times) made without a parse where they can be.
    syntax::PrintScratch scratch;
    const std::optional<JsonPrint> config_print =
        request.needs_runtime_host
            ? runtime_config_print(arena, config, request.needs_full_theme, scratch)
            : std::nullopt;
    const std::optional<JsonPrint> rem_print =
        request.rem ? rem_json_print(arena, *request.rem, scratch) : std::nullopt;
    const bool printed =
        (!request.needs_runtime_host || config_print) && (!request.rem || rem_print);
    if (!printed) {
        syntax::NodeList items =
            parse_module_items(arena, preamble_text(statements, preamble_json(config, request)));
        if (items.empty()) {
            throw std::logic_error("the runtime preamble must parse");
        }
        return items;
    }
    syntax::NodeList items;
    items.reserve(arena, statements.size());
    for (const PreambleStatement& statement : statements) {
        const JsonPrint* print = statement.slot == JsonSlot::None
                                     ? nullptr
                                     : &*json_in_slot(statement.slot, config_print, rem_print);
        items.push_back(arena, statement_print(arena, statement, print));
    }
    return items;
}

} // namespace tolv::transform
