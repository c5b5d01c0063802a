// The registry and the message queues in the saved game: a save round trip keeps one object per state, shared by
// the registry and the queues, and a loaded registry or queue the game could not have written is mended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "engine/serial/FieldCopy.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Worker.h"
#include "tests/story/StoryTest.h"

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using MessageType = StoryState::MessageType;
using WFStatus = StoryState::WFStatus;

// Serialises the saved game, reads it back and checks that its state dictionary and message queues
// come through whole. SavedClasses supplies the class registry that writing, reading and the name
// lookup share, Reload makes the round trip, and Names flattens a queue for comparison. The first
// test also copies the loaded fields into a second game, the second starts the loaded game again,
// and the third loads entries set by hand to values that do not fit.
const engine::serial::Registry& SavedClasses() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

std::shared_ptr<GameDataManager> Reload(const GameDataManager& state) {
    return engine::serial::Read<GameDataManager>(SavedClasses(), engine::serial::Write(SavedClasses(), state));
}

// Walks the queue in its own order and marks a Done message with "+": a Worker queued as Done
// reads "StoryStateEdu_Worker+", while a message of another type gives the bare class name. One
// comparison so covers class, order and Done or not.
std::vector<std::string> Names(const engine::Dictionary<std::shared_ptr<StoryState>, MessageType>& queue) {
    std::vector<std::string> names;
    for (const auto& [state, type] : queue)
        names.push_back(std::string(SavedClasses().ClassOf(*state).Name()) + (type == MessageType::Done ? "+" : ""));
    return names;
}

class StoryStateRegistryTest : public StoryTest {
protected:
    // The base class binds the scripted types first. This member is built after the base and
    // destroyed before it, so the game's own types are in force while a test runs.
    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
};

TEST_F(StoryStateRegistryTest, ASaveRoundTripKeepsTheStatesAndTheQueuesHoldTheRegistrysOwnObjects) {
    StoryState::LoadStoryStates();
    State<StoryStateEdu_Machine1>().Activate();
    State<StoryStateEdu_Worker>().SetDone(false);
    auto& list = gameData->storyStateList;
    gameData->storyStateMessageQueue.Add(list.At("StoryStateEdu_Worker"), MessageType::Done);
    gameData->storyStateMessageQueue.Add(list.At("StoryStateEdu_Machine1"), MessageType::Activate);
    gameData->storyStateMessageQueueW0.Add(list.At("StoryStateEdu_Profit"), MessageType::Activate);

    const auto loaded = Reload(*gameData);
    auto live = GameDataManager::Create();
    // Copying into a game from Create puts the copy to the test as well as the read: the checks
    // below look at live, not at loaded.
    engine::serial::CopyFields(SavedClasses(), *loaded, *live);

    const auto& states = live->storyStateList;
    ASSERT_EQ(states.Count(), StoryStateTypes::Game().size());
    EXPECT_NE(dynamic_cast<StoryStateEdu_Machine1*>(states.At("StoryStateEdu_Machine1").get()), nullptr);
    EXPECT_EQ(states.At("StoryStateEdu_Machine1")->Status(), WFStatus::Active);
    EXPECT_EQ(states.At("StoryStateEdu_Worker")->Status(), WFStatus::Done);
    EXPECT_EQ(states.At("StoryStateEdu_Notification")->Status(), WFStatus::NotActive);
    EXPECT_THAT(Names(live->storyStateMessageQueue), ElementsAre("StoryStateEdu_Worker+", "StoryStateEdu_Machine1"));
    // Compares pointers, not contents. A queue holding equal copies would pass the name check
    // above, yet handling its message would change an object the registry does not hold.
    for (const auto& [state, type] : live->storyStateMessageQueue)
        EXPECT_TRUE(state == states.At(std::string(SavedClasses().ClassOf(*state).Name())));
    EXPECT_TRUE(live->storyStateMessageQueueW0.begin()->first == states.At("StoryStateEdu_Profit"));
    // The chain and the view flags are rebuilt at the next start, not saved.
    EXPECT_FALSE(states.At("StoryStateEdu_Machine1")->hasNext);
    EXPECT_TRUE(states.At("StoryStateEdu_Machine1")->showEduShadow);
}

TEST_F(StoryStateRegistryTest, AClassAddedSinceTheSaveGetsAFreshStateAtTheNextStart) {
    StoryState::LoadStoryStates();
    // Taking the entry out before writing gives a save that has no state for this class.
    gameData->storyStateList.Remove("StoryStateEdu_Profit");
    auto live = Reload(*gameData);
    // LoadStoryStates takes no game as argument and works on the singleton's, so the loaded game
    // must be installed before the call.
    Singleton::Instance().gameDataManager = live;
    StoryState::LoadStoryStates();
    EXPECT_EQ(live->storyStateList.At("StoryStateEdu_Profit")->Status(), WFStatus::NotActive);
}

TEST_F(StoryStateRegistryTest, EntriesTheGameCouldNotHaveWrittenAreDroppedOrMendedOnLoad) {
    auto& list = gameData->storyStateList;
    // The key names one class and the object is of another. Such an entry is dropped, whereas the
    // out-of-range enum values below are mended in place: status 9 comes back as Done and
    // profitType -4 as None.
    list.Add("StoryStateEdu_Worker", std::make_shared<StoryStateEdu_Machine1>());
    list.Add("StoryStateEdu_Machine1", std::make_shared<StoryStateEdu_Machine1>());
    list.Add("StoryStateEdu_Profit", std::make_shared<StoryStateEdu_Profit>());
    list.At("StoryStateEdu_Machine1")->status = static_cast<WFStatus>(9);
    list.At("StoryStateEdu_Profit")->profitType = static_cast<StoryState::ProfitType>(-4);
    // Only the message is lost to its bad type; the Profit state it points to stays in the
    // registry. The queue is left with the Machine1 message alone.
    gameData->storyStateMessageQueue.Add(list.At("StoryStateEdu_Profit"), static_cast<MessageType>(5));
    gameData->storyStateMessageQueue.Add(list.At("StoryStateEdu_Machine1"), MessageType::Done);

    const auto loaded = Reload(*gameData);
    EXPECT_FALSE(loaded->storyStateList.ContainsKey("StoryStateEdu_Worker"));
    EXPECT_EQ(loaded->storyStateList.At("StoryStateEdu_Machine1")->Status(), WFStatus::Done);
    EXPECT_EQ(loaded->storyStateList.At("StoryStateEdu_Profit")->profitType, StoryState::ProfitType::None);
    EXPECT_THAT(Names(loaded->storyStateMessageQueue), ElementsAre("StoryStateEdu_Machine1+"));
    EXPECT_TRUE(log.Contains("GameDataManager.storyStateList: the entry StoryStateEdu_Worker"));
    EXPECT_TRUE(log.Contains("GameDataManager.storyStateMessageQueue: a message without a state or of type 5"));
}

}  // namespace
}  // namespace story::testing
