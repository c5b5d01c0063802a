/*
 * Shows a hint bubble whose pointer stands on a control of some window, in two steps. A hint
 * method checks that its hint is due and its control is there, then AskHint stores the request and
 * raises NeedToShow; DoShowDialog later shows it and moves the bubble until the pointer meets the
 * control. There is room for one waiting request, and a newer one replaces it. Flags in the saved
 * game keep a hint from returning, and two pairs of hints are chained by the first bubble's close
 * button.
 */
#include "ui/InfoCloudDialog.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateHintManager.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "windows/UIManager.h"

namespace {

// The pointer's x scale: 1 leaves it as drawn, pointing left. Our windows leave room to the right of every control a
// hint explains, so every hint stands there and points left, the repair ones too.
constexpr float AsDrawn = 1.0f;

// The bubble when a hint may be asked for: a saved game exists and no bubble is open.
InfoCloudDialog* FreeBubble(GameDataManager*& gameData) {
    // The game data is handed back through the parameter even when no bubble is returned, and may
    // then be null. Callers therefore test the bubble first and touch the game data only after
    // that.
    gameData = GameDataManager::Instance();
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!gameData || !bubble || bubble->IsActive()) return nullptr;
    return bubble;
}

// Without a player state the level counts as 0, which a hint with a minimum level above that
// treats as too low.
int PlayerLvl(const GameDataManager& gameData) { return gameData.playerState ? gameData.playerState->Lvl() : 0; }

// These hints wait for the main tutorial's end, and are off with the triggered lessons.
bool TutorialHoldsHints() { return StoryStateEdu::IsEduActive() || !StoryStateEduTrigger::IsEduTriggerActive(); }

// The pointer stands inside the control's right end, and the cloud beside it hides next to nothing of the control.
constexpr float POINTER_INSET = 6.0f;

// A point of the rectangle's own space in its canvas's units (the canvas's pivot at the origin), summing the laid-out
// places only: the scales the views animate are left out.
engine::Vector2 InCanvas(const engine::RectTransform& rect, engine::Vector2 point) {
    // The walk ends at the rectangle without a parent, whose own place is not added. A point (5,
    // 0) in a control at (10, 20) within a window at (100, 50) gives (115, 70).
    for (const engine::RectTransform* at = &rect; at->ParentRect(); at = at->ParentRect()) {
        const engine::Vector3 place = at->LocalPosition();
        point = {point.x + place.x, point.y + place.y};
    }
    return point;
}

// The topmost rectangle under the canvas: the window the rectangle is part of.
engine::RectTransform& WindowOf(engine::RectTransform& rect) {
    // Climbs until the next parent would be the root. A rectangle directly under the canvas, or
    // one without a parent, is returned itself.
    engine::RectTransform* window = &rect;
    while (engine::RectTransform* parent = window->ParentRect()) {
        if (!parent->ParentRect()) break;
        window = parent;
    }
    return *window;
}

}  // namespace

InfoCloudDialog* InfoCloudDialog::Instance() { return SceneService<InfoCloudDialog>::Find(); }

InfoCloudDialog* InfoCloudDialog::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& bubble = form->GetGameObject().AddComponent<InfoCloudDialog>();
    bubble.titleText = form->Get<engine::Text>("title");
    bubble.infoText = form->Get<engine::Text>("text");
    bubble.closeButton = form->Get<engine::UIButton>("close");
    // The body is the form's own rectangle, so moving it carries the pointer along; PlacePointerOn
    // depends on that.
    bubble.cloudObjectRectTransform = engine::RectTransform::Of(form->GetGameObject());
    bubble.reversePartRectTransform = form->Get<engine::RectTransform>("pointer");
    // The pointer sits near the body's top left: with the pivot there it keeps its place whatever the text's length.
    bubble.cloudObjectRectTransform->SetPivot({0.0f, 1.0f});
    form->Hide(true);
    return &bubble;
}

// With doShow false the arguments are only stored for DoShowDialog; with true the bubble is filled
// and shown at once. The closeDialog flag matters only together with a close action: without one
// the button closes the bubble whatever the flag says.
void InfoCloudDialog::ShowDialog(std::string title, std::string text, engine::Vector2 pos, int textSize,
                                 Action closeAction, float matchWidthOrHeight, bool closeDialog, float scaleX,
                                 bool doShow, bool onlyOneWindowArg) {
    if (!doShow) {
        titleTextParm = std::move(title);
        textParm = std::move(text);
        posParm = pos;
        textSizeParm = textSize;
        closeActionParm = std::move(closeAction);
        matchWidthOrHeightParm = matchWidthOrHeight;
        closeDialogParm = closeDialog;
        scaleXParm = scaleX;
        onlyOnewindowParm = onlyOneWindowArg;
        // A request made directly has no control to point at, so the one left by an earlier hint
        // is cleared. AskHint must therefore set its control after this call, not before.
        pointAtParm = nullptr;
        standsAtParm = nullptr;
        NeedToShow = true;
        return;
    }
    if (UIManager* hub = UIManager::Instance()) {
        if (engine::CanvasScaler* scaler = hub->infoCloudDialogCanvasScaler.Get())
            scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    }
    // Only the x scale follows the request, where a negative value mirrors the pointer; y and z
    // are taken from the body.
    if (engine::RectTransform* reverse = reversePartRectTransform.Get()) {
        const engine::Vector3 body = cloudObjectRectTransform ? cloudObjectRectTransform->GetTransform().LocalScale()
                                                              : engine::Vector3{1.0f, 1.0f, 1.0f};
        reverse->GetTransform().SetLocalScale({scaleX, body.y, body.z});
    }
    titleText->SetText(std::move(title));
    infoText->SetText(std::move(text));
    infoText->SetFontSize(textSize);
    SetCloudObjectPos(pos);
    // The button is reused, so an earlier hint's close action would otherwise run again with this
    // one.
    closeButton->OnClick().RemoveAllListeners();
    if (!closeAction) {
        closeButton->OnClick().AddListener<&InfoCloudDialog::CloseDialog>(*this);
    } else {
        // The action runs first. With closeDialog false the bubble stays open unless the action
        // closes it, as the chained hints do at their start.
        closeButton->OnClick().AddListener([this, closeAction = std::move(closeAction), closeDialog] {
            closeAction();
            if (closeDialog) CloseDialog();
        });
    }
    onlyOneWindow = onlyOneWindowArg;
    ShowWindow(0);
    // The request is done, so it must not be taken up a second time.
    NeedToShow = false;
}

void InfoCloudDialog::DoShowDialog() {
    // The member pointer tells whether the request was about a control at all. The handle alone
    // cannot, since it is empty both for a request without a control and for one whose control is
    // gone.
    const bool pointsAtControl = standsAtParm != nullptr;
    engine::RectTransform* control = pointAtParm.Get();
    if (pointsAtControl && (!control || !control->GetGameObject().ActiveInHierarchy())) {
        // Its control went away while it waited (the window closed, the button hid): a bubble never points at
        // nothing.
        NeedToShow = false;
        return;
    }
    engine::Vector2 InfoCloudDialog::*standsAt = standsAtParm;
    // The bubble is shown at its stored position first and moved afterwards, because its size and
    // the pointer's place can be measured only once the new text is in.
    ShowDialog(titleTextParm, textParm, posParm, textSizeParm, closeActionParm, matchWidthOrHeightParm,
               closeDialogParm, scaleXParm, true, onlyOnewindowParm);
    // The place found is kept in the hint's own position member, from which the next request for
    // that hint starts.
    if (pointsAtControl) this->*standsAt = PlacePointerOn(*control);
}

void InfoCloudDialog::SetCloudObjectPos(engine::Vector2 pos) {
    if (engine::RectTransform* body = cloudObjectRectTransform.Get()) body->SetAnchoredPosition(pos);
}

// Moves the bubble so that its pointer's centre lands on the control, and returns the new
// position. Without a body or pointer nothing moves and the result is zero.
engine::Vector2 InfoCloudDialog::PlacePointerOn(engine::RectTransform& control) {
    engine::RectTransform* body = cloudObjectRectTransform.Get();
    const engine::RectTransform* pointer = reversePartRectTransform.Get();
    if (!body || !pointer) return {};
    // Texts and buttons may have changed this frame: both are laid out before they are measured.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WindowOf(control));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*body);
    // Read after both rebuilds, since earlier sizes could be those of the previous text. The
    // control's whole window is rebuilt because its neighbours can shift it.
    const engine::Rect target = control.Rect();
    const float pointerHalf = pointer->Rect().width * 0.5f;
    // In a control from 0 to 100 with a pointer 20 wide, the aim is 100 - 10 - 6 = 84. In one only
    // 24 wide that would be 8, left of the middle, so the centre at 12 is taken.
    const engine::Vector2 aim{std::max(target.Center().x, target.XMax() - pointerHalf - POINTER_INSET),
                              target.Center().y};
    const engine::Vector2 to = InCanvas(control, aim);
    const engine::Vector2 from = InCanvas(*pointer, pointer->Rect().Center());
    const engine::Vector2 now = body->AnchoredPosition();
    // The body moves by the distance between pointer and aim: with the body at (40, -30), the
    // pointer at (60, -50) and the aim at (300, -90), it goes to (280, -70).
    SetCloudObjectPos({now.x + to.x - from.x, now.y + to.y - from.y});
    return body->AnchoredPosition();
}

// Returns the control if it and its parents below the window are switched on. The window's own
// state is left out, so a hint can be asked for before its window is active; DoShowDialog checks
// the full hierarchy when the time comes.
engine::RectTransform* InfoCloudDialog::ShownInWindow(const engine::Handle<engine::RectTransform>& control) {
    engine::RectTransform* live = control.Get();
    if (!live) return nullptr;
    const engine::RectTransform& window = WindowOf(*live);
    for (const engine::RectTransform* at = live; at != &window; at = at->ParentRect())
        if (!at->GetGameObject().ActiveSelf()) return nullptr;
    return live;
}

// Acts only on a bubble shown with the onlyOneWindow flag, once more than one window is counted.
// Exceptions are logged and do not reach the caller.
void InfoCloudDialog::CloseIfOnlyOneWindow() {
    try {
        if (!onlyOneWindow || WindowCounter() <= 1 || !IsActive()) return;
        // The looping animation stops with the instant hide: the view kit's hide ends every tween of the view.
        InstantCloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("InfoCloudDialog.CloseIfOnlyOneWindow() | {0}", error.what()));
    }
}

void InfoCloudDialog::CloseWindow() {
    // The flag belongs to one showing and must not carry over to the next bubble.
    onlyOneWindow = false;
    WindowController::CloseWindow();
}

// Drops the waiting request and puts its parameters back to neutral values. Clearing the action
// also releases what it captured, and clearing the control keeps a later request from pointing at
// an old one.
void InfoCloudDialog::ResetStatics() {
    titleTextParm.clear();
    textParm.clear();
    posParm = {};
    textSizeParm = 0;
    closeActionParm = {};
    matchWidthOrHeightParm = 0.0f;
    closeDialogParm = false;
    scaleXParm = 1.0f;
    onlyOnewindowParm = false;
    NeedToShow = false;
    pointAtParm = nullptr;
    standsAtParm = nullptr;
}

void InfoCloudDialog::AskHint(std::string_view titleLabel, std::string_view textLabel,
                              engine::Vector2 InfoCloudDialog::*standsAt, engine::RectTransform& control, float scaleX,
                              Action closeAction, bool closeDialog) {
    // The bubble takes over the window canvas's scaling choice because PlacePointerOn subtracts a
    // point of one canvas from a point of the other, which works only if both use the same units.
    const UIManager* hub = UIManager::Instance();
    const engine::CanvasScaler* windows = hub ? hub->windowsCanvasScaler.Get() : nullptr;
    ShowDialog(LangManager::Translate(titleLabel), LangManager::Translate(textLabel), this->*standsAt, FONT_SIZE_30,
               std::move(closeAction), windows ? windows->MatchWidthOrHeight() : 0.0f, closeDialog, scaleX, false,
               false);
    // Set after ShowDialog, which has just cleared both.
    pointAtParm = &control;
    standsAtParm = standsAt;
}

// First bubble of the repair pair. Its close button runs ShowFastRepairMachineButtonInfo instead
// of closing, which leads on to the second. The run flag is set only once the control is found, so
// a call made while the button is hidden does not use the hint up.
void InfoCloudDialog::ShowRepaiMachineButtonInfo() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!bubble || bubble->repairMachineButtonInfoShown) return;
    bubble = FreeBubble(gameData);
    if (!bubble || gameData->repairButtonInfoShown) return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.repair);
    if (!control) return;
    bubble->repairMachineButtonInfoShown = true;
    bubble->AskHint("LBLY0540", "LBLY0541", &InfoCloudDialog::machineStateRepairButton, *control, AsDrawn,
                    &InfoCloudDialog::ShowFastRepairMachineButtonInfo, false);
}

// Without the fast-repair button the second bubble is not asked and the saved flag stays unset, so the pair
// comes whole once that button does; the run flag keeps the first to once a run meanwhile.
void InfoCloudDialog::ShowFastRepairMachineButtonInfo() {
    // This bubble has to be closed here: its button was told not to do so, and FreeBubble refuses
    // while one is open.
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->repairButtonInfoShown) return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.fastRepair);
    if (!control) return;
    // The saved flag is set by the second bubble's close button, so the pair counts as seen only
    // when the player has gone through both.
    bubble->AskHint("LBLY0542", "LBLY0543", &InfoCloudDialog::machineStateFastRepairButton, *control, AsDrawn,
                    [] {
                        if (GameDataManager* saved = GameDataManager::Instance()) saved->repairButtonInfoShown = true;
                    },
                    true);
}

// First bubble of the overhaul pair, built like the repair one but without a run flag: until the
// second bubble's button sets the saved flag, a further call can ask for it again. An open bubble
// is closed even if this hint then turns out not to be due.
void InfoCloudDialog::ShowOverhaulMachineRubButtonInfo() {
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->fullDegradationMachineInfoShown) return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.overhaulRub);
    if (!control) return;
    bubble->AskHint("LBLY0548", "LBLY0549", &InfoCloudDialog::machineStateRepairButton, *control, AsDrawn,
                    &InfoCloudDialog::ShowOverhaulMachineButtonInfo, false);
}

void InfoCloudDialog::ShowOverhaulMachineButtonInfo() {
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->fullDegradationMachineInfoShown) return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.overhaul);
    if (!control) return;
    // Pressing close saves the flag and then, with closeDialog true, closes the bubble, which ends
    // the chain.
    bubble->AskHint("LBLY0546", "LBLY0547", &InfoCloudDialog::machineStateFastRepairButton, *control, AsDrawn,
                    [] {
                        if (GameDataManager* saved = GameDataManager::Instance())
                            saved->fullDegradationMachineInfoShown = true;
                    },
                    true);
}

// The hint manager decides whether this hint is due, in place of the tutorial and level checks
// used by the hints below.
void InfoCloudDialog::ShowProductStoreCellSizeButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->isPStoreCellSizeHintShown ||
        !StoryStateHintManager::CanShowHint(StoryStateHintManager::HintType::ProductStoreCellSize))
        return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.productStoreCellSize);
    if (!control) return;
    // Marked when the hint is asked for, not when it is closed, so further calls stop here while
    // the request is still waiting.
    gameData->isPStoreCellSizeHintShown = true;
    bubble->AskHint("LBLW0231", "LBLW0232", &InfoCloudDialog::productStoreCellSizeButtonPos, *control, AsDrawn,
                    {}, false);
}

// Comes first among the machine hints: the flag it sets is what lets the machine-to-store and
// stop-production hints through. Below the minimum level it waits and leaves the flag alone.
void InfoCloudDialog::ShowChangeEmplForMachineButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || TutorialHoldsHints() || gameData->isChangeEmplForMachineHintShown ||
        PlayerLvl(*gameData) < CHANGE_EMPL_HINT_MIN_LVL)
        return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.changeEmplForMachine);
    if (!control) return;
    gameData->isChangeEmplForMachineHintShown = true;
    bubble->AskHint("LBLW0238", "LBLW0239", &InfoCloudDialog::changeEmplForMachineButttonPos, *control, AsDrawn,
                    {}, false);
}

// Held back until the change-employee hint has been asked for, and for as long as the employee
// selection window is shown, so that the hint does not come up over that choice.
void InfoCloudDialog::ShowMachineToStoreButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || TutorialHoldsHints() || SelectEmpl4MachineWindowController::IsShown() ||
        !gameData->isChangeEmplForMachineHintShown ||
        gameData->isMachineToStoreHintShown)
        return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.machineToStore);
    if (!control) return;
    gameData->isMachineToStoreHintShown = true;
    bubble->AskHint("LBLW0244", "LBLW0245", &InfoCloudDialog::machineToStoreButtonPos, *control, AsDrawn, {},
                    false);
}

// Needs the change-employee hint before it and a minimum level of its own, but does not wait for
// the machine-to-store hint.
void InfoCloudDialog::StopProductionButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || TutorialHoldsHints() || !gameData->isChangeEmplForMachineHintShown ||
        gameData->isStopProductionHintShown || PlayerLvl(*gameData) < STOP_PRODUCTION_HINT_MIN_LVL)
        return;
    engine::RectTransform* control = ShownInWindow(bubble->hintControls.stopProduction);
    if (!control) return;
    gameData->isStopProductionHintShown = true;
    // The position member is shared with the machine-to-store hint. It gives just the starting
    // place, as PlacePointerOn then measures the real control and overwrites it.
    bubble->AskHint("LBLW0247", "LBLW0248", &InfoCloudDialog::machineToStoreButtonPos, *control, AsDrawn, {},
                    false);
}
