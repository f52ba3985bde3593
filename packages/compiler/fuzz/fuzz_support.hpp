#pragma once

// Pieces the fuzz targets share.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace fuzz_support {

// Stops the run at a broken invariant, so that the fuzzer keeps the input.
inline void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// An input made of a configuration JSON text, a NUL byte, then a class string. Without a NUL
// byte the whole input is the class string under the built-in defaults.
struct ConfigAndClasses {
    std::optional<std::string_view> config_text;
    std::string_view classes;
};

inline ConfigAndClasses split_config_and_classes(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos) {
        return {std::nullopt, input};
    }
    return {input.substr(0, split), input.substr(split + 1)};
}

} // namespace fuzz_support
