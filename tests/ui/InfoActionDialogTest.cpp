// The modal dialog: the saved queue shown through the tick, dropped requests, button colours, the slider action,
// and the add-money prompt of the affordability check.
#include "ui/InfoActionDialogController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/tick/Timer.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/FormCheck.h"
#include "tests/support/GameTest.h"
#include "ui/UiWindows.h"
#include "ui/WindowBottomDialogController.h"

namespace ui::testing {
namespace {

// Drives the modal dialog on a real canvas, with time advanced by hand. The fixture builds the
// dialog and puts a fresh game data manager into the global Singleton, so the message queue and
// the wallet start anew for each test. Tests open dialogs directly or through GameManager, invoke
// the click events, and read the texts, colours and active flags back from the widgets. Where a
// hide animation or the queue's tick has to run, Settle or Step must come before the next check.
class InfoActionDialogTest : public joinery::testing::GameTest {
protected:
    InfoActionDialogTest() {
        UiWindows::Register(theme);
        canvas = &engine::form::FormBuilder::MakeCanvas("Canvas");
        dialog = InfoActionDialogController::Build(theme, *canvas);
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        // gameData() dereferences the manager, so the player state can only be attached once the
        // manager is in place.
        gameData().playerState = std::make_shared<PlayerState>();
    }

    GameDataManager& gameData() { return *Singleton::Instance().gameDataManager; }
    std::string Message() const { return dialog->messageText->GetText(); }
    // Long enough for any hide animation to end.
    void Settle() {
        // Eight frames of 0.25 s make 2 s. That also leaves time for the timer's tick, which
        // brings up the next queued message.
        for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    }
    // Invokes the click listeners directly, with no pointer input, so it does not depend on where
    // the button lies on the screen.
    void PressLeft() { dialog->leftButton->OnClick().Invoke(); }

    engine::Theme theme;
    engine::GameObject* canvas = nullptr;
    InfoActionDialogController* dialog = nullptr;
};

TEST_F(InfoActionDialogTest, EveryRegisteredWindowFitsTheScreens) {
    EXPECT_TRUE(engine::form::FormCheck::Registered(theme).empty())
        << ::testing::PrintToString(engine::form::FormCheck::Registered(theme));
}

TEST_F(InfoActionDialogTest, ThreeMessagesComeUpOneAtATimeThroughTheTick) {
    ASSERT_NE(dialog, nullptr);
    // Queued messages are shown from the tick, so a Timer has to be in the scene before the frames
    // are stepped.
    engine::GameObject::Create("Timer").AddComponent<Timer>();
    dialog->ShowMessage("first");
    dialog->ShowMessage("second", "a title");
    dialog->ShowMessage("third");
    EXPECT_EQ(Message(), "first");
    // The first message is shown at once and never waits, so three calls leave two entries.
    EXPECT_EQ(gameData().messageQueue.size(), 2u);

    Step(1.5f);  // a tick while the first is open shows nothing
    EXPECT_EQ(Message(), "first");
    PressLeft();
    Settle();
    EXPECT_EQ(Message(), "second");
    // The title passed along with "second" does not survive the queue: a message shown from there
    // gets the default title.
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate(InfoActionDialogController::DEFAULT_TITLE_LABEL));
    PressLeft();
    Settle();
    EXPECT_EQ(Message(), "third");
    EXPECT_TRUE(gameData().messageQueue.empty());
}

TEST_F(InfoActionDialogTest, AConfirmationWhileAMessageIsOpenIsDroppedAndLogged) {
    dialog->ShowMessage("open");
    bool confirmed = false;
    dialog->ShowDialog("sure?", "yes", "no", [&] { confirmed = true; });
    dialog->ShowDialogAddMoney("more money");
    EXPECT_EQ(Message(), "open");
    // Unlike ShowMessage, neither of these requests is kept for later; only the log still has
    // their texts.
    EXPECT_TRUE(gameData().messageQueue.empty());
    EXPECT_TRUE(log.Contains("sure?"));
    EXPECT_TRUE(log.Contains("more money"));
    PressLeft();
    // The press belongs to the open message. A true here would mean the dropped request had left
    // its action on the button.
    EXPECT_FALSE(confirmed);
}

TEST_F(InfoActionDialogTest, AButtonActsAfterClosingAndAPressedButtonIsItsColourTimesPointSeven) {
    bool acted = false;
    dialog->ShowDialog("sure?", "yes", "no", [&] { acted = true; });
    const engine::ColorBlock colors = dialog->leftButton->Colors();
    const engine::Color blue = Singleton::ParseHexStringColor(InfoActionDialogController::COLOR_BLUE_STRING);
    EXPECT_EQ(colors.normalColor, blue);
    // Only the colour channels are scaled, so a channel of 0.5 becomes 0.35, while alpha stays at
    // 1.
    EXPECT_FLOAT_EQ(colors.pressedColor.r, blue.r * 0.7f);
    EXPECT_FLOAT_EQ(colors.pressedColor.g, blue.g * 0.7f);
    EXPECT_FLOAT_EQ(colors.pressedColor.b, blue.b * 0.7f);
    EXPECT_FLOAT_EQ(colors.pressedColor.a, 1.0f);
    PressLeft();
    EXPECT_TRUE(acted);
    // No frame is stepped after the press: the action has run and IsActive() is already false
    // within the click itself.
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(InfoActionDialogTest, AMessageAloneShowsNoButtonAndOneCaptionShowsOnlyTheLeft) {
    dialog->ShowDialog("just text");
    EXPECT_FALSE(dialog->leftButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog->rightButton->GetGameObject().ActiveSelf());
    dialog->CloseWindow();
    Settle();
    dialog->ShowDialog("one", "ok");
    EXPECT_TRUE(dialog->leftButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog->rightButton->GetGameObject().ActiveSelf());
}

TEST_F(InfoActionDialogTest, TheSliderActionRunsOnOpenAndOnEveryChange) {
    int runs = 0;
    InfoActionDialogController::Request request;
    request.message = "how many?";
    request.leftButtonTxt = "buy";
    request.showSlider = true;
    request.sliderValue = 3;
    request.sliderAction = [&] {
        ++runs;
        // Value() is a float; without the cast, 3 would be written as "3.000000".
        dialog->SetSliderInfoText(std::to_string(static_cast<int>(dialog->slider->Value())));
    };
    dialog->ShowDialog(std::move(request));
    // The first run comes during opening, with the slider already at the requested 3, so the
    // action can rely on the value.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialog->sliderInfoText->GetText(), "3");
    dialog->slider->SetValue(5.0f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialog->sliderInfoText->GetText(), "5");
    // The action calls only SetSliderInfoText; the dialog keeps sliderText in step with the slider
    // on its own.
    EXPECT_EQ(dialog->sliderText->GetText(), "5");
}

TEST_F(InfoActionDialogTest, ValidateBuyOffersMoneyOnlyWhenTheWalletIsShort) {
    gameData().playerState->SetMoneyRUB(500.0);
    // A price equal to the balance is affordable: 500 of 500 passes without a dialog, 501 does
    // not.
    EXPECT_TRUE(GameManager::ValidateBuy(500.0, Currency::RUB, "short"));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(GameManager::ValidateBuy(501.0, Currency::RUB, "short"));
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), "short");
    // The green "get more" opens the store, the red one closes.
    EXPECT_TRUE(dialog->leftButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::ADD_MONEY_LABEL));
    EXPECT_EQ(dialog->leftButton->Colors().normalColor,
              Singleton::ParseHexStringColor(InfoActionDialogController::COLOR_GREEN_BUTTON_STRING));
    EXPECT_TRUE(dialog->rightButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate(InfoActionDialogController::CANCEL_LABEL));
    EXPECT_EQ(dialog->rightButton->Colors().normalColor,
              Singleton::ParseHexStringColor(InfoActionDialogController::COLOR_RED_BUTTON_STRING));
    // ValidateBuy only checks. After one accepted and one refused price the balance is still 500,
    // so paying is left to the caller.
    EXPECT_DOUBLE_EQ(gameData().playerState->GetMoneyValue(Currency::RUB), 500.0);
}

TEST_F(InfoActionDialogTest, ABottomDialogWithoutConfirmShowsOnlyCancelAndKeepsTheMachinesAnimated) {
    WindowBottomDialogController* bottom = WindowBottomDialogController::Build(theme, *canvas);
    ASSERT_NE(bottom, nullptr);
    bool cancelled = false;
    // The empty first callback is what hides the OK button; the second one runs on cancel.
    bottom->ShowDialog({}, [&] { cancelled = true; }, "place it", true, true);
    EXPECT_FALSE(bottom->okButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Singleton::Instance().animationEnabled);
    EXPECT_TRUE(Singleton::Instance().camIsMoveble);
    bottom->DoCancel();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(bottom->IsActive());
}

}  // namespace
}  // namespace ui::testing
