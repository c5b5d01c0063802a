#pragma once
// The improvement hint: it can mark a few machines of the least improved workshop, each with the kind of
// improvement it suggests, once a drawn delay has passed since the last mark. The machine window, the machine
// list's tiles, the machine's scene icon and the top bar's go-to-workshop button follow the marks. The one
// instance lives for the process and is not saved.
//
// Nothing in the game runs the marking pass (InitImproveMachineList): the tick's hook does nothing, so no machine
// is ever marked and the removals find nothing; only the frame counter advances.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "factory/MachineImprovementDescription.h"

class MachineState;
class WorkshopState;

class MachineImproveHelper {
public:
    using ImprovementType = MachineImprovementDescription::ImprovementType;

    static constexpr std::int32_t START_IMPROVE_ICON_LVL = 4;
    static constexpr float PERFORMANCE_SORT_FACTOR = 60.0f;
    static constexpr float PERFORMANCE_SORT_RELIABILITY = 40.0f;
    static constexpr float PERFORMANCE_SORT_DURABILITY = 50.0f;
    // The averages of two workshops that differ by more than this are worth a switch.
    static constexpr float WORKSHOP_SWITCH_DIFF = 0.2f;

    // A machine and the kind suggested for it.
    struct MachineImproveType {
        std::shared_ptr<MachineState> machineState;
        ImprovementType improvementType = ImprovementType::Performance;
        float score = 0.0f;
    };

    // Made on first use.
    static MachineImproveHelper& Instance();
    // The instance of a new process; ResetFactoryState calls it.
    static void ResetStatics() { instance_.reset(); }

    // Every frame, with the frame's time.
    static void IncNextHelpTimer(float seconds);
    // The one-second tick's hook; it does nothing.
    static void ProcessTimer() {}
    // The marking pass: with a loaded game, outside the tutorial and from level START_IMPROVE_ICON_LVL (or once
    // the hint of improving for all orders was shown), the workshop is chosen again when asked, then a machine.
    static void InitImproveMachineList();

    // A delay drawn from machineImproveTimeMin (included) to machineImproveTimeMax (excluded) when none is held.
    static float NextHelpTime();
    static void SetNextHelpTime(float seconds) { Instance().nextHelpTime = seconds; }
    static float NextHelpTimeCounter() { return Instance().nextHelpTimeCounter; }
    static void SetNextHelpTimeCounter(float seconds) { Instance().nextHelpTimeCounter = seconds; }

    static bool HasImproveMachineIcon(const MachineState& machine);
    // The kind of its mark; Performance when it has none.
    static ImprovementType ImproveMachineIconType(const MachineState& machine);
    static std::int32_t ActiveMachineCount();
    static bool HasActiveMachine() { return ActiveMachineCount() > 0; }
    static const std::string& CurrentImproveMachineWorkshopId() { return Instance().currentImproveMachineWorkshopId; }
    // Another workshop first clears every mark.
    static void SetCurrentImproveMachineWorkshopId(const std::string& workshopId);

    // Marks the machine while fewer than machineImproveHelpCount are marked and it is not; a new delay is drawn
    // and the counter starts again.
    static void AddMachineToImproveIconMachineControllerList(const std::shared_ptr<MachineState>& machine,
                                                            ImprovementType type);
    // True when the machine's mark went; the workshop is then chosen again and the counter starts again.
    static bool RemoveMachineFromImproveIconList(const MachineState& machine);
    // Every mark goes (a new game, a cloud restore).
    static void ClearImproveIconMachineDict();
    // The machine's mark goes, if any (it left its workshop, broke down, wore out); the workshop is chosen again.
    static bool DelImproveMachineIcon(const MachineState& machine);
    // Only a mark of that kind goes (the machine gained a level of it); the workshop is chosen again in any case.
    static bool DelImproveMachineIcon(const MachineState& machine, ImprovementType type);
    // A machine was placed or overhauled.
    static void SetNeedInitCurrentWSTrue() { Instance().NeedInitCurrentWS = true; }

    // 0 for level -1; otherwise -(degradation x factor) / (level + 1): the more worn and the less improved, the
    // lower.
    static float CalcMachineSortFactor(std::int32_t level, float degradation, float factor);
    // The kind to suggest for a machine and its score; none for a worn-out machine, one at the last level of all
    // three kinds, or one marked already.
    static std::optional<MachineImproveType> SuggestFor(const std::shared_ptr<MachineState>& machine);

    // Chooses the workshop to mark: the one whose machines that are not worn out are improved least.
    static void CalcCurrentImproveWorkshop();
    // Marks the best candidate of the marked workshop, once the delay has passed.
    static void FindMachineImprove();

    // Read by no operation.
    float waitTime = 1.0f;
    bool NeedInitCurrentWS = true;
    float nextHelpTime = 0.0f;
    float nextHelpTimeCounter = 0.0f;
    // Weak keys: a mark never keeps a sold machine alive.
    std::map<std::weak_ptr<MachineState>, ImprovementType, std::owner_less<>> improveIconMachineDict;
    std::string currentImproveMachineWorkshopId;

private:
    static const ImprovementType* FindMark(const MachineState& machine);
    static bool RemoveMark(const MachineState& machine);
    static std::int32_t HelpCount();

    static inline std::unique_ptr<MachineImproveHelper> instance_;
};
