#pragma once

// A bound on the nesting of JSON texts that come from the client, checked before they are parsed,
// so that no later walk over the value can run out of stack.

#include <cstddef>
#include <string_view>

namespace tolv::lsp {

// Deep enough for every message of the protocol and the settings objects that editors send.
inline constexpr std::size_t kMaxJsonDepth = 128;

// True when no array or object of `text` is nested deeper than `max_depth`. Brackets inside
// string literals do not count. The text need not be valid JSON: this only looks at nesting.
bool json_depth_within(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

} // namespace tolv::lsp
