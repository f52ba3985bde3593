#pragma once

// Document colours: every colour class whose colour the text and the configuration decide, for
// the editor's swatches and colour picker.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <tolv/library_records.hpp>

namespace tolv {

// One entry per colour class in token order; the range and token cover the whole class, variant
// prefixes included. A class the host element does not allow, or whose colour does not resolve
// to three channel bytes, gives nothing.
std::vector<DocumentColor> get_document_colors_impl(DocumentColorsRequest request);

// The channel bytes of "Color3.fromRGB(r, g, b)": whitespace allowed around the whole and around
// each channel; each channel an unsigned decimal integer up to 255 with an optional '+'.
std::optional<std::array<std::uint8_t, 3>> parse_color3_from_rgb(std::string_view expression);

} // namespace tolv
