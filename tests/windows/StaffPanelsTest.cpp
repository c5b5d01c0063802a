// The staff info panel of the entity info window (its visibility rules, the empty pool, the gold-salaried kind, the
// hire-all bar that only rises), the staff overview beside the staff shop's hire lists with its bars, and the staff
// counter that blinks while a salary is owed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "engine/object/ObjectFind.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/content/DefaultInfoPanelController.h"
#include "ui/content/WindowContentScrollHController.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/EmplInfoContentPanelController.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/HudWindows.h"
#include "windows/MEMessageEmplController.h"

namespace windows::testing {
namespace {

using Rule = MEMessageEmplController::ViewRule;
using Facts = MEMessageEmplController::ViewFacts;
using Widths = EmplInfoContentPanelController::BarWidths;

// Checks ViewRuleFor as a plain function of its facts, with no window built. Each row pairs one
// set of facts with the parts that should show. Where a row gives fewer values than the struct has
// members, the rest take their defaults, so the older rows need no mention of the advert search.
TEST(MEMessageEmplControllerRule, HireSearchAdvertSearchCountdownAndHireAllFollowThePoolAndTheProduct) {
    struct Case {
        const char* what;
        Facts facts;
        Rule rule;
    };
    // The first two facts are the candidates at hand and the most the pool holds, and the
    // countdown runs only while the first is below the second: 3 of 5 shows it, while 5 of 5 and 7
    // of 5 do not. Recruit and search exclude each other, since one needs a candidate and the
    // other an empty pool.
    const std::vector<Case> cases = {
        {"no candidate", {0, 5, 4, 2, true, false}, {false, true, true, false}},
        {"more than the most", {7, 5, 4, 2, true, false}, {true, false, false, true}},
        {"a full pool", {5, 5, 0, 0, true, false}, {true, false, false, false}},
        {"a product needing one", {3, 5, 1, 1, true, false}, {true, false, true, false}},
        {"nothing missing", {3, 5, 4, 0, true, false}, {true, false, true, false}},
        {"during a lesson", {3, 5, 4, 2, true, true}, {true, false, true, false}},
        {"buttons asked hidden", {0, 5, 4, 2, false, false}, {false, false, true, false}},
        {"advert search beside the search", {0, 5, 4, 2, true, false, true}, {false, true, true, false, true}},
        {"advert search with candidates", {3, 5, 4, 2, true, false, true}, {true, false, true, true, false}},
        {"advert search, buttons hidden", {0, 5, 4, 2, false, false, true}, {false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        // Hire-all needs candidates, more than one unit asked for by the product, something still
        // missing, no lesson and visible buttons. The rows from a needed count of one down to the
        // hidden buttons each break one of these. Hiding the buttons leaves the countdown alone,
        // because it is a label and not a button.
        const Rule rule = MEMessageEmplController::ViewRuleFor(c.facts);
        EXPECT_EQ(rule.recruit, c.rule.recruit) << c.what;
        EXPECT_EQ(rule.search, c.rule.search) << c.what;
        EXPECT_EQ(rule.countdown, c.rule.countdown) << c.what;
        EXPECT_EQ(rule.recruitAll, c.rule.recruitAll) << c.what;
        EXPECT_EQ(rule.searchAdvert, c.rule.searchAdvert) << c.what;
    }
}

// The main part stands for everyone hired and the added part for the gap between hired and needed,
// whichever way it goes. So 3 of 5 gives 3 and 2 units, or 45 and 30 at 15 a unit.
TEST(EmplInfoContentPanelBars, OneUnitAnEmployeeScaledToTheCapacityWithEachPartAtLeastOneUnit) {
    struct Case {
        std::int32_t hired;
        std::int32_t needed;
        Widths widths;
    };
    const std::vector<Case> cases = {
        {3, 5, {45.0f, 30.0f}},
        {5, 5, {75.0f, 0.0f}},
        {0, 0, {15.0f, 0.0f}},
        // 40 hired with a capacity of 18.
        {40, 40, {270.0f, 0.0f}},
        {40, 0, {135.0f, 135.0f}},
        {40, 38, {255.0f, 15.0f}},
        {0, 30, {15.0f, 255.0f}},
    };
    for (const Case& c : cases) {
        // With 18 units of 15 the two parts together never pass 270 in these rows. For 40 hired
        // and 38 needed the parts are 40 and 2, scaled by 18/42 to about 17.1 and 0.86, which
        // become 17 and 1 units: 255 and 15. An empty main part still takes one unit, so for 0 of
        // 30 the added part gives one up and ends at 17.
        const Widths widths = EmplInfoContentPanelController::BarWidthsFor(c.hired, c.needed, 15.0f, 18);
        EXPECT_FLOAT_EQ(widths.main, c.widths.main) << c.hired << " of " << c.needed;
        EXPECT_FLOAT_EQ(widths.add, c.widths.add) << c.hired << " of " << c.needed;
    }
}

// Builds the HUD windows and the entity info window once per test and offers shortcuts to the two
// staff panels. Tests set the pool first, then show or refresh a panel, then read its widgets
// directly.
class StaffPanelsTest : public GameWindowsFixture {
protected:
    // The member initializers below run before this body, so worker0 is already looked up when the
    // level is set. The 100000 silver is a figure the tests lean on: the gold hire expects to find
    // it untouched.
    StaffPanelsTest() {
        wallet().SetLvl(5);
        wallet().SetMoneyRUB(100000);
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        info = EntityInfoWindowController::Build(theme, *canvas);
        Frames(2);
    }
    // The info window swaps its content with the kind of message shown, so this must be called
    // after a message is shown. It gives null when the current content is of another type, which
    // is why the tests assert on the result before using it.
    MEMessageEmplController* Panel() const {
        return info ? dynamic_cast<MEMessageEmplController*>(info->GetCurrentContentController()) : nullptr;
    }
    // Looks at the whole chain of parents, so a part that is itself active but sits under a hidden
    // object counts as not shown. A null part counts as not shown too.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    // Panels may exist while hidden, so only one active on screen is accepted. Null therefore
    // means that no overview is visible, which the machine shop test relies on.
    static EmplInfoContentPanelController* Overview() {
        for (auto* panel : engine::FindObjectsOfType<EmplInfoContentPanelController>())
            if (panel->GetGameObject().ActiveInHierarchy()) return panel;
        return nullptr;
    }
    // Writes the count straight into the pool dictionary, with no clamp to AvailableQtyMax, so a
    // test can set up a pool beyond its most. Nothing is redrawn here; the panel has to be shown
    // or updated afterwards.
    void SetPool(const ManDescription& man, std::int32_t qty) {
        gameData->hrDataManager->emplAvailableDict[man.DictKey()] = qty;
    }

    EntityInfoWindowController* info = nullptr;
    std::shared_ptr<ManDescription> worker0 = ManDescription::Find(ManType::Worker, 0, true);
};

TEST_F(StaffPanelsTest, AnEmptyPoolOffersTheSearchInRedWithTheCountdown) {
    ASSERT_NE(info, nullptr);
    SetPool(*worker0, 0);
    // Goes in through the description's own message call, where the other tests call ShowMessage
    // on the info window. Both end with the staff panel as the window's current content.
    worker0->ShowMainEngineerMessage(true, true);
    Frames();
    MEMessageEmplController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->recruitButton.Get()));
    EXPECT_TRUE(Shown(panel->searchButton.Get()));
    EXPECT_TRUE(panel->searchTimeLeftLabel->ActiveInHierarchy());
    EXPECT_EQ(panel->availableQtyText->GetText(), "0/" + std::to_string(worker0->AvailableQtyMax()));
    EXPECT_EQ(panel->availableQtyText->Color(), panel->availableQtyTextRed);
    EXPECT_FALSE(Shown(panel->recruitAllButton.Get()));

    // The search button opens the candidate search for the kind.
    ASSERT_TRUE(probe->Tap(panel->searchButton->GetGameObject()));
    Frames();
    EmplSearchingWindowController* search = EmplSearchingWindowController::Instance();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->IsActive());
    // Shared pointers compare by address, so the search must hold this very description and not an
    // equal copy.
    EXPECT_EQ(search->manDescription, worker0);
}

TEST_F(StaffPanelsTest, APoolBeyondItsMostShowsTheCountAloneInBlueAndNoCountdown) {
    ASSERT_NE(info, nullptr);
    SetPool(*worker0, worker0->AvailableQtyMax() + 2);
    info->ShowMessage(worker0, true);
    MEMessageEmplController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->recruitButton.Get()));
    EXPECT_FALSE(Shown(panel->searchButton.Get()));
    EXPECT_FALSE(panel->searchTimeLeftLabel->ActiveSelf());
    // Above the limit the caption drops the "/most" part, as a count such as 7/5 would read
    // wrongly. At or below the limit both numbers are shown.
    EXPECT_EQ(panel->availableQtyText->GetText(), std::to_string(worker0->AvailableQtyMax() + 2));
    EXPECT_EQ(panel->availableQtyText->Color(), panel->availableQtyTextBlue);
}

TEST_F(StaffPanelsTest, TheCountdownMovesTheTitleAndItsEndPutsItBack) {
    ASSERT_NE(info, nullptr);
    SetPool(*worker0, 0);
    info->ShowMessage(worker0, true);
    MEMessageEmplController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const engine::Vector3 home = info->titleTextDefaultPos;
    // A lambda, so that each check reads the title's position afresh after UpdateView.
    const auto title = [this] { return engine::RectTransform::Of(info->titleText->GetGameObject())->LocalPosition(); };
    // The searching position is set 30 units above home so that the two surely differ; if they
    // were equal, the checks below could not tell a moved title from one left in place.
    panel->titleTextSearchingPos = home + engine::Vector3{0, 30, 0};
    panel->UpdateView(false);
    EXPECT_EQ(title(), panel->titleTextSearchingPos);
    // A pool exactly at its most already ends the countdown, so filling it to the limit is enough
    // to send the title home.
    SetPool(*worker0, worker0->AvailableQtyMax());
    panel->UpdateView(false);
    EXPECT_EQ(title(), home);
}

TEST_F(StaffPanelsTest, AGoldSalariedKindIsPricedCheckedAndChargedInGold) {
    ASSERT_NE(info, nullptr);
    const auto worker3 = ManDescription::Find(ManType::Worker, 3, true);
    // The rest of the test only means something if this kind is paid in gold, so a change in the
    // staff data stops it here.
    ASSERT_EQ(worker3->salaryCurrency, Currency::Gold);
    SetPool(*worker3, 2);
    info->ShowMessage(worker3, true);
    MEMessageEmplController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->priceText->GetText(), MEMessageContentController::PriceCaption(*worker3, Currency::Gold));
    EXPECT_EQ(panel->currencyIcon->Sprite(), engine::SpriteName::Icon(engine::IconKind::Gold, 64));
    EXPECT_EQ(panel->priceText->Color(), panel->auPriceTextColor);

    // Silver in plenty buys no gold-salaried hire.
    wallet().SetMoneyGold(0);
    // The wallet still holds 100000 silver, so a check against the wrong currency would let this
    // hire through.
    panel->recruitButton->OnClick().Invoke();
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(ManDescription::NOT_ENOUGH_MONEY_LABEL));
    dialog->CloseWindow();
    Frames();

    wallet().SetMoneyGold(1000);
    panel->recruitButton->OnClick().Invoke();
    // The dialog is shared by both questions. Asserting the approval text first makes sure the
    // left button below confirms a hire and does not answer the refusal.
    ASSERT_EQ(dialog->messageText->GetText(), LangManager::Translate(ManDescription::HIRE_APPROVE_LABEL));
    dialog->leftButton->OnClick().Invoke();
    // The charge is the advance salary, taken from gold alone. One candidate leaves the pool of
    // two with it, and the panel's count is rewritten without the test calling UpdateView.
    EXPECT_EQ(wallet().MoneyGold(), 1000 - worker3->AdvanceSalary());
    EXPECT_EQ(wallet().MoneyRUB(), 100000);
    EXPECT_EQ(worker3->AvailableQty(), 1);
    EXPECT_EQ(panel->availableQtyText->GetText(), "1/" + std::to_string(worker3->AvailableQtyMax()));
}

TEST_F(StaffPanelsTest, HireAllTakesWhatTheProductStillNeedsAndItsBarOnlyRises) {
    ASSERT_NE(info, nullptr);
    ASSERT_NE(orders, nullptr);
    auto product = NewProduct(3, false);
    // The product asks for three of this kind and none is hired yet, so the panel should offer
    // exactly three.
    product->manList.Add(worker0, 3);
    Unlock(*product);
    // The order window has to show the product before the message opens, since the hire-all
    // figures are worked out for that product.
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();
    SetPool(*worker0, 5);
    info->ShowMessage(worker0, true);
    MEMessageEmplController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Three needed, three missing and five in the pool meet every condition of the hire-all rule.
    ASSERT_TRUE(Shown(panel->recruitAllButton.Get()));
    EXPECT_EQ(panel->qtyAllText->GetText(), "x3");
    EXPECT_EQ(panel->priceAllText->GetText(), Singleton::Int2Str(3 * worker0->SalaryValue(), true));
    EXPECT_FLOAT_EQ(panel->RecruitAllProgress(), 0.0f);

    // One hired elsewhere: two are missing, the bar stands at a third.
    HRManager::RecruitMan(*worker0, false, false);
    panel->UpdateView(true);
    EXPECT_EQ(panel->qtyAllText->GetText(), "x2");
    EXPECT_NEAR(panel->RecruitAllProgress(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(engine::form::ThemedControls::Progress(*panel->recruitAllProgressbar), 1.0f / 3.0f, 1e-6);

    // He leaves again: the bar stays where it rose to.
    gameData->workersOutsideList.clear();
    panel->UpdateView(true);
    EXPECT_EQ(panel->qtyAllText->GetText(), "x3");
    EXPECT_NEAR(panel->RecruitAllProgress(), 1.0f / 3.0f, 1e-6);

    // The button hires the three; nothing is missing then, and it goes.
    panel->recruitAllButton->OnClick().Invoke();
    // The click hires at once; no dialog is answered in between.
    EXPECT_EQ(gameData->workersOutsideList.size(), 3u);
    // Five candidates less the one hired earlier and the three hired now leave one.
    EXPECT_EQ(worker0->AvailableQty(), 1);
}

TEST_F(StaffPanelsTest, TheStaffShopShowsTheOverviewBesideItsListAndAHireRedrawsIt) {
    // Five machines call for five workers and three are on staff, so the overview opens with a
    // shortage of two.
    for (int i = 0; i < 5; ++i) Machine();
    for (int i = 0; i < 3; ++i) Staff(ManType::Worker);
    hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::EmployeeShop), 0);
    Frames();
    EmplInfoContentPanelController* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_NE(overview->GetComponentInParent<DefaultInfoPanelController>(), nullptr);
    EXPECT_EQ(overview->workersText->GetText(),
              EmplInfoContentPanelController::CountText(3, 5));
    // The line above checks the text against its own helper; this one spells the caption out, so a
    // mistake inside CountText would still show.
    EXPECT_EQ(overview->workersText->GetText(),
              "3 (" + LangManager::Translate(EmplInfoContentPanelController::DEFICIT_LABEL) + " 2)");
    EXPECT_EQ(overview->workersText->Color(), overview->deficitTextColor);
    // So few people fit the scale, so each takes one full unit: three in the main part and two in
    // the added one.
    EXPECT_FLOAT_EQ(overview->graphLineWorkersMain->SizeDelta().x, 3 * overview->lineLengthPerOne);
    EXPECT_FLOAT_EQ(overview->graphLineWorkersAdd->SizeDelta().x, 2 * overview->lineLengthPerOne);
    EXPECT_EQ(overview->graphWorkersAddText->GetText(), "-2");
    // No repairers: one unit and the number 0.
    EXPECT_FLOAT_EQ(overview->graphLineRepairersMain->SizeDelta().x, overview->lineLengthPerOne);
    EXPECT_EQ(overview->graphRepairersMainText->GetText(), "0");
    EXPECT_GE(overview->graphXLineDefault, 1);

    SetPool(*worker0, 5);
    // From here on the test neither runs frames nor refreshes the panel. The texts below can only
    // change if the hire itself redraws the overview. RecruitMan gives null when nobody is hired,
    // hence the asserts.
    ASSERT_NE(HRManager::RecruitMan(*worker0, false, false), nullptr);
    ASSERT_NE(HRManager::RecruitMan(*worker0, false, false), nullptr);
    // Staff and need are both five, so the bracketed part goes and the colour returns to the
    // default.
    EXPECT_EQ(overview->workersText->GetText(), "5");
    EXPECT_EQ(overview->workersText->Color(), overview->defaultTextColor);
    EXPECT_FALSE(overview->graphWorkersAddText->GetGameObject().ActiveSelf());
    // A sixth worker for five machines turns the gap around: the added part now counts one too
    // many and its number carries a plus.
    ASSERT_NE(HRManager::RecruitMan(*worker0, false, false), nullptr);
    EXPECT_EQ(overview->workersText->GetText(),
              "6 (" + LangManager::Translate(EmplInfoContentPanelController::PROFICIT_LABEL) + " 1)");
    EXPECT_EQ(overview->graphWorkersAddText->GetText(), "+1");
}

TEST_F(StaffPanelsTest, TheMachineShopHasNoInfoPanel) {
    hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::Shop), 0);
    Frames();
    // Several shop lists can exist at once, so only those on screen are checked. Their info panel
    // must be present but switched off.
    for (auto* list : engine::FindObjectsOfType<WindowContentScrollHController>())
        if (list->GetGameObject().ActiveInHierarchy()) {
            ASSERT_TRUE(list->defaultInfoPanel);
            EXPECT_FALSE(list->defaultInfoPanel->GetGameObject().ActiveSelf());
        }
    EXPECT_EQ(Overview(), nullptr);
}

TEST_F(StaffPanelsTest, TheStaffCounterBlinksWhileASalaryIsOwed) {
    ColorBlink* blink = hub->colorBlinkEmplInfo.Get();
    ASSERT_NE(blink, nullptr);
    const auto worker = Staff(ManType::Worker);
    // The blink is decided in UpdateStates, so every change to the debt needs this call before the
    // flag is read.
    hub->UpdateStates();
    EXPECT_FALSE(blink->Enable());
    // The debt is written straight into the worker's record, which spares the test from playing
    // through an unpaid day.
    worker->salaryDebt = 500.0f;
    worker->daysDebt = 1;
    hub->UpdateStates();
    EXPECT_TRUE(blink->Enable());
    // Paying must succeed, or the last check would be testing a debt that still stands.
    ASSERT_TRUE(worker->PaySalary(true));
    hub->UpdateStates();
    EXPECT_FALSE(blink->Enable());
}

}  // namespace
}  // namespace windows::testing
