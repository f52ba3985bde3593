#pragma once

// Ranking replacement candidates for a bad class token by edit distance.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolv::lsp {

// The edit distance of two texts counted in Unicode characters: insertions, deletions and
// substitutions cost one each.
std::size_t levenshtein(std::string_view a, std::string_view b);

// At most `limit` candidates within the query's distance bound (a third of its length, at least
// one, plus one), nearest first, equal distances in byte order; the query itself never.
std::vector<std::string> rank_suggestions(std::string_view query,
                                          const std::vector<std::string>& candidates,
                                          std::size_t limit);

} // namespace tolv::lsp
