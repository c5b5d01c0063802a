/*
 * Describes and builds the level-up window and carries its rewards from the count of pending
 * levels to the wallet. ShowLevelInfoWindow lowers the static counter by one per pending level and
 * calls ShowLevelInfo, which adds that level's reward to the running sums and refills the texts
 * and tiles, so the last level stays on view. An advert may double the sums once, and CloseWindow
 * pays and empties them. PayPendingRewards pays the same amounts without showing anything, and
 * DropPendingRewards discards them. The counter must fall before a level is worked out, because
 * CurrentLvl subtracts it from the player's level.
 */
#include "windows/NewLevelInfoController.h"
#include "windows/tiles/WindowTileIniterNewLvlInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/OrderDescription.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "factory/AllItemsRepository.h"
#include "factory/ItemDescription.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "economy/advert/AdvertManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "ui/InfoActionDialogController.h"
#include "ui/widgets/GrayscaleImage.h"
#include "story/StoryStateEdu_NewLvl.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 760.0f;
constexpr float ButtonWidth = 240.0f;
constexpr float RewardHeight = 90.0f;
constexpr float RewardIcon = 64.0f;
constexpr float RewardTextWidth = 420.0f;
constexpr float ItemGap = 12.0f;
constexpr int IconPixels = 64;
constexpr float FlightIcon = 64.0f;
// Width of the whole flight row, icon included: its text gets 420 - 64 = 356.
constexpr float FlightWidth = 420.0f;
// Levels up to this one pay silver, the later ones gold.
constexpr std::int32_t LAST_SILVER_LVL = 4;
// Applied in AddReward4Lvl only, so GetReward4Lvl reports gold levels without it.
constexpr std::int32_t GOLD_REWARD_FACTOR = 5;

}  // namespace

// Null when the scene has no such window. ShowLevelInfoWindow and PayPendingRewards then return
// with the counter untouched, so the level-ups stay pending.
NewLevelInfoController* NewLevelInfoController::Instance() { return SceneService<NewLevelInfoController>::Find(); }

// The Id strings are the contract with Build, which fetches the parts by them, so an id has to
// change in both places. The level text, the reward text and the tile row start empty because
// ShowLevelInfo fills them for each level.
form::WindowDescription NewLevelInfoController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WINDOW_VIEW_CATEGORY_NAME);
    window.modal = true;
    window.root = form::Panel({
                                  form::Label(LangManager::Translate(TITLE_LABEL))
                                      .Text({"title", "text", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .Height(theme.SpacingOf("headerHeight"))
                                      .FillWidth(),
                                  form::Label("")
                                      .Id("lvl")
                                      .Text({"title", "accent", true})
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .Height(RewardHeight)
                                      .FillWidth(),
                                  form::Row({form::Icon(engine::IconKind::RUB)
                                                 .Id("rewardIcon")
                                                 .Size(RewardIcon, RewardIcon),
                                             form::Label("")
                                                 .Id("reward")
                                                 .Text({"title", "text", true, 16})
                                                 .Align(engine::TextAnchor::MiddleLeft)
                                                 .Size(RewardTextWidth, RewardHeight)})
                                      .Id("rewardPanel")
                                      .Gap(gap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                                  form::Label(LangManager::Translate(NEW_ITEMS_LABEL))
                                      .Id("newItems")
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                                  form::Row({})
                                      .Id("items")
                                      .Gap(ItemGap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .Height(WindowTileIniterNewLvlInfo::TILE_SIZE)
                                      .FillWidth(),
                                  form::Row({form::Button(LangManager::Translate(ADVERT_LABEL), "buttonBlue")
                                                 .Id("x2")
                                                 .Size(ButtonWidth, buttonHeight),
                                             form::Button(LangManager::Translate(OK_LABEL), "buttonGreen")
                                                 .Id("ok")
                                                 .Size(ButtonWidth, buttonHeight)})
                                      .Gap(gap)
                                      .Align(engine::TextAnchor::MiddleCenter)
                                      .FillWidth(),
                              })
                      .Width(WindowWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap);
    return window;
}

// Build asks the form builder for the window by this same Name, so the description has to be
// registered first.
void NewLevelInfoController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

NewLevelInfoController* NewLevelInfoController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    // Both templates are registered up front because the tiles of InitItemRow and the flight of
    // RewardAnimation are copied from templates later.
    RegisterFlightTemplate(theme);
    WindowTileIniterNewLvlInfo::RegisterTemplate(theme);
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<NewLevelInfoController>();
    window.lvlText = built->Get<engine::Text>("lvl");
    window.rewardText = built->Get<engine::Text>("reward");
    window.rewardIconImage = built->Get<engine::UiImage>("rewardIcon");
    // The colours are kept in the window because InitRewardText switches between them long after
    // the theme was passed in.
    window.rewardTextColorRub = theme.ColorOf("text");
    window.rewardTextColorGold = theme.ColorOf("progress");
    window.itemRow = built->GetObject("items");
    window.newItemsLabel = built->Get<engine::Text>("newItems");
    window.rewardPanel = built->GetObject("rewardPanel");
    window.rewardContent = built->GetObject("reward");
    window.addButtonX2BigWindow = built->GetObject("x2");
    auto& x2 = built->Get<engine::UIButton>("x2");
    // The doubling component sits on the x2 button's own object and gets that button and its
    // grayscale image; ShowLevelInfo restarts it for each level.
    auto& doubling = x2.GetGameObject().AddComponent<EveryDayRewardAddButton>();
    doubling.addButton = &x2;
    doubling.grayscaleImageButton = &x2.GetGameObject().AddComponent<GrayscaleImage>();
    window.everyDayRewardAddButton_2 = &doubling;
    // The click listeners hold a plain reference to the window component, relying on the buttons
    // belonging to the same form as the component.
    x2.OnClick().AddListener([&window] { window.ShowAdvert(); });
    // Hidden until ShowLevelInfo or Update finds that the advert may be offered.
    window.addButtonX2BigWindow->SetActive(false);
    built->Get<engine::UIButton>("ok").OnClick().AddListener([&window] { window.OkOnClick(); });
    built->Hide(true);
    return &window;
}

// With the player at level 6 and two level-ups pending this gives 4; once the counter drops to 1
// it gives 5. Missing game data or player state counts as level 0, from which the counter is still
// subtracted.
std::int32_t NewLevelInfoController::CurrentLvl() {
    const GameDataManager* gameData = GameDataManager::Instance();
    const std::int32_t lvl = gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
    return lvl - lvlUpCounter_;
}

// Levels 2 to 4 return the full silver amount. Later levels return their distance from
// LAST_SILVER_LVL, which AddReward4Lvl turns into gold: level 7 returns 3 and adds 3 * 5 = 15.
std::int32_t NewLevelInfoController::GetReward4Lvl() const {
    switch (CurrentLvl()) {
        case 2: return 25000;
        case 3: return 50000;
        case 4: return 100000;
        default: return CurrentLvl() - LAST_SILVER_LVL;
    }
}

// Uses the same threshold as AddReward4Lvl; the two have to change together, or the currency
// reported would differ from the one added.
Currency NewLevelInfoController::GetRewardCurrency() const {
    return CurrentLvl() > LAST_SILVER_LVL ? Currency::Gold : Currency::RUB;
}

void NewLevelInfoController::ShowLevelInfoWindow() {
    try {
        NewLevelInfoController* window = Instance();
        if (!window) return;
        // For a player at level 5 with two pending, the first pass drops the counter to 1 and
        // shows level 4, adding 100000 silver. The second drops it to 0 and shows level 5, adding
        // 5 gold. Both sums are then held until the window closes.
        for (std::int32_t pending = lvlUpCounter_; pending > 0; --pending) {
            --lvlUpCounter_;
            window->ShowLevelInfo();
        }
        lvlUpCounter_ = 0;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewLevelInfoController.ShowLevelInfoWindow() | {0}", error.what()));
    }
}

// Adds to the held sum instead of replacing it, which is how several levels pile up in one
// opening. It reads CurrentLvl, so the caller must already have lowered the counter for this
// level.
void NewLevelInfoController::AddReward4Lvl() {
    if (CurrentLvl() > LAST_SILVER_LVL)
        SetCurrentRewardAu(CurrentRewardAu() + std::llround(static_cast<double>(GetReward4Lvl()) * GOLD_REWARD_FACTOR));
    else
        SetCurrentRewardAg(CurrentRewardAg() + GetReward4Lvl());
}

// The order matters: the reward is added before InitRewardText reads the sums, the items are
// collected before InitItemRow makes tiles of them, and the window is shown only once its content
// is in place.
void NewLevelInfoController::ShowLevelInfo() {
    isActivated_ = true;
    AddReward4Lvl();
    // Cleared before AdvertButtonIsVisible is asked below, or a doubling used in an earlier
    // opening would keep the button hidden.
    advertIsShown = false;
    InitItemList();
    InitRewardText();
    if (engine::Text* lvl = lvlText.Get()) lvl->SetText(std::to_string(CurrentLvl()));
    InitItemRow();
    if (EveryDayRewardAddButton* button = everyDayRewardAddButton_2.Get()) button->Restart();
    if (engine::GameObject* x2 = addButtonX2BigWindow.Get()) x2->SetActive(AdvertButtonIsVisible());
    ShowWindow(0);
    if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayNewLevel();
}

// Runs for every pending level, so each level's new products reach the notification centre even
// though only the last level's tiles remain in the window.
void NewLevelInfoController::InitItemList() {
    currentItemList.clear();
    const std::int32_t lvl = CurrentLvl();
    for (const auto& item : AllItemsRepository::Instance().itemList)
        if (item && item->ShowInLvlInfoWindow() && item->playerLvl == lvl) currentItemList.push_back(item);
    // Messages go out only for entries that are an OrderDescription, and none while StoryStateEdu
    // reports itself active. The list is not yet sorted here, so they follow the repository's
    // order.
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && !StoryStateEdu::IsEduActive())
        for (const auto& item : currentItemList)
            if (dynamic_cast<const OrderDescription*>(item.get()))
                centre->AddMessage(NotifCenterDataManager::MessageType::NewProductAvailable, item->ItemId());
    // Stable, so entries with equal SortNum keep the repository's order.
    std::ranges::stable_sort(currentItemList, {}, [](const auto& item) { return item->SortNum(); });
    if (engine::Text* label = newItemsLabel.Get()) label->GetGameObject().SetActive(!currentItemList.empty());
}

// Works on a copy of the child list, so that removing tiles cannot disturb the loop over them.
// Without a row or a game manager the old tiles are left as they are.
void NewLevelInfoController::InitItemRow() {
    engine::GameObject* row = itemRow.Get();
    GameManager* game = GameManager::Instance();
    if (!row || !game) return;
    // Rebuilt from scratch; the old tiles leave the row's layout at once and the scene at the frame's end.
    for (engine::GameObject* tile : std::vector<engine::GameObject*>(row->Children())) {
        tile->SetActive(false);
        game->DestroyGOUI(tile);
    }
    row->SetActive(!currentItemList.empty());
    for (const auto& item : currentItemList) {
        const engine::GameObject* prefab = item->GetTilePrefab(ItemPrefabType::NewLvlInfo);
        engine::GameObject* tile = prefab ? game->InstantiateUIObject(*prefab) : nullptr;
        // An entry without a prefab, or whose copy fails, is skipped alone; the others still get
        // their tiles.
        if (!tile) continue;
        tile->SetParent(row, false);
        if (auto* filler = tile->GetComponent<WindowTileIniter>()) {
            // The tile gets its item and its window before Init runs, so that Init can draw on
            // them.
            filler->itemDescription = item;
            filler->SetSourceObject(item);
            filler->SetWindowController(this);
            filler->Init();
        }
    }
}

// Gold takes precedence: once the gold sum is above zero, the text, its colour and the icon all
// show gold, even if silver is held as well.
void NewLevelInfoController::InitRewardText() {
    const bool gold = CurrentRewardAu() > 0;
    // The sums are 64-bit while the amount passed on is 32-bit, so a larger sum is shown as
    // INT32_MAX. Only the display is capped; the payment uses the full sum.
    const auto amount = static_cast<std::int32_t>(std::min<std::int64_t>(gold ? CurrentRewardAu() : CurrentRewardAg(),
                                                                        INT32_MAX));
    if (engine::Text* reward = rewardText.Get()) {
        reward->SetText(UIManager::BuildCurrencyStr(gold ? Currency::Gold : Currency::RUB, amount, true));
        reward->SetColor(gold ? rewardTextColorGold : rewardTextColorRub);
    }
    if (engine::UiImage* icon = rewardIconImage.Get())
        icon->SetSprite(engine::SpriteName::Icon(gold ? engine::IconKind::Gold : engine::IconKind::RUB, IconPixels));
    // RewardAnimation hides the panel when the window closes, so it has to be switched on again
    // for the next opening.
    if (engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(true);
}

bool NewLevelInfoController::AdvertButtonIsVisible() const {
    return !advertIsShown && CurrentLvl() >= ADVERT_START_LVL && AdvertProvider::Current() != nullptr;
}

// Checked again on each update because the provider can change and a doubling can be used while
// the window is open. SetActive is called only when the state differs.
void NewLevelInfoController::Update() {
    if (engine::GameObject* x2 = addButtonX2BigWindow.Get())
        if (x2->ActiveSelf() != AdvertButtonIsVisible()) x2->SetActive(AdvertButtonIsVisible());
}

void NewLevelInfoController::ShowAdvert() {
    // The result may arrive after the window is gone, so the callback holds a handle and does
    // nothing once that is empty.
    AdvertManager::Instance().ShowRewardedAdvert(
        [handle = engine::Handle(this)](ShowResult result) {
            if (NewLevelInfoController* live = handle.Get()) live->RewardAdvert(result);
        },
        true);
}

void NewLevelInfoController::RewardAdvert(ShowResult result) {
    try {
        // An unfinished advert changes nothing, and a second result for the same level is turned
        // away by advertIsShown.
        if (!AdvertOutcome::Finished(result, "NewLevelInfoController") || advertIsShown) return;
        // Doubles everything gathered in this opening, not just the last level's share: 100000
        // silver and 5 gold become 200000 and 10. A sum of zero stays zero.
        SetCurrentRewardAg(CurrentRewardAg() * 2);
        SetCurrentRewardAu(CurrentRewardAu() * 2);
        InitRewardText();
        // From here AdvertButtonIsVisible is false, so the next Update hides the x2 button.
        advertIsShown = true;
        AdvertManager::SetAdvertLastTimeCurrent();
        InfoActionDialogController::ShowMessageStatic(DOUBLED_LABEL);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewLevelInfoController.RewardAdvert() | {0}", error.what()));
    }
}

// Starts from whatever the window already holds and adds the pending levels on top. At level 4
// with two pending and nothing held, levels 3 and 4 give 50000 + 100000 = 150000 silver in one
// payment.
void NewLevelInfoController::PayPendingRewards() {
    try {
        NewLevelInfoController* window = Instance();
        if (!window) return;
        // As the window would show them: each level once its successors are still counted.
        while (lvlUpCounter_ > 0) {
            --lvlUpCounter_;
            window->AddReward4Lvl();
        }
        PlayerState* wallet = GameDataManager::Instance() ? GameDataManager::Instance()->playerState.get() : nullptr;
        if (!wallet) return;
        if (window->CurrentRewardAg() > 0)
            wallet->CommitBuyTrans("TR_ID_9", Currency::RUB, static_cast<double>(window->CurrentRewardAg()), 0, true,
                                   false, true);
        if (window->CurrentRewardAu() > 0)
            wallet->CommitBuyTrans("TR_ID_14", Currency::Gold, static_cast<double>(window->CurrentRewardAu()), 0, true,
                                   false, true);
        // Emptied after paying, so a later CloseWindow finds nothing left to pay.
        window->SetCurrentRewardAg(0);
        window->SetCurrentRewardAu(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewLevelInfoController.PayPendingRewards() | {0}", error.what()));
    }
}

// The counter is cleared even without a window in the scene; the held sums exist only where there
// is one.
void NewLevelInfoController::DropPendingRewards() {
    lvlUpCounter_ = 0;
    if (NewLevelInfoController* window = Instance()) {
        window->SetCurrentRewardAg(0);
        window->SetCurrentRewardAu(0);
    }
}

// Counting the pending level-ups makes the window report itself active before it has been opened.
// An exception is answered with false.
bool NewLevelInfoController::IsActive() {
    try {
        return NeedToShow() || WindowController::IsActive();
    } catch (const std::exception&) {
        return false;
    }
}

void NewLevelInfoController::CloseWindow() {
    try {
        isActivated_ = false;
        // Stays None when nothing is paid, and RewardAnimation then returns at once.
        UIManager::RewardAnimationType flight = UIManager::RewardAnimationType::None;
        PlayerState* wallet = GameDataManager::Instance() ? GameDataManager::Instance()->playerState.get() : nullptr;
        // Each reward is forgotten as it is paid, so a second close pays nothing.
        if (wallet && CurrentRewardAg() > 0) {
            wallet->CommitBuyTrans("TR_ID_9", Currency::RUB, static_cast<double>(CurrentRewardAg()), 0, true, false,
                                   true);
            flight = UIManager::RewardAnimationType::Ag;
        }
        if (wallet && CurrentRewardAu() > 0) {
            wallet->CommitBuyTrans("TR_ID_14", Currency::Gold, static_cast<double>(CurrentRewardAu()), 0, true, false,
                                   true);
            // Replaces a silver flight set just above: with both currencies paid, only the gold
            // one flies, matching what InitRewardText shows.
            flight = UIManager::RewardAnimationType::Au;
        }
        SetCurrentRewardAg(0);
        SetCurrentRewardAu(0);
        // Started before the base class closes the window, while the reward text and its place are
        // still there to be copied.
        RewardAnimation(rewardContent.Get(), flight);
        WindowController::CloseWindow();
        // Shown after the window has closed, and cleared even when there is no dialog, so the
        // message does not return at the next closing.
        if (!MessageAfterClosing.empty()) {
            if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                dialog->ShowMessage(MessageAfterClosing);
            MessageAfterClosing.clear();
        }
        StoryStateEdu::ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_NewLvl>(), true);
        StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MachineImprovementPerformance, true, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewLevelInfoController.CloseWindow() | {0}", error.what()));
    }
}

void NewLevelInfoController::RewardAnimation(engine::GameObject* object, UIManager::RewardAnimationType type) {
    if (type == UIManager::RewardAnimationType::None || !object) return;
    UIManager* hub = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    // The flight is decoration: the payment is already made, so a missing hub, top layer, game
    // manager or template merely skips it.
    if (!hub || !hub->topUIElementsGO || !game || !engine::Prefabs::Contains(FLIGHT_TEMPLATE)) return;
    // Templates alone are copied, so the copy is the flight template showing what the reward shows.
    engine::GameObject* copy = game->InstantiateUIObject(*engine::Prefabs::Template(FLIGHT_TEMPLATE));
    if (!copy) return;
    copy->SetParent(hub->topUIElementsGO.Get(), false);
    if (const auto* parts = copy->GetComponentInChildren<form::Form>()) {
        const bool gold = type == UIManager::RewardAnimationType::Au;
        // The template carries both icons, and just the one of the paid currency is left on.
        parts->GetObject("iconAg").SetActive(!gold);
        parts->GetObject("iconAu").SetActive(gold);
        if (const engine::Text* shown = rewardText.Get()) {
            auto& text = parts->Get<engine::Text>("text");
            text.SetText(shown->GetText());
            text.SetColor(shown->Color());
        }
    }
    // Placed after the move to the top layer, so the copy starts exactly where the reward stands
    // in the window.
    copy->GetTransform().SetPosition(object->GetTransform().Position());
    // Hidden so the amount is not seen twice, once in the window and once in flight.
    if (engine::GameObject* panel = rewardPanel.Get()) panel->SetActive(false);
    copy->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    hub->RewardAnimationFlyPlayerTask(*copy, type, false);
}

void NewLevelInfoController::RegisterFlightTemplate(const engine::Theme& theme) {
    if (engine::Prefabs::Contains(FLIGHT_TEMPLATE)) return;
    // The theme is captured by value, so the builder does not depend on the caller's theme object
    // staying alive.
    engine::Prefabs::Register(std::string(FLIGHT_TEMPLATE), [theme](engine::GameObject& root) {
        engine::RectTransform::Require(root).SetSizeDelta({FlightWidth, RewardHeight});
        form::Form& body = form::FormBuilder(theme).Build(
            form::Row({form::Icon(engine::IconKind::RUB).Id("iconAg").Size(FlightIcon, FlightIcon),
                       form::Icon(engine::IconKind::Gold).Id("iconAu").Size(FlightIcon, FlightIcon),
                       form::Label("").Id("text").Text({"title", "text", true, 16}).Size(FlightWidth - FlightIcon,
                                                                                          RewardHeight)})
                .Align(engine::TextAnchor::MiddleCenter),
            root, "Body");
        // Anchored to all four corners with no extra size, the body always fills the root, whose
        // size was set above.
        auto& rect = engine::RectTransform::Require(body.GetGameObject());
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        UIManager::PassTapsThrough(root);
    });
}
