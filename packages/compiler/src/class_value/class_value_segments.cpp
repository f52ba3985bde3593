/*
 * Lists the class tokens in force for a class value: the static tokens alone, or the static tokens
 * together with those of one chosen branch, in segment order.
 */
#include <tolv/class_value_segments.hpp>

namespace tolv {

std::vector<std::string> static_segment_tokens(std::span<const ClassValueSegment> segments) {
    std::vector<std::string> tokens;
    for (const ClassValueSegment& segment : segments) {
        if (const auto* token = segment.as_static()) {
            tokens.push_back(token->token);
        }
    }
    return tokens;
}

std::vector<std::string_view> branch_context_tokens(std::span<const ClassValueSegment> segments,
                                                    std::size_t position) {
    std::vector<std::string_view> tokens;
    branch_context_tokens(segments, position, tokens);
    return tokens;
}

// The list is cleared first so that one buffer serves each branch in turn; its views point into
// `segments`, which must outlive them.
void branch_context_tokens(std::span<const ClassValueSegment> segments, std::size_t position,
                           std::vector<std::string_view>& tokens) {
    tokens.clear();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (const auto* token = segments[i].as_static()) {
            tokens.push_back(token->token);
        } else if (i == position) {
            // The branch is dereferenced unchecked, so `position` must name a branch segment. With
            // `[a, branch{b}, c, branch{d}]` and position 3 the list is `a c d`.
            const ClassValueBranch& branch = *segments[i].as_branch();
            tokens.insert(tokens.end(), branch.tokens.begin(), branch.tokens.end());
        }
    }
}

} // namespace tolv
