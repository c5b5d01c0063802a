#include "ui/InfoCloudDialog.h"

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
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "windows/UIManager.h"

namespace {

// The pointer's x scale: -1 mirrors it, 1 leaves it as drawn.
constexpr float PointLeft = -1.0f;
constexpr float PointRight = 1.0f;

// The bubble when a hint may be asked for: a saved game exists and no bubble is open.
InfoCloudDialog* FreeBubble(GameDataManager*& gameData) {
    gameData = GameDataManager::Instance();
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!gameData || !bubble || bubble->IsActive()) return nullptr;
    return bubble;
}

int PlayerLvl(const GameDataManager& gameData) { return gameData.playerState ? gameData.playerState->Lvl() : 0; }

// These hints wait for the main tutorial's end, and are off with the triggered lessons.
bool TutorialHoldsHints() { return StoryStateEdu::IsEduActive() || !StoryStateEduTrigger::IsEduTriggerActive(); }

}  // namespace

InfoCloudDialog* InfoCloudDialog::Instance() { return SceneService<InfoCloudDialog>::Find(); }

InfoCloudDialog* InfoCloudDialog::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& bubble = form->GetGameObject().AddComponent<InfoCloudDialog>();
    bubble.titleText = form->Get<engine::Text>("title");
    bubble.infoText = form->Get<engine::Text>("text");
    bubble.closeButton = form->Get<engine::UIButton>("close");
    bubble.cloudObjectRectTransform = engine::RectTransform::Of(form->GetGameObject());
    bubble.reversePartRectTransform = form->Get<engine::RectTransform>("pointer");
    form->Hide(true);
    return &bubble;
}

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
        NeedToShow = true;
        return;
    }
    if (UIManager* hub = UIManager::Instance()) {
        if (engine::CanvasScaler* scaler = hub->infoCloudDialogCanvasScaler.Get())
            scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    }
    if (engine::RectTransform* reverse = reversePartRectTransform.Get()) {
        const engine::Vector3 body = cloudObjectRectTransform ? cloudObjectRectTransform->GetTransform().LocalScale()
                                                              : engine::Vector3{1.0f, 1.0f, 1.0f};
        reverse->GetTransform().SetLocalScale({scaleX, body.y, body.z});
    }
    titleText->SetText(std::move(title));
    infoText->SetText(std::move(text));
    infoText->SetFontSize(textSize);
    SetCloudObjectPos(pos);
    closeButton->OnClick().RemoveAllListeners();
    if (!closeAction) {
        closeButton->OnClick().AddListener<&InfoCloudDialog::CloseDialog>(*this);
    } else {
        closeButton->OnClick().AddListener([this, closeAction = std::move(closeAction), closeDialog] {
            closeAction();
            if (closeDialog) CloseDialog();
        });
    }
    onlyOneWindow = onlyOneWindowArg;
    ShowWindow(0);
    NeedToShow = false;
}

void InfoCloudDialog::DoShowDialog() {
    ShowDialog(titleTextParm, textParm, posParm, textSizeParm, closeActionParm, matchWidthOrHeightParm,
               closeDialogParm, scaleXParm, true, onlyOnewindowParm);
}

void InfoCloudDialog::SetCloudObjectPos(engine::Vector2 pos) {
    if (engine::RectTransform* body = cloudObjectRectTransform.Get()) body->SetAnchoredPosition(pos);
}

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
    onlyOneWindow = false;
    WindowController::CloseWindow();
}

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
}

void InfoCloudDialog::AskHint(std::string_view titleLabel, std::string_view textLabel, engine::Vector2 pos,
                              float scaleX, Action closeAction, bool closeDialog) {
    const UIManager* hub = UIManager::Instance();
    const engine::CanvasScaler* windows = hub ? hub->windowsCanvasScaler.Get() : nullptr;
    ShowDialog(LangManager::Translate(titleLabel), LangManager::Translate(textLabel), pos, FONT_SIZE_30,
               std::move(closeAction), windows ? windows->MatchWidthOrHeight() : 0.0f, closeDialog, scaleX, false,
               false);
}

void InfoCloudDialog::ShowRepaiMachineButtonInfo() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = InfoCloudDialog::Instance();
    if (!bubble || bubble->repairMachineButtonInfoShown) return;
    bubble = FreeBubble(gameData);
    if (!bubble || gameData->repairButtonInfoShown) return;
    bubble->repairMachineButtonInfoShown = true;
    bubble->AskHint("LBLY0540", "LBLY0541", bubble->machineStateRepairButton, PointLeft,
                    &InfoCloudDialog::ShowFastRepairMachineButtonInfo, false);
}

void InfoCloudDialog::ShowFastRepairMachineButtonInfo() {
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->repairButtonInfoShown) return;
    bubble->AskHint("LBLY0542", "LBLY0543", bubble->machineStateFastRepairButton, PointLeft,
                    [] {
                        if (GameDataManager* saved = GameDataManager::Instance()) saved->repairButtonInfoShown = true;
                    },
                    true);
}

void InfoCloudDialog::ShowOverhaulMachineRubButtonInfo() {
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->fullDegradationMachineInfoShown) return;
    bubble->AskHint("LBLY0548", "LBLY0549", bubble->machineStateRepairButton, PointLeft,
                    &InfoCloudDialog::ShowOverhaulMachineButtonInfo, false);
}

void InfoCloudDialog::ShowOverhaulMachineButtonInfo() {
    if (InfoCloudDialog* open = InfoCloudDialog::Instance()) open->CloseDialog();
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || gameData->fullDegradationMachineInfoShown) return;
    bubble->AskHint("LBLY0546", "LBLY0547", bubble->machineStateFastRepairButton, PointLeft,
                    [] {
                        if (GameDataManager* saved = GameDataManager::Instance())
                            saved->fullDegradationMachineInfoShown = true;
                    },
                    true);
}

void InfoCloudDialog::ShowProductStoreCellSizeButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    // UNWIRED: StoryStateHintManager.CanShowHint (the hint type ProductStoreCellSize may be held back)
    if (!bubble || gameData->isPStoreCellSizeHintShown) return;
    gameData->isPStoreCellSizeHintShown = true;
    bubble->AskHint("LBLW0231", "LBLW0232", bubble->productStoreCellSizeButtonPos, PointLeft, {}, false);
}

void InfoCloudDialog::ShowChangeEmplForMachineButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || TutorialHoldsHints() || gameData->isChangeEmplForMachineHintShown ||
        PlayerLvl(*gameData) < CHANGE_EMPL_HINT_MIN_LVL)
        return;
    gameData->isChangeEmplForMachineHintShown = true;
    bubble->AskHint("LBLW0238", "LBLW0239", bubble->changeEmplForMachineButttonPos, PointRight, {}, false);
}

void InfoCloudDialog::ShowMachineToStoreButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    // UNWIRED: WindowEmplSelectController.IsActive (not while the employee selection is open)
    if (!bubble || TutorialHoldsHints() || !gameData->isChangeEmplForMachineHintShown ||
        gameData->isMachineToStoreHintShown)
        return;
    gameData->isMachineToStoreHintShown = true;
    bubble->AskHint("LBLW0244", "LBLW0245", bubble->machineToStoreButtonPos, PointRight, {}, false);
}

void InfoCloudDialog::StopProductionButtonHint() {
    GameDataManager* gameData = nullptr;
    InfoCloudDialog* bubble = FreeBubble(gameData);
    if (!bubble || TutorialHoldsHints() || !gameData->isChangeEmplForMachineHintShown ||
        gameData->isStopProductionHintShown || PlayerLvl(*gameData) < STOP_PRODUCTION_HINT_MIN_LVL)
        return;
    gameData->isStopProductionHintShown = true;
    bubble->AskHint("LBLW0247", "LBLW0248", bubble->machineToStoreButtonPos, PointRight, {}, false);
}
