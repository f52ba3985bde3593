#include "editor/completion_target.hpp"

#include <tolv/text/utf8.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv::editor {

namespace {

std::uint32_t utf16_length(std::string_view text) {
    std::uint32_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Char c = text::decode_utf8(text, at);
        units += c.utf16_length();
        at += c.length;
    }
    return units;
}

// The byte offset of the character at whose end the UTF-16 count first exceeds `units`: a cursor
// between the halves of a surrogate pair falls to the start of its character.
std::size_t cursor_byte(std::string_view text, std::uint32_t units) {
    std::uint32_t counted = 0;
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Char c = text::decode_utf8(text, at);
        counted += c.utf16_length();
        if (counted > units) {
            return at;
        }
        at += c.length;
    }
    return text.size();
}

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
    const std::size_t cursor = cursor_byte(text, position - token->start);
    const std::size_t utility_start = text.size() - split_variant_prefixes(text).second.size();
    if (cursor >= utility_start) {
        return {
            .kept_prefix = text.substr(0, utility_start),
            .query = text.substr(utility_start, cursor - utility_start),
            .replacement = {token->start + utf16_length(text.substr(0, utility_start)), token->end},
        };
    }
    const auto [start, end] = variant_segment(text.substr(0, utility_start), cursor);
    return {
        .kept_prefix = text.substr(0, start),
        .query = text.substr(start, cursor - start),
        .replacement = {token->start + utf16_length(text.substr(0, start)),
                        token->start + utf16_length(text.substr(0, end))},
        .in_variant = true,
    };
}

} // namespace tolv::editor
