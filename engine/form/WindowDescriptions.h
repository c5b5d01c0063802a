#pragma once
// The game's window descriptions by name. Each group of windows registers its own through a function called at
// start-up (RegisterDemoWindows and the like), never from static initialisers, which a static library may drop.
// One test builds every entry and checks that it fits the screen (FormCheck::Registered).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace engine::form {

class WindowDescriptions {
public:
    using Describe = std::function<WindowDescription(const Theme& theme)>;
    using Table = std::map<std::string, Describe, std::less<>>;

    // A name registered again takes the new function, so registering twice is harmless. An empty name or function
    // is refused and logged.
    static void Register(std::string name, Describe describe);
    static const Table& All() { return table_; }
    // Nothing when no description has this name.
    static const Describe* Find(std::string_view name);
    // Forgets every description, for tests.
    static void Clear() { table_.clear(); }

private:
    static inline Table table_;
};

}  // namespace engine::form
