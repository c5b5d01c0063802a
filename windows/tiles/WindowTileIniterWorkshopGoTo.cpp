/*
 * Fills one workshop tile from a shared WorkshopState and keeps it in step with that state. Init
 * casts the inherited scene object state and draws everything once; Update then polls each frame
 * and redraws the panels or the icon when the cached construction flag or colour differs from the
 * state. The button handlers pass the same state on to the game manager, the payment message, the
 * colour window or the workshop itself. Init has to succeed in the cast first, since Update and
 * the handlers do nothing while workshopState is null.
 */
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/PayableServiceItemDescription.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/ObjectFind.h"
#include "ui/UIIconRepository.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/tiles/TileViews.h"

void WindowTileIniterWorkshopGoTo::Init() {
    // Runs outside the try block, so an exception from the base class reaches the caller instead
    // of the log.
    WindowTileIniter::Init();
    try {
        workshopState = std::dynamic_pointer_cast<WorkshopState>(sceneObjectState);
        // A state of another type casts to null, which also drops the workshop of an earlier Init
        // and leaves the texts and marks as they were.
        if (!workshopState) return;
        TileViews::SetText(workshopName, workshopState->Name());
        const auto& shown = Singleton::Instance().workshopState;
        // Ids are compared, not pointers; with no current workshop the mark is hidden. Update does
        // not touch the name or either mark, so a change to them shows only after another Init.
        TileViews::SetShown(currentMark, shown && shown->workshopId == workshopState->workshopId);
        TileViews::SetShown(premiumMark, workshopState->IsPremium());
        InitWorkshopInfo();
        InitColorIcon();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterWorkshopGoTo.Init() | {0}", error.what()));
    }
}

void WindowTileIniterWorkshopGoTo::InitColorIcon() {
    if (engine::UiImage* icon = workshopIcon.Get()) {
        const std::string sprite = UIIconRepository::GetWSIcon(workshopState->Color());
        if (icon->Sprite() != sprite) icon->SetSprite(sprite);
    }
    // Stored even when there is no icon, otherwise Update would see a difference and call this
    // again every frame.
    currentWSColor = workshopState->Color();
}

void WindowTileIniterWorkshopGoTo::InitWorkshopInfo() {
    const bool built = workshopState->IsConstructed();
    TileViews::SetShown(doneWorkshopPanel, built);
    TileViews::SetShown(constructingWorkshopPanel, !built);
    TileViews::SetShown(accelerateButton, !built);
    if (built) {
        TileViews::SetText(workersText, workshopState->CountAllEmplsInsideStr());
        TileViews::SetText(machinesText, workshopState->CountMachinesInsideStr());
    }
    // Set in both directions, so the icon regains its colours when construction ends.
    if (engine::UiImage* icon = workshopIcon.Get()) icon->SetGrayscale(!built);
    // Update compares against this value, so the panels are switched once per change and not every
    // frame.
    curValueIsConstructed = built;
    InitStatusColor();
}

void WindowTileIniterWorkshopGoTo::InitStatusColor() {
    engine::UiImage* status = statusImage.Get();
    if (!status) return;
    // Ok is the starting value, so a status that matches no case also gets this colour.
    engine::Color color = wsIsOkColor;
    switch (workshopState->GetCurrentStatus()) {
        case WorkshopState::WSStatus::Warning: color = wsWarningColor; break;
        case WorkshopState::WSStatus::Alarm: color = wsAlarmColor; break;
        case WorkshopState::WSStatus::Ok: break;
    }
    if (status->Color() != color) status->SetColor(color);
}

void WindowTileIniterWorkshopGoTo::Update() {
    try {
        if (!workshopState) return;
        if (workshopState->IsConstructed() != curValueIsConstructed) InitWorkshopInfo();
        if (!workshopState->IsConstructed()) {
            const double total = workshopState->TotalTime();
            // A total of zero gives an empty bar instead of a division by zero. With 30 of 120
            // processed the share is 0.25; 130 of 120 gives about 1.08, which the clamp below cuts
            // to 1.
            const float share = total > 0.0 ? static_cast<float>(workshopState->ProcessedTime() / total) : 0.0f;
            if (engine::GameObject* bar = progressbarFull.Get())
                engine::form::ThemedControls::SetProgress(*bar, std::clamp(share, 0.0f, 1.0f));
            TileViews::SetText(progressText, workshopState->ConstructingProgressText());
        }
        // No last status is cached, so it is read every frame; InitStatusColor itself skips the
        // write when the colour already matches.
        InitStatusColor();
        if (workshopState->Color() != currentWSColor) InitColorIcon();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterWorkshopGoTo.Update() | {0}", error.what()));
    }
}

void WindowTileIniterWorkshopGoTo::GoToWorkshop() {
    GameManager* manager = GameManager::Instance();
    if (manager && workshopState) manager->GoToWorkshop(workshopState->workshopId, true, false);
}

void WindowTileIniterWorkshopGoTo::AccelerateConstructing() {
    if (workshopState)
        PayableServiceItemDescription::ShowMessage(PayableServiceItemDescription::AccelerateConstructingWorkshopService(),
                                                   workshopState);
}

void WindowTileIniterWorkshopGoTo::ChangeColorOnClick() {
    WSChangeColorWindowController* window = WSChangeColorWindowController::Instance();
    if (window && workshopState) window->Show(workshopState);
}

void WindowTileIniterWorkshopGoTo::DeleteWorkshopOnClick() {
    if (workshopState) workshopState->DeleteRequest();
}

void WindowTileIniterWorkshopGoTo::ReinitTile(const std::string& workshopId) {
    try {
        if (!GoToWorkshopWindowController::IsShown()) return;
        for (WindowTileIniterWorkshopGoTo* tile : engine::FindObjectsOfType<WindowTileIniterWorkshopGoTo>()) {
            // Tiles whose Init found no workshop hold a null state and are passed over.
            if (tile->workshopState && tile->workshopState->workshopId == workshopId) {
                tile->Init();
                return;
            }
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterWorkshopGoTo.ReinitTile() | {0}", error.what()));
    }
}
