// Switching the language from the settings window: the language buttons, the waiting screen and the tab buttons.
#include <gtest/gtest.h>

#include <utility>

#include "core/lang/ChangeLanguagePreloaderController.h"
#include "core/lang/SetLanguageButtonController.h"
#include "core/lang/TabButtonLanguageController.h"
#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "tests/core/lang/LangTest.h"

namespace core::testing {
namespace {

// Taps its button once, in the world's update as a player's tap lands.
class Tapper final : public engine::Component {
public:
    // Null means that there is nothing to tap.
    SetLanguageButtonController* button = nullptr;

protected:
    void Update() override {
        // The pointer is emptied before the tap is delivered, so later frames do not tap again.
        if (button) std::exchange(button, nullptr)->ButtonOnClick();
    }
};

class LanguageButtonsTest : public LangTest {
protected:
    // Builds the waiting screen hidden, with its message text as a child. The components are
    // attached and linked before it is switched off.
    LanguageButtonsTest() {
        engine::GameObject& screen = engine::GameObject::Create("change language preloader");
        preloader = &screen.AddComponent<ChangeLanguagePreloaderController>();
        preloader->messageText = &engine::GameObject::Create("message", &screen).AddComponent<engine::Text>();
        screen.SetActive(false);
    }

    // Makes a button with a mark of its own. The mark is not set here: the button shows or hides
    // it in its first frame, so tests call Step before reading it.
    SetLanguageButtonController& MakeButton(SystemLanguage language, const char* message) {
        engine::GameObject& object = engine::GameObject::Create(SystemLanguageName(language) + " button");
        SetLanguageButtonController& button = object.AddComponent<SetLanguageButtonController>();
        button.language = language;
        button.preloaderMessage = message;
        button.markObject = &engine::GameObject::Create("mark", &object);
        return button;
    }

    // The component belongs to its game object; this is only a way to reach it.
    ChangeLanguagePreloaderController* preloader = nullptr;
};

TEST_F(LanguageButtonsTest, ATapShowsTheMessageTheChangeRunsOnTheNextFrameAndTheScreenClosesInIt) {
    SetLanguageButtonController& english = MakeButton(SystemLanguage::English, "Loading");
    SetLanguageButtonController& russian = MakeButton(SystemLanguage::Russian, "Загрузка");
    Step();
    EXPECT_TRUE(english.markObject->ActiveSelf());
    EXPECT_FALSE(russian.markObject->ActiveSelf());

    // The tap comes between two frames. It only opens the screen and notes the target language, so
    // the message can be drawn before the slow change blocks the game.
    russian.ButtonOnClick();
    EXPECT_TRUE(preloader->IsActive());
    EXPECT_EQ(preloader->messageText->GetText(), "Загрузка");
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::English) << "changed before it was drawn";

    // One frame does all the rest: it changes the language, closes the screen and sets the target
    // back to unknown.
    Step();
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_FALSE(preloader->IsActive());
    EXPECT_EQ(preloader->targetLanguage, SystemLanguage::Unknown);
    // The marks are read after one more frame, which gives both buttons the chance to see the new
    // language whatever the update order was.
    Step();
    EXPECT_FALSE(english.markObject->ActiveSelf());
    EXPECT_TRUE(russian.markObject->ActiveSelf());
}

TEST_F(LanguageButtonsTest, OnlyTheButtonsOfTheOtherLanguagesTakeTaps) {
    SetLanguageButtonController& english = MakeButton(SystemLanguage::English, "Loading");
    SetLanguageButtonController& russian = MakeButton(SystemLanguage::Russian, "Загрузка");
    // The widgets are attached before the first Step, in which the controllers set whether they
    // take taps.
    for (SetLanguageButtonController* button : {&english, &russian})
        button->button = &button->GetGameObject().AddComponent<engine::Button>();
    Step();
    EXPECT_FALSE(english.button->Interactable());
    EXPECT_TRUE(russian.button->Interactable());
    russian.ButtonOnClick();
    // Two frames are needed: the first carries out the change, the second lets the buttons react
    // to it.
    Step();
    Step();
    EXPECT_TRUE(english.button->Interactable());
    EXPECT_FALSE(russian.button->Interactable());
}

TEST_F(LanguageButtonsTest, ATapInAFrameIsDrawnInItAndTheChangeWaitsForTheNext) {
    SetLanguageButtonController& russian = MakeButton(SystemLanguage::Russian, "Загрузка");
    // Here the tap lands inside a frame's update, unlike the tests that tap between frames. The
    // screen may still get its own update in that same frame, and must not use it to change the
    // language before the message was drawn.
    engine::GameObject::Create("tapper").AddComponent<Tapper>().button = &russian;
    Step();
    EXPECT_TRUE(preloader->IsActive());
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::English);
    Step();
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_FALSE(preloader->IsActive());
}

// The flag is checked along with the screen, because a change left pending would run later without
// any screen to show it.
TEST_F(LanguageButtonsTest, TheCurrentLanguageOpensNoScreen) {
    MakeButton(SystemLanguage::English, "Loading").ButtonOnClick();
    EXPECT_FALSE(preloader->IsActive());
    EXPECT_FALSE(preloader->changeLanguage);
}

TEST_F(LanguageButtonsTest, AChangeThatDoesNotCompleteClosesTheScreenAfterItsTimeOut) {
    preloader->Show("Loading", SystemLanguage::German);
    preloader->changeLanguage = false;  // as if the change had not gone through
    // Twelve steps of 0.25 add up to exactly 3 seconds, and the screen must still be open. The two
    // further steps reach 3.5 seconds and take it past its time-out.
    for (int frame = 0; frame < 12; ++frame) Step(0.25f);
    EXPECT_TRUE(preloader->IsActive()) << "closed before three seconds";
    Step(0.25f);
    Step(0.25f);
    EXPECT_FALSE(preloader->IsActive());
    // Timing out only closes the screen. German, the language asked for, is not applied.
    EXPECT_EQ(LangManager::Instance().CurrentLanguage(), SystemLanguage::English);
}

TEST_F(LanguageButtonsTest, HideIfActiveClosesOnlyAShownScreen) {
    // On a hidden screen the call must do nothing.
    preloader->HideIfActive();
    EXPECT_FALSE(preloader->IsActive());
    preloader->Show("Loading", SystemLanguage::Russian);
    // Closing the screen early also cancels the change that Show had requested, so Russian is not
    // applied later.
    preloader->HideIfActive();
    EXPECT_FALSE(preloader->IsActive());
    EXPECT_FALSE(preloader->changeLanguage);
}

TEST_F(LanguageButtonsTest, ATabButtonFollowsTheCurrentLanguage) {
    TabButtonLanguageController& tab = engine::GameObject::Create("tab").AddComponent<TabButtonLanguageController>();
    Step();
    EXPECT_EQ(tab.currentLang, SystemLanguage::English);
    // Changed directly, without the waiting screen: the tab compares the current language in its
    // own update, so one Step is enough for it to follow.
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    Step();
    EXPECT_EQ(tab.currentLang, SystemLanguage::Russian);
}

}  // namespace
}  // namespace core::testing
