#pragma once

// Reading the channels of a colour expression text written as "Color3.fromRGB(r, g, b)", for the
// editor's colour swatches.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolv {

struct Color3Bytes {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color3Bytes&, const Color3Bytes&) = default;
};

// "Color3.fromRGB(r, g, b)" with Unicode whitespace allowed around the whole text and around each
// channel; each channel an unsigned decimal integer from 0 to 255 (an optional leading '+').
// Nothing for any other form, a fourth argument included.
std::optional<Color3Bytes> parse_color3_from_rgb(std::string_view expression);

} // namespace tolv
