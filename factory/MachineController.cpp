/*
 * Connects a machine's picture in the workshop with its saved record and the placing interface.
 * Entering move mode shows the floor grid, holds the camera and tints the floor; after that, each
 * position change repeats the free-place check and updates both the tint and the strip's OK
 * button. Questions about employees, tiles and improvement hints are passed to the bound record or
 * to helpers, with a neutral answer when no record is bound. The tutorial marker is created on
 * first use, then shown and hidden until it is destroyed.
 */
#include "factory/MachineController.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Transform.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImproveActionSceneIconController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachinePlacement.h"
#include "factory/MachineState.h"
#include "factory/MachineView.h"
#include "factory/Workshop.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/UIManager.h"

engine::Vector3 MachineController::ZeroTilePos() const {
    if (!machineDescription) return {};
    return {machineDescription->zeroTilePos.x, machineDescription->zeroTilePos.y, 0.0f};
}

// The base takes the new position before the check runs. Outside move mode the check is skipped
// and the tint stays as it was.
void MachineController::SetPositionIso(engine::Vector2 pos) {
    IsoObject::SetPositionIso(pos);
    if (mode == Mode::Move) SetBackgroundTileColorMoveMode(CheckFreePlace());
}

// A bound record of another type gives nullptr, just like no record, so callers need one test for
// both. The leading colons are needed because this method hides the class of the same name.
std::shared_ptr<MachineState> MachineController::MachineState() const {
    return std::dynamic_pointer_cast<::MachineState>(sceneObjectState);
}

std::string MachineController::MachineId() const {
    const auto state = MachineState();
    return state ? state->SceneObjectId() : std::string();
}

// The mode must be set before the tint call, which reads it. On leaving, the tint therefore turns
// white whatever the place check says.
void MachineController::MovebleMode(bool enable) {
    try {
        mode = enable ? Mode::Move : Mode::None;
        if (UIManager* hub = UIManager::Instance()) hub->SetActiveFloorGrid(enable);
        Singleton::Instance().camIsMoveble = !enable;
        SetBackgroundTileColorMoveMode(CheckFreePlace());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineController.MovebleMode() | {0}", error.what()));
    }
}

void MachineController::SelectMode(bool enable) {
    // Highlighting during a move would replace the mode and the green or red tint, and later
    // position changes would no longer be checked.
    if (mode == Mode::Move) return;
    mode = enable ? Mode::Select : Mode::None;
    backgroundTileColor = enable ? SELECT_COLOR : engine::Color::White();
}

bool MachineController::CheckFreePlace() {
    const auto state = MachineState();
    const auto& workshop = Singleton::Instance().workshop;
    // Without a record or a workshop the place counts as taken, which keeps the strip's OK
    // disabled during a move.
    if (!state || !workshop) return false;
    // The machine's own id goes along so that the tiles it already reserves do not block it, for
    // instance when it is put back where it stood.
    return MachinePlacement::IsFreePlace(state->CalcUnwalkableTilesList(), workshop->GetLenX(), workshop->GetLenY(),
                                         workshop->busyTilesList, state->SceneObjectId());
}

// Both limits are inclusive, and x starts at 1 while y starts at 0. On a floor of 10 by 8, a model
// 3 wide and 2 high may be anchored at x from 1 to 7 and y from 0 to 6. The default floor size
// stands in while no workshop is set.
bool MachineController::checkPosInWorkshop(engine::Vector2 pos) const {
    if (!machineDescription) return false;
    const auto& workshop = Singleton::Instance().workshop;
    const auto lenX = static_cast<float>(workshop ? workshop->GetLenX() : Workshop::LenXWorkshopDefault);
    const auto lenY = static_cast<float>(workshop ? workshop->GetLenY() : Workshop::LenYWorkshopDefault);
    return pos.x >= 1.0f && pos.y >= 0.0f && pos.x <= lenX - static_cast<float>(machineDescription->tileWidth) &&
           pos.y <= lenY - static_cast<float>(machineDescription->tileHeight);
}

void MachineController::SetBackgroundTileColorMoveMode(bool placeIsFree) {
    const bool moving = mode == Mode::Move;
    backgroundTileColor = !moving ? engine::Color::White() : placeIsFree ? FREE_PLACE_COLOR : BUSY_PLACE_COLOR;
    // Outside move mode the strip's OK is given back, so that the next use of the strip finds it enabled.
    if (WindowBottomDialogController* strip = WindowBottomDialogController::Instance(); strip && strip->okButton)
        strip->okButton->SetInteractable(!moving || placeIsFree);
}

// A view at (4, 2, 0) whose picture has the local offset (0, 0.5, 0) gives (4, 2.5, 0). The offset
// is added as it is, without the view's rotation or scale.
engine::Vector3 MachineController::FocusCameraPos() const {
    engine::Vector3 point = GetGameObject().GetTransform().Position();
    if (const engine::GameObject* sprite = machineSprite.Get()) point = point + sprite->GetTransform().LocalPosition();
    return point;
}

engine::Vector2 MachineController::GetEmplPos(ManType manType) const {
    const auto state = MachineState();
    return state ? state->GetEmplPos(manType) : engine::Vector2{};
}

bool MachineController::IsImproveIconActive() const {
    const auto state = MachineState();
    return state && MachineImproveHelper::HasImproveMachineIcon(*state);
}

// Performance is also the answer without a record, so the result alone does not say that a hint
// exists; IsImproveIconActive tells that.
MachineImprovementDescription::ImprovementType MachineController::ImproveIconType() const {
    const auto state = MachineState();
    return state ? MachineImproveHelper::ImproveMachineIconType(*state)
                 : MachineImprovementDescription::ImprovementType::Performance;
}

MachineImproveActionSceneIconController* MachineController::ImproveActionSceneIconController() const {
    return improveActionSceneIconController.Get();
}

MachineImproveActionSceneIconController* MachineController::SetImprovementTypeImproveActionSceneIconController(
    MachineImprovementDescription::ImprovementType type) {
    MachineImproveActionSceneIconController* icon = ImproveActionSceneIconController();
    if (icon) icon->SetImprovementType(type);
    return icon;
}

// Returning a reference spares callers a null test, but without a separate picture whatever they
// do to the result affects the whole machine object.
engine::GameObject& MachineController::MachineSprite() {
    if (engine::GameObject* sprite = machineSprite.Get()) return *sprite;
    return GetGameObject();
}

void MachineController::HideRewardAnimation() {
    if (MachineView* view = GetComponent<MachineView>()) view->HideRewardAnimation();
}

void MachineController::ShowEduView() {
    try {
        // Once made, the marker is reused and only switched on. When the hub, its prefab or the
        // game manager is not there yet, nothing is stored and the next call tries again.
        if (!eduView) {
            const UIManager* hub = UIManager::Instance();
            const engine::GameObject* prefab = hub ? hub->sceneArrowPrefab.Get() : nullptr;
            GameManager* game = GameManager::Instance();
            if (!prefab || !game) return;
            engine::GameObject* made = game->InstantiateSceneObject(*prefab);
            if (!made) return;
            made->SetParent(&GetGameObject(), false);
            const MachineView* view = GetComponent<MachineView>();
            const engine::Vector2 at = view ? view->EduViewPos() : engine::Vector2{};
            // Set after parenting, because the position is relative to the machine. Without a view
            // the marker sits at the machine's origin.
            made->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
            eduView = made;
        }
        eduView->SetActive(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineController.ShowEduView() | {0}", error.what()));
    }
}

void MachineController::HideEduView() {
    if (engine::GameObject* marker = eduView.Get()) marker->SetActive(false);
}

void MachineController::DestroyEduView() {
    if (engine::GameObject* marker = eduView.Get())
        if (GameManager* game = GameManager::Instance()) game->DestroyGOScene(marker);
    // Cleared even when no game manager was there to destroy the marker, so the next ShowEduView
    // builds a new one.
    eduView = nullptr;
}

bool MachineController::EduViewShows() const {
    const engine::GameObject* marker = eduView.Get();
    return marker && marker->ActiveSelf();
}
