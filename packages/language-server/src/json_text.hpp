#pragma once

// Writing JSON text straight from records, for answers too large to build as a tree first.

#include <string>
#include <string_view>

namespace tolv::lsp {

// Appends `text` as a JSON string literal; malformed UTF-8 becomes U+FFFD.
void append_json_string(std::string& out, std::string_view text);

} // namespace tolv::lsp
