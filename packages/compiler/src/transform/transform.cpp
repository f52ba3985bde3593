#include <exception>
#include <utility>

#include <tolv/config_loading.hpp>
#include <tolv/transform.hpp>

#include "semantic/built_in_colors.hpp"
#include "transform/emit.hpp"
#include "transform/parse_input.hpp"
#include "transform/plugin_property_names.hpp"
#include "transform/runtime_preamble.hpp"
#include "transform/transformer.hpp"

namespace tolv {
namespace {

using transform::ParsedInput;

void append(std::vector<Diagnostic>& to, std::vector<Diagnostic> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A fault of the transform itself. The module is given back unchanged, as when it cannot be
// printed, so no half-rewritten code reaches the build.
Diagnostic internal_failure_diagnostic(std::string_view what) {
    return transform::emit_failure_diagnostic(
        {"Failed to emit JS/TSX: internal error: " + std::string(what)});
}

// The input given back untouched, with why.
TransformResult unchanged(std::string code, std::vector<Diagnostic> diagnostics) {
    TransformResult result;
    result.code = std::move(code);
    result.diagnostics = std::move(diagnostics);
    return result;
}

TransformResult transform_parsed(const std::string& code, ParsedInput& input,
                                 const TailwindConfig& config, Framework framework,
                                 std::vector<Diagnostic> diagnostics) {
    transform::TolvTransformer transformer(input.arena(), config, framework,
                                           std::move(diagnostics));
    syntax::Module& module = *input.module();
    transformer.transform_module(module);
    TransformResult result;
    result.changed = transformer.changed;
    result.needsRuntimeHost = transformer.needs_runtime_host;
    result.ir = std::move(transformer.ir);
    auto printed = transform::emit_module(module);
    if (auto* text = std::get_if<std::string>(&printed)) {
        result.code = std::move(*text);
    } else {
        transformer.diagnostics.push_back(
            transform::emit_failure_diagnostic(std::get<transform::EmitFailure>(printed)));
        result.code = code;
    }
    result.diagnostics = std::move(transformer.diagnostics);
    return result;
}

} // namespace

TransformResult transform_impl(std::string code, const std::optional<TransformOptions>& options) {
    std::vector<Diagnostic> config_diagnostics;
    try {
        const std::optional<std::string>& config_json =
            options ? options->configJson : std::nullopt;
        // Defaults that apply as they are serve uncopied, whatever the framework: the transform
        // only reads its configuration.
        ConfigOverDefaults loaded = load_config_over_defaults(config_json);
        config_diagnostics = std::move(loaded.diagnostics);
        if (loaded.own) {
            append(config_diagnostics, transform::drop_invalid_plugin_properties(*loaded.own));
        }
        const TailwindConfig& config = loaded.config();
        // Tables made once from the defaults are made before the call takes memory of its own.
        // Made in the middle of the first call, they would sit inside the heap that every call
        // reuses, and the allocator would give back the memory above them at the end of each call
        // and take it again, page by page, in the next.
        prepare_built_in_colors();
        transform::prepare_default_preamble_prints();

        ParsedInput input(code);
        std::vector<Diagnostic> parse_failures = transform::parse_diagnostics(input);
        if (!parse_failures.empty() || input.module() == nullptr) {
            append(config_diagnostics, std::move(parse_failures));
            return unchanged(std::move(code), std::move(config_diagnostics));
        }
        return transform_parsed(code, input, config, loaded.framework(), config_diagnostics);
    } catch (const std::exception& error) {
        config_diagnostics.push_back(internal_failure_diagnostic(error.what()));
    } catch (...) {
        config_diagnostics.push_back(internal_failure_diagnostic("unknown failure"));
    }
    return unchanged(std::move(code), std::move(config_diagnostics));
}

} // namespace tolv
