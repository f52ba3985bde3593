/*
 * Counts open brackets outside string literals in one pass and stops as soon as the depth passes
 * the limit.
 */
#include "json_depth.hpp"

namespace tolv::lsp {

bool json_depth_within(std::string_view text, std::size_t max_depth) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Skips the escaped character, so \" does not end the string.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            break;
        case '[':
        case '{':
            if (++depth > max_depth) {
                return false;
            }
            break;
        case ']':
        case '}':
            // Unmatched closers are ignored rather than wrapping the unsigned depth below zero.
            if (depth > 0) {
                --depth;
            }
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace tolv::lsp
