#pragma once

// Open documents and the arithmetic between protocol positions (line, UTF-16 character), byte
// offsets into the text and the absolute UTF-16 offsets of the library's editor interface.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/library_records.hpp>

namespace tolv::lsp {

// A protocol position: a zero-based line and a UTF-16 character offset within it.
struct Position {
    std::uint32_t line = 0;
    std::uint32_t character = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

struct Range {
    Position start;
    Position end;

    friend bool operator==(const Range&, const Range&) = default;
};

// One line of a text: where it starts and where its terminator (or the text end) stands.
struct LineSpan {
    std::uint64_t start_byte = 0;
    std::uint64_t end_byte = 0;
    std::uint32_t start_utf16 = 0;
    std::uint32_t end_utf16 = 0;

    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The line table of a text. A line ends at LF, at CR, or at CR LF (one terminator); there is
// always one line more than there are terminators.
class Utf16Index {
  public:
    explicit Utf16Index(std::string_view text = {});

    const std::vector<LineSpan>& lines() const { return lines_; }
    std::uint64_t total_bytes() const { return total_bytes_; }
    std::uint32_t total_utf16() const { return total_utf16_; }

    // The byte offset of a position in `text`, the text the index was built from: a character
    // past the line's end gives the line's end, one inside a surrogate pair the offset before
    // that character, a line past the last the text's end.
    std::uint64_t position_to_byte(std::string_view text, Position position) const;
    // The absolute UTF-16 offset of a position, clamped to the line's end (not snapped to
    // characters).
    std::uint32_t position_to_offset(Position position) const;
    // Two absolute UTF-16 offsets as a protocol range; each is clamped to the text, and an offset
    // within a terminator becomes the end of its line.
    Range range_to_lsp_range(std::uint32_t start, std::uint32_t end) const;

  private:
    Position offset_to_position(std::uint32_t offset) const;

    std::vector<LineSpan> lines_;
    std::uint64_t total_bytes_ = 0;
    std::uint32_t total_utf16_ = 0;
};

// One content change of a didChange notification: a ranged replacement, or the whole text.
struct ContentChange {
    std::optional<Range> range;
    std::string text;
};

struct Document {
    std::string uri;
    std::string text;
    Utf16Index line_index;
    std::optional<std::string> path;
    std::optional<std::int32_t> version;
    // Which content this is: every change gives a new number, never used before in the process.
    std::uint64_t generation = 0;

    Document(std::string uri, std::string text, std::optional<std::int32_t> version);

    // Applies the changes in order, each against the text as changed so far, then stores the
    // version. Positions out of range are clamped, so no change is refused.
    void apply_content_changes(const std::vector<ContentChange>& changes,
                               std::optional<std::int32_t> version);

    EditorOptions editor_options(const std::optional<std::string>& project_root,
                                 std::optional<std::string> config_json) const;
};

// The length of a text in UTF-16 code units.
std::uint32_t utf16_length(std::string_view text);

// The file-system path of a URI with a hierarchical path and no host but "localhost", its
// segments percent-decoded; nothing for any other URI.
std::optional<std::string> file_uri_to_path(std::string_view uri);

} // namespace tolv::lsp
