/*
 * Advances a record's processed time and looks up its catalogue entry. The tick reads the wall
 * clock, passes a positive gap since lastTickTime to the virtual IncProcessedTime(deltaTime), then
 * hands Update the gap and the processed time from before it. The lookup goes through
 * ItemDescriptionRaw, which compares two change counters with those stored at the last lookup and
 * searches again when either differs. InitCreated gives a new record its ids and starts its clock.
 */
#include "factory/SceneObjectState.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Guid.h"
#include "factory/AllItemsRepository.h"
#include "factory/ItemDescription.h"

namespace {

std::int32_t LangCounter() { return LangManager::IsInitialized() ? LangManager::Instance().ChangeCounter() : 0; }

}  // namespace

void SceneObjectState::IncProcessedTime(double deltaTime) {
    if (deltaTime < 0.0) {
        DebugQuor::LogWarning(fmt::format("IncProcessedTime отрицательно вермя _deltaTime {0}", deltaTime));
        deltaTime = 0.0;
    }
    processedTime = ProcessedTime() + deltaTime;
}

std::int32_t SceneObjectState::TimeLeftInt(bool roundResult) const {
    const double left = TimeLeft();
    const double whole = roundResult ? Singleton::RoundToIncrement(left, 1.0) : std::trunc(left);
    // The "no time" value and anything past 32 bits would not convert.
    constexpr double maxInt = std::numeric_limits<std::int32_t>::max();
    // Negated rather than written as whole <= 0.0, so that NaN also gives 0 and never reaches the
    // cast.
    if (!(whole > 0.0)) return 0;
    return whole >= maxInt ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(whole);
}

void SceneObjectState::IncProcessedTime(bool update) {
    dateTimeNow = Singleton::CurrentDateTime();
    // Read before the gap is added, so that Update can compare the time on both sides of the tick.
    const double pre = ProcessedTime();
    if (lastTickTime.Ticks() != 0) {
        const double delta = GetDeltaSeconds(dateTimeNow - lastTickTime);
        if (delta > 0.0) IncProcessedTime(delta);
        if (update) Update(delta, pre);
    }
    // Stands outside the condition: the first tick has to store its start here, and after a clock
    // set back the next gap is measured from the new time.
    lastTickTime = dateTimeNow;
}

void SceneObjectState::OnDeserialized() {
    for (const auto& [field, time] : {std::pair{"SceneObjectState.processedTime", &processedTime},
                                      std::pair{"SceneObjectState.totalTime", &totalTime}}) {
        LoadedValue::FiniteNotNegative(field, *time);
        LoadedValue::Clamp(field, *time, 0.0, NO_TIME);
    }
}

std::shared_ptr<ItemDescription> SceneObjectState::ItemDescription() {
    ItemDescriptionRaw();
    return itemDescription;
}

ItemDescription* SceneObjectState::ItemDescriptionRaw() {
    try {
        const std::int32_t lang = LangCounter();
        const std::int32_t repo = ItemRepository::ReposChangeCounter();
        // An empty cache never counts as a hit, so an id without an entry is searched for again on
        // every call.
        if (itemDescription && langChangeCounter == lang && repoChangeCounter == repo) return itemDescription.get();
        ResetItemId();
        // The counters are stored only after the lookup. If it throws, the old ones stay and the
        // next call tries again.
        langChangeCounter = lang;
        repoChangeCounter = repo;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SceneObjectState.ItemDescription error | {0}", error.what()));
    }
    return itemDescription.get();
}

void SceneObjectState::ResetItemId() { itemDescription = AllItemsRepository::Instance().Find(itemId, false); }

engine::GameObject* SceneObjectState::GetGameObject(bool showError) const {
    engine::GameObject* object = engine::GameObject::Find(sceneObjectId);
    if (!object && showError)
        DebugQuor::LogError(
            fmt::format("SceneObjectState.GetGameObject() Не найден объект с именем {0}", sceneObjectId));
    return object;
}

std::string SceneObjectState::GetSeqNum() const { return std::string(SceneObjectIdPrefix()) + Guid::NewRecordGuid(); }

void SceneObjectState::InitCreated(std::string id) {
    sceneObjectId.clear();
    itemId = std::move(id);
    // SceneObjectIdPrefix is virtual, so this runs from Create on the finished object; in a base
    // constructor the call would not reach T's prefix.
    sceneObjectId = GetSeqNum();
    lastTickTime = Singleton::CurrentDateTime();
}
