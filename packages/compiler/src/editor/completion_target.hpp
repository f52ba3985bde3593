#pragma once

// Which part of the class token under the cursor a completion edits: one variant prefix, with
// its colon, when the cursor stands among the prefixes; otherwise the whole utility.

#include <cstdint>
#include <string_view>

#include <tolv/class_token.hpp>
#include <tolv/diagnostic.hpp>

namespace tolv::editor {

struct CompletionTarget {
    // The token's text before the edited segment; its variants are not offered again.
    std::string_view kept_prefix = {};
    // The edited segment from its start up to the cursor.
    std::string_view query = {};
    // What an accepted item replaces: the edited segment, also behind the cursor.
    EditorRange replacement;
    bool in_variant = false;
};

// The target for a cursor at `position` inside `token` (both ends included); the views point
// into the token's text. Without a token the target is empty and replaces nothing at the cursor.
CompletionTarget completion_target(const ClassToken* token, std::uint32_t position);

} // namespace tolv::editor
