#include "editor/completion_target.hpp"

#include <algorithm>

#include <tolv/text/utf16.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv::editor {

namespace {

// The byte bounds of the variant prefix (with its colon) that holds byte `cursor`, within the
// prefixes `prefixes`; colons inside brackets or parentheses do not end a prefix.
std::pair<std::size_t, std::size_t> variant_segment(std::string_view prefixes, std::size_t cursor) {
    std::size_t start = 0;
    std::size_t depth = 0;
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        const char c = prefixes[i];
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ':' && depth == 0) {
            const std::size_t after = i + 1;
            if (cursor < after) {
                return {start, after};
            }
            start = after;
        }
    }
    return {start, prefixes.size()};
}

} // namespace

CompletionTarget completion_target(const ClassToken* token, std::uint32_t position) {
    if (token == nullptr) {
        return {.replacement = {position, position}};
    }
    const std::string_view text = token->text;
    // The offset of a byte of the token, for an edit that starts or ends there.
    const auto offset_of = [&](std::size_t byte) {
        const std::uint64_t units = text::utf16_length(text.substr(0, byte));
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(token->start + units, token->end));
    };
    const std::size_t cursor = text::utf16_to_byte_offset(text, position - token->start);
    const std::size_t utility_start = text.size() - split_variant_prefixes(text).second.size();
    if (cursor >= utility_start) {
        return {
            .kept_prefix = text.substr(0, utility_start),
            .query = text.substr(utility_start, cursor - utility_start),
            .replacement = {offset_of(utility_start), token->end},
        };
    }
    const auto [start, end] = variant_segment(text.substr(0, utility_start), cursor);
    return {
        .kept_prefix = text.substr(0, start),
        .query = text.substr(start, cursor - start),
        .replacement = {offset_of(start), offset_of(end)},
        .in_variant = true,
    };
}

} // namespace tolv::editor
