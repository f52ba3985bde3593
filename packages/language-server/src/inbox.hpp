#pragma once

// The frames read from the client and not yet handled. A thread of its own reads them, so that
// the input is watched for the exit notification however long the server takes over a message or
// waits for the client to read its answers.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
    // A frame counts the bytes it took from the input, whether it holds them or not (a header
    // that could not be read holds none), so that no framing of the input escapes the bound.
    void push(Frame frame, std::uint64_t input_bytes);
    // Waits for the next frame.
    Frame pop();
    // Whether the end of the input has been pushed, handled or not.
    bool input_ended() const;
    // What the frames held count against the bound.
    std::uint64_t held_bytes() const;

  private:
    struct Held {
        Frame frame;
        std::uint64_t input_bytes;
    };

    const std::uint64_t bound_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Held> frames_;
    std::uint64_t held_bytes_ = 0;
    bool input_ended_ = false;
};

// The reading thread's work: every frame of `reader` into `inbox`, each with the bytes it took
// from the input, until the input ends (false) or `watch`, which `reader` reads through, has seen
// the exit notification (true; the frame read last is not pushed).
bool read_into(Inbox& inbox, MessageReader& reader, const ExitOnNotification& watch);

} // namespace tolv::lsp
