#pragma once

// Work to run after a delay. One thread keeps the time; work that falls due is handed to the
// workers, so that it never waits behind other work that fell due before it. Work still waiting
// when the queue is destroyed is dropped, so the end of serving never waits for a sleeping timer.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "worker_pool.hpp"

namespace tolv::lsp {

class TimerQueue {
  public:
    explicit TimerQueue(WorkerPool& workers);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    void schedule_after(std::chrono::milliseconds delay, std::function<void()> work);

  private:
    void run();

    WorkerPool& workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> due_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tolv::lsp
