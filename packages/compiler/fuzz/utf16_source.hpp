#pragma once

// A fuzz input's source text with its UTF-16 offsets, for checking the ranges that the editor
// services return.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/library_records.hpp>
#include <tolv/text/utf8.hpp>

#include "fuzz_support.hpp"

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

// A cursor request read from a fuzz input: an optional configuration, then two bytes of
// cursor offset, then the source.
struct CursorInput {
    std::optional<std::string_view> config_text;
    std::uint32_t position = 0;
    Source source;

    template <typename Request>
    Request request() const {
        Request request;
        request.source = std::string(source.text);
        request.position = position;
        if (config_text) {
            request.options = tolv::EditorOptions{std::string(*config_text), {}, {}};
        }
        return request;
    }
};

inline CursorInput read_cursor_input(const std::uint8_t* data, std::size_t size) {
    const auto input = split_config_and_classes(data, size);
    std::string_view rest = input.classes;
    std::uint32_t position = 0;
    for (std::size_t i = 0; i < 2 && !rest.empty(); ++i) {
        position |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest.front())) << (8 * i);
        rest.remove_prefix(1);
    }
    return {input.config_text, position, Source{rest, unit_to_byte(rest)}};
}

} // namespace fuzz_support
