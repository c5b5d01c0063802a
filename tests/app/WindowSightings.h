#pragma once
// Which registered window descriptions have been on screen. A live window is told by its form's parts, which follow
// its description's parts in order (ids and kinds), whatever name the object was given later. A watcher on an
// object that survives scene loads looks every frame, so windows of the first scene and windows that close at once
// are seen too.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/look/Theme.h"
#include "engine/routine/Behaviour.h"

namespace engine::form {
class Form;
}

namespace joinery::testing {

class WindowSightings {
public:
    explicit WindowSightings(const engine::Theme& theme) : theme_(theme) {}

    // The description a built form came from; empty when none of the registered ones matches.
    const std::string& DescriptionOf(const engine::form::Form& form);
    // Notes every window shown now.
    void Look();
    const std::set<std::string>& Seen() const { return seen_; }
    // A watcher that calls Look every frame, for as long as the world runs.
    void Watch();

private:
    using Signature = std::vector<std::string>;
    static Signature SignatureOf(const engine::form::Form& form);
    void Describe();

    const engine::Theme& theme_;
    std::size_t described_ = 0;
    std::map<Signature, std::string> byParts_;
    std::set<std::string> seen_;
};

}  // namespace joinery::testing
