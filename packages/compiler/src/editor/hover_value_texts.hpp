#pragma once

// Value texts of the hover sentences: templates, UDim offsets and size axes with their rem
// equivalents, and the transparency of an opacity modifier.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <tolv/config.hpp>
#include <tolv/style_ir.hpp>

namespace tolv::editor {

// `text` with each "{N}" (one digit) replaced by args[N]; a placeholder without an argument is
// kept as written.
std::string fill_template(std::string_view text, std::span<const std::string> args);

// The rem label of the offset of an offset-only UDim ("new UDim(0, 16)"), else the whole
// expression in backticks.
std::string udim_value_text(const TailwindConfig& config, std::string_view expression);

// "offset {}", "scale {}" or "scale {} plus offset {}", the offset with its rem label when it has
// one.
std::string describe_size_axis_value(const TailwindConfig& config, const SizeAxisValue& axis);

// The Roblox transparency of an opacity modifier ("0.5" for 50); nothing without a modifier.
std::optional<std::string> opacity_modifier_transparency(std::optional<std::uint32_t> opacity);

} // namespace tolv::editor
