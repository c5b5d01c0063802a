/*
 * Creates the record of an owned workshop, finishes its construction and answers questions about
 * what it holds. Construct decides whether there is anything to build; UpdateStates then advances
 * the clocks of the unfinished workshops, and Update marks one as built when its time is up.
 * Counts and status are worked out from the lists on each call, while the improvement average is
 * also stored. LoadWorkshop turns the current record into the live map.
 */
#include "factory/WorkshopState.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderActiveState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopAnimator.h"
#include "online/analytics/AnalyticsController.h"
#include "story/NotifCenterDataManager.h"
#include "windows/UIManager.h"

// The record is returned without being added to workshopList. It must be added only afterwards, or
// it would count towards its own building time.
std::shared_ptr<WorkshopState> WorkshopState::Construct(std::int32_t num, WorkshopDescription::Type type) {
    auto state = SceneObjectState::Create<WorkshopState>(std::string(WorkshopDescription::TypeName(type)));
    state->typeOfWorkshop = type;
    state->workshopNum = num;
    state->workshopId = std::to_string(num);
    const auto entry = WorkshopDescription::Find(type);
    // Without a catalogue entry the type itself decides, so a premium workshop is still ready at
    // once.
    const bool premium = entry ? entry->isPremium : type == WorkshopDescription::Type::PremiumWorkshop;
    // A premium workshop and the one with the default id skip construction; any other starts
    // unbuilt and waits for Update.
    state->isConstructed = premium || state->workshopId == GameDataManager::DEFAULT_WORKSHOP_ID;
    // Timed by the workshops owned before this one.
    state->totalTime = entry ? entry->BuildingTime() : WorkshopDescription::BuildingTimeNow();
    state->color = premium ? WSColor::Red : WSColor::Blue;
    // Stored in the language in use at creation.
    state->workshopName = LangManager::Translate(WORKSHOP_NAME_LABEL) + TextFormat::Format(" {0}", state->workshopId);
    return state;
}

// Both arguments are ignored; the clock is read through ProcessedTime. With a total of 3600, a
// call at 3599 returns and one at 3600 finishes the work. The flag is set before the message, so
// later calls leave at the first line and the message is not repeated.
void WorkshopState::Update(double /*deltaTime*/, double /*preProcessedTime*/) {
    if (isConstructed || ProcessedTime() < totalTime) return;
    isConstructed = true;
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
        centre->AddMessage(NotifCenterDataManager::MessageType::WorkshopBuilt, workshopId);
}

// The try block sits inside the loop, so a workshop that fails is logged by id and the others
// still get their tick.
void WorkshopState::UpdateStates() {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop || workshop->isConstructed) continue;
        try {
            workshop->IncProcessedTime(true);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("WorkshopState.UpdateStates() | {0}: {1}", workshop->workshopId,
                                            error.what()));
        }
    }
}

// The same tile serves whatever type is asked for; nullptr until the UI manager exists.
engine::GameObject* WorkshopState::GetTilePrefab(ItemPrefabType /*prefabType*/) {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileGoToWorkshop.Get() : nullptr;
}

std::string WorkshopState::Name() const {
    return fmt::format("{0} {1}", LangManager::Translate(WORKSHOP_NAME_LABEL), workshopId);
}

// A stored name is kept even after the language changes; Name() is the one that follows it. The
// reference points into this record and must not outlive it.
const std::string& WorkshopState::WorkshopName() {
    if (workshopName.empty())
        workshopName = LangManager::Translate(WORKSHOP_NAME_LABEL) + TextFormat::Format(" {0}", workshopId);
    return workshopName;
}

// The leading :: is needed because inside this class the method's name hides the type's. Gives
// nullptr when the entry is not a workshop description.
std::shared_ptr<::WorkshopDescription> WorkshopState::WorkshopDescription() {
    return std::dynamic_pointer_cast<::WorkshopDescription>(ItemDescription());
}

// The colour must be stored before the repaint, since InitWorkshopView is not passed one. Only the
// shown workshop is repainted; for another one the value just waits in the record.
void WorkshopState::SetColor(WSColor value) {
    color = value;
    if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->ChangeWorkshopColorEvent(value);
    if (Singleton::Instance().workshopState.get() == this) {
        if (WorkshopAnimator* animator = WorkshopAnimator::Instance()) animator->InitWorkshopView();
    }
}

// Empty entries are skipped here, whereas CountMachinesInside takes the plain size of its list.
std::int32_t WorkshopState::CountEmplsInside(ManType manType) const {
    return static_cast<std::int32_t>(std::ranges::count_if(
        workersInsideList, [manType](const auto& man) { return man && man->manType == manType; }));
}

std::string WorkshopState::CountWorkersInsideStr(ManType manType) const {
    return Singleton::Int2Str(CountEmplsInside(manType), false);
}

// Adds workers and engineers only; staff of another type are left out of the total.
std::string WorkshopState::CountAllEmplsInsideStr() const {
    return Singleton::Int2Str(CountEmplsInside(ManType::Worker) + CountEmplsInside(ManType::Engineer), false);
}

std::string WorkshopState::CountMachinesInsideStr() const {
    return Singleton::Int2Str(CountMachinesInside(), false);
}

// Orders live in the saved state and not in the workshop, so they are matched by workshop id.
// Gives 0 before that state exists.
std::int32_t WorkshopState::CountOrdersInside() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0;
    return static_cast<std::int32_t>(std::ranges::count_if(gameData->orderActiveList, [this](const auto& order) {
        return order && order->WorkshopId() == workshopId;
    }));
}

std::string WorkshopState::CountOrdersInsideStr() const { return Singleton::Int2Str(CountOrdersInside(), false); }

// A total of zero or less counts as complete, which also avoids dividing by zero. At 900 of 3600
// seconds the result is 0.25 or 25; it is not capped here if the clock runs past the total.
float WorkshopState::ConstructingProgressPercent(bool partOfOne) const {
    if (totalTime <= 0.0) return partOfOne ? 1.0f : 100.0f;
    const double part = ProcessedTime() / totalTime;
    return static_cast<float>(partOfOne ? part : part * 100.0);
}

std::string WorkshopState::ConstructingProgressText() const {
    return UIManager::Int2TimeStrWithNoDays(TimeLeftInt(false), true);
}

// Alarm outranks Warning: one broken machine beside one with profit gives Alarm. A machine for
// which IsRepaired holds raises no alarm, even when broken or worn out, but can still cause a
// Warning through its profit. An empty list is Ok.
WorkshopState::WSStatus WorkshopState::StatusRule(const std::vector<std::shared_ptr<MachineState>>& machines) {
    const auto alarm = [](const auto& machine) {
        return machine && !machine->IsRepaired() && (machine->IsBroken() || machine->IsFullDegradation());
    };
    if (std::ranges::any_of(machines, alarm)) return WSStatus::Alarm;
    const auto profit = [](const auto& machine) { return machine && machine->HasProfit(); };
    return std::ranges::any_of(machines, profit) ? WSStatus::Warning : WSStatus::Ok;
}

WorkshopState::WSStatus WorkshopState::GetCurrentStatus() const { return StatusRule(machinesInsideList); }

bool WorkshopState::HasProfitMachine() const {
    return std::ranges::any_of(machinesInsideList, [](const auto& machine) { return machine && machine->HasProfit(); });
}

// Levels 2 and 5 beside a worn-out machine give 7 / 2 = 3.5, as the worn-out one enters neither
// sum nor count. MachineImproveAvg() returns the result of the last call, so call this first after
// the machines change.
float WorkshopState::CalcMachineImprovementAvg() {
    std::int32_t sum = 0;
    std::int32_t count = 0;
    for (const auto& machine : machinesInsideList) {
        if (!machine || machine->IsFullDegradation()) continue;
        sum += machine->ImprovementLvlAvg();
        ++count;
    }
    // The cast before dividing keeps the fraction, and the test covers a workshop with no usable
    // machine.
    machineImproveAvg = count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 0.0f;
    return machineImproveAvg;
}

// Init reads the locator's workshopState and not this object, which is why this record must
// already be the current one. The new map is put in the locator before Init runs, so code reached
// from there finds it; if Init throws, the map stays there as far as it was filled.
void WorkshopState::LoadWorkshop() {
    try {
        auto& locator = Singleton::Instance();
        locator.workshop =
            std::make_shared<Workshop>(workshopId, Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
        locator.workshop->Init();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopState.LoadWorkshop() | {0}", error.what()));
    }
}

// An empty id is refused up front, so it cannot match a blank record whose id was never set.
std::shared_ptr<WorkshopState> WorkshopState::Find(std::string_view workshopId) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (workshopId.empty() || !gameData) return nullptr;
    for (const auto& workshop : gameData->workshopList)
        if (workshop && workshop->workshopId == workshopId) return workshop;
    return nullptr;
}
