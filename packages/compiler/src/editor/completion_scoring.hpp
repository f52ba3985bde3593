#pragma once

// How well a candidate label matches what the user typed, and the sort texts built from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolv::editor {

// Lower is better: 50 for an empty query, 0 when the label starts with the query, 10 when the
// query first occurs right after a '-', 20 when it occurs elsewhere, 30 when its characters occur
// in order; nothing when none applies. Bytes compare exactly, case included.
std::optional<std::uint32_t> match_score(std::string_view label, std::string_view query);

// "{score:03}-{text}".
std::string sort_text(std::uint32_t score, std::string_view text);

} // namespace tolv::editor
