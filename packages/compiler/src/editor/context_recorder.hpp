#pragma once

// Where both scans put what they find: a byte range of the source becomes one class-name context
// with UTF-16 offsets.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <tolv/class_name_contexts.hpp>

namespace tolv::editor {

// UTF-16 units before a byte offset of one text. Queries are cheap when they mostly move forward,
// as both scans do; a step back restarts from a checkpoint at most `kCheckpointStride` bytes
// before the target, so out-of-order contexts cost no more than a short rescan.
class Utf16Counter {
  public:
    explicit Utf16Counter(std::string_view text) : text_(text) {}

    // Nothing when `at` is past the end or inside a character (malformed UTF-8 counts one unit
    // per maximal invalid subsequence, as a decoder that substitutes U+FFFD reads it).
    std::optional<std::uint32_t> units_before(std::size_t at);

  private:
    static constexpr std::size_t kCheckpointStride = 1024;

    std::string_view text_;
    std::size_t byte_ = 0;
    std::uint64_t units_ = 0;
    // (byte, units) of the first character boundary at or after each multiple of the stride.
    std::vector<std::pair<std::size_t, std::uint64_t>> checkpoints_{{0, 0}};
};

class ContextRecorder {
  public:
    // With a `position`, only the first context that holds it (both ends included) is kept:
    // a request about one cursor needs no copy of the other strings.
    explicit ContextRecorder(std::string_view source,
                             std::optional<std::uint32_t> position = std::nullopt)
        : source_(source), counter_(source), position_(position) {}

    // Records the bytes [b0, b1) of the source; a range that is reversed, past the end or not on
    // character boundaries is dropped.
    void push(std::optional<std::string_view> host_tag, std::size_t b0, std::size_t b1,
              bool follows_interpolation = false, bool precedes_interpolation = false);

    // Whether the context at the position has been found, so the scan may stop.
    bool done() const { return position_ && !contexts_.empty(); }

    std::string_view source() const { return source_; }
    std::vector<ClassNameContext> take() { return std::move(contexts_); }

  private:
    std::string_view source_;
    Utf16Counter counter_;
    std::optional<std::uint32_t> position_;
    std::vector<ClassNameContext> contexts_;
};

// The syntax-tree scan; nothing when the source does not parse as a TSX module. With a
// `position`, the list holds at most the first context at that position.
std::optional<std::vector<ClassNameContext>>
tree_class_name_contexts(std::string_view source,
                         std::optional<std::uint32_t> position = std::nullopt);

// The character scan for sources that do not parse; `position` as for the tree scan.
std::vector<ClassNameContext>
lexical_class_name_contexts(std::string_view source,
                            std::optional<std::uint32_t> position = std::nullopt);

} // namespace tolv::editor
