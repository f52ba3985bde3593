#pragma once

// Pixel offsets as editors show them: with their rem equivalent while rem values follow the
// viewport ("`0.875rem` (14px at the base viewport)"). Shared by hover texts and completion
// documentation.

#include <optional>
#include <string>
#include <string_view>

#include <tolv/config.hpp>

namespace tolv {

// "`{rem}rem` ({px}px at the base viewport)", the rem value rounded to four decimals (halves away
// from zero). Nothing when rem values cannot vary, the base is not a positive number, `px` is zero
// or not finite, or the rem value would not be finite.
std::optional<std::string> rem_offset_label(const TailwindConfig& config, double px);

// The rem label of a decimal number text, or the text in backticks when it is no number or has
// no label ("`0`").
std::string offset_value_text(const TailwindConfig& config, std::string_view text);

} // namespace tolv
