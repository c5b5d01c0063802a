#pragma once
// What a machine in the shown workshop looks like and how it answers the finger, beside its MachineController: the
// box over exactly its body tiles, the three rows of improvement segments, the profit bubble, the repair bar, the
// mark of the reason it stands still, the improvement hint's badge and the green or red tint of its tiles in move
// mode. It polls the saved state every frame and writes a picture only when it changes. A tap collects pending
// profit, which flies from the coin to the HUD; the next one opens the machine window. In move mode a drag slides
// the machine tile by tile and the camera follows at the screen's edges.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/SceneInputHandlers.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/MachineController.h"

class MachineDescription;
class MachineState;

class MachineView : public engine::Behaviour,
                    public engine::IScenePointerDownHandler,
                    public engine::IScenePointerUpHandler {
public:
    enum class TapAction { Ignored, CollectProfit, SelectForOrder, OpenMachineWindow, Nothing };
    // Why the machine stands still, as its mark shows it.
    enum class StopMark { None, Broke, FullDegradation, EmplDebtSalary, EmplLeave };

    static constexpr float MACHINE_MOVE_SENSITIVE = 0.6f;
    static constexpr float MACHINE_BORDER_OFFSET = 0.1f;
    static constexpr int SCREEN_PART_MOVE_FACTOR = 15;
    static constexpr float SCREEN_MOVE_DISTANCE = 1.8f;
    static constexpr int INDICATOR_ROWS = 3;
    static constexpr int INDICATOR_SEGMENTS = 5;
    // Above everything standing on the floor.
    static constexpr int OVERLAY_ORDER = 1000;

    // Whole tiles, halves to the even neighbour.
    static engine::Vector2 RoundTile(engine::Vector2 pos);
    // The camera nudge of a finger at `finger` on a screen of w x h pixels (y down): towards the edge it is near.
    static engine::Vector2 EdgeScrollDelta(engine::Vector2 finger, float w, float h);

    void OnScenePointerDown(const engine::ScenePointerEventData& eventData) override;
    void OnScenePointerUp(const engine::ScenePointerEventData& eventData) override;
    // The tap's action, taken; then the touch ends.
    TapAction OnClick();

    // Pending profit the tutorial lets the bubble show.
    bool HasProfit() const;
    MachineController::ActionState GetCurrentAnimation() const;
    static StopMark StopMarkOf(const ::MachineState& state);
    // The drag of move mode, run every frame while the controller is in Move.
    void MoveMachine();

    bool RewardIsActive() const { return rewardIsActive; }
    // The bubble hidden when it shows, and the improvement badge redrawn in its place.
    void HideRewardAnimation();
    // Over the bubble: where the tutorial's marker stands, in the view's own space.
    engine::Vector2 EduViewPos() const { return eduViewPos; }
    bool RepairProgressBarIsActive() const { return repairProgressBarIsActive; }
    // Shown segments of row 1 (durability), 2 (reliability) and 3 (performance).
    int ShownSegments(int row) const;
    StopMark ShownStopMark() const { return shownStopMark; }
    engine::SpriteRenderer* Body() const { return body.Get(); }

    engine::Vector2 newPosMachineIsoOffset;
    bool wasMoved = false;
    bool rewardIsActive = false;
    bool repairProgressBarIsActive = false;

protected:
    void Start() override;
    void Update() override;

private:
    MachineController* Controller() const { return GetComponent<MachineController>(); }
    std::shared_ptr<::MachineState> State() const;
    void Build(MachineController& controller, const MachineDescription& model);
    engine::SpriteRenderer& Overlay(const char* name, std::string sprite, engine::Vector2 size, engine::Vector2 pos,
                                    engine::Vector2 pivot = {0.5f, 0.5f});
    void Refresh(MachineController& controller, ::MachineState& state);
    void RefreshRepairBar(::MachineState& state);
    void RefreshIndicator(const ::MachineState& state);
    void RefreshStopMark(const ::MachineState& state);
    void RefreshMoveTint(const MachineController& controller);
    void ShowReward(bool show);
    void BuildImproveIcon(MachineController& controller, engine::Vector2 pos);
    // The improvement badge shows while the hint marks the machine and neither the bubble nor the repair bar is up.
    void InitImproveSceneIconView(MachineController& controller);

    engine::Handle<engine::SpriteRenderer> body;
    std::vector<engine::Handle<engine::SpriteRenderer>> tiles;
    std::array<std::array<engine::Handle<engine::SpriteRenderer>, INDICATOR_SEGMENTS>, INDICATOR_ROWS> segments;
    engine::Handle<engine::SpriteRenderer> bubble;
    engine::Vector2 eduViewPos;
    engine::Handle<engine::SpriteRenderer> repairBarBack;
    engine::Handle<engine::SpriteRenderer> repairBarFill;
    engine::Handle<engine::SpriteRenderer> stopMark;
    float repairBarWidth = 0.0f;

    // What is on screen now, so each picture is written only when it changes.
    std::array<int, INDICATOR_ROWS> shownLevels{-1, -1, -1};
    StopMark shownStopMark = StopMark::None;
    std::optional<bool> shownTint;
    engine::Color shownTintColor;
    float shownRepair = -1.0f;
};
