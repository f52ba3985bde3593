// Arbitrary bytes as a configuration text: loading must always give a configuration, and the
// diagnostics are either one reading error or only variant warnings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <tolv/config_loading.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tolv::LoadedConfig loaded = tolv::parse_config_with_diagnostic(text);
    for (const tolv::Diagnostic& diagnostic : loaded.diagnostics) {
        const bool config_error = diagnostic.code == "invalid-config-json";
        if (config_error && loaded.diagnostics.size() != 1) {
            std::abort();
        }
        if (!config_error && diagnostic.code != "invalid-custom-variant") {
            std::abort();
        }
    }
    return 0;
}
