// Diagnostics runs go to workers: a slow one must not hold back another, and one document never
// has two runs at once.

#include <chrono>
#include <future>
#include <gtest/gtest.h>

#include "document_runs.hpp"
#include "timer_queue.hpp"
#include "worker_pool.hpp"

namespace tolv::lsp {
namespace {

using namespace std::chrono_literals;

// Long enough for any machine; reached only when the work never runs.
constexpr auto kGiveUp = 60s;

// Posts the first piece of work, which waits for the second: run one after the other, the first
// would give up and the test fail.
template <typename Post>
void expect_side_by_side(Post post) {
    std::promise<void> second_ran;
    std::shared_future<void> second = second_ran.get_future().share();
    std::promise<bool> first_saw_second;
    post(
        [&] { first_saw_second.set_value(second.wait_for(kGiveUp) == std::future_status::ready); });
    post([&] { second_ran.set_value(); });
    EXPECT_TRUE(first_saw_second.get_future().get());
}

TEST(WorkerPool, RunsWorkSideBySide) {
    WorkerPool workers;
    expect_side_by_side([&](std::function<void()> work) { workers.post(std::move(work)); });
}

TEST(TimerQueue, HandsDueWorkToTheWorkers) {
    WorkerPool workers;
    TimerQueue timers(workers);
    auto delay = 0ms;
    expect_side_by_side([&](std::function<void()> work) {
        timers.schedule_after(delay, std::move(work));
        delay += 20ms;
    });
}

TEST(TimerQueue, DropsWorkStillWaitingWhenDestroyed) {
    bool ran = false;
    {
        WorkerPool workers;
        TimerQueue timers(workers);
        timers.schedule_after(1h, [&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

TEST(DocumentRuns, LeavesTheNewestGenerationToTheRunInProgress) {
    DocumentRuns runs;
    EXPECT_TRUE(runs.claim("a", 1));
    EXPECT_TRUE(runs.claim("b", 1)) << "documents are run independently";
    EXPECT_FALSE(runs.claim("a", 2));
    EXPECT_FALSE(runs.claim("a", 3));
    EXPECT_EQ(runs.next("a"), 3u);
    EXPECT_EQ(runs.next("a"), std::nullopt);
    EXPECT_TRUE(runs.claim("a", 4)) << "the document is free once its run has nothing left";
    EXPECT_EQ(runs.next("b"), std::nullopt);
}

} // namespace
} // namespace tolv::lsp
