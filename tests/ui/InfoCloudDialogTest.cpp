// The hint bubble: hints become pending requests, a later one replaces the first, their conditions and flags; a
// hint whose control is missing or switched off is neither asked for nor spent.
#include "ui/InfoCloudDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "factory/ProductStoreDataManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"

namespace ui::testing {
namespace {

class InfoCloudDialogTest : public joinery::testing::GameTest {
protected:
    InfoCloudDialogTest() {
        UiWindows::Register(theme);
        bubble = InfoCloudDialog::Build(theme, canvas);
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        gameData().playerState = std::make_shared<PlayerState>();
        // After the main tutorial, with triggered lessons on: the state in which the staff hints may come.
        gameData().isEduTriggerActive = true;
        // A window holding every control a hint points at, all of them shown.
        InfoCloudDialog::HintControls& controls = bubble->hintControls;
        for (auto* control : {&controls.repair, &controls.fastRepair, &controls.overhaulRub, &controls.overhaul,
                              &controls.productStoreCellSize, &controls.changeEmplForMachine, &controls.machineToStore,
                              &controls.stopProduction})
            *control = &engine::RectTransform::Create("control", &window);
    }
    GameDataManager& gameData() { return *Singleton::Instance().gameDataManager; }
    // The store-size hint waits for a full store.
    void FillStore() {
        gameData().productStoreDataManager = ProductStoreDataManager::Create();
        ProductStoreDataManager& store = *gameData().productStoreDataManager;
        store.AddProduct(store.StoreSize());
    }

    engine::Theme theme;
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    engine::GameObject& window = engine::RectTransform::Create("window", &canvas).GetGameObject();
    InfoCloudDialog* bubble = nullptr;
};

TEST_F(InfoCloudDialogTest, AHintWaitsAsThePendingRequestAndALaterOneReplacesIt) {
    ASSERT_NE(bubble, nullptr);
    gameData().playerState->SetLvl(5);
    FillStore();
    InfoCloudDialog::ShowChangeEmplForMachineButtonHint();
    InfoCloudDialog::ShowProductStoreCellSizeButtonHint();
    EXPECT_TRUE(InfoCloudDialog::NeedToShow);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_TRUE(gameData().isChangeEmplForMachineHintShown);  // set although it is never shown
    EXPECT_EQ(InfoCloudDialog::textParm, LangManager::Translate("LBLW0232"));
    EXPECT_EQ(InfoCloudDialog::textSizeParm, InfoCloudDialog::FONT_SIZE_30);

    bubble->DoShowDialog();
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
    EXPECT_EQ(bubble->titleText->GetText(), LangManager::Translate("LBLW0231"));
    EXPECT_FALSE(bubble->AllowCloseTopWindow());
}

struct HintCase {
    int lvl;
    bool changeEmplShown;
    bool asked;
};

class HintLevelTest : public InfoCloudDialogTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintLevelTest, TheStopProductionHintNeedsLevelSixAndTheChangeEmployeeHintFirst) {
    gameData().playerState->SetLvl(GetParam().lvl);
    gameData().isChangeEmplForMachineHintShown = GetParam().changeEmplShown;
    InfoCloudDialog::StopProductionButtonHint();
    EXPECT_EQ(InfoCloudDialog::NeedToShow, GetParam().asked);
    EXPECT_EQ(gameData().isStopProductionHintShown, GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintLevelTest,
                         ::testing::Values(HintCase{5, true, false}, HintCase{6, false, false},
                                           HintCase{6, true, true}));

TEST_F(InfoCloudDialogTest, ClosingTheFirstRepairBubblePreparesTheSecondWhoseCloseSetsTheFlag) {
    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    bubble->DoShowDialog();
    bubble->closeButton->OnClick().Invoke();
    EXPECT_TRUE(InfoCloudDialog::NeedToShow);
    EXPECT_EQ(InfoCloudDialog::titleTextParm, LangManager::Translate("LBLY0542"));
    EXPECT_FALSE(gameData().repairButtonInfoShown);
    for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    bubble->DoShowDialog();
    bubble->closeButton->OnClick().Invoke();
    EXPECT_TRUE(gameData().repairButtonInfoShown);
    EXPECT_FALSE(bubble->IsActive());

    InfoCloudDialog::NeedToShow = false;
    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
}

TEST_F(InfoCloudDialogTest, TheStaffHintsWaitForTheTutorialsEndAndNeedTriggeredLessonsOn) {
    struct Case {
        bool educationActive;
        bool eduTriggerActive;
        bool asked;
    };
    for (const Case c : {Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "tutorial " << c.educationActive << ", triggers " << c.eduTriggerActive);
        InfoCloudDialog::NeedToShow = false;
        gameData().isChangeEmplForMachineHintShown = false;
        gameData().isEducationActive = c.educationActive;
        gameData().isEduTriggerActive = c.eduTriggerActive;
        gameData().playerState->SetLvl(InfoCloudDialog::CHANGE_EMPL_HINT_MIN_LVL);
        InfoCloudDialog::ShowChangeEmplForMachineButtonHint();
        EXPECT_EQ(InfoCloudDialog::NeedToShow, c.asked);
        EXPECT_EQ(gameData().isChangeEmplForMachineHintShown, c.asked);
    }
}

// Every hint against the three states of its control: shown, switched off in its window, and not there at all. A
// hint is asked for and spent only when its control shows; the spent flag is read after the bubble is closed, as the
// second bubble of a pair sets the saved one only then.
TEST_F(InfoCloudDialogTest, AHintIsAskedAndSpentOnlyWhenItsControlShows) {
    using Control = engine::Handle<engine::RectTransform> InfoCloudDialog::HintControls::*;
    struct Case {
        const char* name;
        void (*ask)();
        Control control;
        bool changeEmplShownBefore;
        std::function<bool()> spent;
    };
    const Case cases[] = {
        {"repair", &InfoCloudDialog::ShowRepaiMachineButtonInfo, &InfoCloudDialog::HintControls::repair, true,
         [this] { return bubble->repairMachineButtonInfoShown; }},
        {"fast repair", &InfoCloudDialog::ShowFastRepairMachineButtonInfo, &InfoCloudDialog::HintControls::fastRepair,
         true, [this] { return gameData().repairButtonInfoShown; }},
        {"overhaul by the repairers", &InfoCloudDialog::ShowOverhaulMachineRubButtonInfo,
         &InfoCloudDialog::HintControls::overhaulRub, true, nullptr},
        {"paid overhaul", &InfoCloudDialog::ShowOverhaulMachineButtonInfo, &InfoCloudDialog::HintControls::overhaul,
         true, [this] { return gameData().fullDegradationMachineInfoShown; }},
        {"store size", &InfoCloudDialog::ShowProductStoreCellSizeButtonHint,
         &InfoCloudDialog::HintControls::productStoreCellSize, true,
         [this] { return gameData().isPStoreCellSizeHintShown; }},
        {"change staff", &InfoCloudDialog::ShowChangeEmplForMachineButtonHint,
         &InfoCloudDialog::HintControls::changeEmplForMachine, false,
         [this] { return gameData().isChangeEmplForMachineHintShown; }},
        {"to the warehouse", &InfoCloudDialog::ShowMachineToStoreButtonHint,
         &InfoCloudDialog::HintControls::machineToStore, true,
         [this] { return gameData().isMachineToStoreHintShown; }},
        {"stop production", &InfoCloudDialog::StopProductionButtonHint, &InfoCloudDialog::HintControls::stopProduction,
         true, [this] { return gameData().isStopProductionHintShown; }},
    };
    enum class State { Shown, SwitchedOff, Missing };
    for (const Case& c : cases) {
        for (const State state : {State::Shown, State::SwitchedOff, State::Missing}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", control state " << static_cast<int>(state));
            InfoCloudDialog::ResetStatics();
            bubble->repairMachineButtonInfoShown = false;
            Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
            gameData().playerState = std::make_shared<PlayerState>();
            gameData().playerState->SetLvl(InfoCloudDialog::STOP_PRODUCTION_HINT_MIN_LVL);
            gameData().isEduTriggerActive = true;
            FillStore();
            gameData().isChangeEmplForMachineHintShown = c.changeEmplShownBefore;
            engine::Handle<engine::RectTransform>& control = bubble->hintControls.*c.control;
            engine::RectTransform& held = engine::RectTransform::Create("control", &window);
            held.GetGameObject().SetActive(state != State::SwitchedOff);
            control = state == State::Missing ? nullptr : &held;

            c.ask();
            const bool shown = state == State::Shown;
            EXPECT_EQ(InfoCloudDialog::NeedToShow, shown);
            if (shown) {
                bubble->DoShowDialog();
                EXPECT_TRUE(bubble->IsActive());
                bubble->closeButton->OnClick().Invoke();
            }
            if (c.spent) {
                EXPECT_EQ(c.spent(), shown);
            }
            if (bubble->IsActive()) bubble->InstantCloseWindow();
        }
    }
}

// The machine window asks for its hints while it is still opening: a control switched on in a closed window counts.
// A hint whose control went away before the bubble's frame came is dropped, not shown pointing at nothing.
TEST_F(InfoCloudDialogTest, AWindowThatIsStillOpeningCountsAndAControlGoneBeforeTheShowDropsTheBubble) {
    gameData().isChangeEmplForMachineHintShown = true;
    window.SetActive(false);
    InfoCloudDialog::ShowMachineToStoreButtonHint();
    ASSERT_TRUE(InfoCloudDialog::NeedToShow);
    bubble->DoShowDialog();
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);

    window.SetActive(true);
    gameData().isMachineToStoreHintShown = false;
    InfoCloudDialog::ShowMachineToStoreButtonHint();
    bubble->DoShowDialog();
    EXPECT_TRUE(bubble->IsActive());
}

// Fast repair is not built: the first repair bubble shows once this run, its close asks for nothing more, and the
// saved flag stays unset so that the pair comes whole once the button does.
TEST_F(InfoCloudDialogTest, WithoutTheFastRepairButtonTheFirstRepairBubbleComesOnceARunAndTheFlagWaits) {
    bubble->hintControls.fastRepair->GetGameObject().SetActive(false);
    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    bubble->DoShowDialog();
    ASSERT_TRUE(bubble->IsActive());
    bubble->closeButton->OnClick().Invoke();
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
    EXPECT_FALSE(gameData().repairButtonInfoShown);

    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
}

TEST_F(InfoCloudDialogTest, WithoutASavedGameNoHintIsAskedFor) {
    Singleton::Instance().gameDataManager.reset();
    InfoCloudDialog::ShowProductStoreCellSizeButtonHint();
    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
}

}  // namespace
}  // namespace ui::testing
