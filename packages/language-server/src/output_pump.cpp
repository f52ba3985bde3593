/*
 * Moves framed messages from a queue to a file descriptor on one writer thread, which the
 * constructor starts. push may be called from other threads. pending_bytes_ and taken_bytes_ are
 * guarded by mutex_, and they let wait_for_room hold the producer back until the writer makes
 * progress. finish sets the stall limit once, wakes both condition variables and the writer's poll
 * through a self-pipe, then joins the thread. A failed write clears the queue and ends the thread,
 * and push discards everything after that.
 */
#include "output_pump.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace tolv::lsp {

namespace {

// Once poll reports room, a pipe or socket takes this much without blocking.
constexpr std::size_t kWriteStep = PIPE_BUF;

} // namespace

OutputPump::OutputPump(int fd) : fd_(fd) {
    // The self-pipe lets finish interrupt a poll that would otherwise wait forever on an output
    // that takes nothing.
    if (::pipe(wake_) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    // Close-on-exec keeps both ends from being inherited across exec.
    for (const int end : wake_) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    thread_ = std::thread([this] { run(); });
}

OutputPump::~OutputPump() {
    // A zero limit drops whatever the output cannot take at once. If finish already ran, its limit
    // stands and the join is skipped, because the thread is no longer joinable.
    finish(std::chrono::milliseconds(0));
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void OutputPump::push(MessagePieces frame) {
    {
        const std::lock_guard lock(mutex_);
        if (failed_ || stall_limit_) {
            return;
        }
        pending_bytes_ += byte_count(frame);
        queue_.push_back(std::move(frame));
    }
    queued_.notify_one();
}

bool OutputPump::wait_for_room(std::size_t bound, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    while (pending_bytes_ > bound && !failed_ && !stall_limit_) {
        // taken_bytes_ only grows. A change from this snapshot therefore means the client took
        // bytes during the wait, and a wait of `patience` with no change returns false.
        const std::uint64_t taken = taken_bytes_;
        if (!taken_.wait_for(lock, patience, [&] { return taken_bytes_ != taken || failed_; })) {
            return false;
        }
    }
    return true;
}

void OutputPump::take(std::size_t written) {
    {
        const std::lock_guard lock(mutex_);
        // The count drops with each chunk, so a waiter sees progress within a long message, not
        // only between messages.
        pending_bytes_ -= written;
        taken_bytes_ += written;
    }
    taken_.notify_all();
}

void OutputPump::finish(std::chrono::milliseconds stall_limit) {
    {
        const std::lock_guard lock(mutex_);
        // The first limit wins, so the destructor's zero does not shorten a limit already set by
        // an earlier finish.
        if (!stall_limit_) {
            stall_limit_ = stall_limit;
        }
    }
    queued_.notify_one();
    taken_.notify_all();
    const char byte = 0;
    // The byte is never read back, so the wake-up end stays readable for every later poll.
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::optional<std::chrono::milliseconds> OutputPump::stall_limit() {
    const std::lock_guard lock(mutex_);
    return stall_limit_;
}

void OutputPump::run() {
    while (true) {
        MessagePieces frame;
        {
            std::unique_lock lock(mutex_);
            // The thread ends only once the queue is empty, so frames queued before finish are
            // still written.
            queued_.wait(lock, [this] { return !queue_.empty() || stall_limit_; });
            if (queue_.empty()) {
                return;
            }
            frame = std::move(queue_.front());
            queue_.pop_front();
        }
        for (const std::string& piece : frame) {
            // A failure drops the rest of this frame and every queued frame, and zeroing
            // pending_bytes_ releases any wait_for_room.
            if (!write_all(piece)) {
                {
                    const std::lock_guard lock(mutex_);
                    failed_ = true;
                    queue_.clear();
                    pending_bytes_ = 0;
                }
                taken_.notify_all();
                return;
            }
        }
    }
}

bool OutputPump::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto limit = stall_limit();
        pollfd waits[2] = {{fd_, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
        // Once finishing, the wake-up stays readable: wait on the output alone, for a while.
        const int ready =
            limit ? ::poll(waits, 1,
                           static_cast<int>(std::min<std::int64_t>(limit->count(), INT_MAX)))
                  : ::poll(waits, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A timeout happens only under a finishing limit, and it means the output took nothing for
        // that long.
        if (ready == 0) {
            return false; // stalled past the limit
        }
        // Error and hang-up events also lead to the write, and that write's failure then ends the
        // pump.
        if (!(waits[0].revents & (POLLOUT | POLLERR | POLLHUP | POLLNVAL))) {
            continue; // woken to finish: wait again, with the limit
        }
        // Each write is capped at kWriteStep, so a blocking descriptor that poll reported writable
        // does not block on a large piece.
        const ssize_t n = ::write(fd_, bytes.data(), std::min(bytes.size(), kWriteStep));
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        take(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace tolv::lsp
