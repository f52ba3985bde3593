/*
 * Finds the characters of a class token that stand outside brackets, and cuts the token after its
 * last such colon.
 */
#include "token_split.hpp"

namespace tolv::lsp {

std::vector<std::size_t> top_level_indices(std::string_view text, char wanted) {
    std::vector<std::size_t> indices;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // '(' and '[' share one counter, so a "(" closed by "]" still returns to depth zero.
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == wanted && depth == 0) {
            indices.push_back(i);
        }
    }
    return indices;
}

std::pair<std::string, std::string> split_variant_prefix(std::string_view token) {
    const auto colons = top_level_indices(token, ':');
    // Example "hover:bg-[a:b]": the only top-level colon is at 5, so the cut at 6 gives "hover:"
    // and "bg-[a:b]".
    const std::size_t cut = colons.empty() ? 0 : colons.back() + 1;
    return {std::string(token.substr(0, cut)), std::string(token.substr(cut))};
}

} // namespace tolv::lsp
