#pragma once
// Named animation parameters and triggers on an object, as the game's views drive them: bools, integers and
// floats that views set and read back, and triggers that start motions. A trigger waits for the animator's next
// frame while it runs, then starts the motion bound to its name, which plays for the motion's duration; a trigger
// without a motion completes on that frame. A new motion cuts the playing one short. Disabling the animator
// freezes it: triggers wait and a playing motion holds.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Event.h"

namespace engine {

class GameObject;

struct AnimatorMotion {
    float duration = 0.0f;
    // The visible part, run as the motion starts: typically tweens of the object, linked to it.
    std::function<void(GameObject&)> play;
};

class Animator final : public Component {
public:
    // Parameters never set read as false or 0.
    void SetBool(std::string_view name, bool value) { Store(bools_, name, value); }
    bool GetBool(std::string_view name) const { return Read(bools_, name); }
    void SetInteger(std::string_view name, int value) { Store(integers_, name, value); }
    int GetInteger(std::string_view name) const { return Read(integers_, name); }
    void SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
    float GetFloat(std::string_view name) const { return Read(floats_, name); }

    // Setting a trigger that is already waiting changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    void SetMotion(std::string trigger, AnimatorMotion motion);
    // The trigger whose motion plays now; empty when none plays.
    const std::string& PlayingMotion() const { return playing_; }
    bool IsPlaying() const { return !playing_.empty(); }
    // Raised with the trigger's name when its motion played to its end, or at once for a trigger without one.
    Event<const std::string&>& MotionFinished() { return motionFinished_; }

protected:
    void Update() override;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    static void Store(Table<T>& table, std::string_view name, T value) {
        if (auto found = table.find(name); found != table.end())
            found->second = value;
        else
            table.emplace(std::string(name), value);
    }
    template <class T>
    static T Read(const Table<T>& table, std::string_view name) {
        const auto found = table.find(name);
        return found == table.end() ? T{} : found->second;
    }

    void Start(const std::string& trigger);

    Table<bool> bools_;
    Table<int> integers_;
    Table<float> floats_;
    std::vector<std::string> waitingTriggers_;
    Table<AnimatorMotion> motions_;
    std::string playing_;
    float remaining_ = 0.0f;
    Event<const std::string&> motionFinished_;
};

}  // namespace engine
