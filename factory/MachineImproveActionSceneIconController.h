#pragma once
// The improvement hint over a machine in the scene: a badge in the colour of the suggested kind with its icon. The
// machine's view shows it while the hint marks the machine and neither the profit bubble nor the repair bar is up.
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/view/Animator.h"
#include "factory/ChildSceneItem.h"
#include "factory/MachineImprovementDescription.h"

class MachineController;

class MachineImproveActionSceneIconController : public ChildSceneItem {
public:
    using ImprovementType = MachineImprovementDescription::ImprovementType;

    static constexpr std::string_view ONSTART_TRIGGER_NAME = "OnStart";

    engine::Handle<engine::SpriteRenderer> backgroundIconSR;
    engine::Handle<engine::SpriteRenderer> iconSR;
    std::string backgroundIconPerformanceSprite;
    std::string backgroundIconReliabilitySprite;
    std::string backgroundIconDurabilitySprite;
    std::string iconPerformanceSprite;
    std::string iconReliabilitySprite;
    std::string iconDurabilitySprite;
    engine::Handle<engine::Animator> animator;
    engine::Handle<MachineController> machineController;

    // The base placement, then the machine view among the parents (logged when there is none).
    void Init(engine::GameObject& parent, engine::Vector2 pivot, engine::Vector3 posOffset) override;
    // The machine view among the parents; false, logged, without one.
    bool FindMachineController();
    bool IsSprite() const override { return true; }

    ImprovementType GetImprovementType() const { return improvementType; }
    // Another kind repaints the badge.
    void SetImprovementType(ImprovementType type);
    // The kind's sprites on the two renderers; a value outside the three kinds changes nothing.
    void InitView();
    // Shown, with the start trigger.
    void RunShowAnimation();
    void Hide();
    engine::Animator* Animator();

protected:
    void Start() override;

private:
    ImprovementType improvementType = ImprovementType::Performance;
};
