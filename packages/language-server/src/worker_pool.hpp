#pragma once

// Threads that run work as it is posted, several pieces side by side: a slow piece holds back
// only its own worker, never the work of other documents.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tolv::lsp {

class WorkerPool {
  public:
    // Up to one worker per processor, and never fewer than two, each started when work finds
    // every worker there is busy.
    WorkerPool();
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> work);

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
    // Once set, work still waiting is dropped; work already running ends first.
    bool stopping_ = false;
    const std::size_t max_threads_;
    std::size_t idle_threads_ = 0;
    std::vector<std::thread> threads_;
};

} // namespace tolv::lsp
