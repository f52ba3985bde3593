/*
 * Runs delayed work. One background thread sleeps in a time-ordered multimap until the earliest
 * deadline, then posts that work to the worker pool. `schedule_after` and the destructor change
 * state under the mutex and then wake the thread.
 */
#include "timer_queue.hpp"

namespace tolv::lsp {

// `thread_` is the last member, so the thread starts only after the mutex, the condition variable
// and the map exist.
TimerQueue::TimerQueue(WorkerPool& workers) : workers_(workers), thread_([this] { run(); }) {}

TimerQueue::~TimerQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TimerQueue::schedule_after(std::chrono::milliseconds delay, std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        due_.emplace(std::chrono::steady_clock::now() + delay, std::move(work));
    }
    wake_.notify_one();
}

void TimerQueue::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // The multimap keeps the earliest deadline at the front; equal deadlines stay in the order
        // they were scheduled.
        const auto next = due_.begin();
        if (std::chrono::steady_clock::now() < next->first) {
            // A new schedule also wakes this wait, and the loop then rechecks which deadline comes
            // first.
            wake_.wait_until(lock, next->first);
            continue;
        }
        workers_.post(std::move(next->second));
        due_.erase(next);
    }
}

} // namespace tolv::lsp
