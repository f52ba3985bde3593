#pragma once

// The one rule that cuts a class token into variant prefixes and a utility, shared by the
// registry, the plain prefix splitter and plugin expansion so they always agree.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <tolv/text/byte_words.hpp>

namespace tolv::semantic {

// Whether `token` holds a '(' or a '[', eight bytes at a time while eight remain.
inline bool has_opener(std::string_view token) {
    std::size_t at = 0;
    for (; token.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        const std::uint64_t word = text::word_at(token, at);
        if ((text::bytes_equal(word, '(') | text::bytes_equal(word, '[')) != 0) {
            return true;
        }
    }
    for (; at < token.size(); ++at) {
        if (token[at] == '(' || token[at] == '[') {
            return true;
        }
    }
    return false;
}

// Calls `on_prefix` with each prefix (a view into `token`, without its colon) in writing order
// and returns the utility text after the last prefix. A ':' cuts only outside '(' ')' and
// '[' ']'; a stray closer at depth 0 keeps the depth at 0. The delimiters are ASCII, so walking
// bytes equals walking characters for any UTF-8 (and stays safe on invalid UTF-8).
template <typename OnPrefix>
std::string_view cut_variant_prefixes(std::string_view token, OnPrefix&& on_prefix) {
    // Most tokens carry no prefix at all; a colon search is far cheaper than the bracket walk.
    std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) {
        return token;
    }
    // Without an opener the depth stays 0 and every ':' cuts: each cut is one search away.
    if (!has_opener(token)) {
        std::size_t start = 0;
        for (; colon != std::string_view::npos; colon = token.find(':', start)) {
            on_prefix(token.substr(start, colon - start));
            start = colon + 1;
        }
        return token.substr(start);
    }
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        switch (token[i]) {
        case '(':
        case '[':
            ++depth;
            break;
        case ')':
        case ']':
            if (depth > 0) {
                --depth;
            }
            break;
        case ':':
            if (depth == 0) {
                on_prefix(token.substr(start, i - start));
                start = i + 1;
            }
            break;
        default:
            break;
        }
    }
    return token.substr(start);
}

// The utility text of `token`, without collecting its prefixes.
inline std::string_view utility_text_of(std::string_view token) {
    return cut_variant_prefixes(token, [](std::string_view) {});
}

} // namespace tolv::semantic
