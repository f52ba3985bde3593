/*
 * Ranks a label against the typed query by the kind of match, lower being better, and turns a
 * score into a sort text whose three-digit prefix makes string order follow score order. An empty
 * query matches every label at one score; otherwise the first check that holds decides: prefix,
 * substring after a hyphen or elsewhere, then a subsequence.
 */
#include "editor/completion_scoring.hpp"

#include <algorithm>

namespace tolv::editor {

namespace {

constexpr std::uint32_t empty_query_score = 50;
constexpr std::uint32_t prefix_score = 0;
constexpr std::uint32_t after_hyphen_score = 10;
constexpr std::uint32_t inside_score = 20;
constexpr std::uint32_t in_order_score = 30;

bool occurs_in_order(std::string_view label, std::string_view query) {
    std::size_t at = 0;
    // Each character is sought after the previous match, so "pt" fits "p-top".
    for (const char c : query) {
        at = label.find(c, at);
        if (at == std::string_view::npos) {
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace

std::optional<std::uint32_t> match_score(std::string_view label, std::string_view query) {
    if (query.empty()) {
        return empty_query_score;
    }
    if (label.starts_with(query)) {
        return prefix_score;
    }
    if (const std::size_t at = label.find(query); at != std::string_view::npos) {
        // A match at byte 0 was already taken as a prefix, so at - 1 is in range; only the first
        // occurrence counts, so "p" in "top-p" scores 20.
        return label[at - 1] == '-' ? after_hyphen_score : inside_score;
    }
    if (occurs_in_order(label, query)) {
        return in_order_score;
    }
    return std::nullopt;
}

std::string sort_text(std::uint32_t score, std::string_view text) {
    // Capping at 999 keeps the prefix three digits wide; 42 gives "042-".
    const std::uint32_t shown = std::min<std::uint32_t>(score, 999);
    std::string out;
    out.reserve(4 + text.size());
    out += static_cast<char>('0' + shown / 100);
    out += static_cast<char>('0' + shown / 10 % 10);
    out += static_cast<char>('0' + shown % 10);
    out += '-';
    out += text;
    return out;
}

} // namespace tolv::editor
