#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <tolv/config.hpp>

namespace tolv::editor {

// "#rrggbb" (lower-case hexadecimal) of a theme colour key whose expression is
// "Color3.fromRGB(r, g, b)" with integer channels; nothing for any other key or expression.
std::optional<std::string> color_swatch(const TailwindConfig& config, std::string_view key);

} // namespace tolv::editor
