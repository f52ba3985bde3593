#pragma once

// Hover rows: a TSX source whose «» marks the hovered token's range and whose ‸ marks the cursor,
// with the expected display and documentation. A row without marks expects no hover at all.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/hover.hpp>

#include "marked_source.hpp"

namespace tolv::testing {

struct HoverCase {
    std::string marked;
    std::string display;
    std::string documentation;
    std::optional<std::string> config = std::nullopt;
};

inline HoverResponse hover_at(const MarkedSource& marked,
                              const std::optional<std::string>& config) {
    HoverRequest request;
    request.source = marked.source;
    request.position = marked.cursor;
    if (config) {
        request.options = EditorOptions{config, std::nullopt, std::nullopt};
    }
    return get_hover_impl(std::move(request));
}

inline void expect_hovers(const std::vector<HoverCase>& cases) {
    for (const HoverCase& c : cases) {
        const MarkedSource marked = parse_marked(c.marked);
        const HoverResponse hover = hover_at(marked, c.config);
        if (marked.ranges.empty()) {
            EXPECT_FALSE(hover.contents) << c.marked << "\n  got: " << hover.contents->display;
            EXPECT_FALSE(hover.range) << c.marked;
            continue;
        }
        if (!hover.contents || !hover.range) {
            ADD_FAILURE() << "no hover: " << c.marked;
            continue;
        }
        EXPECT_EQ(hover.contents->display, c.display) << c.marked;
        EXPECT_EQ(hover.contents->documentation, c.documentation) << c.marked;
        EXPECT_EQ(*hover.range, marked.ranges.front()) << c.marked;
    }
}

} // namespace tolv::testing
