#include "trading/views/TradingExitWindowController.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/NumberText.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/view/UIButton.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingEdu.h"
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
        TradingGameManager::Pause = true;
        InitShow(finishGame);
        if (engine::GameObject* icon = iconAgFly.Get()) icon->SetActive(false);
        ShowWindow(0);
        advertIsShown = false;
        // UNWIRED: AdvertManager.AdvertIsReady (the fresh-hearts offer of a game over)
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
    // The doubled reward is offered through an advert.
    // UNWIRED: AdvertManager.ShowRewardedAdvert
    if (engine::GameObject* exit = exitButton.Get()) exit->SetActive(true);
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(!finishGame);
}

void TradingExitWindowController::CloseWindow() {
    WindowController::CloseWindow();
    TradingGameManager::Pause = false;
}

void TradingExitWindowController::ExitTradingGame() {
    try {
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
                coin->GetTransform().SetPosition(position);
                coin->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            });
        }
        manager->StopTradingGame();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingExitWindowController.ExitTradingGame() | {0}", error.what()));
    }
}
