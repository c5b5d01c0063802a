/*
 * Runs the trading visit's pause and game-over window: Build wires a form's texts and buttons to
 * one component, and Show freezes the game, fills the window in and starts looking for a ready
 * advert. From there the player closes the window, leaves the visit or takes an advert, whose
 * outcome comes back later through a callback. Show raises the static pause flag of
 * TradingGameManager and CloseWindow lowers it, so the other ways out go through CloseWindow. Once
 * an advert is tapped, advertIsShown keeps the hearts offer on its loading face until that advert
 * fails or the window shows again.
 */
#include "trading/views/TradingExitWindowController.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/NumberText.h"
#include "core/tick/TimerController.h"
#include "core/utils/SceneService.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertProvider.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIButton.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"

TradingExitWindowController* TradingExitWindowController::Instance() {
    return SceneService<TradingExitWindowController>::Find();
}

TradingExitWindowController* TradingExitWindowController::Build(const engine::Theme& theme,
                                                                engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<TradingExitWindowController>();
    window.headerText = form->Get<engine::Text>("header");
    window.doneOrderText = form->Get<engine::Text>("doneOrders");
    window.doneProductText = form->Get<engine::Text>("doneProducts");
    window.rewardText = form->Get<engine::Text>("reward");
    form->Get<engine::Text>("doneOrdersCaption").SetText(LangManager::Translate(DONE_ORDERS_LABEL));
    form->Get<engine::Text>("doneProductsCaption").SetText(LangManager::Translate(DONE_PRODUCTS_LABEL));
    form->Get<engine::Text>("rewardCaption").SetText(LangManager::Translate(REWARD_LABEL));
    form->Get<engine::Text>("exit").SetText(LangManager::Translate(EXIT_LABEL));
    form->Get<engine::Text>("close").SetText(LangManager::Translate(CLOSE_LABEL));
    window.exitButton = &form->GetObject("exit");
    window.closeButton = &form->GetObject("close");
    form->Get<engine::Text>("x2Advert").SetText(LangManager::Translate(X2_ADVERT_LABEL));
    form->Get<engine::Text>("addHP").SetText(LangManager::Translate(ADD_HP_LABEL));
    form->Get<engine::Text>("advertLoading").SetText(LangManager::Translate(ADVERT_LOADING_LABEL));
    window.x2AdvertExitButton = &form->GetObject("x2Advert");
    window.addHPButton = &form->GetObject("addHP");
    window.advertEnableIcon = &form->GetObject("advertReady");
    // The caption is the free-offer face when it has an object of its own; the button itself always stays.
    if (engine::GameObject& caption = form->Get<engine::Text>("addHP").GetGameObject(); &caption != window.addHPButton.Get())
        window.advertTextFree = &caption;
    window.advertLoading = &form->GetObject("advertLoading");
    form->Get<engine::UIButton>("x2Advert").OnClick().AddListener([&window] { window.x2AdvertClick(); });
    form->Get<engine::UIButton>("addHP").OnClick().AddListener([&window] { window.AddPHAdvertClick(); });
    form->Get<engine::UIButton>("exit").OnClick().AddListener([&window] { window.ExitTradingGame(); });
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
    return &window;
}

void TradingExitWindowController::ShowFromExitButton() {
    if (TradingEdu::IsActive())
        if (TradingEdu* edu = TradingEdu::Instance()) edu->SetLockTouchOneFrame(true);
    Show(false);
}

void TradingExitWindowController::Show(bool finishGame) {
    try {
        // The pause comes first and the advert check last. InitAddHPButton returns at once unless
        // the window is active and the hearts button is on, so it needs InitShow and ShowWindow
        // done before it; it also reads advertIsShown, which must be cleared from the last showing
        // by then.
        TradingGameManager::Pause = true;
        InitShow(finishGame);
        if (engine::GameObject* icon = iconAgFly.Get()) icon->SetActive(false);
        ShowWindow(0);
        advertIsShown = false;
        InitAddHPButton();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.Show() | {0}", error.what()));
    }
}

void TradingExitWindowController::InitShow(bool finishGame) {
    const TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    const TradingGameManager* manager = TradingGameManager::Instance();
    if (engine::Text* text = doneOrderText.Get())
        text->SetText(NumberText::Int2Str(generator ? generator->DoneOrderCounter() : 0, true));
    if (engine::Text* text = doneProductText.Get())
        text->SetText(NumberText::Int2Str(generator ? generator->DoneProductCounter() : 0, true));
    if (engine::Text* text = rewardText.Get())
        text->SetText(NumberText::Int2Str(manager ? manager->RewardAmount() : 0, true));
    if (engine::Text* text = headerText.Get())
        text->SetText(LangManager::Translate(finishGame ? GAME_OVER_LABEL : PAUSE_LABEL));
    // Both offers need an advert service, which the desktop has not.
    const bool adverts = AdvertProvider::Current() != nullptr;
    // Doubling needs something to double: with a reward of 0 the offer stays hidden, with 40 it
    // shows in a pause as well as after a game over.
    if (engine::GameObject* x2 = x2AdvertExitButton.Get()) x2->SetActive(adverts && manager && manager->RewardAmount() > 0);
    if (engine::GameObject* hearts = addHPButton.Get()) hearts->SetActive(adverts && finishGame);
    // InitAddHPButton leaves the icon and the loading sign as they are when the hearts button is
    // off, so they are switched off here or they would linger from an earlier game over.
    if (!adverts || !finishGame) {
        if (engine::GameObject* icon = advertEnableIcon.Get()) icon->SetActive(false);
        if (engine::GameObject* loading = advertLoading.Get()) loading->SetActive(false);
    }
    if (engine::GameObject* exit = exitButton.Get()) exit->SetActive(true);
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(!finishGame);
}

bool TradingExitWindowController::AdvertButtonIsVisible() const {
    return !advertIsShown && AdvertManager::Instance().AdvertIsReady(false);
}

// Swaps the faces of the hearts offer and, while no advert is ready, books one more look by
// calling itself from a timer. With an advert that arrives after 2.5 seconds, the looks at 0, 1
// and 2 show the loading sign; the look at 3 shows the offer and books nothing more.
void TradingExitWindowController::InitAddHPButton() {
    try {
        engine::GameObject* hearts = addHPButton.Get();
        // This test also ends the chain of retries: once the window is closed or the hearts button
        // is off, the next tick returns without a new timer.
        if (!IsActive() || !hearts || !hearts->ActiveSelf()) return;
        const bool ready = AdvertButtonIsVisible();
        if (engine::GameObject* icon = advertEnableIcon.Get()) icon->SetActive(ready);
        if (engine::GameObject* free = advertTextFree.Get()) free->SetActive(ready);
        if (engine::GameObject* loading = advertLoading.Get()) loading->SetActive(!ready);
        if (ready) return;
        // The timer gets a handle instead of this, since the window may be destroyed within the
        // second; the tick then does nothing.
        const engine::Handle<TradingExitWindowController> self(this);
        retryTimer = TimerController::Timer(engine::TimeSpan::FromSeconds(1.0))->Subscribe([self] {
            if (TradingExitWindowController* window = self.Get()) window->InitAddHPButton();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.InitAddHPButton() | {0}", error.what()));
    }
}

void TradingExitWindowController::x2AdvertClick() {
    // The flag goes up before InitAddHPButton reads it, so the hearts offer turns to its loading
    // face while this advert runs. In a pause the hearts button is off and the call returns at
    // once.
    advertIsShown = true;
    InitAddHPButton();
    const engine::Handle<TradingExitWindowController> self(this);
    AdvertManager::Instance().ShowRewardedAdvert(
        [self](ShowResult result) {
            if (TradingExitWindowController* window = self.Get()) window->X2AdvertCallback(result);
        },
        true);
}

void TradingExitWindowController::AddPHAdvertClick() {
    advertIsShown = true;
    InitAddHPButton();
    const engine::Handle<TradingExitWindowController> self(this);
    AdvertManager::Instance().ShowRewardedAdvert(
        [self](ShowResult result) {
            if (TradingExitWindowController* window = self.Get()) window->AddPHAdvertCallback(result);
        },
        true);
}

namespace {

// A failed or skipped advert frees the buttons for another try.
bool AdvertFinished(ShowResult result, std::string_view handler, bool& advertIsShown) {
    if (AdvertOutcome::Finished(result, handler)) return true;
    // No face is changed here; the pending retry of InitAddHPButton sees the cleared flag within
    // about a second and shows the offer again if an advert is ready.
    advertIsShown = false;
    return false;
}

}  // namespace

void TradingExitWindowController::X2AdvertCallback(ShowResult result) {
    try {
        if (!AdvertFinished(result, "X2AdvertCallback", advertIsShown)) return;
        // A doubled game can only be left.
        if (engine::GameObject* x2 = x2AdvertExitButton.Get()) x2->SetActive(false);
        if (engine::GameObject* hearts = addHPButton.Get()) hearts->SetActive(false);
        if (engine::GameObject* exit = exitButton.Get()) exit->SetActive(true);
        if (engine::GameObject* close = closeButton.Get()) close->SetActive(false);
        if (TradingGameManager* manager = TradingGameManager::Instance()) {
            // A reward of 40 becomes 80 in the manager itself, so ExitTradingGame later reads the
            // doubled amount.
            manager->SetRewardAmount(manager->RewardAmount() * 2);
            if (engine::Text* text = rewardText.Get()) text->SetText(NumberText::Int2Str(manager->RewardAmount(), true));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.X2AdvertCallback() | {0}", error.what()));
    }
}

void TradingExitWindowController::AddPHAdvertCallback(ShowResult result) {
    try {
        if (!AdvertFinished(result, "AddPHAdvertCallback", advertIsShown)) return;
        // The hearts are added while the game still stands, and CloseWindow then lets it run on.
        // In the other order it would be unpaused before they are there.
        if (TradingGameManager* manager = TradingGameManager::Instance()) manager->AddAdvertHP();
        CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.AddPHAdvertCallback() | {0}", error.what()));
    }
}

void TradingExitWindowController::CloseWindow() {
    WindowController::CloseWindow();
    TradingGameManager::Pause = false;
}

void TradingExitWindowController::ExitTradingGame() {
    try {
        // Closing comes first so that the pause flag is not left set when the visit ends.
        // StopTradingGame comes last, after the reward has been read from the manager for the
        // flight.
        CloseWindow();
        TradingGameManager* manager = TradingGameManager::Instance();
        if (!manager) return;
        engine::GameObject* icon = iconAgFly.Get();
        UIManager* hub = UIManager::Instance();
        if (manager->RewardAmount() > 0 && icon && hub) {
            if (engine::Text* text = textAgFly.Get()) text->SetText("+" + std::to_string(manager->RewardAmount()));
            icon->SetActive(true);
            engine::GameObject* home = icon->Parent();
            const engine::Vector3 position = icon->GetTransform().Position();
            // Under the outermost canvas, so it outlives the trading screen going off.
            engine::GameObject* outer = nullptr;
            // The walk does not stop at the first canvas but overwrites the result on the way up.
            // With a panel canvas inside a screen canvas inside a root canvas, outer ends as the
            // root one; with no canvas above, it stays null and the icon keeps its parent.
            for (engine::GameObject* up = icon->Parent(); up; up = up->Parent())
                if (up->GetComponent<engine::Canvas>()) outer = up;
            if (outer) icon->SetParent(outer, /*worldPositionStays=*/true);
            engine::Handle<engine::GameObject> flying = icon;
            engine::Handle<engine::GameObject> parent = home;
            hub->RewardAnimationFlyExitTrading(*icon, [flying, parent, position] {
                engine::GameObject* coin = flying.Get();
                if (!coin) return;
                coin->SetActive(false);
                coin->SetParent(parent.Get(), /*worldPositionStays=*/true);
                // Position and scale are set after the parent, because keeping the world place
                // would otherwise carry the end of the flight over to the next exit.
                coin->GetTransform().SetPosition(position);
                coin->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            });
        }
        manager->StopTradingGame();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.ExitTradingGame() | {0}", error.what()));
    }
}
