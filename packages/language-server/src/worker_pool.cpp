/*
 * Runs posted work on threads started on demand. `post` queues work and adds a thread only while
 * queued work outnumbers idle threads and the cap allows. Each thread in `run` takes work in
 * posting order. The destructor drops queued work, wakes every thread and joins each.
 */
#include "worker_pool.hpp"

#include <algorithm>

namespace tolv::lsp {

WorkerPool::WorkerPool() : max_threads_(std::max(2u, std::thread::hardware_concurrency())) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    posted_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            // Work posted once the destructor has begun is dropped without running.
            return;
        }
        queue_.push_back(std::move(work));
        // A thread just started is not counted idle until it waits, so a burst of posts can start
        // several threads before any of them runs.
        if (queue_.size() > idle_threads_ && threads_.size() < max_threads_) {
            threads_.emplace_back([this] { run(); });
        }
    }
    // Notified after the lock is released, so the woken thread need not block on it again.
    posted_.notify_one();
}

void WorkerPool::run() {
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            ++idle_threads_;
            posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_threads_;
            // Checked before the queue, so work still queued at shutdown is never taken.
            if (stopping_) {
                return;
            }
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

} // namespace tolv::lsp
