#pragma once
// The scene view of a machine standing in the shown workshop, bound to its MachineState. So far its modes: the
// machine manager puts it into move mode while the player places it, and the floor under it is tinted green where
// it may stand and red where it may not, which also enables or disables the OK of the placing strip.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "factory/IsoObject.h"
#include "factory/MachineImprovementDescription.h"
#include "personnel/ManType.h"

class MachineDescription;
class MachineImproveActionSceneIconController;
class MachineState;

class MachineController : public IsoObject {
public:
    enum class Mode : std::int32_t { None = 0, Move = 1, Select = 2 };
    // The machine's animation state, kept in the saved state's actionState.
    enum class ActionState : std::int32_t { Idle = 0, Work = 1, Broken = 2, FullDegradation = 3 };

    static constexpr engine::Color FREE_PLACE_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color BUSY_PLACE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    // The tint of a machine that may be chosen for a new order.
    static constexpr engine::Color SELECT_COLOR{1.0f, 0.85f, 0.2f, 1.0f};

    // In slot order.
    engine::Vector3 ZeroTilePos() const override;
    // In move mode the tint follows the new place.
    void SetPositionIso(engine::Vector2 pos) override;

    // The bound record; nullptr when the view is bound to none.
    std::shared_ptr<::MachineState> MachineState() const;
    // Its scene object id, or "".
    std::string MachineId() const;

    // Enters or leaves move mode: the floor grid shows and the camera holds still while it lasts.
    void MovebleMode(bool enable);
    // Highlights the machine as one to choose for a new order, or takes the highlight off; move mode is left alone.
    void SelectMode(bool enable);
    // Every body tile lies inside the placeable floor and on no tile another machine reserves.
    bool CheckFreePlace();
    // The anchor keeps the whole model on the floor.
    bool checkPosInWorkshop(engine::Vector2 pos) const;
    // Green with the strip's OK enabled on a free place, red with it disabled on a taken one; white, OK enabled,
    // outside move mode.
    void SetBackgroundTileColorMoveMode(bool placeIsFree);
    engine::Color BackgroundTileColor() const { return backgroundTileColor; }

    // The scene point the camera centres on: the view, moved by the machine picture's own offset.
    engine::Vector3 FocusCameraPos() const;
    // The tile where the machine's employee of that role stands.
    engine::Vector2 GetEmplPos(ManType manType) const;

    // The improvement hint for this machine and the kind it suggests.
    bool IsImproveIconActive() const;
    MachineImprovementDescription::ImprovementType ImproveIconType() const;
    // The badge over the machine; nullptr until its view made it.
    MachineImproveActionSceneIconController* ImproveActionSceneIconController() const;
    // Repaints the badge when the kind changes; the badge, or nullptr.
    MachineImproveActionSceneIconController* SetImprovementTypeImproveActionSceneIconController(
        MachineImprovementDescription::ImprovementType type);

    // The machine's picture: its own object unless a picture object was given.
    engine::GameObject& MachineSprite();
    // The profit bubble hidden for now (it comes back while profit waits) and the improvement badge redrawn.
    void HideRewardAnimation();
    // The tutorial's marker over the machine, made from the hub's scene arrow once; hidden, or gone.
    void ShowEduView() override;
    void HideEduView() override;
    void DestroyEduView() override;
    bool EduViewShows() const;

    Mode mode = Mode::None;
    std::shared_ptr<MachineDescription> machineDescription;
    engine::Handle<engine::GameObject> machineSprite;
    // The tiles under the machine that status blinks act on; made by the view, hidden while none runs.
    engine::Handle<engine::GameObject> floorTileGO;
    // What the floor tiles under the machine are tinted with; the drawing applies it.
    engine::Color backgroundTileColor = engine::Color::White();
    engine::Handle<MachineImproveActionSceneIconController> improveActionSceneIconController;
    // How the model stands on a machine place of the trading screen: its scale there and the offset added to its
    // position.
    engine::Vector3 tradingGameScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 tradingGamePosition{};
    engine::Handle<engine::GameObject> eduView;
};
