// Hiring from a shop tile: the prorated price must be at hand, then the confirmation, whose yes hires and charges;
// several at once need the candidates and the money for all; the fast search charges first, asks first for Gold and
// fills the pool.
#include <gtest/gtest.h>

#include <memory>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "engine/view/UIButton.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;

class HireFlowTest : public PersonnelTest {
protected:
    HireFlowTest() {
        gameData->startGame = DateTime(2024, 3, 1, 10, 0, 0);
        // A new game starts in the tutorial, which hires without asking.
        gameData->isEducationActive = false;
        // Six hours before payday: a level-0 worker costs 125 of his 500.
        SetNow(DateTime(2024, 3, 2, 13, 0, 0));
        // Members are initialised before the constructor's body runs, so the worker and the button
        // declared below already exist here. The tests then just click the button.
        worker0->AddShopTileButtonListeners(rubButton, nullptr, Currency::RUB);
    }

    std::shared_ptr<ManDescription> worker0 = ManDescription::Find(ManType::Worker, 0, true);
    engine::UIButton& rubButton = engine::GameObject::Create("hire").AddComponent<engine::UIButton>();
};

TEST_F(HireFlowTest, TheShopTileAsksForTheProratedPriceNotTheDailySalary) {
    ASSERT_NE(dialog, nullptr);
    // One short of the prorated 125, far below the daily 500. Together with the next step this
    // fixes the exact amount the tile asks for.
    wallet.SetMoneyRUB(124);
    rubButton.OnClick().Invoke();
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::NOT_ENOUGH_MONEY_LABEL));
    // The refusal labels its right button with cancel, while the confirmation uses yes and no, so
    // the two dialogs can be told apart by more than their message.
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::CANCEL_LABEL));
    dialog->CloseWindow();

    wallet.SetMoneyRUB(125);
    rubButton.OnClick().Invoke();
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::HIRE_APPROVE_LABEL));
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(ItemDescription::APPROVE_YES_LABEL));
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate(ItemDescription::APPROVE_NO_LABEL));
    // Nothing is charged by the tile: the hire pays.
    EXPECT_EQ(wallet.MoneyRUB(), 125);

    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(wallet.MoneyRUB(), 0);
    // Asserted and not just expected, since front() on an empty list would be undefined behaviour.
    ASSERT_EQ(gameData->workersOutsideList.size(), 1u);
    EXPECT_EQ(gameData->workersOutsideList.front()->itemId, "Worker0");
}

TEST_F(HireFlowTest, AHireConfirmedPastSevenIsPricedAgainAndRefusedWhenShort) {
    ASSERT_NE(dialog, nullptr);
    // The key 0_0 is this worker's entry in the pool. A single candidate makes it visible later if
    // a refused hire took him.
    gameData->hrDataManager->emplAvailableDict["0_0"] = 1;
    // One second before payday at 19:00. A second's share of 500 is well under 1 RUB, so the
    // single RUB passes the tile's check and the confirmation opens.
    SetNow(DateTime(2024, 3, 2, 18, 59, 59));
    wallet.SetMoneyRUB(1);
    rubButton.OnClick().Invoke();
    ASSERT_EQ(Message(), LangManager::Translate(ManDescription::HIRE_APPROVE_LABEL));

    // Agreed after payday: the whole day is due now.
    SetNow(DateTime(2024, 3, 2, 19, 0, 1));
    // The yes prices the hire again at this moment. Charging the price from the click would give
    // almost a full day's work for 1 RUB.
    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::NOT_ENOUGH_MONEY_LABEL));
    EXPECT_EQ(wallet.MoneyRUB(), 1);
    EXPECT_TRUE(gameData->workersOutsideList.empty());
    EXPECT_EQ(worker0->AvailableQty(), 1) << "no candidate is taken";
}

TEST_F(HireFlowTest, AnEmptyPoolHiresNoOne) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(1000);
    gameData->hrDataManager->emplAvailableDict["0_0"] = 0;
    // The money is plentiful, so the empty pool alone decides. The caller gets null and must be
    // ready for it.
    EXPECT_EQ(HRManager::RecruitMan(*worker0, false, false), nullptr);
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::NOT_ENOUGH_CANDIDATES_LABEL));
    EXPECT_EQ(wallet.MoneyRUB(), 1000);
    EXPECT_TRUE(gameData->workersOutsideList.empty());
}

TEST_F(HireFlowTest, HiringSeveralStopsAtTheFirstHireTheMoneyNoLongerCovers) {
    ASSERT_NE(dialog, nullptr);
    // One on the payroll, so that hiring three an hour before payday asks first.
    gameData->workersOutsideList.push_back(Hire(ManType::Worker, 0));
    gameData->lastSalaryPaymentDateTime = DateTime(2024, 3, 1, 19, 0, 0);
    gameData->hrDataManager->emplAvailableDict["0_0"] = 3;
    SetNow(DateTime(2024, 3, 2, 18, 0, 0));
    // Three hires at 21 each come to 63, so the question that follows is about the salary due in
    // an hour, not about the price.
    wallet.SetMoneyRUB(1600);
    worker0->BuyQtyMethod(3);
    ASSERT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(HRManager::SALARY_WARNING_GO_LABEL));

    // Meanwhile the money went elsewhere: it covers one of them, at 21 for the hour left.
    wallet.SetMoneyRUB(30);
    // An hour's share is 500 / 24 = 20.83, charged as 21. The first hire leaves 9, which can't pay
    // for the second, and the batch ends there.
    dialog->leftButton->OnClick().Invoke();
    // The man already on the payroll plus the one hired now. Hires made before the money ran out
    // are kept and not rolled back.
    EXPECT_EQ(gameData->workersOutsideList.size(), 2u);
    EXPECT_EQ(wallet.MoneyRUB(), 30 - 21);
    EXPECT_EQ(worker0->AvailableQty(), 2);
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::NOT_ENOUGH_MONEY_LABEL));
}

TEST_F(HireFlowTest, DuringALessonTheHireAsksNothing) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(125);
    // The flag is switched after the listener was attached in the constructor, so the click has to
    // read it afresh.
    gameData->isEducationActive = true;
    rubButton.OnClick().Invoke();
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(HireFlowTest, SeveralAtOnceNeedAsManyCandidates) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyRUB(100000);
    gameData->hrDataManager->emplAvailableDict["0_0"] = 2;
    worker0->BuyQtyMethod(3);
    // The batch is refused as a whole: two of the three could have been hired, but no one is and
    // nothing is charged.
    EXPECT_EQ(Message(), LangManager::Translate(ManDescription::NOT_ENOUGH_CANDIDATES_LABEL));
    EXPECT_EQ(wallet.MoneyRUB(), 100000);

    worker0->BuyQtyMethod(2);
    // No answer is needed six hours before payday; the call itself hires both and takes 250.
    EXPECT_EQ(wallet.MoneyRUB(), 100000 - 2 * 125);
    EXPECT_EQ(gameData->workersOutsideList.size(), 2u);
    EXPECT_EQ(worker0->AvailableQty(), 0);
}

TEST_F(HireFlowTest, HiringNobodyAsksNothing) {
    ASSERT_NE(dialog, nullptr);
    worker0->BuyQtyMethod(0);
    worker0->BuyQtyMethod(-2);
    EXPECT_FALSE(dialog->IsActive());
    // Zero and negative counts return before any dialog, and the log keeps the count that was
    // asked for.
    EXPECT_TRUE(log.Contains("ManDescription.BuyQtyMethod() | nothing to hire for -2"));
}

TEST_F(HireFlowTest, AFastSearchInRubIsChargedAtOnce) {
    wallet.SetMoneyRUB(60);
    worker0->BuyFastSearching(Currency::RUB, nullptr);
    // The price is read from the same field whichever currency pays. In RUB it is taken without a
    // question, unlike in Gold.
    EXPECT_EQ(wallet.MoneyRUB(), 60 - worker0->searchingPriceAu);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(HireFlowTest, AFastSearchThatCannotBePaidOffersMoneyAndChargesNothing) {
    ASSERT_NE(dialog, nullptr);
    // One short of the price of 50.
    wallet.SetMoneyGold(49);
    worker0->BuyFastSearching(Currency::Gold, nullptr);
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(ManDescription::FAST_SEARCH_NOT_ENOUGH_LABEL),
                                            DurationExtensions::ToDescription(Currency::Gold)));
    EXPECT_EQ(wallet.MoneyGold(), 49);
}

TEST_F(HireFlowTest, AFastSearchInGoldAsksFirstAndChargesOnlyOnYes) {
    ASSERT_NE(dialog, nullptr);
    wallet.SetMoneyGold(80);
    worker0->BuyFastSearching(Currency::Gold, nullptr);
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate(ManDescription::FAST_SEARCH_APPROVE_LABEL), 50,
                                            DurationExtensions::ToDescription(Currency::Gold)));
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate(ItemDescription::APPROVE_TITLE_LABEL));
    // The balance is checked before the question, but the charge waits for the yes, so closing the
    // dialog costs nothing.
    EXPECT_EQ(wallet.MoneyGold(), 80);

    dialog->leftButton->OnClick().Invoke();
    EXPECT_EQ(wallet.MoneyGold(), 30);
    // The search fills the pool up to its current limit and does not add a fixed number; the 50 is
    // charged once, whatever was missing.
    EXPECT_EQ(worker0->AvailableQty(), worker0->AvailableQtyMax());
}

}  // namespace
}  // namespace personnel::testing
