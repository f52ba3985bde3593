// Transforms arbitrary modules under arbitrary configurations. Input: a configuration JSON text,
// a NUL byte, then the module; without a NUL byte the whole input is the module under the
// built-in defaults. The transform must return (never throw or crash) either the input unchanged
// with an error diagnostic, or code that parses again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <tolv/transform.hpp>

#include "fuzz_support.hpp"
#include "syntax/parser.hpp"

namespace {

using fuzz_support::check;

bool has_error(const tolv::TransformResult& result) {
    return std::any_of(result.diagnostics.begin(), result.diagnostics.end(),
                       [](const tolv::Diagnostic& d) { return d.level == "error"; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_support::ConfigAndClasses input = fuzz_support::split_config_and_classes(data, size);
    const std::string module(input.classes);
    std::optional<tolv::TransformOptions> options;
    if (input.config_text) {
        options = tolv::TransformOptions{std::string(*input.config_text)};
    }
    const tolv::TransformResult result = tolv::transform_impl(module, options);
    if (result.code == module && has_error(result)) {
        return 0;
    }
    tolv::syntax::Arena arena;
    check(tolv::syntax::parse_module(result.code, arena).ok());
    return 0;
}
