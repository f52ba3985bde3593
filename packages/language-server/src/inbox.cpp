#include "inbox.hpp"

namespace tolv::lsp {

Inbox::Inbox(std::size_t bound) : bound_(bound) {}

std::size_t Inbox::size_of(const Frame& frame) {
    const auto* body = std::get_if<std::string>(&frame);
    return body != nullptr ? body->size() : 0;
}

void Inbox::push(Frame frame) {
    const std::size_t size = size_of(frame);
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return frames_.empty() || held_bytes_ + size <= bound_; });
        held_bytes_ += size;
        input_ended_ = input_ended_ || std::holds_alternative<EndOfInput>(frame);
        frames_.push_back(std::move(frame));
    }
    changed_.notify_all();
}

Frame Inbox::pop() {
    Frame frame;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !frames_.empty(); });
        frame = std::move(frames_.front());
        frames_.pop_front();
        held_bytes_ -= size_of(frame);
    }
    changed_.notify_all();
    return frame;
}

bool Inbox::input_ended() const {
    const std::lock_guard lock(mutex_);
    return input_ended_;
}

} // namespace tolv::lsp
