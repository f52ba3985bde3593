// Diagnostics runs go to workers: a slow one must not hold back another, and one document never
// has two runs at once.

#include <algorithm>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <vector>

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
    EXPECT_FALSE(runs.claim("a", 3));
    EXPECT_FALSE(runs.claim("a", 2)) << "a claim that comes late leaves the newer one in place";
    EXPECT_EQ(runs.next("a"), 3u);
    EXPECT_FALSE(runs.claim("a", 2)) << "nor does it replace the one being run";
    EXPECT_EQ(runs.next("a"), std::nullopt);
    EXPECT_TRUE(runs.claim("a", 4)) << "the document is free once its run has nothing left";
    EXPECT_EQ(runs.next("b"), std::nullopt);
}

// One document's delayed runs as the server makes them: the editor changes the document to
// generations 1 to n in turn, each change leaves a task for its generation, and a task that claims
// the document runs it, then every generation handed on to it. A run publishes when its
// generation is still the document's. Each step below is one call under DocumentRuns' lock, or one
// publication, which the server makes under the writer's lock.
class RunsOfOneDocument {
  public:
    // Actor 0 is the editor; actor g is the task of generation g.
    explicit RunsOfOneDocument(std::uint64_t changes) : tasks_(changes + 1) {}

    std::vector<std::size_t> ready() const {
        std::vector<std::size_t> actors;
        if (document_ + 1 < tasks_.size()) {
            actors.push_back(0);
        }
        for (std::size_t g = 1; g <= document_; ++g) {
            if (tasks_[g].stage != Stage::done) {
                actors.push_back(g);
            }
        }
        return actors;
    }

    void step(std::size_t actor) {
        if (actor == 0) {
            ++document_;
            return;
        }
        Task& task = tasks_[actor];
        switch (task.stage) {
        case Stage::claiming:
            task.due = actor;
            task.stage = runs_.claim(kUri, actor) ? Stage::running : Stage::done;
            break;
        case Stage::running:
            if (task.due == document_) {
                published_.push_back(task.due);
            }
            task.stage = Stage::handing_on;
            break;
        case Stage::handing_on:
            if (const auto next = runs_.next(kUri)) {
                task.due = *next;
                task.stage = Stage::running;
            } else {
                task.stage = Stage::done;
            }
            break;
        case Stage::done:
            break;
        }
    }

    std::size_t runs_in_progress() const {
        return static_cast<std::size_t>(
            std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) {
                return t.stage == Stage::running || t.stage == Stage::handing_on;
            }));
    }
    const std::vector<std::uint64_t>& published() const { return published_; }
    bool document_free() { return runs_.claim(kUri, document_ + 1); }

  private:
    enum class Stage { claiming, running, handing_on, done };
    struct Task {
        Stage stage = Stage::claiming;
        std::uint64_t due = 0;
    };
    static constexpr const char* kUri = "file:///w/a.tsx";

    DocumentRuns runs_;
    std::uint64_t document_ = 0;
    std::vector<Task> tasks_;
    std::vector<std::uint64_t> published_;
};

// Tries every order of the steps, replaying each order's prefix on a fresh model.
void expect_newest_published_last(std::uint64_t changes, std::vector<std::size_t>& order,
                                  std::size_t& orders) {
    RunsOfOneDocument model(changes);
    for (const std::size_t actor : order) {
        model.step(actor);
    }
    ASSERT_LE(model.runs_in_progress(), 1u);
    const std::vector<std::size_t> ready = model.ready();
    if (ready.empty()) {
        ++orders;
        ASSERT_FALSE(model.published().empty());
        ASSERT_EQ(model.published().back(), changes)
            << "order of actors: " << testing::PrintToString(order);
        ASSERT_TRUE(model.document_free());
        return;
    }
    for (const std::size_t actor : ready) {
        order.push_back(actor);
        expect_newest_published_last(changes, order, orders);
        order.pop_back();
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(DocumentRuns, PublishesTheNewestGenerationLastInEveryOrderOfItsRuns) {
    for (std::uint64_t changes = 1; changes <= 4; ++changes) {
        std::vector<std::size_t> order;
        std::size_t orders = 0;
        expect_newest_published_last(changes, order, orders);
        ASSERT_FALSE(HasFatalFailure()) << changes << " changes";
        EXPECT_GT(orders, 0u);
    }
}

} // namespace
} // namespace tolv::lsp
