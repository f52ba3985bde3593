#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolv {

// Offsets in UTF-16 code units from the start of a source text; half-open.
struct EditorRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;

    friend bool operator==(const EditorRange&, const EditorRange&) = default;
};

// One problem reported about a configuration, a class name or a TSX module.
struct Diagnostic {
    std::string level; // "error" or "warning"
    std::string code;  // lower-case kebab-case identifier
    std::string message;
    std::optional<std::string> token;
    std::optional<EditorRange> range;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

} // namespace tolv
