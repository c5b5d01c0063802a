// The hint bubble: hints become pending requests, a later one replaces the first, their conditions and flags.
#include "ui/InfoCloudDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/form/FormBuilder.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"

namespace ui::testing {
namespace {

class InfoCloudDialogTest : public joinery::testing::GameTest {
protected:
    InfoCloudDialogTest() {
        UiWindows::Register(theme);
        bubble = InfoCloudDialog::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        gameData().playerState = std::make_shared<PlayerState>();
        // After the main tutorial, with triggered lessons on: the state in which the staff hints may come.
        gameData().isEduTriggerActive = true;
    }
    GameDataManager& gameData() { return *Singleton::Instance().gameDataManager; }

    engine::Theme theme;
    InfoCloudDialog* bubble = nullptr;
};

TEST_F(InfoCloudDialogTest, AHintWaitsAsThePendingRequestAndALaterOneReplacesIt) {
    ASSERT_NE(bubble, nullptr);
    gameData().playerState->SetLvl(5);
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

TEST_F(InfoCloudDialogTest, WithoutASavedGameNoHintIsAskedFor) {
    Singleton::Instance().gameDataManager.reset();
    InfoCloudDialog::ShowProductStoreCellSizeButtonHint();
    InfoCloudDialog::ShowRepaiMachineButtonInfo();
    EXPECT_FALSE(InfoCloudDialog::NeedToShow);
}

}  // namespace
}  // namespace ui::testing
