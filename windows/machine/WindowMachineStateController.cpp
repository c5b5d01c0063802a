/*
 * Runs the window of a single machine: ShowState binds it to a MachineController, Update keeps it
 * in step and CloseWindow lets the controller go. UpdateControls refreshes the state text, bars
 * and buttons on each call, while the icons and staff are read again when the status changes. The
 * button rules come from MachineWindowButtons by way of FactsOf, so opening and ticking apply the
 * same ones. Selling and storing ask first and finish in a confirmed step, which must use
 * machineController before CloseWindow clears it.
 */
#include "windows/machine/WindowMachineStateController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "engine/form/Form.h"
#include "engine/form/PictureFit.h"
#include "engine/form/ThemedControls.h"
#include "engine/ui/RectTransform.h"
#include "factory/MachineController.h"
#include "economy/PayableServiceItemDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/UIIconRepository.h"
#include "ui/WindowTileIniter.h"
#include "ui/WindowTab.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

// The hint bubbles of the three improvement bars.
constexpr int DETAIL_TEXT_SIZE = 30;

// Gives an empty handle when the button is gone, so the hint bubble gets no target instead of a
// stale one.
engine::Handle<engine::RectTransform> RectOf(const engine::Handle<engine::UIButton>& button) {
    engine::UIButton* live = button.Get();
    return live ? engine::RectTransform::Of(live->GetGameObject()) : nullptr;
}

// Acts only on a change of the object's own active flag, because the rules are applied again on
// each update.
void Show(engine::Handle<engine::UIButton>& button, bool shown) {
    if (engine::UIButton* live = button.Get(); live && live->GetGameObject().ActiveSelf() != shown)
        live->GetGameObject().SetActive(shown);
}

void Interactable(engine::Handle<engine::UIButton>& button, bool value) {
    if (engine::UIButton* live = button.Get()) UIManager::SetButtonInteractable(*live, value, false);
}

void Apply(engine::Handle<engine::UIButton>& button, MachineWindowButtons::Button rule) {
    Show(button, rule.shown);
    Interactable(button, rule.interactable);
}

// A bar that is not active in the hierarchy is left alone; a later update fills it once the window
// is up.
void SetBar(engine::Handle<engine::GameObject>& bar, float share) {
    if (engine::GameObject* live = bar.Get(); live && live->ActiveInHierarchy())
        engine::form::ThemedControls::SetProgress(*live, share);
}

// Compares first, so a text that stays the same from tick to tick is not set again.
void WriteText(engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get(); live && live->GetText() != value) live->SetText(value);
}

}  // namespace

WindowMachineStateController* WindowMachineStateController::Instance() {
    return SceneService<WindowMachineStateController>::Find();
}

// Gathers the facts afresh on each call and changes nothing in the window. Without game data the
// profit lock counts as off, and a machine without a model counts as no special offer.
MachineWindowButtons::Facts WindowMachineStateController::FactsOf(::MachineState& machine) {
    const GameDataManager* gameData = GameDataManager::Instance();
    const std::shared_ptr<::MachineDescription> model = machine.MachineDescription();
    MachineWindowButtons::Facts facts;
    facts.status = machine.CurStatus();
    facts.isBroken = machine.IsBroken();
    facts.isRepaired = machine.IsRepaired();
    facts.isSpecOffer = model && model->isSpecOffer;
    facts.hasOrder = machine.HasOrder();
    facts.orderProfitLocked = gameData && gameData->isOrderPorfitLocked;
    // During the tutorial the improvements wait for their lesson, which opens performance alone.
    facts.improvementUnlocked = GameDataManager::IsMachineImprovementUnlocked();
    facts.improvementDone = GameDataManager::IsMachineImprovementDone();
    facts.performanceLvl = machine.PerformanceLvl();
    facts.reliabilityLvl = machine.ReliabilityLvl();
    facts.durabilityLvl = machine.DurabilityLvl();
    return facts;
}

// Opens the window for one machine. A call while the window is already open is ignored, so
// switching machines needs CloseWindow first. The tile is the list entry the window was opened
// from and may be null.
void WindowMachineStateController::ShowState(MachineController* controller, WindowTileIniter* windowTileIniter) {
    try {
        if (isActive_ || !controller) return;
        // The -1 values stand for nothing seen yet, so the first UpdateControls calls
        // OnMachineChanged even when the new machine has the same state and status as the last
        // one.
        lastMachineState = -1;
        lastMachineStatusInt = -1;
        windowTileIniterMachineList = windowTileIniter;
        // Comes before the machine is bound, because binding runs UpdateControls, which may
        // already ask for a hint bubble.
        HandHintControls();
        InitFromMachineController(*controller);
        ShowWindow(0);
        // Checked after ShowWindow has applied the button rules, so the hint appears only when a
        // plain repair can be started: the machine is broken, not worn out and has no repairer on
        // it.
        if (engine::UIButton* repair = repairMachineButton.Get(); repair && repair->Interactable())
            InfoCloudDialog::ShowRepaiMachineButtonInfo();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ShowState() | {0}", error.what()));
    }
}

void WindowMachineStateController::HandHintControls() {
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!bubble) return;
    InfoCloudDialog::HintControls& controls = bubble->hintControls;
    controls.repair = RectOf(repairMachineButton);
    controls.fastRepair = RectOf(repairMachineFastButton);
    // Mind the pairing here: the bubble's overhaulRub takes overhaulMachineButton, and its
    // overhaul takes overhaulMachineFastButton.
    controls.overhaulRub = RectOf(overhaulMachineButton);
    controls.overhaul = RectOf(overhaulMachineFastButton);
    controls.changeEmplForMachine = RectOf(selectWorkerButton);
    controls.machineToStore = RectOf(toStoreMachineButton);
    controls.stopProduction = RectOf(cancelOrderButton);
}

// Binds the window to the controller's machine and redraws all that depends on it. It runs on
// opening and again from Update when the status changes, so it must stay harmless when repeated
// for the same machine.
void WindowMachineStateController::InitFromMachineController(MachineController& controller) {
    machineController = &controller;
    machineState = controller.MachineState();
    machineDescription = machineState ? machineState->MachineDescription() : nullptr;
    // UpdateControls returns early until this is set, so it has to precede the call at the end.
    controllerIsInited = true;
    InitIcons();
    WriteText(typeOfMachineText, machineDescription ? machineDescription->TileTxt() : std::string());
    InitImproveIcons();
    InitViewEmplButtons();
    // Comes last, since the salary buttons read workerState and engineerState, which
    // InitViewEmplButtons has just fetched.
    UpdateControls();
}

void WindowMachineStateController::InitIcons() {
    // A picture the catalogue lacks is not drawn as a blank square.
    const auto show = [](engine::Handle<engine::UiImage>& image, const ItemDescription* item) {
        engine::UiImage* icon = image.Get();
        if (!icon) return;
        const bool shown = item && !item->IconSprite().empty();
        icon->GetGameObject().SetActive(shown);
        if (shown) icon->SetSprite(item->IconSprite());
    };
    // With no order linked to the machine, the product picture is hidden.
    const std::shared_ptr<OrderActiveState> order = machineState ? machineState->OrderLink() : nullptr;
    show(machineIconImage, machineDescription.get());
    // The helper keeps no pointer, so the description need only live through this call.
    show(productIconImage, order ? order->OrderDescription().get() : nullptr);
}

// The pictures depend on the improvement type alone, not on the machine; UpdateImproveIcons
// decides which of them is animated.
void WindowMachineStateController::InitImproveIcons() {
    const UIIconRepository* icons = UIIconRepository::Instance();
    if (!icons) return;
    using Type = MachineImprovementDescription::ImprovementType;
    const auto paint = [icons](const engine::Handle<engine::Animator>& icon, Type type) {
        if (engine::Animator* shown = icon.Get())
            if (auto* fit = shown->GetComponent<engine::form::PictureFit>()) fit->Show(icons->GetMachineImproveIcon(type), {});
    };
    paint(performanceIconAnimator, Type::Performance);
    paint(reliabilityIconAnimator, Type::Reliability);
    paint(durabilityIconAnimator, Type::Durability);
}

// Reads who works on the machine and sets out both staff rows. workerState and engineerState are
// kept for the debt checks in UpdateControls and for the pay buttons.
void WindowMachineStateController::InitViewEmplButtons() {
    try {
        if (!machineState) return;
        workerState = machineState->GetEmplState(ManType::Worker);
        engineerState = machineState->GetEmplState(ManType::Engineer);
        // One row either names the person or shows the select prompt. Exactly one pay button is
        // meant to show: gold for a gold salary, silver otherwise. An empty post therefore shows
        // the silver one, which UpdateControls makes unresponsive because there is no debt.
        const auto staff = [](const std::shared_ptr<ManState>& man, engine::Handle<engine::Text>& nameText,
                              engine::Handle<engine::Text>& selectText, engine::Handle<engine::UIButton>& silver,
                              engine::Handle<engine::UIButton>& gold) {
            if (engine::Text* name = nameText.Get()) {
                name->GetGameObject().SetActive(man != nullptr);
                if (man) WriteText(nameText, man->name);
            }
            if (engine::Text* select = selectText.Get()) select->GetGameObject().SetActive(man == nullptr);
            const std::shared_ptr<::ManDescription> kind = man ? man->ManDescription() : nullptr;
            const bool paysGold = kind && kind->salaryCurrency == Currency::Gold;
            Show(silver, !paysGold);
            Show(gold, paysGold);
        };
        staff(workerState, workerText, selectWorkerText, workerPaySalarySilverButton, workerPaySalaryGoldButton);
        staff(engineerState, engineerText, selectEngineerText, engineerPaySalarySilverButton,
              engineerPaySalaryGoldButton);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.InitViewEmplButtons() | {0}", error.what()));
    }
}

// The tick refreshes the controls first and then rebuilds icons and staff if the status has moved.
// After CloseWindow the empty machineController stops the rebuild, though machineState is still
// held.
void WindowMachineStateController::Update() {
    try {
        UpdateControls();
        // lastMachineStatus is separate from lastMachineStatusInt: this one triggers the full
        // rebuild, the other the colour and hints in OnMachineChanged. UpdateControls has already
        // stored the integer, so the rebuild does not normally repeat OnMachineChanged.
        if (machineController.Get() && machineState && machineState->CurStatus() != lastMachineStatus) {
            InitFromMachineController(*machineController);
            lastMachineStatus = machineState->CurStatus();
        }
        if (Singleton::Instance().forceDisableAnimation) {
            SetAnimationEnabled(false, true);
            // Cleared once obeyed, so the request takes effect a single time.
            Singleton::Instance().forceDisableAnimation = false;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.Update() | {0}", error.what()));
    }
}

// The refresh shared by the tick and by binding a machine. Its null check covers UpdateBars,
// ApplyButtons, OnMachineChanged and UpdateImproveIcons, which use machineState without testing
// it.
void WindowMachineStateController::UpdateControls() {
    if (!controllerIsInited || !machineState) return;
    WriteText(stateText, GetMachineStateTxt(*machineState, false, false));
    UpdateBars();
    ApplyButtons();
    const auto status = static_cast<std::int32_t>(machineState->CurStatus());
    // Any one difference is enough. A machine that goes from one order straight to another with
    // its status unchanged is still noticed through the order id.
    if (machineState->actionState != lastMachineState || status != lastMachineStatusInt ||
        machineState->OrderId() != lastMachineOrderId) {
        OnMachineChanged();
        // Remembered only after OnMachineChanged returns, so if it throws, the change is still
        // pending at the next tick.
        lastMachineState = machineState->actionState;
        lastMachineStatusInt = status;
        lastMachineOrderId = machineState->OrderId();
    }
    const auto debt = [](const std::shared_ptr<ManState>& man) { return man && man->HasSalaryDebt(); };
    // Both currencies are set alike, because InitViewEmplButtons leaves only one of the two
    // buttons visible. A missing person has no debt, which disables them.
    Interactable(workerPaySalarySilverButton, debt(workerState));
    Interactable(workerPaySalaryGoldButton, debt(workerState));
    Interactable(engineerPaySalarySilverButton, debt(engineerState));
    Interactable(engineerPaySalaryGoldButton, debt(engineerState));
    UpdateImproveIcons();
}

// Lights up at most one improvement, the suggested one, and only while the machine is marked. If
// Reliability is suggested, its icon animates and its flare is on while the other two are switched
// off.
void WindowMachineStateController::UpdateImproveIcons() {
    using Type = MachineImprovementDescription::ImprovementType;
    const bool marked = MachineImproveHelper::HasImproveMachineIcon(*machineState);
    const Type suggested = MachineImproveHelper::ImproveMachineIconType(*machineState);
    const auto follow = [&](Type type, engine::Handle<engine::Animator>& icon, engine::Handle<engine::GameObject>& flare) {
        const bool on = marked && suggested == type;
        // The animator is touched only while active in the hierarchy and only when its value
        // differs. The flare is handled apart from it, so it follows even when the icon is hidden.
        if (engine::Animator* animator = icon.Get();
            animator && animator->GetGameObject().ActiveInHierarchy() && animator->GetBool(ICON_ANIMATION_PARM) != on)
            animator->SetBool(ICON_ANIMATION_PARM, on);
        if (engine::GameObject* light = flare.Get(); light && light->ActiveSelf() != on) light->SetActive(on);
    };
    follow(Type::Performance, performanceIconAnimator, performanceButtonFlare);
    follow(Type::Reliability, reliabilityIconAnimator, reliabilityButtonFlare);
    follow(Type::Durability, durabilityIconAnimator, durabilityButtonFlare);
}

// Sets the four bars and the hours beside the durability bar. Shares run from 0 to 1, and each bar
// gets its value from the machine rather than from what was drawn before.
void WindowMachineStateController::UpdateBars() {
    MachineState& machine = *machineState;
    const float durability = machine.DurabilityLvlPartOfOne();
    SetBar(performanceProgressbar, machine.PerformanceLvlPartOfOne());
    SetBar(reliabilityProgressbar, machine.ReliabilityLvlPartOfOne());
    SetBar(durabilityProgressbar, durability);
    const auto lifeTime = static_cast<float>(machine.LifeTime());
    // A life time of zero gives an empty bar instead of a division by zero. With 9000 s of wear in
    // a life time of 36000 s the bar stands at 0.25.
    SetBar(depricationProgressbar, lifeTime > 0.0f ? machine.degradation / lifeTime : 0.0f);
    // Scales the present life time up to what a full durability bar would give. At a share of 0.5,
    // 36000 s becomes 72000 s, shown as 20 hours. At a share of 0 or 1 the life time is used as it
    // is, which also keeps zero out of the divisor.
    const float seconds = durability > 0.0f && durability < 1.0f ? lifeTime / durability : lifeTime;
    // Halves go to the even neighbour, as the bar's value text rounds.
    const auto hours = static_cast<std::int64_t>(std::nearbyint(seconds / 3600.0f));
    WriteText(durabilityBarText, std::to_string(hours));
}

// Computes the whole rule set once and applies it, so all the buttons reflect the same moment.
// Needs machineState to be set.
void WindowMachineStateController::ApplyButtons() {
    const MachineWindowButtons rule = MachineWindowButtons::For(FactsOf(*machineState));
    Apply(toStoreMachineButton, rule.toStore);
    Apply(cancelOrderButton, rule.cancelOrder);
    // Only the tap rule is applied, as the sell button's rule has it shown in all cases. The three
    // improvement buttons likewise have no visibility rule.
    Interactable(sellMachineButton, rule.sell.interactable);
    Apply(repairMachineButton, rule.repair);
    Apply(repairMachineFastButton, rule.repairFast);
    Apply(overhaulMachineButton, rule.overhaul);
    Apply(overhaulMachineFastButton, rule.overhaulFast);
    Interactable(addPerformanceButton, rule.performanceInteractable);
    Interactable(addReliabilityButton, rule.reliabilityInteractable);
    Interactable(addDurabilityButton, rule.durabilityInteractable);
}

// Runs when the action state, status or order differs from the last one seen: it recolours the
// state text and offers the hint that fits the machine.
void WindowMachineStateController::OnMachineChanged() {
    const MachineStatus status = machineState->CurStatus();
    if (engine::Text* text = stateText.Get()) {
        text->SetColor(status == MachineStatus::Work              ? greenColor
                       : status == MachineStatus::Broke           ? lightRedColor
                       : status == MachineStatus::FullDegradation ? redColor
                                                                  : blueColor);
    }
    const engine::UIView* view = UIViewWindow();
    // The colour is set before this check, so it is right even when the view is missing or on its
    // way out; only the hints are withheld then.
    if (!view || view->Visibility() == engine::UIView::VisibilityState::Hiding) return;
    // The hint matches the button that the rules show: to-warehouse without an order, cancel-order
    // with one.
    if (!machineState->HasOrder())
        InfoCloudDialog::ShowMachineToStoreButtonHint();
    else
        InfoCloudDialog::StopProductionButtonHint();
}

// Opens the window for the machine already bound, so ShowState has to bind it first. The order
// matters: bars are emptied, the base class shows the window, and then the rules are applied to
// the visible buttons.
void WindowMachineStateController::ShowWindow(int activeTabNum) {
    try {
        // Cleared directly instead of through SetBar, which would skip bars that are still
        // inactive. The last machine's values are thus gone before the window appears, and the
        // next update fills in the new ones.
        for (auto* bar : {&performanceProgressbar, &reliabilityProgressbar, &durabilityProgressbar,
                          &depricationProgressbar})
            if (engine::GameObject* live = bar->Get()) engine::form::ThemedControls::SetProgress(*live, 0.0f);
        WindowController::ShowWindow(activeTabNum);
        // No state sound on opening: the game plays none for a working or a repaired machine.
        ApplyButtons();
        if (StoryStateEduTrigger::IsEduTriggerActive()) InfoCloudDialog::ShowChangeEmplForMachineButtonHint();
        InitOverhaulButtonSprites();
        // Set last, so an opening that threw leaves it false and ShowState can be called again.
        isActive_ = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ShowWindow() | {0}", error.what()));
    }
}

// Adds the tutorial mark to the performance button, and only while the improvement lesson is the
// active story. Outside it the base class's work is all that happens.
void WindowMachineStateController::InitEduView() {
    WindowController::InitEduView();
    const StoryStateType improve = StoryStateType::Of<StoryStateEdu_MachineImprove>();
    if (!StoryStateEdu::IsEduActive() || !StoryState::IsStoryActive(improve)) return;
    if (engine::UIButton* button = addPerformanceButton.Get())
        StoryState::ActivateView<StoryStateViewClickBite>(button->GetGameObject(), improve);
}

// Ends the binding to the controller and the list tile. Callers that still need either of them
// must copy or use it beforehand.
void WindowMachineStateController::CloseWindow() {
    try {
        WindowController::CloseWindow();
        if (SoundManager* sound = SoundManager::Instance(false)) sound->StopMachineWorkSound();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.CloseWindow() | {0}", error.what()));
    }
    // Kept outside the try, so a failure while closing cannot leave the window counted as open,
    // which would make ShowState refuse every later machine. machineState is not cleared here.
    isActive_ = false;
    machineController = nullptr;
    windowTileIniterMachineList = nullptr;
}

void WindowMachineStateController::SelectWorker() { SelectEmpl(ManType::Worker); }

void WindowMachineStateController::SelectEngineer() { SelectEmpl(ManType::Engineer); }

// Opens the staff choice for the given post on the current machine. The hint is marked as seen
// before the window is looked up, so it counts as seen even if that window is absent.
void WindowMachineStateController::SelectEmpl(ManType kind) {
    try {
        if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isChangeEmplForMachineHintShown = true;
        if (SelectEmpl4MachineWindowController* window = SelectEmpl4MachineWindowController::Instance())
            window->Show(machineState, kind);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.SelectEmpl() | {0}", error.what()));
    }
}

// Asks about the hierarchy, not just the button's own flag, so a hidden parent also makes this
// false.
bool WindowMachineStateController::ToStoreButtonShown() const {
    const engine::UIButton* button = toStoreMachineButton.Get();
    return button && button->GetGameObject().ActiveInHierarchy();
}

// Still answers with the last machine's workshop after CloseWindow, since machineState is kept.
// The result is empty only before a machine was bound or when its id is empty.
std::string WindowMachineStateController::CurrentWorkshopNum() const {
    return machineState ? machineState->WorkshopId() : std::string();
}

void WindowMachineStateController::MoveMachine() {
    try {
        // Moving happens on the floor: the list that opened the window goes, and stays on this workshop.
        if (WindowTileIniter* tile = windowTileIniterMachineList.Get())
            if (WindowController* list = tile->ParentWindowController()) {
                // The list's return flag is lowered just for this one closing and then put back,
                // so its later closings behave as before.
                const bool back = list->back2CurrentWorkshop;
                list->back2CurrentWorkshop = false;
                list->CloseWindow();
                list->back2CurrentWorkshop = back;
            }
        // Copied out first, because CloseWindow empties the handle. The window is closed before
        // the move begins, and the move is skipped if the controller is already gone.
        MachineController* controller = machineController.Get();
        CloseWindow();
        if (controller) MachineManager::MoveMachine(*controller);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.MoveMachine() | {0}", error.what()));
    }
}

// Asks before selling. Nothing changes until the player agrees, and then SellConfirmed does the
// work.
void WindowMachineStateController::SellMachine() {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog || !machineState) return;
        const std::string withOrder =
            machineState->HasOrder() ? LangManager::Translate(SELL_WITH_ORDER_LABEL) : std::string();
        // The added {2} takes the third argument, counting from zero, so the warning about a
        // running order follows the translated text. Without an order it is an empty string and
        // the message ends as translated.
        const std::string message = TextFormat::Format(
            LangManager::Translate(SELL_LABEL) + "{2}", Singleton::Float2StrInt(machineState->CalcSellPrice(), true),
            DurationExtensions::ToDescription(machineState->GetSellCurrency()), withOrder);
        dialog->ShowDialog(message, LangManager::Translate(YES_LABEL), LangManager::Translate(NO_LABEL),
                           [this] { SellConfirmed(); });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.SellMachine() | {0}", error.what()));
    }
}

// Carries out the sale after the dialog. If the window was closed in the meantime,
// machineController is empty and nothing is sold.
void WindowMachineStateController::SellConfirmed() {
    // The list entry is hidden only when the window was opened from a tile, and before the sale.
    // This step has a try of its own, so trouble with the list is logged and does not stop the
    // sale.
    if (windowTileIniterMachineList && machineState) {
        try {
            if (UIManager* hub = UIManager::Instance()) hub->HideUITileByState(*machineState, WindowTab::MACHINE_LIST_TABID);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("WindowMachineStateController.SellConfirmed() | {0}", error.what()));
        }
    }
    MachineController* controller = machineController.Get();
    // The sale has to precede CloseWindow, although the local pointer alone would survive it: the
    // window stays bound until the machine is dealt with.
    if (controller) MachineManager::SellMachineFromWorkshop(*controller);
    CloseWindow();
}

// Only asks; the listener reads the machine from the window when the player agrees, so this object
// must still exist then.
void WindowMachineStateController::ToStoreMachine() {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return;
        dialog->ShowDialog(LangManager::Translate(TO_STORE_LABEL), LangManager::Translate(YES_LABEL),
                           LangManager::Translate(NO_LABEL), [this] { ToStoreConfirmed(); });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ToStoreMachine() | {0}", error.what()));
    }
}

// Moves the machine and closes the window on success. On refusal the window stays open under a
// second dialog that offers the way to the warehouse.
void WindowMachineStateController::ToStoreConfirmed() {
    MachineController* controller = machineController.Get();
    if (!controller) return;
    if (MachineManager::ToStoreMachine(*controller)) {
        // The tile that opened the window now shows the machine in the warehouse.
        if (WindowTileIniter* tile = windowTileIniterMachineList.Get()) tile->Init();
        // Closing clears the tile's handle, so the tile has to be redrawn first.
        CloseWindow();
        return;
    }
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(STORE_FULL_LABEL);
    request.leftButtonTxt = LangManager::Translate(OPEN_STORE_LABEL);
    // The lambda captures nothing, so it does not depend on this window, which is closed along
    // with the others before the store opens.
    request.leftButtonAction = [] {
        UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::Store, false);
        if (UIManager* hub = UIManager::Instance())
            hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::Store), 1);
    };
    dialog->ShowDialog(std::move(request));
}

// Asks before stopping production. Without an order, or when its id finds no active order, no
// dialog opens and the hint is not marked as seen.
void WindowMachineStateController::CancelOrder() {
    try {
        if (!machineState || !machineState->HasOrder()) return;
        const std::shared_ptr<OrderActiveState> order = OrderActiveState::Find(machineState->OrderId());
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!order || !dialog) return;
        if (GameDataManager* gameData = GameDataManager::Instance()) gameData->isStopProductionHintShown = true;
        // A weak pointer keeps the open dialog from prolonging the order's life; if the order is
        // gone by the time of the answer, the tap does nothing.
        const std::weak_ptr<OrderActiveState> held = order;
        dialog->ShowDialog(LangManager::Translate(CANCEL_ORDER_LABEL), LangManager::Translate(CANCEL_ORDER_YES_LABEL),
                           LangManager::Translate(CANCEL_ORDER_NO_LABEL), [held] {
                               // The order may have ended while the dialog was open.
                               if (const auto live = held.lock()) OrderManager::Instance().CancelOrder(*live, true);
                           });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.CancelOrder() | {0}", error.what()));
    }
}

void WindowMachineStateController::RepairMachine() {
    try {
        if (machineState) machineState->RepairMachine(false, NO_REPAIRER_LABEL, false, true, nullptr);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.RepairMachine() | {0}", error.what()));
    }
}

void WindowMachineStateController::FastRepairMachine() {
    if (machineState) PayableServiceItemDescription::FastRepairMachineMEMessage(machineState);
}

void WindowMachineStateController::OverhaulMachine() {
    if (machineState) PayableServiceItemDescription::OverhaulMachineMEMessage(machineState);
}

void WindowMachineStateController::OverhaulMachineRUB() {
    if (machineState) PayableServiceItemDescription::OverhaulMachineRUBMEMessage(machineState);
}

// Chooses the picture of the fast overhaul button by model: the Rb sprite for a special offer, the
// Au sprite for the others, including a machine without a model. An empty sprite name leaves the
// present picture in place.
void WindowMachineStateController::InitOverhaulButtonSprites() {
    if (!machineState) return;
    const auto model = machineState->MachineDescription();
    const std::string& sprite = model && model->isSpecOffer ? overhaulButtonDefaultRbSprite : overhaulButtonDefaultAuSprite;
    if (engine::UiImage* image = overhaulMachineFastButtonImage.Get(); image && !sprite.empty()) image->SetSprite(sprite);
}

// The three improvement buttons meet here. It only opens the message for the chosen type; no level
// is changed in this window.
void WindowMachineStateController::ShowImprovement(MachineImprovementDescription::ImprovementType type) {
    try {
        if (!machineState) return;
        if (EntityInfoWindowController* window = EntityInfoWindowController::Instance())
            window->ShowMachineImprovementMessage(machineState, type);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ShowImprovement() | {0}", error.what()));
    }
}

void WindowMachineStateController::AddPerformanceOnClick() {
    ShowImprovement(MachineImprovementDescription::ImprovementType::Performance);
}
void WindowMachineStateController::AddReliabilityOnClick() {
    ShowImprovement(MachineImprovementDescription::ImprovementType::Reliability);
}
void WindowMachineStateController::AddDurabilityOnClick() {
    ShowImprovement(MachineImprovementDescription::ImprovementType::Durability);
}

// Switches the alarm on the performance button alone, the same one InitEduView marks for the
// lesson.
void WindowMachineStateController::AlarmImproveButtonEdu(bool value) {
    if (engine::UIButton* button = addPerformanceButton.Get()) UIManager::AlarmButton(*button, value);
}

// The bubble stays until tapped, over this window: it is not a one-window bubble, which another window closes.
void WindowMachineStateController::ShowDetail(std::string_view title, std::string_view text,
                                              std::string_view detailButton) {
    try {
        InfoCloudDialog* bubble = InfoCloudDialog::Instance();
        // The button is found by its id in the form on this same object, so the ids passed by the
        // three callers must match those in the window's description.
        engine::form::Form* form = GetComponent<engine::form::Form>();
        if (!bubble || !form) return;
        bubble->ShowDialog(LangManager::Translate(title), LangManager::Translate(text), {}, DETAIL_TEXT_SIZE, {},
                           UIManager::WindowCanvasMatch(), true, 1.0f, true, false);
        // The pointer is placed after the bubble is shown, on the button that was tapped.
        bubble->PlacePointerOn(*engine::RectTransform::Of(form->GetObject(detailButton)));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ShowDetail() | {0}", error.what()));
    }
}

void WindowMachineStateController::PerformanceDetailOnClick() {
    ShowDetail("LBLY0595", "LBLY0596", "performanceDetail");
}
void WindowMachineStateController::ReliabilityDetailOnClick() {
    ShowDetail("LBLY0597", "LBLY0598", "reliabilityDetail");
}
void WindowMachineStateController::DurabilityDetailOnClick() { ShowDetail("LBLY0599", "LBLY0600", "durabilityDetail"); }

void WindowMachineStateController::OnClickPaySalaryWorker() { PaySalary(workerState); }
void WindowMachineStateController::OnClickPaySalaryEngineer() { PaySalary(engineerState); }

// Checks the debt again, because the button's state dates from the last UpdateControls and the
// salary may have been paid since. A vacant post is ignored.
void WindowMachineStateController::PaySalary(const std::shared_ptr<ManState>& man) {
    try {
        if (man && man->HasSalaryDebt()) man->PaySalary(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.PaySalary() | {0}", error.what()));
    }
}

void WindowMachineStateController::ShowOrderInfo() {
    try {
        // A machine without an order and an id that finds no active order are treated alike: the
        // player gets the no-order message.
        const std::shared_ptr<OrderActiveState> order =
            machineState && machineState->HasOrder() ? OrderActiveState::Find(machineState->OrderId()) : nullptr;
        if (!order) {
            InfoActionDialogController::ShowMessageStatic(NO_ORDER_LABEL);
            return;
        }
        if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance())
            orders->ShowOrderInfoWindowAll(order->OrderDescription(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowMachineStateController.ShowOrderInfo() | {0}", error.what()));
    }
}
