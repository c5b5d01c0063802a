// The tutorial's marks on the entity info window's panels: the hire button of the kind the running lesson asks for
// pulses, a kind whose lesson has not come is locked, and the one reused hire button never keeps the lock of the
// kind shown before; the first machine's card pulses on its silver price and locks its gold one; the head-employee
// lesson points at the head of laboratory and locks the other roles.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "personnel/HRDataManager.h"
#include "personnel/ManDescription.h"
#include "personnel/HeadEmplDescription.h"
#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateTypes.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/MEMessageEmplController.h"
#include "windows/MEMessageHeadEmplController.h"
#include "windows/tiles/WindowTileIniterHeadEmpl.h"

namespace windows::testing {
namespace {

using WFStatus = StoryState::WFStatus;

class TutorialPanelMarksTest : public GameWindowsFixture {
protected:
    TutorialPanelMarksTest() {
        wallet().SetLvl(5);
        wallet().SetMoneyRUB(100000);
        info = EntityInfoWindowController::Build(theme, *canvas);
        gameData->isEducationActive = true;
        Frames(2);
    }
    template <class T>
    static StoryStateType Type() {
        return StoryStateType::Of<T>();
    }
    template <class T>
    static void Set(WFStatus status) {
        StoryState::FindOrCreate(Type<T>())->status = status;
    }
    // A live mark of kind V for lesson T on the object.
    template <class V, class T>
    static bool Marked(const engine::Component* part) {
        if (!part) return false;
        const StoryState* lesson = StoryState::FindOrCreate(Type<T>());
        for (V* view : part->GetGameObject().GetComponents<V>())
            if (typeid(*view) == typeid(V) && view->IsForStoryState(*lesson) && !view->IsDestroyPending())
                return true;
        return false;
    }
    MEMessageEmplController* ShowEmpl(ManType type) {
        const std::shared_ptr<ManDescription> man = ManDescription::Find(type, 0, true);
        gameData->hrDataManager->emplAvailableDict[man->DictKey()] = 3;
        man->ShowMainEngineerMessage(true, true);
        Frames();
        return info ? dynamic_cast<MEMessageEmplController*>(info->GetCurrentContentController()) : nullptr;
    }

    StoryStateTypes::Binding game = StoryStateTypes::Use(StoryStateTypes::Game());
    EntityInfoWindowController* info = nullptr;
};

TEST_F(TutorialPanelMarksTest, TheHireButtonPulsesForItsLessonAndDropsTheLockOfTheKindShownBefore) {
    ASSERT_NE(info, nullptr);
    Set<StoryStateEdu_Machine1>(WFStatus::Done);
    Set<StoryStateEdu_Worker>(WFStatus::Active);

    // The engineer's turn has not come: his hire button is locked.
    MEMessageEmplController* panel = ShowEmpl(ManType::Engineer);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((Marked<StoryStateViewLockNotActive, StoryStateEdu_Engineer>(panel->recruitButton.Get())));
    EXPECT_FALSE(panel->recruitButton->Interactable());
    EXPECT_FALSE((Marked<StoryStateViewClickBite, StoryStateEdu_Engineer>(panel->recruitButton.Get())));

    // The same button now hires the worker the running lesson asks for: it pulses and takes the tap.
    panel = ShowEmpl(ManType::Worker);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((Marked<StoryStateViewClickBite, StoryStateEdu_Worker>(panel->recruitButton.Get())));
    EXPECT_FALSE((Marked<StoryStateViewLockNotActive, StoryStateEdu_Engineer>(panel->recruitButton.Get())));
    EXPECT_TRUE(panel->recruitButton->Interactable());

    // The engineer's own lesson: his button pulses and is free.
    Set<StoryStateEdu_Worker>(WFStatus::Done);
    Set<StoryStateEdu_Engineer>(WFStatus::Active);
    panel = ShowEmpl(ManType::Engineer);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((Marked<StoryStateViewClickBite, StoryStateEdu_Engineer>(panel->recruitButton.Get())));
    EXPECT_TRUE(panel->recruitButton->Interactable());
}

TEST_F(TutorialPanelMarksTest, TheFirstMachinesCardPulsesOnSilverAndLocksGoldWhileItsLessonRuns) {
    ASSERT_NE(info, nullptr);
    const auto part = [this](std::string_view id) {
        return FormOf(*info).GetObject(id).GetComponent<engine::UIButton>();
    };
    const struct {
        const char* name;
        MachineDescription::TypeOfMachine type;
        WFStatus lesson;
        bool marked;
    } cases[] = {
        {"the lesson's machine", MachineDescription::TypeOfMachine::LP1, WFStatus::Active, true},
        {"before the lesson", MachineDescription::TypeOfMachine::LP1, WFStatus::None, false},
        {"another model", MachineDescription::TypeOfMachine::DS30, WFStatus::Active, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* id : {"machineBuyRub", "machineBuyGold"}) StoryStateView::DropAll(part(id)->GetGameObject());
        Frames(2);
        Set<StoryStateEdu_Machine1>(c.lesson);
        MachineItemRepository::FindMachine(c.type)->ShowMainEngineerMessage(true, true);
        Frames();
        EXPECT_EQ((Marked<StoryStateViewClickBite, StoryStateEdu_Machine1>(part("machineBuyRub"))), c.marked);
        EXPECT_EQ((Marked<StoryStateViewLock, StoryStateEdu_Machine1>(part("machineBuyGold"))), c.marked);
        if (c.marked) {
            EXPECT_FALSE(part("machineBuyGold")->Interactable());
        }
        info->CloseWindow();
        Frames();
    }
}

// The head-employee lesson lets only the head of laboratory be chosen: his card points, the other eight cards and
// their icons are locked, and on the info panel only his purchase takes taps.
TEST_F(TutorialPanelMarksTest, TheHeadEmployeeLessonPointsAtTheHeadOfLaboratoryAndLocksTheOtherRoles) {
    using HeadType = HeadEmplDescription::HeadEmplType;
    Set<StoryStateEdu_HeadEmpl>(WFStatus::Active);
    HeadEmplWindowController::Show();
    Frames();
    HeadEmplWindowController& list = *HeadEmplWindowController::Instance();
    for (std::int32_t n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n) {
        const auto type = static_cast<HeadType>(n);
        const WindowTileIniterHeadEmpl* tile = list.GetTile(type);
        ASSERT_NE(tile, nullptr) << n;
        const bool laboratory = type == HeadType::HeadOfLaboratory;
        EXPECT_EQ((Marked<StoryStateViewArrow, StoryStateEdu_HeadEmpl>(tile->headEmplIconImage.Get())), laboratory) << n;
        EXPECT_EQ((Marked<StoryStateViewLock, StoryStateEdu_HeadEmpl>(tile->headEmplIconImage.Get())), !laboratory) << n;
        EXPECT_EQ((Marked<StoryStateViewLock, StoryStateEdu_HeadEmpl>(tile)), !laboratory) << n;
    }
    list.CloseWindow();
    Frames();

    wallet().SetMoneyGold(1000);
    for (const HeadType type : {HeadType::CFO, HeadType::HeadOfLaboratory}) {
        HeadEmplInfoWindowController::Show(*HeadEmplDescription::GetInstance(type), false);
        Frames();
        const MEMessageHeadEmplController& panel = *HeadEmplInfoWindowController::Instance()->messageHeadEmplController;
        EXPECT_EQ(panel.buyGoldButtonBig->IsInteractable() || panel.buyRUBButton->IsInteractable(),
                  type == HeadType::HeadOfLaboratory)
            << static_cast<int>(type);
        HeadEmplInfoWindowController::Instance()->CloseWindow();
        Frames();
    }
}

}  // namespace
}  // namespace windows::testing
