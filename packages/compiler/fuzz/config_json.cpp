// Arbitrary bytes through every configuration reader: no reader may crash, and a configuration
// that reads must write back to a text that reads as the same configuration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <tolv/config.hpp>
#include <tolv/config_input.hpp>
#include <tolv/json/json_value.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)tolv::json::Value::parse(text);
    (void)tolv::TailwindConfigInput::deserialize(text);
    const tolv::JsonResult<tolv::TailwindConfig> config = tolv::TailwindConfig::deserialize(text);
    if (config) {
        const tolv::JsonResult<tolv::TailwindConfig> again =
            tolv::TailwindConfig::deserialize(config->serialize());
        if (!again || !(*again == *config)) {
            std::abort();
        }
    }
    return 0;
}
