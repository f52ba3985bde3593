#pragma once

// The frames read from the client and not yet handled. A thread of its own reads them, so that
// the input is watched for the exit notification however long the server takes over a message or
// waits for the client to read its answers.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "transport.hpp"

namespace tolv::lsp {

class Inbox {
  public:
    // Past `bound` bytes held, `push` waits: a client that sends faster than the server handles
    // is then held back by its own pipe rather than by the server's memory.
    explicit Inbox(std::size_t bound);

    // Waits while the inbox is past its bound, unless it is empty: a frame of any size is taken.
    void push(Frame frame);
    // Waits for the next frame.
    Frame pop();
    // Whether the end of the input has been pushed, handled or not.
    bool input_ended() const;

  private:
    static std::size_t size_of(const Frame& frame);

    const std::size_t bound_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> frames_;
    std::size_t held_bytes_ = 0;
    bool input_ended_ = false;
};

} // namespace tolv::lsp
