// The first-run tutorial of a new game, played by taps, drags and the clock alone: each tap lands on the control
// that carries the running lesson's arrow or pulse, or on the machine its scene arrow marks. The lessons come one
// after another to the closing hint; a quit and a second start find the tutorial ended, and every button that
// showed on the way does something.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "tests/app/PlayedGameFixture.h"

namespace joinery::testing {
namespace {

class TutorialThroughTheUiTest : public PlayedGameFixture {};

TEST_F(TutorialThroughTheUiTest, ANewGamePlaysTheWholeTutorialAndAStartAfterItFindsItEnded) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    ASSERT_TRUE(StoryStateEdu::IsEduActive()) << "a new game begins with the tutorial";

    const std::vector<std::string> lessons = FollowTutorial();
    const std::vector<std::string> chain{
        "StoryStateEdu_Hello",          "StoryStateEdu_Product1",   "StoryStateEdu_Machine1",
        "StoryStateEdu_Worker",         "StoryStateEdu_Engineer",   "StoryStateEdu_RunProduct1",
        "StoryStateEdu_Product2",       "StoryStateEdu_RunProduct2", "StoryStateEdu_Profit",
        "StoryStateEdu_NewLvl",         "StoryStateEdu_QualityAg",  "StoryStateEdu_QualityAu",
        "StoryStateEdu_MachineImprove"};
    EXPECT_EQ(lessons, chain);
    ASSERT_FALSE(StoryStateEdu::IsEduActive());
    GameDataManager& game = *GameDataManager::Instance();
    const auto& shown = game.hintManager->shownList;
    EXPECT_NE(std::find(shown.begin(), shown.end(), StoryStateHintManager::HintType::EduLastInfo), shown.end())
        << "the closing hint came";
    EXPECT_EQ(game.storyStateMessageQueue.Count(), 0) << "and every message was read";
    EXPECT_FALSE(game.isOrderPorfitLocked);
    EXPECT_FALSE(game.isProductStoreLocked);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_FALSE(StoryStateEdu::IsEduActive()) << "the tutorial stays ended";
    for (const auto& [name, state] : GameDataManager::Instance()->storyStateList)
        if (name.rfind("StoryStateEdu_", 0) == 0) EXPECT_TRUE(state && state->IsDone()) << name;
    Settle();
    AuditButtons();
    std::string unbound;
    for (const std::string& path : UnboundButtons()) unbound += "\n  " + path;
    EXPECT_TRUE(UnboundButtons().empty()) << "buttons that do nothing:" << unbound;
}

}  // namespace
}  // namespace joinery::testing
