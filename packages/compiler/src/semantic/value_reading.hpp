#pragma once

// Readers shared by the value resolvers: fixed keyword tables (a handful of rows each, searched
// in order) and bracketed values.

#include <optional>
#include <span>
#include <string_view>

namespace tolv {

struct KeywordEntry {
    std::string_view key;
    std::string_view result;
};

// The result of the row whose key equals `key` exactly.
inline std::optional<std::string_view> lookup_keyword(std::span<const KeywordEntry> table,
                                                      std::string_view key) {
    for (const KeywordEntry& entry : table) {
        if (entry.key == key) {
            return entry.result;
        }
    }
    return std::nullopt;
}

inline bool is_one_of(std::string_view text, std::span<const std::string_view> words) {
    for (const std::string_view word : words) {
        if (word == text) {
            return true;
        }
    }
    return false;
}

// At least two bytes, '[' first and ']' last.
inline bool is_bracketed(std::string_view text) {
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// The text between the brackets of a bracketed value, untrimmed.
inline std::string_view bracket_inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

} // namespace tolv
