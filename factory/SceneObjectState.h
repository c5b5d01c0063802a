#pragma once
// The base of every saved record with an identity in the scene or in a list that may run on wall-clock time:
// machines, employees, workshops, running orders, store cells, offers, research. It holds the record's unique scene
// object id, the item id of its catalogue entry, a processed time against a total time and the time of its last
// tick. A tick measures the wall-clock time since the previous one, so the time that passed while the game was
// closed arrives on the first tick after loading, in one step.
//
// Times on the order axis are doubles: as floats, an order running for months would lose whole seconds.
//
// A subclass that replaces IncProcessedTime(deltaTime) writes `using SceneObjectState::IncProcessedTime;` so that
// the tick form stays visible beside it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

class ItemDescription;

class SceneObjectState : public engine::serial::Saved, public std::enable_shared_from_this<SceneObjectState> {
public:
    // "No time" on the order axis: the largest float, as the saves have always held it.
    static constexpr double NO_TIME = std::numeric_limits<float>::max();

    // A new record of class T for the catalogue entry `itemId`: its id made with T's own prefix, timed from now.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(std::string itemId, Args&&... args) {
        static_assert(std::is_base_of_v<SceneObjectState, T>, "records derive from SceneObjectState");
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        state->InitCreated(std::move(itemId));
        return state;
    }

    // In slot order.
    double ProcessedTime() const { return processedTime; }
    virtual std::string_view SceneObjectIdPrefix() const = 0;
    // Runs after the tick added its time, with the tick's delta, also when that delta is zero or negative.
    virtual void Update(double deltaTime, double preProcessedTime) {
        (void)deltaTime;
        (void)preProcessedTime;
    }
    // A negative delta is logged and counts as 0.
    virtual void IncProcessedTime(double deltaTime);
    virtual double GetDeltaSeconds(engine::TimeSpan delta) const { return delta.TotalSeconds(); }
    // Not clamped.
    virtual double TimeLeft() const { return totalTime - ProcessedTime(); }
    // Rounded half to even, or truncated; never negative, and no more than the largest 32-bit integer.
    virtual std::int32_t TimeLeftInt(bool roundResult) const;

    // The tick: adds the wall-clock time since the last tick, then runs Update when asked. A record never ticked
    // (lastTickTime zero) only records the time; a clock set back adds nothing and times on from the new time.
    void IncProcessedTime(bool update);
    // Seconds from the last tick to `now`; the record is not changed.
    double CurrentDeltaTime(engine::DateTime now) const { return (now - lastTickTime).TotalSeconds(); }

    // The catalogue entry with this item id, cached until the language or a catalogue changes; nullptr when no
    // entry has the id. A failure is logged and gives what the cache holds.
    std::shared_ptr<::ItemDescription> ItemDescription();
    // The same entry without a copy of the handle, for the tick's hot paths.
    ::ItemDescription* ItemDescriptionRaw();
    // The entry as the record's own kind of entry (nullptr when it is another kind), cast again only when the
    // entry or the kind asked changes.
    template <class T>
    T* ItemDescriptionAs() {
        ::ItemDescription* entry = ItemDescriptionRaw();
        if (entry != castFor_ || castType_ != &typeid(T)) {
            castFor_ = entry;
            castType_ = &typeid(T);
            cast_ = entry ? dynamic_cast<T*>(entry) : nullptr;
        }
        return static_cast<T*>(cast_);
    }
    // Looks the entry up again in AllItemsRepository: the first created with this item id wins.
    void ResetItemId();

    const std::string& ItemId() const { return itemId; }
    double TotalTime() const { return totalTime; }
    const std::string& SceneObjectId() const { return sceneObjectId; }
    engine::DateTime LastTickTime() const { return lastTickTime; }
    void SetProcessedTime(double seconds) { processedTime = seconds; }

    // A throw-away copy as T (the record's own class or a base of it): every field copied, lists and links shared,
    // the scene object id empty. Throws std::bad_cast when the record is not a T.
    template <class T>
    std::shared_ptr<T> CloneWithoutId() const {
        static_assert(std::is_base_of_v<SceneObjectState, T>, "records derive from SceneObjectState");
        auto copy = std::make_shared<T>(dynamic_cast<const T&>(*this));
        copy->sceneObjectId.clear();
        return copy;
    }

    // The scene object named after the record's id, or nullptr (logged when showError).
    engine::GameObject* GetGameObject(bool showError) const;
    template <class T>
    T* GetController(bool showError) const {
        engine::GameObject* object = GetGameObject(showError);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A loaded record's times made ones the game could have written: processed and total time finite, not negative
    // and no more than "no time", each mend logged. A subclass with its own hook calls this first. The last tick is
    // bounded by the save's time in GameDataManager::ValidateData, which knows it.
    void OnDeserialized() override;

    // The record's prefix followed by a new GUID (36 characters, lower case).
    std::string GetSeqNum() const;

    engine::Vector2 curIsoPos;
    std::string sceneObjectId;
    std::int32_t actionState = 0;
    std::string itemId;
    double processedTime = 0.0;
    double totalTime = 0.0;
    engine::DateTime lastTickTime;

    // Not saved.
    std::shared_ptr<::ItemDescription> itemDescription;
    engine::Handle<engine::Component> controller;
    std::int32_t langChangeCounter = 0;
    std::int32_t repoChangeCounter = 0;
    engine::DateTime dateTimeNow;
    ::ItemDescription* castFor_ = nullptr;
    const std::type_info* castType_ = nullptr;
    void* cast_ = nullptr;

    static constexpr auto Fields = SAVED_TABLE(SceneObjectState, engine::serial::Saved,
        SAVED_FIELD(SceneObjectState, curIsoPos),
        SAVED_FIELD(SceneObjectState, sceneObjectId),
        SAVED_FIELD(SceneObjectState, actionState),
        SAVED_FIELD(SceneObjectState, itemId),
        SAVED_FIELD(SceneObjectState, processedTime),
        SAVED_FIELD(SceneObjectState, totalTime),
        SAVED_FIELD(SceneObjectState, lastTickTime));

protected:
    SceneObjectState() = default;
    SceneObjectState(const SceneObjectState&) = default;
    SceneObjectState& operator=(const SceneObjectState&) = default;

private:
    void InitCreated(std::string id);
};
