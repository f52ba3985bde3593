/*
 * Converts byte ranges found by the scans into class-name contexts with UTF-16 offsets.
 * Utf16Counter moves a cursor through the text counting units and records a checkpoint at each
 * stride multiple it passes, so a later query behind the cursor restarts nearby instead of at the
 * start. ContextRecorder::push asks it for both ends of a range and, when a position is set, keeps
 * only the first range that holds it, after which done() stops further recording.
 */
#include "editor/context_recorder.hpp"

#include <algorithm>
#include <limits>

#include <tolv/text/utf16.hpp>

namespace tolv::editor {

std::optional<std::uint32_t> Utf16Counter::units_before(std::size_t at) {
    if (at > text_.size()) {
        return std::nullopt;
    }
    if (at < byte_) {
        const auto& checkpoint =
            checkpoints_[std::min(at / kCheckpointStride, checkpoints_.size() - 1)];
        // A checkpoint sits at the first boundary at or after its multiple, which may lie past
        // `at`; the one before it then lies before `at`.
        const auto& usable =
            checkpoint.first <= at ? checkpoint : checkpoints_[at / kCheckpointStride - 1];
        byte_ = usable.first;
        units_ = usable.second;
    }
    while (byte_ < at) {
        // The walk halts at each stride multiple so a checkpoint can be recorded at the first
        // boundary at or past it.
        const std::size_t next_checkpoint = checkpoints_.size() * kCheckpointStride;
        units_ += text::advance_utf16(text_, byte_, std::min(at, next_checkpoint));
        // Only the checkpoint for the next multiple is appended, keeping one entry per multiple,
        // in order.
        if (byte_ >= next_checkpoint) {
            checkpoints_.emplace_back(byte_, units_);
        }
    }
    // Ending past `at` means `at` fell inside a character.
    if (byte_ != at) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(units_, std::numeric_limits<std::uint32_t>::max()));
}

void ContextRecorder::push(std::optional<std::string_view> host_tag, std::size_t b0, std::size_t b1,
                           bool follows_interpolation, bool precedes_interpolation) {
    if (done() || b0 > b1 || b1 > source_.size()) {
        return;
    }
    const std::optional<std::uint32_t> start = counter_.units_before(b0);
    // The end is counted only after a valid start, so the counter keeps moving forward.
    const std::optional<std::uint32_t> end = start ? counter_.units_before(b1) : std::nullopt;
    // With a position, a range that does not hold it, both ends included, is dropped.
    if (!end || (position_ && (*position_ < *start || *position_ > *end))) {
        return;
    }
    contexts_.push_back({
        .value = std::string(source_.substr(b0, b1 - b0)),
        .host_tag = host_tag ? std::optional<std::string>(*host_tag) : std::nullopt,
        .start = *start,
        .end = *end,
        .follows_interpolation = follows_interpolation,
        .precedes_interpolation = precedes_interpolation,
    });
}

} // namespace tolv::editor
