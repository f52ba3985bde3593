#pragma once

// Trimming by the Unicode White_Space property, for header texts that may hold any character.

#include <string_view>

namespace tolv::lsp {

// `text` without leading and trailing white space characters; a malformed byte is not white space.
std::string_view trim_unicode_space(std::string_view text);

} // namespace tolv::lsp
