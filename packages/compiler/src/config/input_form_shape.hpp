#pragma once

#include <string_view>

namespace tolv::config {

// Whether a configuration text declares the input form: a well-formed JSON object with a
// top-level `presets` member (whatever its value) or a `theme` object with an `extend` member.
// Only a text that mentions `"presets"` or `"extend"` is parsed for this.
bool declares_input_form(std::string_view text);

// Whether a text mentions `"presets"` or `"extend"` anywhere: one that does not cannot declare
// the input form.
bool mentions_input_form(std::string_view text);

} // namespace tolv::config
