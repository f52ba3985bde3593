#pragma once

// Utility roots that name styling with no Roblox counterpart at all, as opposed to roots that
// are merely unknown. Several are also roots of known families ("grid", "space", "outline"):
// they matter only for the utilities of those roots that no parser rule accepts
// ("grid-flow-row", "space-around").

#include <algorithm>
#include <array>
#include <string_view>

namespace tolv::semantic {

inline constexpr std::array<std::string_view, 58> kUnmappedRoots = [] {
    std::array<std::string_view, 58> roots{
        "ms",         "me",         "sr",          "col",         "row",        "box",
        "grid",       "list",       "ring",        "blur",        "snap",       "skew",
        "fill",       "basis",      "space",       "fixed",       "block",      "table",
        "float",      "clear",      "break",       "sepia",       "caret",      "static",
        "sticky",     "inline",     "indent",      "invert",      "cursor",     "resize",
        "select",     "accent",     "stroke",      "object",      "columns",    "hyphens",
        "outline",    "pointer",    "isolate",     "absolute",    "relative",   "contents",
        "tracking",   "overline",   "contrast",    "saturate",    "backdrop",   "translate",
        "grayscale",  "transform",  "container",   "whitespace",  "decoration", "brightness",
        "appearance", "overscroll", "antialiased", "perspective",
    };
    std::sort(roots.begin(), roots.end());
    return roots;
}();

inline bool is_unmapped_root(std::string_view root) {
    return std::binary_search(kUnmappedRoots.begin(), kUnmappedRoots.end(), root);
}

} // namespace tolv::semantic
