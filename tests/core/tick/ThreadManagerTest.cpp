// Actions posted from other threads run on the main thread in the next frame, each on its own guard.
#include "core/tick/ThreadManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/object/GameObject.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Posts actions to the queue from worker threads and from the test itself, then steps frames and
// checks where, when and in what order they ran. The fixture creates the component that empties
// the queue, so posted actions run only inside Step. Results gathered by actions need no lock as
// long as that holds, because the stepping thread alone touches them.
class ThreadManagerTest : public joinery::testing::GameTest {
protected:
    ThreadManagerTest() { engine::GameObject::Create("threads").AddComponent<ThreadManager>(); }

    std::vector<std::string> calls;
};

TEST_F(ThreadManagerTest, ActionsFromOtherThreadsRunOnTheMainThreadInTheNextFrameEachThreadInItsOrder) {
    constexpr int Threads = 4;
    constexpr int ActionsPerThread = 50;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Sized before the threads start, so the actions only append to existing inner lists.
    std::vector<std::vector<int>> ranByThread(Threads);
    bool allOnMainThread = true;

    std::vector<std::thread> posters;
    for (int thread = 0; thread < Threads; ++thread) {
        posters.emplace_back([&, thread] {
            for (int action = 0; action < ActionsPerThread; ++action) {
                // The loop values are copied, as they change or vanish before the action runs. The
                // other locals are held by reference, which works because the queue is emptied by
                // Step before the test ends.
                ThreadManager::AddAction([&, thread, action] {
                    allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
                    ranByThread[thread].push_back(action);
                });
            }
        });
    }
    // Joined before the frame is stepped, so all 200 actions (4 threads of 50) are in the queue by
    // then.
    for (std::thread& poster : posters) poster.join();

    Step();
    EXPECT_TRUE(allOnMainThread);
    for (const std::vector<int>& ran : ranByThread) {
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(ActionsPerThread));
        // Order is promised only within one posting thread; how the threads' actions interleave is
        // left open.
        EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
    }
}

TEST_F(ThreadManagerTest, AFailingActionIsLoggedAndTheNextOneRuns) {
    ThreadManager::AddAction([] { throw std::runtime_error("advert callback failed"); });
    ThreadManager::AddAction([this] { calls.push_back("next"); });
    Step();
    EXPECT_THAT(calls, ElementsAre("next"));
    EXPECT_TRUE(log.Contains("advert callback failed"));
}

TEST_F(ThreadManagerTest, AnActionPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    ThreadManager::AddAction([this] {
        calls.push_back("first");
        // Posts from a second thread and waits for it inside the running action. If the queue's
        // lock were held while actions run, the post would block and the join would never return.
        std::thread([this] { ThreadManager::AddAction([this] { calls.push_back("posted meanwhile"); }); }).join();
    });
    Step();
    EXPECT_THAT(calls, ElementsAre("first"));
    Step();
    EXPECT_THAT(calls, ElementsAre("first", "posted meanwhile"));
    // A third frame adds nothing, so an action leaves the queue once it has run.
    Step();
    EXPECT_THAT(calls, ElementsAre("first", "posted meanwhile"));
}

}  // namespace
}  // namespace core::testing
