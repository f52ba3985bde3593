#pragma once

// Text that must be UTF-8 where the bytes may not be: paths, and anything written to the client.

#include <string>
#include <string_view>

namespace tolv::lsp {

// `bytes` with every malformed sequence replaced by U+FFFD.
std::string to_utf8_lossy(std::string_view bytes);

} // namespace tolv::lsp
