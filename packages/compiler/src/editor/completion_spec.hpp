#pragma once

// A built-in utility candidate of the completion catalogue: the item as it will be offered, and
// the utility family whose host restriction applies to it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <tolv/library_records.hpp>
#include <tolv/utility_parser.hpp>

namespace tolv::editor {

struct CompletionSpec {
    CompletionItem item;
    UtilityFamily family = UtilityFamily::Unknown;
    // The side of a padding or margin item, the corner of a rounded item (the codes the utility
    // parser gives the same prefixes); 0 for every other item.
    std::uint8_t sub = 0;

    CompletionSpec(std::string label, std::string_view category, std::string documentation,
                   UtilityFamily family_code, std::uint8_t sub_code = 0)
        : family(family_code), sub(sub_code) {
        item.insertText = label;
        item.label = std::move(label);
        item.kind = "utility";
        item.category = category;
        item.documentation = std::move(documentation);
    }
};

} // namespace tolv::editor
