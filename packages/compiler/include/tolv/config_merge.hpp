#pragma once

// Merging input-form configuration layers (presets and `theme.extend`) over a base
// configuration. Merging never fails and reports nothing: whatever a layer gives is applied,
// whatever it leaves out is inherited.
//
// Every operation takes its arguments by value and returns a new record, so a caller that keeps
// its base passes a copy, and a caller that no longer needs it moves it in: a chain of presets
// then costs one copy of the base in all, not one per layer.

#include <cstdint>
#include <optional>
#include <string>

#include <tolv/config.hpp>
#include <tolv/config_input.hpp>

namespace tolv {

// The presets of a layer at this depth or deeper are dropped unread (the top level is depth 0).
inline constexpr std::uint32_t PRESET_DEPTH_LIMIT = 10;

// The input's presets, in list order and each with its own presets first, then the input's own
// settings, each over the result of the ones before.
TailwindConfig resolve_config_input_at(TailwindConfigInput input, TailwindConfig base,
                                       std::uint32_t depth);

// One layer's own settings over the base; the layer's presets are ignored.
TailwindConfig resolve_own_input(TailwindConfigInput layer, TailwindConfig base);

// The layer's own map when it gives one (even an empty one); otherwise the base with the extend
// entries inserted, an extend value replacing the base value of the same key.
ConfigMap<std::string> resolve_theme_scale(ConfigMap<std::string> base,
                                           std::optional<ConfigMap<std::string>> extend,
                                           std::optional<ConfigMap<std::string>> own);
ConfigMap<std::uint32_t> resolve_theme_scale(ConfigMap<std::uint32_t> base,
                                             std::optional<ConfigMap<std::uint32_t>> extend,
                                             std::optional<ConfigMap<std::uint32_t>> own);

// The colours without the palettes that have no shades.
ConfigMap<ColorValue> normalize_color_registry(ConfigMap<ColorValue> colors);

// The base with the extend's fields and then the own fields applied; `pinnedUnder` entries are
// lower-cased (full Unicode mapping) and `max` is finally raised to at least `min`.
RemConfig resolve_rem_config(RemConfig base, std::optional<RemConfigInput> extend,
                             std::optional<RemConfigInput> own);

} // namespace tolv
