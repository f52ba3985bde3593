#pragma once

// Test sources with their expected ranges written inline: «...» marks a range and ‸ a cursor.
// The marks are removed and their places turned into UTF-16 offsets of the remaining text, so a
// row states its expectation where a reader sees it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/diagnostic.hpp>

namespace tolv::testing {

struct MarkedSource {
    std::string source;
    std::vector<EditorRange> ranges; // in the order of their opening marks
    std::uint32_t cursor = 0;
};

inline MarkedSource parse_marked(std::string_view marked) {
    constexpr std::string_view open = "\u00AB";
    constexpr std::string_view close = "\u00BB";
    constexpr std::string_view cursor = "\u2038";
    MarkedSource result;
    std::vector<std::size_t> pending;
    std::uint32_t units = 0;
    for (std::size_t i = 0; i < marked.size();) {
        const std::string_view rest = marked.substr(i);
        if (rest.starts_with(open)) {
            pending.push_back(result.ranges.size());
            result.ranges.push_back({units, units});
            i += open.size();
        } else if (rest.starts_with(close)) {
            result.ranges[pending.back()].end = units;
            pending.pop_back();
            i += close.size();
        } else if (rest.starts_with(cursor)) {
            result.cursor = units;
            i += cursor.size();
        } else {
            const auto byte = static_cast<unsigned char>(marked[i]);
            result.source += marked[i];
            if ((byte & 0xC0) != 0x80) {
                units += byte >= 0xF0 ? 2 : 1;
            }
            ++i;
        }
    }
    return result;
}

} // namespace tolv::testing
