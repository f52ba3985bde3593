/*
 * Looks up a token's hover texts by walking the ten row groups in a fixed order. It fills the
 * target and sentence templates of the first row of the token's family whose reader accepts.
 */
#include <array>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using RowGroup = std::span<const HoverRow> (*)();

constexpr std::array<RowGroup, 10> row_groups = {
    color_hover_rows,  border_hover_rows,     size_hover_rows,         spacing_hover_rows,
    motion_hover_rows, effects_hover_rows,    host_setting_hover_rows, placement_hover_rows,
    layout_hover_rows, typography_hover_rows,
};

} // namespace

std::optional<FamilyText> describe_family(const FamilyTextInput& input) {
    for (const RowGroup group : row_groups) {
        for (const HoverRow& row : group()) {
            if (!row.families.contains(input.family())) {
                continue;
            }
            // A declining reader does not end the search; later rows of the same family are still
            // tried, and the groups after this one as well.
            if (const auto args = row.read(input)) {
                return FamilyText{fill_template(row.target, *args),
                                  fill_template(row.sentence, *args)};
            }
        }
    }
    return std::nullopt;
}

} // namespace tolv::editor
