/*
 * A bounded queue of frames between a reading thread and the thread that handles them. read_into
 * pushes each frame the MessageReader returns, together with the input bytes it consumed, and the
 * handler pops them in order. One mutex guards the deque, the byte count and the end flag. One
 * condition variable wakes both waiting pushers and poppers, so every change notifies all waiters.
 */
#include "inbox.hpp"

namespace tolv::lsp {

Inbox::Inbox(std::size_t bound) : bound_(bound) {}

void Inbox::push(Frame frame, std::uint64_t input_bytes) {
    {
        std::unique_lock lock(mutex_);
        // The empty check lets a frame larger than the bound through, which would otherwise wait
        // forever. For example, with bound 1000 and 900 held, a 200-byte frame waits until pops
        // bring the count to 800 or empty the deque.
        changed_.wait(lock, [&] { return frames_.empty() || held_bytes_ + input_bytes <= bound_; });
        held_bytes_ += input_bytes;
        // Stays true once set, even after the end-of-input frame is popped.
        input_ended_ = input_ended_ || std::holds_alternative<EndOfInput>(frame);
        frames_.push_back(Held{std::move(frame), input_bytes});
    }
    changed_.notify_all();
}

Frame Inbox::pop() {
    Frame frame;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !frames_.empty(); });
        frame = std::move(frames_.front().frame);
        held_bytes_ -= frames_.front().input_bytes;
        frames_.pop_front();
    }
    changed_.notify_all();
    return frame;
}

bool Inbox::input_ended() const {
    const std::lock_guard lock(mutex_);
    return input_ended_;
}

std::uint64_t Inbox::held_bytes() const {
    const std::lock_guard lock(mutex_);
    return held_bytes_;
}

bool read_into(Inbox& inbox, MessageReader& reader, const ExitOnNotification& watch) {
    std::uint64_t taken = 0;
    while (true) {
        Frame frame = reader.next();
        // Checked after next, so the frame read once exit was seen is not pushed.
        if (watch.exit_seen()) {
            return true;
        }
        const bool ended = std::holds_alternative<EndOfInput>(frame);
        // bytes_taken is cumulative: after 120 and then 300, this frame counts 180.
        const std::uint64_t frame_bytes = reader.bytes_taken() - taken;
        taken += frame_bytes;
        inbox.push(std::move(frame), frame_bytes);
        if (ended) {
            return false;
        }
    }
}

} // namespace tolv::lsp
