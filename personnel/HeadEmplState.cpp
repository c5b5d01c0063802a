/*
 * Changes the saved state of one head employee and carries each change to the parts of the game
 * that depend on it. Hiring, improving and switching the premium all follow one order: set the new
 * fields, then call UpdateRelatedEntity with the old ones, because the recalculations read the
 * state as it is now. The premium is timed by adding up the seconds between ticks, and its end
 * goes through the same switch as its start. After loading, OnDeserialized brings the level and
 * the timer back into range.
 */
#include "personnel/HeadEmplState.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "factory/MachineManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HRDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/NotifCenterDataManager.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/MEMessageHeadEmplController.h"
#include "windows/WindowOrdersInfoController.h"
#include "story/tasks/PlayerTaskManager.h"

// The manager is hired from the start; every other role begins unhired. Stamping the current time
// keeps the first tick from counting time before the object existed.
HeadEmplState::HeadEmplState(HeadEmplType type)
    : headEmplType(type), isActive(type == HeadEmplType::Manager), lastTickTime(Singleton::CurrentDateTime()) {}

HeadEmplState* HeadEmplState::GetState(HeadEmplType type) {
    // Null when there is no manager, so callers must test the result.
    const HeadEmplDataManager* manager = HeadEmplDataManager::Instance();
    return manager ? manager->GetHeadEmplState(type) : nullptr;
}

void HeadEmplState::Buy() {
    // Hiring is once: a second hire would count the role's effect twice.
    if (isActive) return;
    isActive = true;
    // The state before a hire is passed as not hired, so for HR the whole bonus counts as new.
    UpdateRelatedEntity(false, 0, false);
    HeadEmplInfoWindowController::CloseBuyHeadEmplWindow();
    SetNotifCenterMessageIsRead();
    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateHireHeadEmpl>(1);
}

void HeadEmplState::ImproveLevel() {
    // At the top level nothing happens, and no task progress is given either.
    if (IsMaxLevel()) return;
    const bool preIsActive = isActive;
    const std::int32_t preLevel = currentLevel;
    const bool preIsPremiumActive = isPremiumActive;
    ++currentLevel;
    UpdateRelatedEntity(preIsActive, preLevel, preIsPremiumActive);
    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateHeadEmplImprove>(1);
}

void HeadEmplState::SetActivePremium(bool value) {
    isPremiumActive = value;
    if (value) {
        // Both the timer and the stamp start afresh, so time that passed before the switch is not
        // charged to the new premium.
        premiumTimer = 0.0;
        lastTickTime = Singleton::CurrentDateTime();
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
            centre->SetIsReadByType(NotifCenterDataManager::MessageType::HeadEmplPremiumFinished,
                                    HeadEmplTypeLabel(headEmplType));
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateHeadEmplPremium>(1);
    } else {
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
            centre->AddMessage(NotifCenterDataManager::MessageType::HeadEmplPremiumFinished,
                               HeadEmplTypeLabel(headEmplType));
    }
    // The old premium flag is taken to be the opposite of the new one, so the call must be a real
    // change; repeating the same value would make HR count the difference again.
    UpdateRelatedEntity(isActive, currentLevel, !value);
    if (HeadEmplDescription* description = Description()) description->UpdateUI();
}

// Does not test isPremiumActive, so it is meant for a role whose premium is running; for another
// it would fill the timer and announce an end.
void HeadEmplState::ProcessPremiumTimer() {
    const engine::DateTime now = Singleton::CurrentDateTime();
    // MinValue means there was no earlier tick: this call only sets the stamp, as the difference
    // would span centuries.
    if (lastTickTime != engine::DateTime::MinValue()) {
        const double elapsed = (now - lastTickTime).TotalSeconds();
        if (elapsed > 0.0) {
            premiumTimer += elapsed;
            // Time beyond the end is dropped: with a length of 3600 seconds, 3590 plus a tick of
            // 30 ends the premium and the timer returns to 0.
            if (premiumTimer >= HeadEmplDescription::PremiumTimeLen()) {
                premiumTimer = 0.0;
                SetActivePremium(false);
            }
        }
    }
    // A clock set back neither adds nor removes premium time.
    lastTickTime = now;
    MEMessageHeadEmplController::UpdatePremiumTimeIfActive(headEmplType);
}

bool HeadEmplState::IsImproveOnlyAu() const {
    // The level threshold applies to all roles; the two named ones answer true from level 0.
    return currentLevel >= HeadEmplDescription::IMPROVE_LEVEL_AU_ONLY || headEmplType == HeadEmplType::QualityChecker ||
           headEmplType == HeadEmplType::ProductionManager;
}

float HeadEmplState::PremiumTimeLeft() const {
    return static_cast<float>(HeadEmplDescription::PremiumTimeLen() - premiumTimer);
}

engine::DateTime HeadEmplState::PremiumFinishDateTime() const {
    // Counts from the last tick, not from now, because premiumTimer is only correct up to that
    // moment.
    return lastTickTime.AddSeconds(PremiumTimeLeft());
}

std::string HeadEmplState::GetIconSprite() const {
    const HeadEmplDescription* description = Description();
    if (!description) return {};
    return isActive ? description->IconSprite() : description->IconShadowSprite();
}

// Must run after the fields have changed; the parameters describe the state before. Errors derived
// from std::exception are logged and stop here, so the caller can finish its remaining steps.
void HeadEmplState::UpdateRelatedEntity(bool preIsActive, std::int32_t preLevel, bool preIsPremiumActive) {
    try {
        switch (headEmplType) {
            case HeadEmplType::HeadMechanic:
                MachineManager::RecalcRepairedTime();
                MachineManager::RecalcRestoredTime();
                break;
            case HeadEmplType::HeadOfLaboratory:
                if (ResearchDataManager* research = ResearchDataManager::Instance()) research->ReinitTotalTime();
                break;
            case HeadEmplType::CFO:
                WindowOrdersInfoController::UpdateViewIfActive();
                break;
            case HeadEmplType::HR: {
                const HeadEmplDescriptionHR* hr = HeadEmplDescription::HR();
                HRDataManager* pool = HRDataManager::Instance();
                if (!hr || !pool) break;
                // Rebuilds the old HR bonus, which can no longer be read from the role. When a
                // premium ends at level 2 the old value is (2 + 1) × 2 = 6 and the new one 3, so
                // inc is -3 and the pool is reset.
                const std::int32_t preQty = preIsActive ? (preLevel + 1) * (preIsPremiumActive ? 2 : 1) : 0;
                const std::int32_t inc = hr->AdditionalEmplQty() - preQty;
                if (inc > 0) pool->AddAvailableQtyAllTypes(inc);
                else if (inc < 0) pool->ResetMaxAvailable();
                break;
            }
            case HeadEmplType::HeadOfWarehouse:
                if (ProductStoreDataManager* store = ProductStoreDataManager::Instance()) store->CalcOverflowTime(true);
                break;
            default: break;
        }
        // Stands outside the switch, so it runs for every role, even those without a case and when
        // HR leaves early.
        OrderManager::Instance().CalcOrderStopIntervalsAll(false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplState.UpdateRelatedEntity() | {0}", error.what()));
    }
}

void HeadEmplState::SetNotifCenterMessageIsRead() {
    NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
    if (!centre) return;
    using Type = NotifCenterDataManager::MessageType;
    if (headEmplType == HeadEmplType::CFO) centre->SetIsReadByType(Type::HireCFO, "");
    if (headEmplType == HeadEmplType::HR) centre->SetIsReadByType(Type::HireHRManager, "");
}

void HeadEmplState::OnDeserialized() {
    if (currentLevel < 0 || currentLevel > HeadEmplDescription::LEVEL_MAX) {
        DebugQuor::LogWarning(fmt::format("HeadEmplState.OnDeserialized() | level {0} of {1} mended", currentLevel,
                                          HeadEmplTypeName(headEmplType)));
        // The level indexes the bonus tables, so it is moved to the nearest end: -3 becomes 0 and
        // 14 becomes 10.
        currentLevel = currentLevel < 0 ? 0 : HeadEmplDescription::LEVEL_MAX;
    }
    // A NaN would fail every comparison with the length, and the premium would never end. A value
    // that is too large needs no mending, as the next tick with elapsed time ends the premium.
    if (!std::isfinite(premiumTimer) || premiumTimer < 0.0) {
        DebugQuor::LogWarning(fmt::format("HeadEmplState.OnDeserialized() | premium timer of {0} mended",
                                          HeadEmplTypeName(headEmplType)));
        premiumTimer = 0.0;
    }
}
