// The currency store on the real scenes with the scripted store in the platform's place, played through the UI
// probe: the money panel opens the store, a gold pack waits for the store and then thanks, the counter counts up by
// the pack, and after a restart the balance and the purchase log hold while the store's second delivery of the
// same purchase grants nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "economy/store/PurchaseController.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/ScriptedStoreProvider.h"
#include "ui/InfoActionDialogController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/store/DonateStoreResponsePreloader.h"
#include "windows/store/DonateWindowController.h"

namespace joinery::testing {
namespace {

constexpr const char* GoldPack = "joinery.gold.small";
constexpr double GoldPackAmount = 50.0;
// The counter takes about a second to reach a new balance.
constexpr int UntilCounted = 60;

class StoreThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static DonateButton* PackOf(const std::string& productId) {
        DonateWindowController* window = DonateWindowController::Instance();
        if (!window) return nullptr;
        for (const auto& pack : window->donateButtons)
            if (pack && pack->productId == productId) return pack.Get();
        return nullptr;
    }

    ScriptedStoreProvider store;
    StoreProvider::Binding storeBinding = StoreProvider::Use(store);
};

TEST_F(StoreThroughTheUiTest, AGoldPackBoughtFromTheMoneyPanelIsGrantedOnceAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    ASSERT_EQ(store.initializeCalls, 1) << "the store starts after the start sequence";
    ASSERT_TRUE(Zorv::Core::IAP::PurchaseController::Instance().IsInitialized());
    const double before = Wallet().MoneyGold();

    ASSERT_TRUE(TapChecked(Hub().mainMoneyPanelController->GetGameObject()));
    DonateWindowController& window = *DonateWindowController::Instance();
    ASSERT_TRUE(window.IsActive());
    DonateButton* pack = PackOf(GoldPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->textValue->GetText(), "+50 Au");
    EXPECT_EQ(pack->textPrice->GetText(), store.price);

    // The store takes its time: the indicator shows until it answers.
    store.answerAtOnce = false;
    ASSERT_TRUE(TapChecked(pack->GetGameObject()));
    EXPECT_EQ(store.purchasesAsked, std::vector<std::string>{GoldPack});
    EXPECT_TRUE(DonateStoreResponsePreloader::Instance()->IsActive());
    EXPECT_EQ(Wallet().MoneyGold(), before);
    store.AnswerPurchases();
    Frames(1);
    EXPECT_LT(Hub().mainMoneyPanelController->GoldValue(), before + GoldPackAmount) << "the counter counts up";
    Settle();
    EXPECT_FALSE(DonateStoreResponsePreloader::Instance()->IsActive());
    InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_NE(dialog.messageText->GetText().find("50"), std::string::npos) << dialog.messageText->GetText();
    EXPECT_EQ(Wallet().MoneyGold(), before + GoldPackAmount);
    Frames(UntilCounted);
    EXPECT_EQ(Hub().mainMoneyPanelController->GoldValue(), before + GoldPackAmount);
    ASSERT_EQ(store.confirmations.size(), 1u);
    const ScriptedStoreProvider::Confirmation bought = store.confirmations.front();
    ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));
    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());

    // The store delivers the same purchase again after the restart, as if the confirmation had been lost.
    store.answerAtOnce = true;
    store.LeaveOpen({bought.productId, "{}", bought.transactionId, ""});
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(store.initializeCalls, 2);
    EXPECT_EQ(Wallet().MoneyGold(), before + GoldPackAmount);
    EXPECT_TRUE(GameDataManager::Instance()->iapLog->CheckExists(bought.transactionId));
    EXPECT_EQ(store.confirmations.size(), 2u) << "refused and confirmed, so it is not delivered again";
    EXPECT_TRUE(store.open.empty());
}

}  // namespace
}  // namespace joinery::testing
