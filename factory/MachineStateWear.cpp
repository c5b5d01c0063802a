// Life time, wear and breakdowns of a machine.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/Singleton.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "economy/OrderActiveState.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/StoryStateHintManager.h"

namespace {

// The two settings that shape breakdowns, taken together by Settings().
struct BreakdownSettings {
    // The first part of the life time, as a fraction, in which no breakdown is planned: 0.1 spares
    // the first tenth.
    float brokeChanceFactor;
    // Hours of life per breakdown, used as a divisor, so BrokenEventQty() accepts only values
    // above zero.
    float brokenFactorPerTime;
};

// Both values come from the same source, either the remote configuration or its initial values,
// and are not mixed.
BreakdownSettings Settings() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    if (!config)
        return {RemoteConfigManager::InitialOrderBrokeChanceFactor(),
                RemoteConfigManager::InitialMachineBrokenFactorPerTime()};
    return {config->OrderBrokeChanceFactor(), config->MachineBrokenFactorPerTime()};
}

// Clamps before the cast, so large values and infinity end at the limit. NaN would pass through,
// so callers must hand over a real number.
std::int32_t RoundToInt(double value) {
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), -most, most));
}

}  // namespace

// The description's life time stretched by the durability improvement: 36000 with 15 percent gives
// 41400. It is 0 without a description, so callers that divide by it must check.
std::int32_t MachineState::LifeTime() {
    // Read on every tick of every running machine: no handle copied.
    const ::MachineDescription* model = ItemDescriptionAs<::MachineDescription>();
    if (!model) return 0;
    // The improvement is looked up only when the durability level has changed. The percentage and
    // the level it belongs to must be set together, or an old percentage would pass for current.
    if (currentDurabilityLvl != durabilityLvl) {
        currentImprovementPercent =
            MachineImprovementDescription::CurrentPercentByLvl(ImprovementType::Durability, durabilityLvl);
        currentDurabilityLvl = durabilityLvl;
    }
    // Whole percentages in whole numbers: a float fraction times the life time falls a second short at some levels.
    const std::int64_t lifeTime = model->lifeTime;
    const auto percent = static_cast<std::int64_t>(std::nearbyint(currentImprovementPercent));
    // The product needs 64 bits: a life time of 100000000 at 50 percent makes 5000000000 before
    // the division.
    const std::int64_t stretched = lifeTime + percent * lifeTime / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(stretched, 0, std::numeric_limits<std::int32_t>::max()));
}

// A premium workshop halves the time, here and in LifeTimeLeft().
float MachineState::LifeTimeFloat(bool isPremiumWorkshop) {
    const auto lifeTime = static_cast<float>(LifeTime());
    return isPremiumWorkshop ? lifeTime * 0.5f : lifeTime;
}

// Wear can exceed the life time if the latter shrinks, so the rest is held at 0.
float MachineState::LifeTimeLeft(bool isPremiumWorkshop) {
    const float left = std::max(0.0f, static_cast<float>(LifeTime()) - degradation);
    return isPremiumWorkshop ? left * 0.5f : left;
}

// Drops the part hour, while LifeTimeLeftHours() rounds to the nearest: 7000 seconds are 1 hour
// here and 2 there.
std::int32_t MachineState::LifeTimeHours() { return LifeTime() / Singleton::SEC_IN_HOUR; }

std::int32_t MachineState::LifeTimeLeftHours(bool isPremiumWorkshop) {
    return RoundToInt(LifeTimeLeft(isPremiumWorkshop) / Singleton::SEC_IN_HOUR);
}

// 0 means new and 1 fully worn. A life time of 0 counts as no wear, which avoids the division.
float MachineState::DegradationPartOfOne() {
    const std::int32_t lifeTime = LifeTime();
    return lifeTime > 0 ? degradation / static_cast<float>(lifeTime) : 0.0f;
}

float MachineState::DegradationPercent() { return DegradationPartOfOne() * 100.0f; }

// Stops the wear exactly at the life time, which is where tests such as degradation < LifeTime()
// begin to see a worn machine. The status is not updated here. NaN or infinity is refused because
// it would spoil every later sum.
void MachineState::AddDegradationValue(float value) {
    if (!std::isfinite(value)) {
        DebugQuor::LogWarning(fmt::format("MachineState.AddDegradationValue() | {0} is not an amount", value));
        return;
    }
    degradation = std::min(degradation + value, static_cast<float>(LifeTime()));
}

double MachineState::FullDegradationInterval(bool isPremiumWorkshop) {
    // Both tests are needed, since the status can lag behind the wear. With 3000 seconds left and
    // 600 processed the result is 3600.
    if (status != Status::FullDegradation && degradation < LifeTime())
        return LifeTimeLeft(isPremiumWorkshop) + processedTime;
    return LifeTimeFloat(isPremiumWorkshop) + 2.0 * processedTime;
}

// A higher durability level lengthens the life time, so a machine marked as worn can have life
// left again: wear of 1000 is the end of 1000 but not of 1100. The status is then worked out anew.
void MachineState::ValidateFullDegradaion() {
    if (status == Status::FullDegradation && degradation < LifeTime()) CalcNewStatus(true, false);
}

// How many breakdowns may still come. With 100 hours of life, f of 0.1 and q of 10, there are 90
// hours open to breakdowns, so at most 9. After 2 of them and with 50 hours left, the smallest of
// 90, 50 and 80 is 50, which leaves 5.
std::int32_t MachineState::BrokenEventQty() {
    const auto [f, q] = Settings();
    if (!(q > 0.0f)) return 0;
    const std::int32_t lifeTime = LifeTime();
    const double hours = lifeTime / Singleton::SEC_IN_HOUR;
    const double breakHours = hours - f * hours;
    const std::int32_t most = RoundToInt(breakHours / q);
    // A worn machine is counted as if already overhauled: no breakdowns yet and its whole life
    // ahead.
    const bool worn = status == Status::FullDegradation;
    const std::int32_t counted = worn ? 0 : brokenEventCounter;
    if (counted >= most) return 0;
    const double left = worn ? hours : std::nearbyint(std::max(0.0f, lifeTime - degradation) / Singleton::SEC_IN_HOUR);
    return std::max(0, RoundToInt(std::min({breakHours, left, hours - q * counted}) / q));
}

// A percentage that CalcNextBrokenTime() compares with a roll from 0 to 100.
float MachineState::BreakChanceLess() const {
    return MachineImprovementDescription::CurrentPercentByLvl(ImprovementType::Reliability, reliabilityLvl);
}

void MachineState::ClearEventList(bool resetLastTickime) {
    // Zero means that no breakdown is planned; NextBrokenDateTime() reads it that way.
    nextBrokenTime = 0.0;
    if (resetLastTickime) lastTickTime = Singleton::CurrentDateTime();
}

// Plans at most one breakdown. The time up to shortly before degradationLastReward is split into
// equal slots, each slot is rolled in turn, and the first one not avoided gets the breakdown at a
// random point inside it.
void MachineState::CalcNextBrokenTime(double degradationLastReward) {
    try {
        ClearEventList(true);
        const std::int32_t slots = BrokenEventQty();
        if (slots >= 1) {
            const float reliability = BreakChanceLess();
            const float chiefEngineer = HeadEmplDescription::ChiefEngineer()->BrokenFactor();
            std::int32_t slot = 0;
            while (slot < slots) {
                // Reliability and the chief engineer each get a roll, and one success is enough.
                // The second roll is drawn only if the first fails.
                const bool avoided = reliability >= static_cast<float>(Random::Range(0, 100)) ||
                                     chiefEngineer >= static_cast<float>(Random::Range(0, 100));
                if (!avoided) break;
                ++slot;
            }
            if (slot < slots) {
                const double lifeTime = LifeTime();
                const double wear = status == Status::FullDegradation ? 0.0 : degradation;
                const double share = Settings().brokeChanceFactor * lifeTime;
                // With a spared share of 1000, wear of 400 and nothing processed, the start is
                // 601. Once wear is past the share, it is one second after processedTime.
                const double start = wear > share ? processedTime + 1.0 : share - wear + processedTime + 1.0;
                const double end = degradationLastReward - 10.0;
                // A window of 60 seconds or less gets no breakdown, and nextBrokenTime stays 0.
                if (end > start && end - start > 60.0) {
                    const double width = (end - start) / slots;
                    // From 601 to 3601 with 3 slots the width is 1000; slot 1 and a random value
                    // of 0.5 give 2101.
                    nextBrokenTime = start + width * slot + width * Random::Value();
                }
            }
        }
        // Runs even if nothing was planned, because the order's earliest breakdown may have been
        // this machine's old one.
        if (const auto order = OrderActiveState::Find(orderId)) order->CalcMinNextBrokenTime();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.CalcNextBrokenTime() | {0}", error.what()));
    }
}

// Either direction resets the repair progress. Breaking counts the event and notifies the player;
// mending removes the stop reason, settles the status and frees the repairer.
void MachineState::SetBrokeValue(bool value) {
    try {
        isBroken = value;
        repairValue = 0.0f;
        if (value) {
            ++brokenEventCounter;
            repairLastTick = Singleton::CurrentDateTime();
            StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MachineIsBroken, false, false);
            MachineManager::SendNotifCenterMessageBrokenMachine();
            return;
        }
        if (HasOrder()) {
            // The reason must go before the status is worked out, or the machine would still have
            // Broke among its reasons.
            DelStopReason(this, Status::Broke, true);
            CalcNewStatus(true, false);
        } else {
            // Without an order only wear decides between Idle and FullDegradation.
            status = degradation < LifeTime() ? Status::Idle : Status::FullDegradation;
            if (status == Status::FullDegradation) MachineImproveHelper::DelImproveMachineIcon(*this);
            DelStopReason(this, Status::Broke, true);
        }
        // His other machines are not reachable yet, so he is freed from this one.
        if (!repairerId.empty()) HRManager::SetFreeEmplMachine(*this, ManType::Repairer);
        // The repair is over, so its forecast is withdrawn.
        repairedDateTime = engine::DateTime::MinValue();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.SetBrokeValue() | {0}", error.what()));
    }
}

// The planned time counts from the start of the order, so without an order the answer is MaxValue,
// meaning never.
engine::DateTime MachineState::NextBrokenDateTime() const {
    const auto order = OrderLink();
    return order ? NextBrokenDateTime(order->StartTime()) : engine::DateTime::MaxValue();
}

// For an order started at 10:00:00, a nextBrokenTime of 2101 gives 10:35:01.
engine::DateTime MachineState::NextBrokenDateTime(engine::DateTime orderStartDateTime) const {
    if (nextBrokenTime == NO_TIME || nextBrokenTime == 0.0) return engine::DateTime::MaxValue();
    try {
        return orderStartDateTime + engine::TimeSpan::FromSeconds(nextBrokenTime);
    } catch (const std::out_of_range&) {
        // A moment beyond the range of DateTime is treated as never.
        return engine::DateTime::MaxValue();
    }
}
