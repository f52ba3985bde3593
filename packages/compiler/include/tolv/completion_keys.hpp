#pragma once

// The value keys that completion offers after a utility prefix ("p-", "bg-", "rounded-"): the
// configured theme keys in key order, then built-in keys, each key once at its first position.

#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>

namespace tolv {

// Appends `text` unless an equal text is already in the list (a scan of the list: for short
// lists).
void push_unique(std::vector<std::string>& list, std::string_view text);

// The `theme.spacing` keys, then "0", "0.5", "1", "1.5", "2", "3", "4", "6", "8", "12", "16",
// "20", "24", "32", "40", "64", "80".
std::vector<std::string> spacing_completion_keys(const TailwindConfig& config);

// The spacing keys, then "px", "full", "auto", "fit" and the fractions "1/2" ... "11/12".
std::vector<std::string> size_completion_keys(const TailwindConfig& config);

// The spacing keys, then "px", "full" and the fractions "1/2" ... "4/5".
std::vector<std::string> position_completion_keys(const TailwindConfig& config);

// Each single colour's name; each palette's "name-shade" per shade key, the bare name for its
// "DEFAULT" shade.
std::vector<std::string> color_completion_keys(const TailwindConfig& config);

// The `theme.radius` keys.
std::vector<std::string> radius_completion_keys(const TailwindConfig& config);

// The `theme.fontFamily` keys.
std::vector<std::string> font_family_completion_keys(const TailwindConfig& config);

} // namespace tolv
