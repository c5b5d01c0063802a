/*
 * Checks how GameManager switches between workshops, refuses ones that cannot be shown, and leaves
 * and resumes the main scene around a minigame. The fixture shows the current workshop and adds a
 * finished and an unfinished one to the save, so GoToWorkshop has both outcomes to choose from.
 * Results are read from the shared Singleton, from curWorkshopId in the save and from the message
 * dialog. StopMainGame and StartMainGame are used as a pair, with the changes a minigame would
 * make placed between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/tick/Timer.h"
#include "engine/time/Time.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/TouchCamera.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "tests/core/GameManagerTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "windows/UIManager.h"

namespace core::testing {
namespace {

class GameManagerWorkshopTest : public GameManagerTest {
protected:
    // The dialog is built before any test runs, because refusals are shown in it and Message()
    // dereferences it. The last call loads the current workshop, which gives Shown() a state to
    // read.
    GameManagerWorkshopTest() {
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        gameData->InitDefault();
        // Only this one is marked as built. The other keeps the state Construct gave it and is
        // refused as under construction.
        second->isConstructed = true;
        gameData->workshopList.push_back(second);
        gameData->workshopList.push_back(building);
        manager.LoadWorkshop(gameData->curWorkshopId);
    }

    const std::string& Shown() const { return Singleton::Instance().workshopState->workshopId; }
    // An inactive dialog counts as no message, whatever text it still holds from an earlier one.
    std::string Message() const { return dialog->IsActive() ? dialog->messageText->GetText() : std::string(); }

    engine::Theme theme;
    InfoActionDialogController* dialog = nullptr;
    std::shared_ptr<WorkshopState> second = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<WorkshopState> building = WorkshopState::Construct(3, WorkshopDescription::Type::DefaultWorkshop);
};

// A successful switch has to change two places together: the state on display and the id kept in
// the save.
TEST_F(GameManagerWorkshopTest, ABuiltWorkshopIsShownAndBecomesTheCurrentOne) {
    manager.GoToWorkshop(second->workshopId, true, false);
    EXPECT_EQ(Shown(), second->workshopId);
    EXPECT_EQ(gameData->curWorkshopId, second->workshopId);
    EXPECT_EQ(Message(), "");
}

TEST_F(GameManagerWorkshopTest, TheSameWorkshopIsRebuiltOnlyWhenForced) {
    // Holding the old map keeps it alive, so a rebuilt one cannot get the same address and the
    // pointer comparison is reliable.
    const std::shared_ptr<Workshop> map = Singleton::Instance().workshop;
    manager.GoToWorkshop(gameData->curWorkshopId, false, false);
    EXPECT_EQ(Singleton::Instance().workshop, map);
    // The last argument forces the rebuild even though the id is the one already shown.
    manager.GoToWorkshop(gameData->curWorkshopId, false, true);
    EXPECT_NE(Singleton::Instance().workshop, map);
}

TEST_F(GameManagerWorkshopTest, AnUnknownOrUnfinishedWorkshopIsSaidAndTheSceneStays) {
    // Copied, because Shown() returns a reference into the current state, which a switch would
    // replace.
    const std::string first = Shown();
    manager.GoToWorkshop("Workshop_none", true, false);
    EXPECT_EQ(Message(), LangManager::Translate(GameManager::WORKSHOP_NOT_FOUND_LABEL));
    // One tap on its OK button closes it.
    ASSERT_TRUE(dialog->leftButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::OK_LABEL));
    dialog->leftButton->OnClick().Invoke();
    // Eight frames of 0.25 give the dialog two seconds to close. It has to be gone before the next
    // refusal, so that the second message can only come from the second call.
    for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    EXPECT_FALSE(dialog->IsActive());

    manager.GoToWorkshop(building->workshopId, true, false);
    EXPECT_EQ(Message(), LangManager::Translate(GameManager::WORKSHOP_UNDER_CONSTRUCTION_LABEL));
    // Neither refusal may touch the display or the save: both still name the first workshop.
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(gameData->curWorkshopId, first);
}

TEST_F(GameManagerWorkshopTest, AMinigameStopsTheTickAndItsEndRebuildsTheShownWorkshop) {
    auto& timer = engine::GameObject::Create("Timer").AddComponent<Timer>();
    const std::shared_ptr<Workshop> map = Singleton::Instance().workshop;
    manager.StopMainGame();
    EXPECT_TRUE(timer.isStoped);

    // A slowed clock and a locked camera imitate what a minigame may leave behind. StartMainGame
    // has to set both back, besides restarting the timer.
    engine::Time::SetTimeScale(0.5f);
    Singleton::Instance().camIsMoveble = false;
    manager.StartMainGame();
    EXPECT_FALSE(timer.isStoped);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Singleton::Instance().camIsMoveble);
    EXPECT_NE(Singleton::Instance().workshop, map);
}

TEST_F(GameManagerWorkshopTest, TheEndOfAMinigamePutsTheMainCameraBack) {
    auto& hub = engine::GameObject::Create("UI").AddComponent<UIManager>();
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(6.0f);
    // The size is saved while it is still 6, before the minigame's 2 is set. Saving after the
    // change would make 2 the value that is put back.
    hub.SaveMainGameCamValue(camera);
    camera.SetOrthographicSize(2.0f);
    auto& touch = camera.GetGameObject().AddComponent<engine::TouchCamera>();
    hub.touchCamera = engine::Handle(&touch);
    manager.StopMainGame();
    // A minigame drives the camera by itself meanwhile.
    touch.SetEnabled(false);
    manager.StartMainGame();
    // The saved camera value is used up by the return, so the hub no longer counts as holding one.
    EXPECT_FALSE(hub.GameMainCamInited());
    EXPECT_EQ(camera.OrthographicSize(), 6.0f);
    EXPECT_TRUE(touch.Enabled()) << "pan and zoom are the player's again";
}

// LoadWorkshop throws for an unknown id, while GoToWorkshop answers with a dialog. The exception
// lets a start step that calls it fail as a whole, and the log line names the missing id.
TEST_F(GameManagerWorkshopTest, LoadingAWorkshopThatIsNotThereFailsTheCallingStep) {
    EXPECT_THROW(manager.LoadWorkshop("Workshop_none"), std::runtime_error);
    EXPECT_TRUE(log.Contains("Не найден цех Workshop_none"));
}

}  // namespace
}  // namespace core::testing
