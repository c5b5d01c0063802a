// What the tutorial does to the machines on the floor: the improvement lesson's green blink on the first machine's
// floor tiles, and which machine may show its profit bubble while the lessons run.
#include <gtest/gtest.h>

#include "core/save/GameDataManager.h"
#include "engine/form/FormBuilder.h"
#include "factory/MachineView.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateTypes.h"
#include "story/StoryStateViewMarks.h"
#include "tests/factory/MachineSceneTest.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/EduViewArt.h"
#include "windows/UIManager.h"

namespace story::testing {
namespace {

class TutorialMachineViewTest : public factory::testing::MachineSceneTest {
protected:
    TutorialMachineViewTest() {
        StoryState::LoadStoryStates();
        gameData->isEducationActive = true;
        gameData->curWorkshopId = shown->WorkshopId();
        controller = &Placed({4.0f, 4.0f});
        Step();
    }
    static StoryState& Lesson(const StoryStateType& type) { return *StoryState::FindOrCreate(type); }
    static bool Bubble(MachineController& machine) { return machine.GetComponent<MachineView>()->RewardIsActive(); }

    StoryStateTypes::Binding lessons = StoryStateTypes::Use(StoryStateTypes::Game());
    MachineController* controller = nullptr;
};

TEST_F(TutorialMachineViewTest, TheFirstMachinesFloorBlinksWhileTheLessonRunsAndLeavesWithIt) {
    engine::GameObject* floorTile = controller->floorTileGO.Get();
    ASSERT_NE(floorTile, nullptr) << "the view makes the floor tiles";
    EXPECT_FALSE(floorTile->ActiveSelf()) << "no blink, no tiles";

    StoryState* lesson = StoryState::FindOrCreate(StoryStateType::Of<StoryStateEdu_MachineImprove>());
    ASSERT_NE(lesson, nullptr);
    lesson->Activate();
    lesson->InitView();
    Step();
    EXPECT_TRUE(floorTile->ActiveSelf());
    const auto views = floorTile->GetComponents<StoryStateViewObjectStateColorBlink>();
    ASSERT_EQ(views.size(), 1u);
    const ColorBlink* blink = floorTile->GetComponent<ColorBlink>();
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->Enable());
    EXPECT_TRUE(blink->updateChildren) << "the tiles are the floor object's children";
    lesson->InitView();
    Step();
    EXPECT_EQ(floorTile->GetComponents<StoryStateViewObjectStateColorBlink>().size(), 1u) << "one view per lesson";

    lesson->SetDone(false);
    Step();
    EXPECT_FALSE(floorTile->ActiveSelf());
    EXPECT_TRUE(floorTile->GetComponents<StoryStateViewObjectStateColorBlink>().empty());
    EXPECT_FALSE(blink->Enable());
}

// Until the profit lesson is done only the first machine shows its bubble; none shows a new one while the improvement
// lesson runs; the tutorial's marker over a machine keeps its bubble down; after the tutorial every machine shows it.
TEST_F(TutorialMachineViewTest, OnlyTheFirstMachineShowsItsBubbleUntilTheProfitLessonIsDone) {
    // As the tutorial leaves it once the first order runs.
    gameData->isOrderPorfitLocked = false;
    Lesson(StoryStateType::Of<StoryStateEdu_Profit>()).status = StoryState::WFStatus::Active;
    Lesson(StoryStateType::Of<StoryStateEdu_MachineImprove>()).status = StoryState::WFStatus::NotActive;
    MachineController& second = Placed({12.0f, 4.0f});
    Step();
    for (MachineController* machine : {controller, &second})
        machine->MachineState()->AddProfitMoney(100.0f, Currency::RUB);
    Step();
    EXPECT_TRUE(Bubble(*controller));
    EXPECT_FALSE(Bubble(second)) << "the profit lesson is not done";

    Lesson(StoryStateType::Of<StoryStateEdu_Profit>()).status = StoryState::WFStatus::Done;
    Step();
    EXPECT_TRUE(Bubble(second));

    auto& hub = engine::GameObject::Create("UI").AddComponent<UIManager>();
    EduViewArt::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"), hub);
    controller->ShowEduView();
    Step();
    EXPECT_FALSE(Bubble(*controller)) << "the marker stands where the bubble would";
    controller->HideEduView();
    Step();
    EXPECT_TRUE(Bubble(*controller));

    ASSERT_EQ(second.GetComponent<MachineView>()->OnClick(), MachineView::TapAction::CollectProfit);
    Lesson(StoryStateType::Of<StoryStateEdu_MachineImprove>()).status = StoryState::WFStatus::Active;
    second.MachineState()->AddProfitMoney(100.0f, Currency::RUB);
    Step();
    EXPECT_FALSE(Bubble(second)) << "no new bubble while the improvement lesson runs";

    gameData->isEducationActive = false;
    Step();
    EXPECT_TRUE(Bubble(second));
}

}  // namespace
}  // namespace story::testing
