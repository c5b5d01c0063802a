/*
 * Decides which machines carry an improvement hint and of which kind, keeping the marks, the
 * chosen workshop and the delay in one shared instance. InitImproveMachineList is the pass: when
 * NeedInitCurrentWS is up it lets CalcCurrentImproveWorkshop pick the workshop, then
 * FindMachineImprove scores that workshop's machines with SuggestFor and marks the lowest score.
 * Adding a mark drops the held delay so that a new one is drawn, while removing one restarts the
 * counter and asks for a new choice of workshop. The delay counts only if IncNextHelpTimer is fed
 * with elapsed time.
 */
#include "factory/MachineImproveHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"

namespace {

constexpr float MAX_AVG = static_cast<float>(MachineImprovementDescription::MAX_IMPROVE_LVL);
// A previous average of 4 gives way to one below it.
constexpr float SWITCH_BELOW_AVG = 4.0f;

// May be null; each caller then falls back to the matching Initial value of RemoteConfigManager.
const RemoteConfigManager* Config() { return RemoteConfigManager::Instance(); }

}  // namespace

MachineImproveHelper& MachineImproveHelper::Instance() {
    if (!instance_) instance_ = std::make_unique<MachineImproveHelper>();
    return *instance_;
}

std::int32_t MachineImproveHelper::HelpCount() {
    const RemoteConfigManager* config = Config();
    return config ? config->MachineImproveHelpCount() : RemoteConfigManager::InitialMachineImproveHelpCount();
}

void MachineImproveHelper::IncNextHelpTimer(float seconds) { Instance().nextHelpTimeCounter += seconds; }

float MachineImproveHelper::NextHelpTime() {
    MachineImproveHelper& helper = Instance();
    // 0 stands for no delay held, so the draw happens once and later calls return the same value
    // until a new mark sets it back to 0.
    if (helper.nextHelpTime == 0.0f) {
        const RemoteConfigManager* config = Config();
        const std::int32_t least =
            config ? config->MachineImproveTimeMin() : RemoteConfigManager::InitialMachineImproveTimeMin();
        const std::int32_t most =
            config ? config->MachineImproveTimeMax() : RemoteConfigManager::InitialMachineImproveTimeMax();
        helper.nextHelpTime = static_cast<float>(Random::Range(least, most));
    }
    return helper.nextHelpTime;
}

const MachineImproveHelper::ImprovementType* MachineImproveHelper::FindMark(const MachineState& machine) {
    const auto& marks = Instance().improveIconMachineDict;
    // The map orders its keys by ownership, so the weak pointer made from the machine finds the
    // entry that was stored from a shared_ptr to it. The pointer returned is good only until that
    // entry is erased.
    const auto found = marks.find(machine.weak_from_this());
    return found == marks.end() ? nullptr : &found->second;
}

bool MachineImproveHelper::HasImproveMachineIcon(const MachineState& machine) { return FindMark(machine) != nullptr; }

MachineImproveHelper::ImprovementType MachineImproveHelper::ImproveMachineIconType(const MachineState& machine) {
    const ImprovementType* mark = FindMark(machine);
    return mark ? *mark : ImprovementType::Performance;
}

std::int32_t MachineImproveHelper::ActiveMachineCount() {
    // Reads instance_ directly, so asking for the count does not create the instance.
    return instance_ ? static_cast<std::int32_t>(instance_->improveIconMachineDict.size()) : 0;
}

void MachineImproveHelper::SetCurrentImproveMachineWorkshopId(const std::string& workshopId) {
    MachineImproveHelper& helper = Instance();
    // Marks belong to one workshop, so they go before the id changes. Clearing also raises
    // NeedInitCurrentWS, which InitImproveMachineList lowers again after its own choice.
    if (helper.currentImproveMachineWorkshopId != workshopId) ClearImproveIconMachineDict();
    helper.currentImproveMachineWorkshopId = workshopId;
}

void MachineImproveHelper::AddMachineToImproveIconMachineControllerList(const std::shared_ptr<MachineState>& machine,
                                                                       ImprovementType type) {
    MachineImproveHelper& helper = Instance();
    if (!machine || ActiveMachineCount() >= HelpCount() || HasImproveMachineIcon(*machine)) return;
    helper.improveIconMachineDict.emplace(machine, type);
    // 0 makes the next NextHelpTime call draw a fresh delay.
    helper.nextHelpTime = 0.0f;
    helper.nextHelpTimeCounter = 0.0f;
}

bool MachineImproveHelper::RemoveMark(const MachineState& machine) {
    MachineImproveHelper& helper = Instance();
    const auto found = helper.improveIconMachineDict.find(machine.weak_from_this());
    if (found == helper.improveIconMachineDict.end()) return false;
    helper.improveIconMachineDict.erase(found);
    helper.NeedInitCurrentWS = true;
    // Only the counter restarts; the delay already drawn stays and has to pass again in full.
    helper.nextHelpTimeCounter = 0.0f;
    return true;
}

bool MachineImproveHelper::RemoveMachineFromImproveIconList(const MachineState& machine) { return RemoveMark(machine); }

void MachineImproveHelper::ClearImproveIconMachineDict() {
    MachineImproveHelper& helper = Instance();
    // With no marks to clear, the time already waited is kept, so a first choice of workshop does
    // not delay the first mark.
    if (!helper.improveIconMachineDict.empty()) helper.nextHelpTimeCounter = 0.0f;
    helper.improveIconMachineDict.clear();
    helper.NeedInitCurrentWS = true;
}

bool MachineImproveHelper::DelImproveMachineIcon(const MachineState& machine) {
    const bool removed = RemoveMark(machine);
    // RemoveMark raises the flag only when it found a mark; this raises it for an unmarked machine
    // too.
    SetNeedInitCurrentWSTrue();
    return removed;
}

bool MachineImproveHelper::DelImproveMachineIcon(const MachineState& machine, ImprovementType type) {
    const ImprovementType* mark = FindMark(machine);
    // The kind is compared before RemoveMark erases the entry that mark points into; do not read
    // mark after this line.
    const bool removed = mark && *mark == type && RemoveMark(machine);
    SetNeedInitCurrentWSTrue();
    return removed;
}

float MachineImproveHelper::CalcMachineSortFactor(std::int32_t level, float degradation, float factor) {
    // Besides giving the neutral score, this keeps level + 1 below from being a division by zero.
    if (level == -1) return 0.0f;
    // With degradation 30 and factor 60, level 0 gives -1800 and level 1 gives -900, so the less
    // improved machine sorts first.
    return -(degradation * factor) / static_cast<float>(level + 1);
}

std::optional<MachineImproveHelper::MachineImproveType> MachineImproveHelper::SuggestFor(
    const std::shared_ptr<MachineState>& machine) {
    constexpr std::int32_t top = MachineImprovementDescription::MAX_IMPROVE_LVL;
    if (!machine || machine->IsFullDegradation() || HasImproveMachineIcon(*machine)) return std::nullopt;
    const std::int32_t performance = machine->PerformanceLvl();
    const std::int32_t reliability = machine->ReliabilityLvl();
    const std::int32_t durability = machine->DurabilityLvl();
    if (performance >= top && reliability >= top && durability >= top) return std::nullopt;
    const float d = machine->DegradationPercent();
    // A kind at its last level has nothing to suggest.
    const auto score = [d](std::int32_t lvl, float factor) {
        return lvl >= top ? 0.0f : CalcMachineSortFactor(lvl, d, factor);
    };
    const float p = score(performance, PERFORMANCE_SORT_FACTOR);
    const float r = score(reliability, PERFORMANCE_SORT_RELIABILITY);
    const float u = score(durability, PERFORMANCE_SORT_DURABILITY);
    // Scores are zero or negative for a degradation of zero or more, so the minimum is the most
    // urgent kind. std::min returns one of the three values unchanged, which makes the exact float
    // comparisons below reliable.
    const float m = std::min({p, r, u});
    const RemoteConfigManager* config = Config();
    const float brokeChance =
        config ? config->OrderBrokeChanceFactor() : RemoteConfigManager::InitialOrderBrokeChanceFactor();
    // Performance wins a tie with the other kinds.
    if (m == p) return MachineImproveType{machine, ImprovementType::Performance, p};
    // Another kind is suggested only once performance is above level 3 or the wear reaches the
    // breakdown chance in percent. Take wear 20, performance level 2 and the others at 0, all
    // below the last level: p is -400, r is -800 and u is -1000. A chance of 0.1 sets the limit at
    // 10, so Durability is returned; a chance of 0.5 sets it at 50, so Performance is. Durability
    // wins a tie with Reliability.
    if (performance > 3 || d >= brokeChance * 100.0f)
        return MachineImproveType{machine, m == u ? ImprovementType::Durability : ImprovementType::Reliability, m};
    // Carries p, not the lower m, so the machine is ranked by the kind it is really given.
    return MachineImproveType{machine, ImprovementType::Performance, p};
}

void MachineImproveHelper::CalcCurrentImproveWorkshop() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        MachineImproveHelper& helper = Instance();
        // A marked workshop that no longer exists counts as none marked.
        const std::shared_ptr<WorkshopState> marked = WorkshopState::Find(helper.currentImproveMachineWorkshopId);
        const float previous = marked ? marked->MachineImproveAvg() : 0.0f;
        std::shared_ptr<WorkshopState> lowest;
        float lowestAvg = 0.0f;
        for (const auto& workshop : gameData->workshopList) {
            if (!workshop) continue;
            const float avg = workshop->CalcMachineImprovementAvg();
            // A workshop that is empty or holds only worn-out machines has nothing to mark and is
            // passed over, however low its average.
            const bool candidate = std::ranges::any_of(workshop->machinesInsideList, [](const auto& machine) {
                return machine && !machine->IsFullDegradation();
            });
            // The strict comparison keeps the earlier workshop of the list when averages are
            // equal.
            if (candidate && (!lowest || avg < lowestAvg)) {
                lowest = workshop;
                lowestAvg = avg;
            }
        }
        // Nothing is left to improve, so the empty id drops the choice and the marks with it.
        if (!lowest || lowestAvg >= MAX_AVG) {
            SetCurrentImproveMachineWorkshopId({});
            return;
        }
        if (lowest == marked) return;
        // The margin stops the hint from hopping between workshops of similar averages: from 2.0 a
        // lowest of 1.9 changes nothing, while 1.7 switches. From exactly 4 any lower average is
        // enough, even 3.9.
        const bool worth = previous == MAX_AVG || !marked || (previous == SWITCH_BELOW_AVG && lowestAvg < SWITCH_BELOW_AVG) ||
                           std::abs(previous - lowestAvg) > WORKSHOP_SWITCH_DIFF;
        if (!worth) return;
        SetCurrentImproveMachineWorkshopId(lowest->workshopId);
        // Tries a mark in the new workshop at once; the delay and the count limit still apply.
        FindMachineImprove();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineImproveHelper.CalcCurrentImproveWorkshop() | {0}", error.what()));
    }
}

void MachineImproveHelper::FindMachineImprove() {
    try {
        const MachineImproveHelper& helper = Instance();
        // NextHelpTime comes first in the test, so a delay is drawn even while no workshop is
        // chosen.
        if (helper.nextHelpTimeCounter < NextHelpTime() || helper.currentImproveMachineWorkshopId.empty() ||
            ActiveMachineCount() >= HelpCount())
            return;
        const std::shared_ptr<WorkshopState> workshop = WorkshopState::Find(helper.currentImproveMachineWorkshopId);
        if (!workshop) {
            DebugQuor::LogWarning(fmt::format("Workshop {0} is not found | MachineImproveHelper",
                                              helper.currentImproveMachineWorkshopId));
            return;
        }
        std::vector<MachineImproveType> candidates;
        for (const auto& machine : workshop->machinesInsideList)
            if (auto suggestion = SuggestFor(machine)) candidates.push_back(std::move(*suggestion));
        if (candidates.empty()) return;
        // Ascending, so the most negative score comes first; the stable sort leaves equal scores
        // in the workshop's machine order. Only the front is used, one mark a call.
        std::ranges::stable_sort(candidates, {}, &MachineImproveType::score);
        AddMachineToImproveIconMachineControllerList(candidates.front().machineState,
                                                    candidates.front().improvementType);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineImproveHelper.FindMachineImprove() | {0}", error.what()));
    }
}

void MachineImproveHelper::InitImproveMachineList() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (StoryStateEdu::IsEduActive() || !gameData || !gameData->playerState) return;
        // Once the all-orders hint was shown, the marks come below their level too.
        using Hint = StoryStateHintManager::HintType;
        if (gameData->playerState->Lvl() < START_IMPROVE_ICON_LVL &&
            !StoryStateHintManager::IsHintShown(Hint::MachineImprovementPerformanceAllOrders))
            return;
        MachineImproveHelper& helper = Instance();
        if (helper.NeedInitCurrentWS) {
            CalcCurrentImproveWorkshop();
            // Lowered after the choice, because switching workshops clears the marks and raises
            // the flag again; lowered before it, the flag would stay up and the next pass would
            // choose once more.
            helper.NeedInitCurrentWS = false;
        }
        FindMachineImprove();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineImproveHelper.InitImproveMachineList() | {0}", error.what()));
    }
}
