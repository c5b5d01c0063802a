#pragma once
// One machine of the machine list: its model, its workshop (or the warehouse), its three improvement levels and its
// wear as coloured bars, its state, and the button that takes the player to it. The changing parts follow the
// machine every frame while the tile is on screen.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/Animator.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class MachineDescription;
class MachineState;

class WindowTileIniterMachineList final : public WindowTileIniter {
public:
    static constexpr float DEGRADATION_ALARM_VALUE = 0.9f;
    static constexpr std::string_view IMPROVE_ICON_ANIMATION_PARM = "ImproveActive";
    static constexpr std::string_view IN_STORE_LABEL = "LBLY0661";

    engine::Handle<engine::UiImage> machineIcon;
    engine::Handle<engine::Text> typeOfMachineText;
    engine::Handle<engine::Text> workshopNumText;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::GameObject> degradationProgressFullImage;
    engine::Handle<engine::GameObject> performanceProgressFullImage;
    engine::Handle<engine::GameObject> reliabilityProgressFullImage;
    engine::Handle<engine::GameObject> durabilityProgressFullImage;
    engine::Handle<engine::Animator> performanceImproveAnimator;
    engine::Handle<engine::Animator> reliabilityImproveAnimator;
    engine::Handle<engine::Animator> durabilityImproveAnimator;
    engine::Color redColor{0.95f, 0.27f, 0.27f, 1};
    engine::Color orangeColor{0.95f, 0.55f, 0.15f, 1};
    engine::Color yellowColor{0.95f, 0.82f, 0.2f, 1};
    engine::Color blueColor{0.24f, 0.6f, 0.95f, 1};
    engine::Color greenColor{0.48f, 0.76f, 0.26f, 1};
    float secondLimitValue = 0.2f;
    float thirdLimitValue = 0.4f;
    float fourthLimitValue = 0.6f;
    float fifthLimitValue = 0.8f;
    // The corner radius the bars' fills are painted with.
    int barRadius = 6;

    std::shared_ptr<MachineState> machineState;
    std::shared_ptr<MachineDescription> machineDescription;
    // Empty for a machine in the warehouse.
    std::string workshopId;

    // An improvement bar's colour by its fill, each band's upper bound included.
    engine::Color BarColor(float fill) const;
    engine::Color WearColor(float wear) const { return wear >= DEGRADATION_ALARM_VALUE ? redColor : blueColor; }
    // The first saved workshop whose machines include this one; "" when none does.
    static std::string FindWorkshopId(const MachineState& machine);

    void Init() override;
    void Update() override;
    // Loads the machine's workshop when another is shown and opens its machine window with this tile; a stored
    // machine opens the warehouse tab instead.
    void ManageButtonOnClick();

private:
    void UpdateChangingParts();
    // The animator of the suggested improvement's bar gets "ImproveActive", the other two lose it.
    void UpdateImproveHints(const MachineState& machine);
    void SetBar(const engine::Handle<engine::GameObject>& bar, float fill, engine::Color color) const;
};
