#pragma once

// A fuzz input's source text with its UTF-16 offsets, for checking the ranges that the editor
// services return.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "text/utf8.hpp"

namespace fuzz_support {

// The byte offset of every UTF-16 character boundary of the text, by unit offset; inside an
// astral character the entry is `npos`.
inline std::vector<std::size_t> unit_to_byte(std::string_view text) {
    std::vector<std::size_t> bytes;
    for (std::size_t i = 0; i < text.size();) {
        const tolv::text::Utf8Char c = tolv::text::decode_utf8(text, i);
        bytes.push_back(i);
        if (c.utf16_length() == 2) {
            bytes.push_back(std::string_view::npos);
        }
        i += c.length;
    }
    bytes.push_back(text.size());
    return bytes;
}

struct Source {
    std::string_view text;
    std::vector<std::size_t> bytes;

    // Whether `unit` is an offset of the text on a character boundary.
    bool is_boundary(std::uint32_t unit) const {
        return unit < bytes.size() && bytes[unit] != std::string_view::npos;
    }

    std::string_view slice(std::uint32_t start, std::uint32_t end) const {
        check(start <= end && is_boundary(start) && is_boundary(end));
        return text.substr(bytes[start], bytes[end] - bytes[start]);
    }
};

inline std::size_t utf16_length(std::string_view text) {
    return unit_to_byte(text).size() - 1;
}

} // namespace fuzz_support
