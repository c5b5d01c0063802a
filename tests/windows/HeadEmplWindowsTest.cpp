// The head-employee windows: the card's premium corner, the panel's buttons and its lock rule, the player's level bar,
// the nine cards of the window, the bonus-line pager of HR, a role at the top level, a hire whose money went between
// the confirmation and the yes, and the info window that closes after a hire only when it was opened to buy.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/FormCheck.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "engine/widgets/UiImage.h"
#include "factory/FactoryStatsManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/MEMessageHeadEmplController.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

using Type = HeadEmplDescription::HeadEmplType;
using Premium = WindowTileIniterHeadEmpl::PremiumView;
using View = MEMessageHeadEmplController::View;
using Facts = MEMessageHeadEmplController::ViewFacts;

// The arguments are hired and premium, and the result pairs the offer with the smile. All four
// combinations are covered, and none sets both flags: hired without premium gives {true, false},
// hired with it {false, true}, and not hired gives an empty view either way.
TEST(WindowTileIniterHeadEmplRule, TheOfferGoesToAHiredRoleWithoutPremiumAndTheSmileToOneWithIt) {
    EXPECT_EQ(WindowTileIniterHeadEmpl::PremiumViewFor(true, false), (Premium{true, false}));
    EXPECT_EQ(WindowTileIniterHeadEmpl::PremiumViewFor(true, true), (Premium{false, true}));
    // A premium flag left on a role not hired shows nothing.
    EXPECT_EQ(WindowTileIniterHeadEmpl::PremiumViewFor(false, true), (Premium{}));
    EXPECT_EQ(WindowTileIniterHeadEmpl::PremiumViewFor(false, false), (Premium{}));
}

// Each row is compared as a whole View, so a row fails on an extra button as well as on a missing
// one. Flags a row doesn't name keep the default of the View. When a new flag is added, rows where
// it should be on have to name it.
TEST(MEMessageHeadEmplControllerRule, HireButtonsBeforeTheHireThenImprovementsBelowTheTop) {
    struct Case {
        const char* what;
        Facts facts;
        View view;
    };
    // Facts: hired, top level, gold only, premium, no silver price, buy buttons shown.
    const std::vector<Case> cases = {
        {"not hired", {false, false, false, false, false, true}, {.buyPair = true}},
        {"not hired, gold only", {false, false, true, false, true, true}, {.buyGoldBig = true}},
        {"not hired, buttons asked hidden", {false, false, false, false, false, false}, {}},
        {"hired below 7", {true, false, false, false, false, true},
         {.improvePair = true, .improveLabel = true, .payPremium = true}},
        {"hired at a gold-only level", {true, false, true, false, false, true},
         {.improveAuBig = true, .improveLabel = true, .payPremium = true}},
        {"hired at 10", {true, true, true, false, false, true}, {.payPremium = true}},
        {"hired with premium", {true, false, false, true, false, true},
         {.improvePair = true, .improveLabel = true, .premiumMarks = true}},
    };
    // The row's text goes out with a failure, since the comparison alone would not tell which of
    // the cases broke.
    for (const Case& c : cases) EXPECT_EQ(MEMessageHeadEmplController::ViewFor(c.facts), c.view) << c.what;
}

// Outside the tutorial the rule lets the CFO through. Within it the purchase depends on the
// lesson: before it starts even the head of laboratory is refused, while it runs only that role
// passes, and once it is done the CFO may be bought although the tutorial flag is still set.
TEST(MEMessageHeadEmplControllerRule, DuringTheTutorialOnlyTheHeadOfLaboratoryMayBeBoughtWhileItsLessonRuns) {
    struct Case {
        bool edu, stepRunning, stepDone;
        Type type;
        bool allowed;
    };
    // The columns are edu, stepRunning, stepDone, the role and the expected answer. The fourth and
    // fifth rows differ only in the role, which pins that a running lesson opens one purchase and
    // not the whole list.
    const std::vector<Case> cases = {
        {false, false, false, Type::CFO, true},
        {true, false, false, Type::CFO, false},
        {true, false, false, Type::HeadOfLaboratory, false},
        {true, true, false, Type::HeadOfLaboratory, true},
        {true, true, false, Type::CFO, false},
        {true, false, true, Type::CFO, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MEMessageHeadEmplController::PurchaseAllowed(c.edu, c.stepRunning, c.stepDone, c.type), c.allowed)
            << c.edu << c.stepRunning << c.stepDone << static_cast<int>(c.type);
}

// A threshold of 0 stands for no further level and has to be caught before the division: 120 / 0
// has no usable share and 0 / 0 no value at all, yet both must fill the bar. With a threshold, 50
// of 200 gives 0.25.
TEST(HeadEmplWindowControllerRule, TheLevelBarIsFullAtTheTopLevelWhereNoThresholdIsLeft) {
    EXPECT_FLOAT_EQ(HeadEmplWindowController::LevelShare(120, 0), 1.0f);
    EXPECT_FLOAT_EQ(HeadEmplWindowController::LevelShare(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(HeadEmplWindowController::LevelShare(50, 200), 0.25f);
}

// Shared ground for the window tests: a player with a level and plenty of money, and shortcuts to
// the windows. State, List, Info and Panel dereference what they are handed without a null check,
// so a missing object ends the run instead of failing one expectation.
class HeadEmplWindowsTest : public GameWindowsFixture {
protected:
    // Level 5 is read back later as the text of the level bar. The two sums have to cover each
    // hire and improvement that a test confirms; the test about missing money lowers its own
    // balance.
    HeadEmplWindowsTest() {
        wallet().SetLvl(5);
        wallet().SetMoneyRUB(1000000);
        wallet().SetMoneyGold(100000);
        Frames(2);
    }
    static HeadEmplState& State(Type type) { return *HeadEmplState::GetState(type); }
    static HeadEmplWindowController& List() { return *HeadEmplWindowController::Instance(); }
    static HeadEmplInfoWindowController& Info() { return *HeadEmplInfoWindowController::Instance(); }
    static MEMessageHeadEmplController& Panel() { return *Info().messageHeadEmplController; }
    // A null part counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for a part that was
    // never built. Pair it with a case where the same part is expected to show.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* part) { return part && part->ActiveInHierarchy(); }
    // Opens the window with closeAfterBuy off, so it stays open after a purchase, and runs a frame
    // before the caller looks at the panel.
    void OpenInfo(Type type) {
        HeadEmplInfoWindowController::Show(*HeadEmplDescription::GetInstance(type), false);
        Frames();
    }

    // Being a member with an initialiser, this is created after the base fixture but before the
    // constructor body, so the config manager already exists when the wallet is filled and the
    // frames run.
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
};

TEST_F(HeadEmplWindowsTest, TheWindowShowsNineCardsWithOnlyTheManagerHiredAndThePlayersLevel) {
    HeadEmplWindowController::Show();
    Frames();
    ASSERT_TRUE(List().IsActive());
    // The loop goes through the enum by number, so the role values have to run from 0 to
    // TYPE_COUNT - 1 without gaps. A role added to the enum is checked here without further
    // change.
    for (std::int32_t n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n) {
        const auto type = static_cast<Type>(n);
        const WindowTileIniterHeadEmpl* card = List().GetTile(type);
        ASSERT_NE(card, nullptr) << n;
        EXPECT_EQ(card->Description(), HeadEmplDescription::GetInstance(type));
        const HeadEmplDescription& role = *HeadEmplDescription::GetInstance(type);
        // The test hires nobody, so the manager's full icon comes from the starting state; the
        // other roles must show their shadow icon.
        const bool manager = type == Type::Manager;
        EXPECT_EQ(card->headEmplIconImage->Sprite(), manager ? role.IconSprite() : role.IconShadowSprite()) << n;
        EXPECT_EQ(card->emplHeaderTypeText->GetText(), role.TileTxt()) << n;
        EXPECT_FALSE(Shown(card->premiumSmile.Get())) << n;
    }
    // TYPE_COUNT is one past the last role, so the lookup must answer null for it instead of
    // reading beyond the cards.
    EXPECT_EQ(List().GetTile(static_cast<Type>(HeadEmplDescription::TYPE_COUNT)), nullptr);
    // The expected text is built from the wallet's live numbers with the same formatting call, so
    // it holds whatever experience level 5 starts with.
    const std::string threshold = Singleton::Int2Str(wallet().GetExp4LvlUp(), true);
    EXPECT_EQ(List().expText->GetText(), fmt::format("{0} / {1}", Singleton::Int2Str(wallet().Experience(), true), threshold));
    EXPECT_EQ(List().levelProgressbarViewValueText->text->GetText(), "5");
    EXPECT_EQ(List().agTodayText->GetText(), FactoryStatsManager::Instance()->ProfitRubStr());
}

TEST_F(HeadEmplWindowsTest, ARunningPremiumShowsTheSmileTheMarksAndTheCountdownInThePremiumColour) {
    // The state is set before the window is shown, so that the card is filled from a role already
    // hired and with premium.
    HeadEmplState& cfo = State(Type::CFO);
    cfo.isActive = true;
    cfo.currentLevel = 2;
    cfo.SetActivePremium(true);
    // Reads the sprite of the bar's "Fill" child. The colour is part of the rounded sprite, so
    // comparing sprites compares colours too. A bar without that child would crash here.
    const auto fillSprite = [](const engine::GameObject& bar) {
        return bar.FindChild("Fill")->GetComponent<engine::UiImage>()->Sprite();
    };
    HeadEmplWindowController::Show();
    Frames();
    const WindowTileIniterHeadEmpl& card = *List().GetTile(Type::CFO);
    EXPECT_TRUE(Shown(card.premiumSmile.Get()));
    // The manager's bar serves as the plain one. Without this check the next one could pass even
    // if the premium colour were the same as the ordinary colour.
    EXPECT_NE(fillSprite(*card.levelProgressbar), fillSprite(*List().GetTile(Type::Manager)->levelProgressbar));
    EXPECT_EQ(fillSprite(*card.levelProgressbar),
              engine::SpriteName::Rounded(card.premiumActiveProgressColor, card.barRadius));
    List().CloseWindow();
    Frames();

    OpenInfo(Type::CFO);
    MEMessageHeadEmplController& panel = Panel();
    EXPECT_TRUE(Shown(panel.x2Text.Get()));
    EXPECT_TRUE(Shown(panel.premiumTimerIcon.Get()));
    // The cast drops any fraction of a second, and the expected text has to be cut the same way to
    // match.
    EXPECT_EQ(panel.premiumTimerText->GetText(),
              UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(cfo.PremiumTimeLeft()), true));
    EXPECT_EQ(panel.progressPercentTextOutline->Color(), panel.premiumActiveProgressColor);
    // A second of the premium's tick moves the countdown of the open panel.
    cfo.SetPremiumTimer(cfo.PremiumTimer() + 3600.0);
    // No frame runs between this call and the check, so the panel's text has to be rewritten
    // within the call itself.
    cfo.ProcessPremiumTimer();
    EXPECT_EQ(panel.premiumTimerText->GetText(),
              UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(cfo.PremiumTimeLeft()), true));
}

TEST_F(HeadEmplWindowsTest, AHiredRoleOffersItsPremiumOnItsCardAndTheCardsStillFitEveryScreen) {
    // Hired without premium (the manager, the CFO), hired with it (HR) and not hired (the rest), under names of one
    // and two lines: cards side by side, which must stand equally tall.
    State(Type::CFO).isActive = true;
    HeadEmplState& hr = State(Type::HR);
    hr.isActive = true;
    hr.SetActivePremium(true);
    HeadEmplWindowController::Show();
    Frames();
    const WindowTileIniterHeadEmpl& cfo = *List().GetTile(Type::CFO);
    EXPECT_TRUE(Shown(cfo.payPremiumButton.Get()));
    EXPECT_TRUE(Shown(List().GetTile(Type::Manager)->payPremiumButton.Get()));
    EXPECT_FALSE(Shown(List().GetTile(Type::HR)->payPremiumButton.Get()));
    EXPECT_FALSE(Shown(List().GetTile(Type::HeadOfLaboratory)->payPremiumButton.Get()));

    // The screen size is global, so it is kept here and put back after the loop; otherwise the tap
    // below and later tests would run on the last size tried.
    const engine::PixelSize shown = engine::UiScreen::Size();
    for (const engine::PixelSize screen : engine::form::FormCheck::Screens) {
        engine::UiScreen::SetSize(screen);
        engine::UiSystem::RebuildLayout();
        const engine::Rect bounds{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        // The layout check returns its complaints as strings. Comparing with an empty list, and
        // not just asking whether it is empty, prints those complaints on failure.
        EXPECT_EQ(engine::form::FormCheck::Layout(FormOf(List()), bounds), std::vector<std::string>{})
            << screen.width << "x" << screen.height;
    }
    engine::UiScreen::SetSize(shown);
    engine::UiSystem::RebuildLayout();

    // The card's button opens the role's premium offer.
    EntityInfoWindowController& info = *EntityInfoWindowController::Build(theme, *canvas);
    ASSERT_TRUE(probe->Tap(cfo.payPremiumButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(info.IsActive());
    // The info window holds a general item description, and the cast gives null for any other
    // kind. It is asserted before the type is read through it.
    const auto offer = std::dynamic_pointer_cast<PayableServiceItemDescription>(info.itemDescription);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Type(), PayableServiceItemDescription::ServiceType::HeadEmplPremium);
}

TEST_F(HeadEmplWindowsTest, AClosedWindowFollowsNeitherTheWalletNorTheCards) {
    HeadEmplWindowController::Show();
    Frames();
    List().CloseWindow();
    Frames();
    // The text is taken after closing, so what the window wrote while open doesn't count as a
    // change.
    const std::string before = List().expText->GetText();
    wallet().AddExp(7);
    State(Type::CFO).isActive = true;
    // The flag was written straight into the state, so the role is told to refresh its views by
    // hand. The closed window's card must still keep the shadow icon.
    HeadEmplDescription::CFO()->UpdateUI();
    EXPECT_EQ(List().expText->GetText(), before);
    EXPECT_EQ(List().GetTile(Type::CFO)->headEmplIconImage->Sprite(), HeadEmplDescription::CFO()->IconShadowSprite());
    // Forced, it follows.
    List().UpdateViewLevelInfo(true);
    // This also proves that the 7 experience points did change the text, so the equality above was
    // not met merely because nothing had happened.
    EXPECT_NE(List().expText->GetText(), before);
}

TEST_F(HeadEmplWindowsTest, TheHrPagerWalksItsThirteenPagesWithTheArrowsHiddenAtTheEnds) {
    State(Type::HR).isActive = true;
    OpenInfo(Type::HR);
    ASSERT_TRUE(Info().IsActive());
    HeadEmplImprovementDescriptionController& pager = *Panel().headEmplImprovementDescriptionController;
    const HeadEmplDescription& hr = *HeadEmplDescription::HR();
    // Pages are numbered from 0, so a highest number of 12 means thirteen pages. The loop below
    // depends on it, hence the assert.
    ASSERT_EQ(hr.MaxImprovementDescriptionNum(), 12);
    EXPECT_EQ(pager.currentImproveDescriptionNum, 0);
    EXPECT_FALSE(Shown(pager.leftArrowButton.Get()));
    EXPECT_TRUE(Shown(pager.rightArrowButton.Get()));
    // Page 0 is already open, so twelve taps reach the end. The left arrow shows from page 1 on,
    // and the right one disappears only at page 12.
    for (std::int32_t page = 1; page <= 12; ++page) {
        ASSERT_TRUE(probe->Tap(pager.rightArrowButton->GetGameObject())) << page;
        Frames(2);
        EXPECT_EQ(pager.currentImproveDescriptionNum, page);
        HeadEmplImprovementDescription line = hr.GetImprovementDescription(page);
        EXPECT_EQ(pager.labelText->GetText(), line.ImprovementLabel) << page;
        EXPECT_EQ(pager.currentValueText->GetText(), line.CurrentValueStr()) << page;
        EXPECT_EQ(pager.nextValueText->GetText(), line.NextValueStr()) << page;
        EXPECT_TRUE(Shown(pager.leftArrowButton.Get())) << page;
        EXPECT_EQ(Shown(pager.rightArrowButton.Get()), page < 12) << page;
        EXPECT_TRUE(Shown(pager.nextValueText.Get())) << page;
    }
    ASSERT_TRUE(probe->Tap(pager.leftArrowButton->GetGameObject()));
    Frames(2);
    EXPECT_EQ(pager.currentImproveDescriptionNum, 11);
}

TEST_F(HeadEmplWindowsTest, ARoleAtTheTopLevelOffersNoImprovementAndItsPagerOnlyCurrentValues) {
    HeadEmplState& hr = State(Type::HR);
    hr.isActive = true;
    // Set before opening, so the panel is built for the top level and both the buttons and the
    // pager start in that view.
    hr.currentLevel = HeadEmplDescription::LEVEL_MAX;
    OpenInfo(Type::HR);
    MEMessageHeadEmplController& panel = Panel();
    EXPECT_TRUE(Shown(panel.activeViewPanel.Get()));
    EXPECT_FALSE(Shown(panel.notActiveViewPanel.Get()));
    // The list holds addresses so that the button members are looked at in place and not copied
    // into the loop.
    for (const auto* button : {&panel.improveLevelAgButton, &panel.improveLevelAuButton, &panel.improveLevelAuBigButton})
        EXPECT_FALSE(Shown(button->Get()));
    EXPECT_FALSE(Shown(panel.improveLevelLabelText.Get()));
    EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*panel.headEmplExpProgressbarImage), 1.0f);
    const HeadEmplImprovementDescriptionController& pager = *panel.headEmplImprovementDescriptionController;
    EXPECT_FALSE(Shown(pager.nextValueText.Get()));
    EXPECT_FALSE(Shown(pager.nextValueLabelText.Get()));
    EXPECT_TRUE(Shown(pager.currentValueText.Get()));
}

TEST_F(HeadEmplWindowsTest, AnImprovementAtAGoldOnlyLevelShowsTheBigGoldButtonPricedAtTheNextLevel) {
    HeadEmplState& cfo = State(Type::CFO);
    cfo.isActive = true;
    // Level 7 is one where improving costs gold only, so the single big button must replace the
    // silver and gold pair.
    cfo.currentLevel = 7;
    OpenInfo(Type::CFO);
    MEMessageHeadEmplController& panel = Panel();
    EXPECT_FALSE(Shown(panel.improveLevelAgButton.Get()));
    EXPECT_FALSE(Shown(panel.improveLevelAuButton.Get()));
    ASSERT_TRUE(Shown(panel.improveLevelAuBigButton.Get()));
    // The price is read before the tap because the same call answers for the following level once
    // the improvement is done. The charge below must equal this earlier price.
    const std::int32_t price = HeadEmplDescription::CFO()->ImproveNextLevelPrice(Currency::Gold);
    EXPECT_EQ(MEMessageContentController::Caption(*panel.improveLevelAuBigButton), Singleton::Int2Str(price, true));
    const std::int32_t gold = wallet().MoneyGold();
    ASSERT_TRUE(probe->Tap(panel.improveLevelAuBigButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_EQ(cfo.Level(), 8);
    EXPECT_EQ(wallet().MoneyGold(), gold - price);
    // The panel stayed open through the purchase, so its caption must have moved on to the price
    // of going from 8 to 9.
    EXPECT_EQ(MEMessageContentController::Caption(*panel.improveLevelAuBigButton),
              Singleton::Int2Str(HeadEmplDescription::CFO()->ImproveNextLevelPrice(Currency::Gold), true));
}

TEST_F(HeadEmplWindowsTest, AHireWhoseMoneyWentBeforeTheYesHiresNobodyAndChargesNothing) {
    OpenInfo(Type::CFO);
    MEMessageHeadEmplController& panel = Panel();
    ASSERT_TRUE(Shown(panel.notActiveViewPanel.Get()));
    ASSERT_TRUE(Shown(panel.buyRUBButton.Get()));
    ASSERT_TRUE(probe->Tap(panel.buyRUBButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive()) << "a hire is confirmed first";
    // The balance falls while the confirmation is already open, so a check made only at the first
    // tap would miss it. The yes has to check the money again.
    wallet().SetMoneyRUB(10);
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_FALSE(State(Type::CFO).IsActive());
    // The balance must be exactly 10, which rules out a charge, a negative balance and a reset to
    // zero.
    EXPECT_EQ(wallet().MoneyRUB(), 10);
    EXPECT_TRUE(Shown(panel.notActiveViewPanel.Get()));
}

TEST_F(HeadEmplWindowsTest, AHireShowsTheHiredViewAndClosesTheWindowOnlyWhenItWasOpenedToBuy) {
    // Each pass hires a different role, because the CFO from the first pass is still hired in the
    // second and could not be bought again.
    for (const bool closeAfterBuy : {false, true}) {
        const Type type = closeAfterBuy ? Type::HR : Type::CFO;
        HeadEmplInfoWindowController::Show(*HeadEmplDescription::GetInstance(type), closeAfterBuy);
        Frames();
        ASSERT_TRUE(probe->Tap(Panel().buyRUBButton->GetGameObject()));
        Frames();
        ASSERT_TRUE(dialog->IsActive());
        ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
        Frames();
        EXPECT_TRUE(State(type).IsActive()) << closeAfterBuy;
        EXPECT_EQ(Info().IsActive(), !closeAfterBuy);
        // Checked in both passes, but it matters after the second: the request to close is cleared
        // once used and must not linger on the window.
        EXPECT_FALSE(Info().closeAfterBuy);
        if (!closeAfterBuy) {
            EXPECT_TRUE(Shown(Panel().activeViewPanel.Get()));
            // A fresh hire starts with no experience, and 10 is needed for the next level.
            EXPECT_EQ(Panel().progressPercentTextOutline->GetText(), "0 / 10");
            // The first pass leaves the window open, so it is closed here to let the second start
            // from a closed one.
            Info().CloseWindow();
            Frames();
        }
    }
}

TEST_F(HeadEmplWindowsTest, TheQuotaTextOpensTheCardsBeforeTheCfoIsHiredAndHisInfoWindowAfter) {
    // The click handler is static and is called directly, without the orders window on screen. It
    // picks its target from whether the CFO is hired at the moment of the click.
    WindowOrdersInfoController::AvailableOrderQtyAlarmTextOnClick();
    Frames();
    EXPECT_TRUE(List().IsActive());
    EXPECT_FALSE(Info().IsActive());
    List().CloseWindow();
    Frames();
    // Setting the flag is enough here, with no UI update, since the handler looks at the state on
    // each click.
    State(Type::CFO).isActive = true;
    WindowOrdersInfoController::AvailableOrderQtyAlarmTextOnClick();
    Frames();
    EXPECT_TRUE(Info().IsActive());
    // Compares addresses: the panel must hold the shared CFO description itself, not an equal
    // copy.
    EXPECT_EQ(Panel().Description().get(), HeadEmplDescription::CFO());
}

}  // namespace
}  // namespace windows::testing
