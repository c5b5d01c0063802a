/*
 * Shows a message with an optional currency reward and pays that reward when the window closes.
 * Build makes the hidden window from Describe and keeps handles to its parts; Show fills them,
 * arms the payment and opens the window. CloseWindow pays through the player state and, if the
 * payment goes through, starts a flight of the reward towards the top of the screen. Two switches
 * guard the payment: shown_, set by Show, and windowClosingRewardTransaction, which outside code
 * can turn off.
 */
#include "online/news/NewsUpdateWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/Prefabs.h"
#include "ui/UiWindows.h"
#include "windows/NewLevelInfoController.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 820.0f;
constexpr float IconSize = 56.0f;
constexpr float ButtonWidth = 280.0f;
constexpr std::string_view TITLE_LABEL = "NEWS_UPDATE_TITLE";
constexpr std::string_view OK_LABEL = "NEWS_UPDATE_OK";

// An object that is already gone is skipped, so callers need not test their handles.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

NewsUpdateWindowController* NewsUpdateWindowController::Instance() {
    return SceneService<NewsUpdateWindowController>::Find();
}

// The row holds an icon for each of the three currencies, and InitReward later leaves one of them
// visible. The ids given here are the names Build looks the parts up by, so both must change
// together; "title" and "close" come from the shared title row.
form::WindowDescription NewsUpdateWindowController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({UiWindows::TitleRow(theme), form::Label("").Id("message").FillWidth().Height(200.0f),
                     UiWindows::CentredRow({form::Icon(engine::IconKind::RUB).Id("iconAg").Size(IconSize, IconSize),
                                            form::Icon(engine::IconKind::Gold).Id("iconAu").Size(IconSize, IconSize),
                                            form::Icon(engine::IconKind::Rb).Id("iconRb").Size(IconSize, IconSize),
                                            form::Label("").Id("reward").Text({"title", "text", true})},
                                           gap)
                         .Id("rewardGroup"),
                     UiWindows::CentredRow({form::Button(LangManager::Translate(OK_LABEL), "buttonGreen")
                                                .Id("ok")
                                                .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))},
                                           gap)})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

void NewsUpdateWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when the form cannot be built. Otherwise the component sits on the form's own
// object, which is why the button listeners can hold a plain reference to it.
NewsUpdateWindowController* NewsUpdateWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<NewsUpdateWindowController>();
    built->Get<engine::Text>("title").SetText(LangManager::Translate(TITLE_LABEL));
    window.messageText = built->Get<engine::Text>("message");
    window.rewardText = built->Get<engine::Text>("reward");
    window.rewardObject = engine::Handle<engine::GameObject>(&built->GetObject("rewardGroup"));
    window.rewardIconAg = engine::Handle<engine::GameObject>(&built->GetObject("iconAg"));
    window.rewardIconAu = engine::Handle<engine::GameObject>(&built->GetObject("iconAu"));
    window.rewardIconRb = engine::Handle<engine::GameObject>(&built->GetObject("iconRb"));
    built->Get<engine::UIButton>("ok").OnClick().AddListener([&window] { window.CloseWindow(); });
    // Both buttons end in CloseWindow, so the reward is paid whichever one the player uses.
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // The form starts hidden; it is Show that opens it.
    built->Hide(true);
    return &window;
}

// The saved flag is only read here and is set in CloseWindow, so a message that was opened but
// never closed is offered again next time.
void NewsUpdateWindowController::ShowUpdate115() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || gameData->showNewsUpdate115) return;
    NewsUpdateWindowController* window = Instance();
    if (!window) {
        DebugQuor::LogWarning("NewsUpdateWindowController не найден");
        return;
    }
    window->Show(LangManager::Translate(MESSAGE_LABEL_115), Currency::Gold, REWARD_115);
}

// Arms the payment anew, even if it was switched off before. The amount and currency stay in the
// fields until the closing, which reads them from there.
void NewsUpdateWindowController::Show(std::string message, Currency currency, std::int32_t value) {
    try {
        windowClosingRewardTransaction = true;
        shown_ = true;
        rewardCurrency = currency;
        rewardValue = value;
        if (engine::Text* text = messageText.Get()) text->SetText(std::move(message));
        InitReward();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsUpdateWindowController.Show() | {0}", error.what()));
    }
    // Stands outside the try block, so the window opens even when filling in its parts failed.
    ShowWindow(0);
}

// An amount of zero or less hides the whole reward row and sets the animation to None. For 500
// Gold the gold icon alone is lit, the text gets the amount and the row is shown.
void NewsUpdateWindowController::InitReward() {
    if (rewardValue <= 0) {
        animationType = UIManager::RewardAnimationType::None;
        SetActive(rewardObject, false);
        return;
    }
    animationType = UIManager::GetRewardAnimationTypeByCurrency(rewardCurrency);
    SetActive(rewardIconAg, rewardCurrency == Currency::RUB);
    SetActive(rewardIconAu, rewardCurrency == Currency::Gold);
    SetActive(rewardIconRb, rewardCurrency == Currency::Rb);
    if (engine::Text* text = rewardText.Get()) text->SetText(UIManager::BuildCurrencyStr(rewardCurrency, rewardValue, true));
    // Needed on every reward, because an earlier Show without one, or RewardAnimation, may have
    // left the row hidden.
    SetActive(rewardObject, true);
}

// The base class closes the window first, so it goes away whatever happens to the payment.
void NewsUpdateWindowController::CloseWindow() {
    WindowController::CloseWindow();
    try {
        // The order of the two tests matters: with the payment switched off, shown_ is not
        // touched; otherwise it is read and cleared in one step, and a window never shown leaves
        // here.
        if (!windowClosingRewardTransaction || !std::exchange(shown_, false)) return;
        // One payment: the flag and the switch go before the wallet, so a second close pays nothing.
        windowClosingRewardTransaction = false;
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        // Set before the amount is tested, so a message without a reward is also remembered as
        // seen.
        gameData->showNewsUpdate115 = true;
        if (rewardValue <= 0 || !gameData->playerState) return;
        // The flight starts only after the wallet has accepted the payment, so the player sees no
        // coins that were not credited.
        if (gameData->playerState->CommitBuyTrans(TRANS_ID, rewardCurrency, rewardValue, 0, true, false, true))
            RewardAnimation();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsUpdateWindowController.CloseWindow() | {0}", error.what()));
    }
}

// Decoration only: the money is already in the wallet, so a missing part ends the method without
// an error. It relies on the icon and text that InitReward set.
void NewsUpdateWindowController::RewardAnimation() {
    UIManager* hub = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    engine::GameObject* group = rewardObject.Get();
    // Contains has to pass before the template is dereferenced further down.
    if (!group || animationType == UIManager::RewardAnimationType::None || !hub || !hub->topUIElementsGO || !game ||
        !engine::Prefabs::Contains(NewLevelInfoController::FLIGHT_TEMPLATE))
        return;
    // Templates alone are copied: the level-up reward's flight shows this reward's text and coin.
    engine::GameObject* copy = game->InstantiateUIObject(*engine::Prefabs::Template(NewLevelInfoController::FLIGHT_TEMPLATE));
    if (!copy) return;
    copy->SetParent(hub->topUIElementsGO.Get(), false);
    if (const auto* parts = copy->GetComponentInChildren<form::Form>()) {
        // The copy has its own icons, so they are switched here to match the reward; for Rb both
        // of these go dark.
        parts->GetObject("iconAg").SetActive(rewardCurrency == Currency::RUB);
        parts->GetObject("iconAu").SetActive(rewardCurrency == Currency::Gold);
        if (const engine::Text* shown = rewardText.Get()) parts->Get<engine::Text>("text").SetText(shown->GetText());
    }
    // The copy takes the place of the reward row, which is then hidden, so the reward seems to
    // leave the window instead of being doubled.
    copy->GetTransform().SetPosition(group->GetTransform().Position());
    group->SetActive(false);
    hub->RewardAnimationFlyPlayerTask(*copy, animationType, false);
}
