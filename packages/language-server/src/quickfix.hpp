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

// The texts that may replace a bad class token, from the completion labels offered where its
// utility starts (variant labels end with ':'). For a problem of the variants the prefix is
// repaired segment by segment with the nearest known variant, then, when different, given with
// only its known segments; otherwise up to `limit` nearest utility labels follow the prefix as
// written.
std::vector<std::string> replacement_texts(std::string_view token,
                                           const std::vector<std::string>& labels,
                                           bool variant_problem, std::size_t limit);

} // namespace tolv::lsp
