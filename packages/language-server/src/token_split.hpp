#pragma once

// Where a class token splits: the places of a character that stands outside '(' ')' and '[' ']',
// as variant colons and opacity slashes do.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolv::lsp {

// The indices of every `wanted` character at bracket depth zero. A closing bracket at depth zero
// is ignored rather than going below it.
std::vector<std::size_t> top_level_indices(std::string_view text, char wanted);

// The variant prefix of a token (empty, or ending with the colon of its last variant) and the
// utility after it. Colons inside brackets and parentheses do not split.
std::pair<std::string, std::string> split_variant_prefix(std::string_view token);

} // namespace tolv::lsp
