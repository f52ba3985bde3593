#include "transform/runtime_preamble.hpp"

#include <array>
#include <stdexcept>

#include <tolv/default_config.hpp>
#include <tolv/text/utf8.hpp>

#include "syntax/lexer.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

constexpr std::array<std::string_view, 5> kThemeSections = {"colors", "radius", "spacing",
                                                            "fontFamily", "screens"};

template <class Value>
bool keep_map_changes(ConfigMap<Value>& map, const ConfigMap<Value>& defaults) {
    for (const auto& [key, value] : defaults) {
        if (!map.contains(key)) {
            return false;
        }
    }
    for (const auto& [key, value] : defaults) {
        const auto found = map.find(key);
        if (found->second == value) {
            map.erase(found);
        }
    }
    return true;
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

void keep_theme_changes(TailwindConfig& config) {
    const ThemeConfig& defaults = default_config_ref().theme;
    ThemeConfig& theme = config.theme;
    const std::array<bool, 5> kept = {
        keep_changes(theme.colors, defaults.colors),
        keep_changes(theme.radius, defaults.radius),
        keep_changes(theme.spacing, defaults.spacing),
        keep_changes(theme.fontFamily, defaults.fontFamily),
        keep_changes(theme.screens, defaults.screens),
    };
    theme.replaced.clear();
    for (std::size_t i = 0; i < kThemeSections.size(); ++i) {
        if (!kept[i]) {
            theme.replaced.emplace_back(kThemeSections[i]);
        }
    }
}

TailwindConfig runtime_config(const TailwindConfig& config, bool needs_full_theme) {
    TailwindConfig runtime;
    if (needs_full_theme) {
        runtime = config.clone();
        keep_theme_changes(runtime);
    } else {
        // Pruning keeps nothing of the theme tables or the plugins, so they are not copied.
        runtime.preflight = config.preflight;
        prune_resolver_tables(runtime);
    }
    runtime.framework = Framework::React;
    runtime.plugins.motion.reset();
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

// The motion import line, and the argument that hands the driver to the run-time host.
struct MotionImport {
    std::string line;
    std::string argument;
};

MotionImport motion_import(const TailwindConfig& config, std::vector<Diagnostic>& diagnostics) {
    if (!config.plugins.motion) {
        return {};
    }
    const MotionDriverConfig& motion = *config.plugins.motion;
    const std::string specifier = escape_module_specifier(motion.module);
    if (!motion.export_name) {
        return {"import __TolvMotionDriverSource from \"" + specifier + "\";\n",
                ", __TolvMotionDriverSource"};
    }
    if (!is_identifier_name(*motion.export_name)) {
        diagnostics.push_back(invalid_motion_export_diagnostic(*motion.export_name));
        return {};
    }
    return {"import { " + *motion.export_name + " as __TolvMotionDriverSource } from \"" +
                specifier + "\";\n",
            ", __TolvMotionDriverSource"};
}

std::string joined(const std::vector<std::string_view>& names) {
    std::string out;
    for (const std::string_view name : names) {
        if (!out.empty()) {
            out += ", ";
        }
        out += name;
    }
    return out;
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

std::string runtime_preamble_text(const TailwindConfig& config, const RuntimeHostRequest& request,
                                  std::string_view module_name,
                                  std::vector<Diagnostic>& diagnostics) {
    if (!request.rem && !request.needs_runtime_host && !request.needs_opacity_import &&
        !request.needs_boundary_import) {
        return {};
    }
    std::string preamble;
    std::vector<std::string_view> value_imports;
    std::vector<std::string_view> type_imports;
    std::string declarations;
    if (request.needs_runtime_host) {
        const MotionImport motion = motion_import(config, diagnostics);
        preamble += motion.line;
        value_imports.push_back("createTolvRuntimeHost");
        type_imports.push_back("TolvRuntimeHostComponent");
        declarations += "const TolvRuntimeHost = createTolvRuntimeHost(" +
                        runtime_config(config, request.needs_full_theme).serialize() +
                        motion.argument + ") as unknown as TolvRuntimeHostComponent;\n";
    }
    if (request.rem) {
        value_imports.push_back("createTolvRemScaler");
        declarations += "const __TolvRem = createTolvRemScaler(" +
                        runtime_rem_config(*request.rem).serialize() + ");\n";
    }
    if (request.needs_opacity_import) {
        value_imports.push_back("__TolvOpacity");
    }
    if (request.needs_boundary_import) {
        value_imports.push_back("__TolvBoundary");
    }
    preamble +=
        "import { " + joined(value_imports) + " } from \"" + std::string(module_name) + "\";\n";
    if (!type_imports.empty()) {
        preamble += "import type { " + joined(type_imports) + " } from \"" +
                    std::string(module_name) + "\";\n";
    }
    preamble += declarations;
    return preamble;
}

syntax::NodeList create_runtime_module_items(syntax::Arena& arena, const TailwindConfig& config,
                                             const RuntimeHostRequest& request,
                                             std::string_view module_name,
                                             std::vector<Diagnostic>& diagnostics) {
    const std::string text = runtime_preamble_text(config, request, module_name, diagnostics);
    if (text.empty()) {
        return {};
    }
    syntax::NodeList items = parse_module_items(arena, text);
    if (items.empty()) {
        throw std::logic_error("the runtime preamble must parse");
    }
    return items;
}

} // namespace tolv::transform
