// The common purchase: the balance check with the add-money prompt, the confirmation and the device setting that
// switches it off or the tutorial, and the machine shop tile that buys in RUB unasked.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/view/UIButton.h"
#include "factory/MachineItemRepository.h"
#include "tests/factory/FactoryTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace factory::testing {
namespace {

// Buys a test entry through BuyAction and reads the outcome from the info dialog and from runs,
// which counts how often the purchase action was called. The constructor registers the windows,
// builds the dialog and switches the tutorial off, so a purchase asks for confirmation by default.
// Each test sets a balance before it buys, then checks whether a window opened or the action ran
// at once. The last test takes the same route through tile buttons wired by a machine model.
class PurchaseFlowTest : public FactoryTest {
protected:
    PurchaseFlowTest() {
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        entry->tileTxt = "Bench";
        // The RUB balances in the tests sit on the edge of this price: 99 is refused and exactly
        // 100 is enough.
        entry->SetPriceRUB(100);
        // The player does not see this number: the confirmation test expects the text to name 20
        // for the 2 stored here, and gives the wallet 20 gold to match.
        entry->SetPriceGoldOrig(2);
        gameData->isEducationActive = false;
    }

    std::string Message() const { return dialog->messageText->GetText(); }
    void Buy(Currency currency) {
        entry->BuyAction([this] { ++runs; }, currency);
    }

    engine::Theme theme;
    InfoActionDialogController* dialog = nullptr;
    std::shared_ptr<TestEntry> entry = ItemDescription::Create<TestEntry>("Bench");
    int runs = 0;
};

TEST_F(PurchaseFlowTest, AShortBalanceOffersMoneyWithTheCallersMessageAndBuysNothing) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(99);
    Buy(Currency::RUB);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(ItemDescription::BUY_ERROR_LABEL));
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::CANCEL_LABEL));
    EXPECT_EQ(wallet.MoneyRUB(), 99);
}

TEST_F(PurchaseFlowTest, WithTheConfirmationSwitchedOffTheActionRunsAtOnce) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(100);
    SettingManager::Instance().SetDoBuyRequest(false);
    Buy(Currency::RUB);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(PurchaseFlowTest, DuringTheTutorialTheActionRunsUnasked) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(100);
    gameData->isEducationActive = true;
    Buy(Currency::RUB);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(PurchaseFlowTest, TheConfirmationNamesThePurchaseAndOnlyYesRunsIt) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyGold(20);
    Buy(Currency::Gold);
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate("LBLY0578"), LangManager::Translate("LBLY0577"),
                                            "Bench", "20", DurationExtensions::ToDescription(Currency::Gold)));
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate("LBLY0580"));
    // The right button declines and the left one accepts, so runs stays 0 here and reaches 1 after
    // the second request is accepted.
    dialog->rightButton->OnClick().Invoke();
    EXPECT_EQ(runs, 0);

    Buy(Currency::Gold);
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(runs, 1);
}

TEST_F(PurchaseFlowTest, AMachineTileBuysInRubUnaskedAndAsksForGold) {
    ASSERT_NE(dialog, nullptr);
    MachineItemRepository machines;
    const auto model = machines.FindMachine("LP1", true);
    ASSERT_NE(model, nullptr);
    auto& rubButton = engine::GameObject::Create("rub").AddComponent<engine::UIButton>();
    auto& goldButton = engine::GameObject::Create("gold").AddComponent<engine::UIButton>();
    model->AddShopTileButtonListeners(rubButton, nullptr, Currency::RUB);
    model->AddShopTileButtonListeners(goldButton, nullptr, Currency::Gold);

    // One RUB short for this model, since 5000 goes through further down.
    wallet.SetMoneyRUB(4999);
    rubButton.OnClick().Invoke();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(MachineDescription::BUY_MACHINE_ERROR_LABEL));
    // Closed by hand, because a window left over from the refusal could make the EXPECT_FALSE
    // below fail although the purchase went straight through.
    dialog->InstantCloseWindow();

    wallet.SetMoneyRUB(5000);
    rubButton.OnClick().Invoke();
    // The tutorial is off in this fixture, so the missing window is due to the RUB tile itself and
    // not to the tutorial shortcut.
    EXPECT_FALSE(dialog->IsActive());

    wallet.SetMoneyGold(50);
    goldButton.OnClick().Invoke();
    EXPECT_TRUE(dialog->IsActive());
    // An open window alone would also fit the add-money prompt; the title proves that it is the
    // confirmation.
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate("LBLY0580"));
}

}  // namespace
}  // namespace factory::testing
