// The promo-code window against the fake server: the activate button's rule, the request's form, the credit once
// per purchase id, the rejection's 15-tick lock, the failures that let the player retry at once, and the time-out
// whose late answer is still credited, once.
#include "online/promo/PromocodeWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/TextFormat.h"
#include "economy/store/IAPLog.h"
#include "engine/prefs/Preferences.h"
#include "tests/online/SignInFixture.h"
#include "tests/support/FakeScripts.h"

namespace online::testing {
namespace {

using joinery::testing::AnswerWith;
using joinery::testing::FakeReply;
using joinery::testing::FakeRequest;

// Takes the promo-code window through typing, sending and every kind of ending against the fake
// server's promocode.php. A press sends the code and holds the inputs until the reply, a failure
// or the time-out. An accepted reply credits the player and closes the window, a rejected one
// starts a lock that UpdateDelay counts down, and other failures free the inputs at once. The
// tests call UpdateDelay and Step themselves, so neither the lock nor the time-out needs real
// waiting.
class PromocodeWindowTest : public SignInFixture {
protected:
    static constexpr const char* Code = "ABCDE12345";

    PromocodeWindowController& Promo() { return *PromocodeWindowController::Instance(); }
    std::string ButtonCaption() { return Promo().activateButtonText->GetText(); }
    // A hidden status reads as empty whatever text it still holds, so tests can compare with ""
    // for no status.
    std::string Status() {
        const engine::Text& status = *Promo().statusText;
        return status.GetGameObject().ActiveSelf() ? status.GetText() : std::string();
    }
    bool ButtonUsable() { return Promo().activateButton->Interactable(); }
    bool FieldUsable() { return Promo().pcField->Interactable(); }
    std::size_t Sent() { return server.Requests("promocode.php").size(); }

    // Opened, typed and activated; the answer waited for.
    void Activate(const std::string& code = Code) {
        if (!Promo().IsActive()) Promo().Show();
        Promo().pcField->SetText(code);
        Promo().ActivatePCOnClick();
        // Waits for the activation to end, not for a request to arrive, so it also returns when
        // nothing was sent, as in the offline case.
        FramesUntil([&] { return !Promo().activationIsActive; });
        Settle();
    }
    void Answer(std::string body, int status = 200) { server.Serve("promocode.php", AnswerWith(status, std::move(body))); }
    std::string Translated(std::string_view label) { return LangManager::Translate(label); }
    std::string RejectedStatus() {
        return TextFormat::Format("{0} {1} {2}", Translated(PromocodeWindowController::REJECTED_LABEL), 15,
                                  Translated(PromocodeWindowController::REJECTED_SECONDS_LABEL));
    }
};

TEST_F(PromocodeWindowTest, OnlyTenCharactersWithNoLockAndNoRequestInFlightCanBeSent) {
    Promo().Show();
    EXPECT_FALSE(ButtonUsable()) << "an empty field";
    Promo().pcField->SetText("ABCDE1234");
    EXPECT_FALSE(ButtonUsable());
    Promo().pcField->SetText("ABCDE12345");
    EXPECT_TRUE(ButtonUsable());
    Promo().pcField->SetText("ABCDE123456");
    EXPECT_EQ(Promo().pcField->GetText(), "ABCDE12345") << "the field holds ten at most";
    // Eight Cyrillic letters of two bytes each and two digits make 18 bytes but ten characters, so
    // a rule that counted bytes would refuse this code.
    Promo().pcField->SetText("ПРОМОКОД12");
    EXPECT_TRUE(ButtonUsable()) << "ten characters, not ten bytes";

    // A tap on an unusable button sends nothing.
    Promo().pcField->SetText("ABC");
    // The handler is called directly, past the button's disabled state, so it has to check the
    // code's length itself.
    Promo().ActivatePCOnClick();
    Settle();
    EXPECT_EQ(Sent(), 0u);
}

TEST_F(PromocodeWindowTest, AnAcceptedCodeCreditsTheCurrencyShowsTheMessageClosesAndSendsTheFormInOrder) {
    Answer("1@any text@2@50");
    // The fraction shows how the form writes the balance: 1234.7 must go out as "1234", cut off
    // and not rounded to 1235.
    Player().SetMoneyRUB(1234.7);
    Player().SetMoneyGold(15);
    const double rb = Player().MoneyRb();
    Activate();
    EXPECT_EQ(Player().MoneyRb(), rb + 50);
    EXPECT_FALSE(Promo().IsActive());
    EXPECT_EQ(Message(), TextFormat::Format(Translated(PromocodeWindowController::ACTIVATED_LABEL), "50",
                                            DurationExtensions::ToDescription(Currency::Rb)));
    ASSERT_EQ(Sent(), 1u);
    const FakeRequest request = server.Requests("promocode.php")[0];
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    // Compares the names as a list, so a field that is added, missing or moved fails the test even
    // when its value is right.
    EXPECT_EQ(names, (std::vector<std::string>{"Promocode", "DeviceId", "Platform", "AppVersion", "Level",
                                               "InstallDate", "Rub", "Gold", "PurchId"}));
    EXPECT_EQ(request.Field("Promocode"), Code);
    EXPECT_EQ(request.Field("Platform"), "None");
    EXPECT_EQ(request.Field("Rub"), "1234");
    EXPECT_EQ(request.Field("Gold"), "15");
    EXPECT_EQ(request.Field("PurchId"), "1");
    EXPECT_EQ(request.Field("Level"), std::to_string(Player().Lvl()));
}

// Each switch value gets its own purchase id, because the log still holds the first pass's id
// during the second. Within a pass the same reply comes twice: first it is credited and logged,
// then it is refused with a message, the rejected status and the lock.
TEST_F(PromocodeWindowTest, APurchaseIdIsCreditedOnceWhateverTheRemoteSwitchSays) {
    for (const bool listener : {true, false}) {
        SCOPED_TRACE(listener);
        config.SetUseIAPListener(listener);
        const std::string purchId = listener ? "order-on" : "order-off";
        Answer("1@x@1@30@" + purchId);
        const double gold = Player().MoneyGold();
        Activate();
        EXPECT_EQ(Player().MoneyGold(), gold + 30);
        EXPECT_TRUE(IAPLog::Exists(purchId));
        CloseMessage();

        Activate();
        EXPECT_EQ(Player().MoneyGold(), gold + 30) << "the same purchase is not credited again";
        EXPECT_EQ(Message(), TextFormat::Format(Translated(PromocodeWindowController::USED_PURCH_ID_LABEL), purchId));
        EXPECT_EQ(Status(), RejectedStatus());
        EXPECT_TRUE(Promo().delayIsActive);
        CloseMessage();
        // Runs the lock out by hand, or the next pass would find the button unusable and send
        // nothing.
        for (int tick = 0; tick < PromocodeWindowController::ACTIVATION_DELAY; ++tick) Promo().UpdateDelay();
    }
}

TEST_F(PromocodeWindowTest, ARejectedCodeLocksForFifteenTicksCountingDownOnTheButton) {
    Answer("0");
    const double rb = Player().MoneyRb();
    Activate();
    EXPECT_EQ(Player().MoneyRb(), rb);
    EXPECT_EQ(Status(), RejectedStatus());
    EXPECT_EQ(ButtonCaption(), "15");
    EXPECT_FALSE(FieldUsable());
    EXPECT_FALSE(ButtonUsable());

    // The lock runs on while the window is closed, and a reopening leaves the field locked.
    Promo().CloseWindow();
    std::vector<std::string> captions;
    // Starts at 1 and stops one tick short of the end, so fourteen calls give the captions 14 down
    // to 1 with the field still locked. The fifteenth call, after the loop, unlocks it.
    for (int tick = 1; tick < PromocodeWindowController::ACTIVATION_DELAY; ++tick) {
        Promo().UpdateDelay();
        captions.push_back(ButtonCaption());
        // Reopened in the middle of the lock, at caption 10, to show that Show() neither frees the
        // field nor restarts the count.
        if (tick == 5) {
            Promo().Show();
            EXPECT_FALSE(FieldUsable());
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3",
                                                  "2", "1"}));
    EXPECT_FALSE(FieldUsable());
    Promo().UpdateDelay();
    EXPECT_EQ(ButtonCaption(), Translated(PromocodeWindowController::ACTIVATE_LABEL));
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Promo().pcField->GetText(), "");
    EXPECT_TRUE(FieldUsable());
    // The lock is over but the code was cleared with it, so the length rule now keeps the button
    // off until ten characters are typed.
    EXPECT_FALSE(ButtonUsable()) << "the emptied field";
    Promo().pcField->SetText(Code);
    EXPECT_TRUE(ButtonUsable());
}

// The first row's body would be worth 50 if read, so the status must be checked before the text.
// The offline row has a good reply waiting too, but no request may go out to fetch it.
TEST_F(PromocodeWindowTest, FailuresLeaveThePlayerAbleToRetryAtOnceWithNothingCredited) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool online;
        std::string_view label;
        std::size_t sent;
    };
    const Case cases[] = {
        {"an error page that reads as an acceptance", 500, "1@x@2@50", true, PromocodeWindowController::FAILED_LABEL,
         1},
        {"an amount that is no number", 200, "1@x@2@many", true, PromocodeWindowController::FAILED_LABEL, 1},
        {"no internet", 200, "1@x@2@50", false, PromocodeWindowController::NO_INTERNET_LABEL, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Answer(each.body, each.status);
        engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, each.online ? 1 : 0);
        // The server's list grows from row to row, so each row counts only what it added.
        const std::size_t before = Sent();
        const double rb = Player().MoneyRb();
        Activate();
        EXPECT_EQ(Sent() - before, each.sent);
        EXPECT_EQ(Player().MoneyRb(), rb);
        EXPECT_EQ(Status(), Translated(each.label));
        EXPECT_FALSE(Promo().delayIsActive);
        EXPECT_TRUE(FieldUsable());
        EXPECT_TRUE(ButtonUsable()) << "the code is still there";
        EXPECT_TRUE(Promo().IsActive());
    }
}

// The time-out gives the inputs back without giving up the request. The server may already have
// accepted the code, so dropping the late reply would cost the player the credit.
TEST_F(PromocodeWindowTest, ARequestThatTimesOutFreesTheInputsAndItsLateAnswerIsCreditedOnce) {
    server.Serve("promocode.php", joinery::testing::Held(AnswerWith(200, "1@x@2@50@late-1")));
    const double rb = Player().MoneyRb();
    Promo().Show();
    Promo().pcField->SetText(Code);
    Promo().ActivatePCOnClick();
    // The request must have reached the server before the clock is moved, so that the thirty
    // seconds are spent waiting for a reply.
    ASSERT_TRUE(FramesUntil([&] { return server.HeldCount() == 1; }));
    EXPECT_FALSE(FieldUsable());
    EXPECT_FALSE(ButtonUsable());
    // Thirty steps of one second bring the wait to 30.0 with the inputs still locked. The extra
    // half second goes past the limit and frees them.
    for (int second = 0; second < 30; ++second) Step(1.0f);
    EXPECT_FALSE(FieldUsable()) << "not before thirty seconds";
    Step(0.5f);
    EXPECT_TRUE(FieldUsable());
    EXPECT_TRUE(ButtonUsable());
    EXPECT_EQ(Status(), Translated(PromocodeWindowController::TIMEOUT_LABEL));

    server.ReleaseHeld();
    // The credit is waited for first and its exact size checked after settling: a balance of 50
    // more, not 100, shows that the late reply counted once.
    ASSERT_TRUE(FramesUntil([&] { return Player().MoneyRb() > rb; }));
    Settle();
    EXPECT_EQ(Player().MoneyRb(), rb + 50);
    EXPECT_FALSE(Promo().IsActive());
}

}  // namespace
}  // namespace online::testing
