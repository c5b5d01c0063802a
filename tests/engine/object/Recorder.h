#pragma once
// A component that writes every hook it receives into a journal as "label.Hook", and can run an action from a hook.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the hook is written down; an empty action removes the hook's action.
    void On(const std::string& hook, std::function<void()> action) { actions_[hook] = std::move(action); }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& hook) {
        journal_.push_back(label_ + "." + hook);
        if (auto action = actions_.find(hook); action != actions_.end() && action->second) action->second();
    }

    Journal& journal_;
    std::string label_;
    std::map<std::string, std::function<void()>> actions_;
};

// Only an identity for searches.
class Marker : public Component {};
class OtherMarker : public Component {};

}  // namespace engine::testing
