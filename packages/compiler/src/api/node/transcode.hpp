#pragma once

// UTF-8 to UTF-16 and back for texts that cross to the host and are not ASCII. The host's own
// conversions read such a text a character at a time, several times over; code is ASCII but for
// a few characters, whose runs between them are copied here a block at a time.

#include <optional>
#include <string>
#include <string_view>

namespace tolv::node {

// Writes the UTF-16 form of `text`, whose first `ascii` bytes are ASCII, to `out`, which has room
// for a unit a byte, and gives back the count of units; nothing when the text is not well-formed
// UTF-8, which the host then reads itself, ill-formed sequences and all.
std::optional<std::size_t> utf16_of_utf8(std::string_view text, std::size_t ascii, char16_t* out);

// The UTF-8 form of UTF-16 units, each unpaired surrogate as U+FFFD as the host writes it.
std::string utf8_of_utf16(std::u16string_view units);

} // namespace tolv::node
