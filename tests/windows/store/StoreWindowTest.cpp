// The store window's packs against the scripted store and on the desktop, which has none; the payment help.
#include "windows/store/DonateWindowController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "engine/app/DesktopServices.h"
#include "engine/form/Form.h"
#include "engine/form/FormCheck.h"
#include "tests/economy/store/StoreTest.h"
#include "windows/store/DonateHelpWindowController.h"

namespace windows::testing {
namespace {

using economy::testing::GoldPack;

// The withStore flag goes straight to StoreTest, so a derived fixture can run the same helpers
// without a store.
class StoreWindowTest : public economy::testing::StoreTest {
protected:
    explicit StoreWindowTest(bool withStore = true) : StoreTest(withStore) {}
    DonateWindowController& Window() { return *DonateWindowController::Instance(); }
    // Half a second passes after the request, so tests look at the window once it has had time to
    // open.
    void Open() {
        DonateWindowController::ShowDonateWindow();
        Seconds(0.5);
    }
    // An unknown id records a failure and hands back the first pack, so the test runs on to its
    // end instead of dereferencing nothing. The window must hold at least one pack by then, so
    // call this after Open.
    DonateButton& Pack(const std::string& productId) {
        for (const auto& pack : Window().donateButtons)
            if (pack->productId == productId) return *pack.Get();
        ADD_FAILURE() << "no pack " << productId;
        return *Window().donateButtons.front().Get();
    }
    static bool Clickable(const DonateButton& pack) { return pack.button->IsInteractable(); }
    static std::string Price(const DonateButton& pack) { return pack.textPrice->GetText(); }
};

class DesktopStoreWindowTest : public StoreWindowTest {
protected:
    DesktopStoreWindowTest() : StoreWindowTest(false) {}
};

TEST_F(DesktopStoreWindowTest, TheWindowOpensWithPacksThatSayTheStoreIsUnavailableAndNothingRetries) {
    // Initialising twice is deliberate: the missing store must still be logged once, which the
    // count below checks.
    Initialise();
    Initialise();
    Open();
    ASSERT_TRUE(Window().IsActive());
    ASSERT_FALSE(Window().donateButtons.empty());
    for (const auto& pack : Window().donateButtons) {
        EXPECT_FALSE(Clickable(*pack));
        EXPECT_EQ(Price(*pack), LangManager::Translate(DonateButton::STORE_UNAVAILABLE_LABEL));
        EXPECT_EQ(pack->textValue->GetText(), "");
        EXPECT_EQ(pack->RetryTimer(), nullptr);
    }
    EXPECT_FALSE(Controller().IsInitialized());
    EXPECT_EQ(Controller().RetryTimer(), nullptr);
    int said = 0;
    // Each comparison yields 0 or 1, so the sum is the number of log entries that contain the
    // text.
    for (const auto& entry : log.entries) said += entry.message.find("this platform has no store") != std::string::npos;
    EXPECT_EQ(said, 1) << "said once";
    // A click on a pack without a store must start nothing that the player would have to wait for.
    Pack(GoldPack).ButtonClick();
    EXPECT_FALSE(Waiting());
}

TEST_F(StoreWindowTest, TheStoreWindowsFitEveryScreen) {
    EXPECT_TRUE(engine::form::FormCheck::Registered(theme).empty())
        << ::testing::PrintToString(engine::form::FormCheck::Registered(theme));
}

TEST_F(StoreWindowTest, PacksFillAtOnceWhenTheStoreIsReady) {
    // Holding back the store's answer lets the test see the packs before and after readiness.
    store.answerAtOnce = false;
    Initialise();
    Open();
    DonateButton& gold = Pack(GoldPack);
    EXPECT_FALSE(Clickable(gold));
    EXPECT_EQ(Price(gold), LangManager::Translate(DonateButton::STORE_NOT_READY_LABEL));
    EXPECT_NE(gold.RetryTimer(), nullptr);
    // No time passes between this answer and the checks below, so the packs must fill from the
    // answer itself and not from their retry timer.
    store.AnswerInitialize();
    EXPECT_TRUE(Clickable(gold));
    EXPECT_EQ(Price(gold), "$0.99");
    EXPECT_EQ(gold.textValue->GetText(), "+50 Au");
    // Comparing the whole list proves that one click asks for one purchase, and for this pack's
    // own id.
    Pack("joinery.gold.large").ButtonClick();
    EXPECT_EQ(store.purchasesAsked, std::vector<std::string>{"joinery.gold.large"});
}

TEST_F(StoreWindowTest, APackThatMissedTheStoresReadinessFillsWithinASecondAndAnUnlistedOneWaits) {
    store.answerAtOnce = false;
    store.unlisted = {"joinery.ruby.large"};
    Initialise();
    Open();
    // Dropping the listeners makes the packs miss the answer below, which leaves the retry timer
    // as the way to fill them.
    Controller().OnInitialize.Clear();
    store.AnswerInitialize();
    DonateButton& gold = Pack(GoldPack);
    EXPECT_FALSE(Clickable(gold));
    Seconds(1.2);
    EXPECT_TRUE(Clickable(gold));
    // Further retries must not open a pack whose product the store does not list.
    Seconds(3.0);
    EXPECT_FALSE(Clickable(Pack("joinery.ruby.large")));
    EXPECT_EQ(Price(Pack("joinery.ruby.large")), LangManager::Translate(DonateButton::STORE_NOT_READY_LABEL));
}

TEST_F(StoreWindowTest, TheHelpWritesToSupportAndTellsAnOldSystemApart) {
    struct Opener final : engine::UrlOpener {
        bool Open(const std::string& url) override {
            opened = url;
            return true;
        }
        std::string opened;
    } opener;
    // The binding is declared after the opener and so is destroyed before it; the opener outlives
    // its use.
    const engine::DesktopServices::Binding binding = engine::DesktopServices::Use(opener);
    Open();
    Window().SupportInfoDialog();
    Seconds(0.5);
    DonateHelpWindowController& help = *DonateHelpWindowController::Instance();
    ASSERT_TRUE(help.IsActive());
    EXPECT_EQ(help.androidInfoText->GetText(), LangManager::Translate(DonateHelpWindowController::INFO_LABEL));
    EXPECT_TRUE(help.engineerView->GetGameObject().ActiveSelf());
    help.EmailButtonOnClick();
    Seconds(0.5);
    EXPECT_FALSE(help.IsActive());
    EXPECT_FALSE(help.engineerView->GetGameObject().ActiveSelf());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the address.
    EXPECT_EQ(opener.opened.rfind("mailto:", 0), 0u) << opener.opened;

    // Of the three versions tried only 5 gets the old-system text. Version 0 gets the ordinary
    // one, so a plain "below 6" comparison would fail here.
    for (const auto& [version, label] : {std::pair{0, DonateHelpWindowController::INFO_LABEL},
                                         std::pair{5, DonateHelpWindowController::OLD_SYSTEM_INFO_LABEL},
                                         std::pair{6, DonateHelpWindowController::INFO_LABEL}})
        EXPECT_EQ(DonateHelpWindowController::InfoLabel(version), label) << version;
}

}  // namespace
}  // namespace windows::testing
