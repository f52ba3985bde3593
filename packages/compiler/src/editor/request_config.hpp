#pragma once

// The configuration an editor request works with. Editor services report problems of class names
// only: an unreadable configuration silently gives the built-in defaults.

#include <optional>

#include <tolv/config.hpp>
#include <tolv/library_records.hpp>

namespace tolv::editor {

TailwindConfig request_config(const std::optional<EditorOptions>& options);

} // namespace tolv::editor
