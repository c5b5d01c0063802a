/*
 * Builds the bottom action bar, keeps its badges and buttons in step with the factory, and slides
 * it in and out. Build wires the controls, and Start works out the hidden position and puts the
 * bar there. From then on Update drives DoUpdate, which recounts at intervals but slides on each
 * call. Recount sets the buttons' states first and then reads them back to decide whether the bar
 * is wanted. Slide moves towards that decision and sets currentActiveStatus on arrival, which in
 * turn allows the explaining bubble.
 */
#include "windows/hud/BotButtonsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/PanelArt.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "core/lang/LangManager.h"
#include "economy/PayableServiceItemDescription.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"

namespace {

namespace form = engine::form;

constexpr float ActionSize = 96.0f;
constexpr float BadgeSize = 44.0f;
// Two rows of actions, each row padded and the rows a gap apart.
float BarHeightOf(const engine::Theme& theme) { return 2.0f * ActionSize + 3.0f * theme.SpacingOf("gap"); }
// The bar slides its whole height in a fifth of a second.
constexpr float SlidesPerSecond = 5.0f;
// Serves as both the left offset and the resting height of the shown bar, and is subtracted once
// more for the hidden position.
constexpr auto ShownLift = static_cast<float>(engine::PanelArt::ShadowMargin);
// Where the explaining bubble's top left stands on its centred canvas: over the bottom of the screen, in its middle,
// so that it is read whole on every screen shape.
constexpr engine::Vector2 InfoBubblePos{-280.0f, -150.0f};

// One id names two parts: "wornBadge" is the panel and "wornBadgeCounter" the label in it. Build
// looks up both, so the suffix must stay the same there.
form::Part Badge(std::string id) {
    return form::Panel({form::Label("0").Id(id + "Counter").Text({"body", "text", true}).Align(
                           engine::TextAnchor::MiddleCenter).Size(BadgeSize, BadgeSize)})
        .Id(std::move(id));
}

form::Part Action(engine::IconKind icon, std::string id) {
    return form::IconButton(icon, "buttonGreen").Id(std::move(id)).Size(ActionSize, ActionSize);
}

// A button that no longer exists is passed over, so the recount goes on with the others.
void SetInteractable(engine::Handle<engine::UIButton>& button, bool value) {
    if (engine::UIButton* live = button.Get()) UIManager::SetButtonInteractable(*live, value, false);
}

// Written only when the shown count changes; the badge shows while there is something to count.
void ShowCount(engine::Handle<engine::Text>& text, engine::Handle<engine::GameObject>& badge, std::int32_t count) {
    // The text and its background are checked separately, so losing one does not stop the other
    // from being updated.
    if (engine::Text* live = text.Get()) {
        const std::string shown = Singleton::Double2StrInt(count, true);
        if (live->GetText() != shown) live->SetText(shown);
    }
    // Compares before switching, so an unchanged badge is not activated again at each recount. A
    // count of 0 hides it.
    if (engine::GameObject* live = badge.Get(); live && live->ActiveSelf() != (count > 0)) live->SetActive(count > 0);
}

// A missing button yields false for both facts and so can't hold the bar up.
BotButtonsController::ButtonFacts FactsOf(const engine::Handle<engine::UIButton>& button) {
    const engine::UIButton* live = button.Get();
    if (!live) return {};
    return {live->GetGameObject().ActiveSelf(), live->Interactable()};
}

}  // namespace

BotButtonsController* BotButtonsController::Instance() { return SceneService<BotButtonsController>::Find(); }

form::WindowDescription BotButtonsController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    // Both rows share the same gap, alignment and full width, which lines up their icons and
    // badges.
    const auto row = [gap](std::vector<form::Part> parts) {
        return form::Row(std::move(parts)).Gap(gap).Align(engine::TextAnchor::MiddleLeft).FillWidth();
    };
    form::WindowDescription bar;
    // The bottom-left corner, lifted off the screen's edges by the panel's shadow, which reaches past it. Two rows
    // keep it narrow, left of the main buttons in the middle and below the machines the camera shows.
    bar.placement.anchor = {0.0f, 1.0f};
    // Placement offsets grow downwards, so the lift is negative here, while the anchored positions
    // used by Slide grow upwards and take it as positive.
    bar.placement.offset = {ShownLift, -ShownLift};
    bar.root = form::Panel({form::Column({row({Action(engine::IconKind::Pointer, "overhaulAll"), Badge("wornBadge"),
                                               Action(engine::IconKind::RUB, "getAllProfit")}),
                                          row({Action(engine::IconKind::Check, "repairAll"), Badge("brokenBadge"),
                                               Action(engine::IconKind::Gold, "payAllSalary")})})
                                .Gap(gap)})
                   .Height(BarHeightOf(theme))
                   .Pad(gap);
    return bar;
}

void BotButtonsController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Needs Register to have been called, as the form is built from the description stored under Name.
// Returns null when no form comes back.
BotButtonsController* BotButtonsController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& bar = built->GetGameObject().AddComponent<BotButtonsController>();
    // Each bulk action opens its paid offer.
    const auto button = [&](std::string_view id) {
        return engine::Handle<engine::UIButton>(built->Get<engine::UIButton>(id));
    };
    // Takes a plain function pointer, which is why the four openers are static. The listener
    // captures nothing of the bar and stays valid without it.
    const auto bind = [&](std::string_view id, void (*opener)()) {
        built->Get<engine::UIButton>(id).OnClick().AddListener([opener] { opener(); });
    };
    bind("overhaulAll", &BotButtonsController::OverhaulAllMachines);
    bind("getAllProfit", &BotButtonsController::GetAllProfitOnClick);
    bind("repairAll", &BotButtonsController::RepairAllMachines);
    bind("payAllSalary", &BotButtonsController::PayAllSalary);
    bar.overhaulAllMachinesButton = button("overhaulAll");
    bar.getAllProfitButton = button("getAllProfit");
    bar.repaireAllMachinesButton = button("repairAll");
    bar.payAllSalaryButton = button("payAllSalary");
    bar.machineBrokenCounterText = built->Get<engine::Text>("brokenBadgeCounter");
    bar.machineFullDegradationCounterText = built->Get<engine::Text>("wornBadgeCounter");
    bar.machineBrokenCounterBackground = built->GetObject("brokenBadge");
    bar.machineFullDegradationCounterBackground = built->GetObject("wornBadge");
    // Speed is in units per second: with a gap of 10 the bar is 2 * 96 + 3 * 10 = 222 high and
    // moves at 1110.
    bar.hideSpeed = BarHeightOf(theme) * SlidesPerSecond;
    return &bar;
}

engine::RectTransform* BotButtonsController::Bar() { return GetGameObject().GetComponent<engine::RectTransform>(); }

void BotButtonsController::Start() {
    try {
        const engine::RectTransform* bar = Bar();
        // Uses the laid-out height when there is one. Otherwise dividing hideSpeed by
        // SlidesPerSecond undoes the product made in Build and gives the theme's height back.
        const float height = bar && bar->SizeDelta().y > 0.0f ? bar->SizeDelta().y : hideSpeed / SlidesPerSecond;
        // Hidden, not even the top of its shadow shows.
        hidenPos = {ShownLift, -height - ShownLift};
        // Must follow the line above, because HideFast moves the bar to hidenPos.
        HideFast();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BotButtonsController.Start() | {0}", error.what()));
    }
}

// Below START_LVL nothing is counted or moved, so the bar stays where Start put it.
void BotButtonsController::Update() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState || gameData->playerState->Lvl() < START_LVL) return;
        DoUpdate(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BotButtonsController.Update() | {0}", error.what()));
    }
}

// Recounting walks all machines and staff, so it waits for updateDeley, while the slide needs each
// frame to look smooth. An exception ends this call only and the next one tries again.
void BotButtonsController::DoUpdate(bool showInfoDialog) {
    try {
        // The counter starts equal to the default delay, so the first call recounts at once.
        // Afterwards, with frames of 0.2 seconds, it reads 0.2, then 0.4, and the third call
        // recounts.
        if (updateDeleyCounter < updateDeley) {
            updateDeleyCounter += engine::Time::DeltaTime();
        } else {
            // Reset before the recount, so that if Recount throws, the next attempt waits a full
            // interval and wanted keeps its last value.
            updateDeleyCounter = 0.0f;
            wanted = Recount();
        }
        Slide(wanted);
        // currentActiveStatus turns true only once the bar has arrived, so the bubble does not
        // explain a bar still on its way up.
        if (showInfoDialog && currentActiveStatus) AskInfoDialog();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BotButtonsController.DoUpdate() | {0}", error.what()));
    }
}

void BotButtonsController::OverhaulAllMachines() { PayableServiceItemDescription::OverhaulAllMachinesMEMessage(); }
void BotButtonsController::GetAllProfitOnClick() { PayableServiceItemDescription::GetAllProfitMEMessage(); }
void BotButtonsController::RepairAllMachines() { PayableServiceItemDescription::RepairAllMachinesMEMessage(); }
void BotButtonsController::PayAllSalary() { PayableServiceItemDescription::PayAllSalaryMEMessage(); }

// Every condition must be clear at once. A single open window, for instance, puts the bubble off
// until a later call.
bool BotButtonsController::InfoDialogIsWanted(const InfoDialogFacts& facts) {
    return !facts.hintLocked && !facts.alreadyShown && !facts.messageWindowActive && !facts.levelUpActive &&
           facts.openWindows == 0 && !facts.storyMessagesQueued && !facts.bubbleBusy;
}

// Gathers the facts afresh on each call. Without game data or the bubble it gives up, while a
// missing message or level-up window merely counts as inactive.
void BotButtonsController::AskInfoDialog() {
    GameDataManager* gameData = GameDataManager::Instance();
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!gameData || !bubble) return;
    MainEngineerMessageWindowController* messages = MainEngineerMessageWindowController::Instance();
    NewLevelInfoController* levelUp = NewLevelInfoController::Instance();
    InfoDialogFacts facts;
    facts.hintLocked = infoHintIsLocked;
    facts.alreadyShown = gameData->botButtonsInfoShown;
    facts.messageWindowActive = messages && messages->IsActive();
    facts.levelUpActive = levelUp && levelUp->IsActive();
    facts.openWindows = WindowController::WindowCounter();
    facts.storyMessagesQueued = gameData->storyStateMessageQueue.Count() != 0;
    // Counting a waiting bubble as busy keeps this per-frame question from asking over one that is
    // already due.
    facts.bubbleBusy = bubble->IsActive() || InfoCloudDialog::NeedToShow;
    if (!InfoDialogIsWanted(facts)) return;
    // The flag is set only when the player closes the bubble, so it is asked again until then.
    bubble->ShowDialog(LangManager::Translate(INFO_TITLE_LABEL), LangManager::Translate(INFO_TEXT_LABEL),
                       InfoBubblePos, InfoCloudDialog::FONT_SIZE_30,
                       [] {
                           // The game data is looked up when the bubble closes and not captured,
                           // since the instance may have changed or gone by then.
                           if (GameDataManager* data = GameDataManager::Instance()) data->botButtonsInfoShown = true;
                       },
                       1.0f, true, 1.0f, false, true);
}

// Updates the badges and buttons and returns whether the bar is wanted. It counts only machines
// not yet repaired, so a machine already dealt with no longer lights its button.
bool BotButtonsController::Recount() {
    const bool profit = GameDataManager::HasProfit();
    // Passing false keeps special-offer machines in the count.
    const std::int32_t worn = CountFullDegradationMachinesNotRepaired(false);
    const std::int32_t broken = CountBrokenMachinesNotRepaired();
    ShowCount(machineBrokenCounterText, machineBrokenCounterBackground, broken);
    ShowCount(machineFullDegradationCounterText, machineFullDegradationCounterBackground, worn);
    SetInteractable(overhaulAllMachinesButton, worn > 0);
    SetInteractable(getAllProfitButton, profit);
    SetInteractable(repaireAllMachinesButton, broken > 0);
    SetInteractable(payAllSalaryButton, PayAllSalaryButtonIsActive());
    // Read after the four SetInteractable calls, because hasWork is simply the state they have
    // just set.
    const ButtonFacts buttons[] = {FactsOf(overhaulAllMachinesButton), FactsOf(getAllProfitButton),
                                   FactsOf(repaireAllMachinesButton), FactsOf(payAllSalaryButton)};
    return BarIsWanted(buttons);
}

// Both facts must hold for the same button: one that is hidden with work and another that is shown
// without work leave the bar down. An empty span gives false.
bool BotButtonsController::BarIsWanted(std::span<const ButtonFacts> buttons) {
    return std::ranges::any_of(buttons, [](const ButtonFacts& button) { return button.shown && button.hasWork; });
}

// Moves the bar one step towards the shown or hidden position. The stored status changes only at
// either end, so it still reads true while the bar is sliding down.
void BotButtonsController::Slide(bool wantedNow) {
    engine::RectTransform* bar = Bar();
    if (!bar) return;
    engine::Vector2 position = bar->AnchoredPosition();
    // An active bottom dialog overrides the wish and drops the bar at once without a slide. Once
    // the dialog closes, the bar rises again from the hidden position if it is wanted.
    if (WindowBottomDialogController* bottom = WindowBottomDialogController::Instance(); bottom && bottom->IsActive()) {
        if (position != hidenPos) HideFast();
        return;
    }
    // Scaled by the frame time, so the slide lasts equally long at any frame rate.
    const float step = hideSpeed * engine::Time::DeltaTime();
    if (wantedNow) {
        if (position.y < ShownLift) {
            position.y += step;
        } else {
            // Reached on the call after the last step. Setting the exact height takes back
            // whatever that step went past it, and only now does the bar count as shown.
            position.y = ShownLift;
            currentActiveStatus = true;
        }
    } else if (position.y > hidenPos.y) {
        position.y -= step;
    } else {
        position.y = hidenPos.y;
        currentActiveStatus = false;
    }
    bar->SetAnchoredPosition(position);
}

// The status is cleared even if the bar has no rectangle. Start has to run first, as it computes
// hidenPos.
void BotButtonsController::HideFast() {
    if (engine::RectTransform* bar = Bar()) bar->SetAnchoredPosition(hidenPos);
    currentActiveStatus = false;
}

// Skips the slide but does not change wanted, so the next DoUpdate from the required level lowers
// the bar again if there is nothing to do.
void BotButtonsController::ShowFast() {
    if (engine::RectTransform* bar = Bar()) bar->SetAnchoredPosition({ShownLift, ShownLift});
    currentActiveStatus = true;
}
