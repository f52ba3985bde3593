#pragma once

// Writing to the client from a thread of its own. A client that stops reading then blocks only
// that thread: the server goes on reading its input, so an exit notification still ends it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "transport.hpp"

namespace tolv::lsp {

class OutputPump {
  public:
    // Writes to `fd`, which stays open and in blocking mode: the pump waits for room with poll
    // and then writes no more than the output takes at once.
    explicit OutputPump(int fd);
    ~OutputPump();
    OutputPump(const OutputPump&) = delete;
    OutputPump& operator=(const OutputPump&) = delete;

    // Queues a framed message; dropped once the output has failed or the pump is finishing.
    void push(MessagePieces frame);

    // Waits while more than `bound` bytes are queued and not yet taken by the client, so that
    // what a client leaves unread holds no more memory than that, and a message or two. True
    // once there is room; false once the client has taken nothing for `patience`.
    bool wait_for_room(std::size_t bound, std::chrono::milliseconds patience);

    // Writes what is queued while the output takes it, then ends the thread: returns once the
    // queue is empty, or once the output has taken nothing for `stall_limit`, and drops the rest.
    void finish(std::chrono::milliseconds stall_limit);

  private:
    void run();
    // False when the output failed, or stalled past the limit once finishing.
    bool write_all(std::string_view bytes);
    // Counts bytes the output has taken.
    void take(std::size_t written);
    std::optional<std::chrono::milliseconds> stall_limit();

    const int fd_;
    // Written once by `finish`, so that a wait for room that has no end yet is cut short.
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<MessagePieces> queue_;
    // The bytes queued and those of the message being written that are not written yet.
    std::size_t pending_bytes_ = 0;
    std::uint64_t taken_bytes_ = 0;
    std::condition_variable taken_;
    std::optional<std::chrono::milliseconds> stall_limit_;
    bool failed_ = false;
    std::thread thread_;
};

} // namespace tolv::lsp
