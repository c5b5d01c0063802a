#pragma once
// Whether what the player can press does something: every button showing under a root has a click listener, or
// its object carries another press handler of the game's.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace joinery::testing {

class ButtonBindings {
public:
    // The paths ("Canvas/Window/Body/buy") of the buttons active in the hierarchy under `root` that nothing answers.
    static std::vector<std::string> Unbound(const engine::GameObject& root);
    static std::string PathOf(const engine::GameObject& object);
};

}  // namespace joinery::testing
