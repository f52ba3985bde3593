#pragma once

// The lines a lowered module needs at its top to reach the run-time package: its imports, the
// `TolvRuntimeHost` constant built from the configuration the run time cannot know, and the
// `__TolvRem` scaler. The configuration is embedded as JSON with the theme reduced to what
// differs from the built-in defaults, or emptied when no element leaves class names to the run
// time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>

#include "syntax/ast.hpp"

namespace tolv::transform {

inline constexpr std::string_view kReactRuntimeModule = "@vedaz/tolv-runtime";
inline constexpr std::string_view kVideRuntimeModule = "@vedaz/tolv-runtime-vide";

// What the lowered module needs from the run-time package.
struct RuntimeHostRequest {
    // Present when some property value was rem-scaled.
    std::optional<RemConfig> rem = std::nullopt;
    bool needs_runtime_host = false;
    // Some run-time host keeps a className or spreads attributes: the run time resolves classes.
    bool needs_full_theme = false;
    bool needs_opacity_import = false;
    bool needs_boundary_import = false;
};

// The rem settings without `pinnedUnder`, which only the compiler reads.
RemConfig runtime_rem_config(const RemConfig& rem);

// Drops from `map` the entries equal to those of `defaults` and gives true, so that the map holds
// only changes to lay over the defaults; gives false and leaves `map` whole when it lacks some
// key of `defaults`, so that it replaces them.
bool keep_changes(ConfigMap<std::string>& map, const ConfigMap<std::string>& defaults);
bool keep_changes(ConfigMap<ColorValue>& map, const ConfigMap<ColorValue>& defaults);
bool keep_changes(ConfigMap<std::uint32_t>& map, const ConfigMap<std::uint32_t>& defaults);

// The text made safe inside a double-quoted string literal: control characters dropped, '"' and
// '\\' escaped.
std::string escape_module_specifier(std::string_view text);

// Whether `name` can stand as the imported name of an import specifier.
bool is_identifier_name(std::string_view name);

// The preamble as module text; empty when the request needs nothing. A motion driver export that
// is not an identifier name is not imported: a warning goes to `diagnostics` instead.
std::string runtime_preamble_text(const TailwindConfig& config, const RuntimeHostRequest& request,
                                  std::string_view module_name,
                                  std::vector<Diagnostic>& diagnostics);

// The preamble's module items, allocated in `arena`; empty when the request needs nothing.
// Throws std::logic_error when the text it built does not parse, which no configuration causes.
syntax::NodeList create_runtime_module_items(syntax::Arena& arena, const TailwindConfig& config,
                                             const RuntimeHostRequest& request,
                                             std::string_view module_name,
                                             std::vector<Diagnostic>& diagnostics);

// Lays out the preamble's JSON of the built-in defaults, which every call that keeps them shares;
// only the first call does anything.
void prepare_default_preamble_prints();

} // namespace tolv::transform
