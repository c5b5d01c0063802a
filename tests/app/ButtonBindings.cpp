/*
 * Walks the active buttons below a root object and collects the hierarchy path of each one that
 * has neither a click listener nor, by a dynamic_cast over its object's other components, a
 * pointer click, down or up handler.
 */
#include "tests/app/ButtonBindings.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/widgets/Button.h"

namespace joinery::testing {
namespace {

// A press handler on the object besides the button's own click.
bool HasOtherPressHandler(const engine::GameObject& object, const engine::Button& button) {
    for (const engine::Component* component : object.GetComponents<engine::Component>()) {
        // The button is passed over by address, so a pointer interface of its own cannot count as
        // an answer.
        if (component == &button) continue;
        if (dynamic_cast<const engine::IPointerClickHandler*>(component) ||
            dynamic_cast<const engine::IPointerDownHandler*>(component) ||
            dynamic_cast<const engine::IPointerUpHandler*>(component))
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> ButtonBindings::Unbound(const engine::GameObject& root) {
    std::vector<std::string> unbound;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(false)) {
        const engine::GameObject& object = button->GetGameObject();
        if (!object.ActiveInHierarchy() || !button->IsActiveAndEnabled()) continue;
        if (button->OnClick().ListenerCount() == 0 && !HasOtherPressHandler(object, *button))
            unbound.push_back(PathOf(object));
    }
    return unbound;
}

std::string ButtonBindings::PathOf(const engine::GameObject& object) {
    std::string path(object.Name());
    // The climb goes past the searched root to the topmost parent, each name put in front: "buy",
    // "Window/buy", "Canvas/Window/buy".
    for (const engine::GameObject* above = object.Parent(); above; above = above->Parent())
        path = std::string(above->Name()) + "/" + path;
    return path;
}

}  // namespace joinery::testing
