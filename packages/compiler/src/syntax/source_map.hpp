#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolv::syntax {

// A 1-based line and a 1-based display column: the column is one plus the width that the text of
// the line before the position takes on screen (tab 4, East Asian wide or fullwidth 2,
// zero-width and control characters 0, everything else 1).
struct LineColumn {
    std::uint32_t line = 1;
    std::uint32_t column = 1;

    friend bool operator==(const LineColumn&, const LineColumn&) = default;
};

// Whether a text of `size` bytes can start at position `start`: positions are 32-bit, and its end
// position and the gap after it must stay below 2^32.
constexpr bool fits_positions(std::size_t size, std::uint32_t start) {
    return size < std::numeric_limits<std::uint32_t>::max() - start;
}

// One registered source text. Its bytes occupy the positions [start, start + size] of the source
// map it belongs to; a leading UTF-8 byte-order mark is not part of the text.
class SourceFile {
  public:
    SourceFile(std::string name, std::string text, std::uint32_t start);

    // Empty for an anonymous file.
    const std::string& name() const { return name_; }
    std::string_view text() const { return text_; }
    std::uint32_t start() const { return start_; }
    std::uint32_t end() const { return start_ + static_cast<std::uint32_t>(text_.size()); }

    // Line and display column of a byte offset into text(); offsets past the end count as the end.
    LineColumn line_column_of_offset(std::uint32_t offset) const;
    // The same for many offsets, in their order, in one walk of the text: the offsets are visited
    // in ascending order and each column goes on from the one before on its line, so the cost is
    // linear in the text however many offsets share a long line.
    std::vector<LineColumn> line_columns_of_offsets(std::span<const std::uint32_t> offsets) const;

  private:
    std::string name_;
    std::string text_;
    std::uint32_t start_;
    // Byte offset of the first character of each line. A line ends at "\n", "\r" or "\r\n".
    std::vector<std::uint32_t> line_starts_;
};

// The files of one parse (usually just one). Positions are global: each file gets a range of its
// own, so a position says which file it belongs to.
class SourceMap {
  public:
    // Registers a copy of the text (a leading byte-order mark removed) under a name; an empty name
    // is an anonymous file. The reference stays valid as long as the map. Throws
    // std::length_error for a text that does not fit the positions left.
    const SourceFile& register_file(std::string name, std::string text);
    // The same for text that may be too large: registers nothing and returns null when the text,
    // byte-order mark removed, does not fit the positions left (`fits_positions`).
    const SourceFile* register_file_if_fits(std::string name, std::string text);

    // The file whose range holds the position, or nullptr.
    const SourceFile* file_at(std::uint32_t position) const;

    // Line and display column of a global position; a position outside every file gives 1:1.
    LineColumn line_column(std::uint32_t position) const;

  private:
    std::vector<std::unique_ptr<SourceFile>> files_;
};

} // namespace tolv::syntax
