#pragma once
// The base of every scene object that stands on a tile (machines, staff, boxes): its placement through the
// isometric projection, its draw order by tile, and the summing of a touch that tells a tap from a drag.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/SceneInputHandlers.h"
#include "engine/view/Animator.h"
#include "factory/SceneObjectState.h"

class IsoObject : public engine::Behaviour,
                  public engine::IScenePointerDownHandler,
                  public engine::IScenePointerUpHandler {
public:
    static constexpr std::string_view RUN_ACTION_VAR_NAME = "RunAction";
    static constexpr std::int32_t SORTORDER_DEFAULT = 1;

    // In slot order.
    virtual void InitFromObjectState(std::shared_ptr<SceneObjectState> state) { sceneObjectState = std::move(state); }
    // The scene offset of the object's anchor.
    virtual engine::Vector3 ZeroTilePos() const { return {}; }
    // The tile where the object is first shown.
    virtual engine::Vector2 GetSpawnPos() const { return {}; }
    // Gives the object's drawable, when it has one, the order of its tile on the current map.
    void SetSortOrder(engine::GameObject& object, engine::Vector2 pos, engine::Vector2 offset) const;
    virtual void SetPositionIso(engine::Vector2 pos);
    // Keeps the value as the state's actionState, then shows it.
    virtual void SetAnimation(std::int32_t animationValue);
    // The animator's "RunAction" takes the state's actionState when it differs.
    void SetAnimation();
    virtual void OnTouchDown();
    virtual void OnTouchUp();
    // Whether presses on the object reach OnTouchDown and OnTouchUp.
    virtual bool CreateEventTriggers() const { return false; }
    void Update() override { CountDeltaPosTouch(); }
    void Start() override { eventTriggers_ = CreateEventTriggers(); }
    virtual void ShowEduView() {}
    virtual void DestroyEduView() {}
    virtual void HideEduView() {}

    void OnScenePointerDown(const engine::ScenePointerEventData& eventData) override;
    void OnScenePointerUp(const engine::ScenePointerEventData& eventData) override;

    // Rows before columns, nearer the front (smaller y, then smaller x) drawn on top; never below 1. The row step
    // is 10, so neighbouring rows overlap.
    static std::int32_t SortOrderOf(engine::Vector2 pos, engine::Vector2 offset, std::int32_t lenX,
                                    std::int32_t lenY);

    engine::Vector2 IsoPos() const;
    engine::Vector3 CalcPositionIsoWithZeroTileOffset(engine::Vector2 pos) const;
    // Sums the one finger's movement while summing is on; a second finger marks the touch as multi-touch.
    void CountDeltaPosTouch();
    void CountDeltaPosTouch(bool value);
    // Whether the summed movement is a drag on this screen (CamController::TapThreshold); asking stops the summing.
    bool IsMoveTouch();
    bool IsMultiTouch() const { return isMultiTouch; }
    bool IsPointerOverUIObject() const { return false; }
    // Only with an animator, and only when the value differs.
    void SetAnimationVarInt(std::string_view name, std::int32_t value);
    // Nothing without an animator.
    void SetAnimathinEnabled(bool value);

    engine::Vector2 deltaPosTouch;
    bool countDeltaPosTouch = false;
    bool isMultiTouch = false;
    // Set by the subclass.
    engine::Handle<engine::Animator> animator;
    std::shared_ptr<SceneObjectState> sceneObjectState;

private:
    bool eventTriggers_ = false;
};
