/*
 * Lets a window outside the tab system host a vertical list: MakeVerticalPanel copies the
 * registered template into the window's place, and FollowScroll connects a callback to its scroll
 * view.
 */
#include "ui/content/ListPanelHost.h"

#include <string>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Prefabs.h"
#include "ui/WindowTabContent.h"

namespace ListPanelHost {

// The template must have been registered by ContentPanels::Register before this is called.
WindowContentScrollVController* MakeVerticalPanel(engine::GameObject* place, std::string_view owner) {
    const engine::GameObject* prefab = engine::Prefabs::Template(WindowTabContentScrollV::BACKGROUND_PREFAB);
    GameManager* gameManager = GameManager::Instance();
    engine::GameObject* made = place && prefab && gameManager ? gameManager->InstantiateUIObject(*prefab) : nullptr;
    if (!made) {
        DebugQuor::LogError(std::string(owner) + ".MakePanel() | no list place, template or game manager");
        return nullptr;
    }
    made->SetParent(place, false);
    return made->GetComponent<WindowContentScrollVController>();
}

engine::ScrollRect* ScrollRectOf(WindowContentScrollVController& panel) {
    // The panel fills scrollRect only in its Start; before that the scroll view is found through
    // its object.
    if (engine::ScrollRect* scroll = panel.scrollRect.Get()) return scroll;
    engine::GameObject* view = panel.scrollView.Get();
    return view ? view->GetComponent<engine::ScrollRect>() : nullptr;
}

void FollowScroll(WindowContentScrollVController* panel, engine::Handle<engine::ScrollRect>& scroll,
                  std::function<void()> onScroll) {
    // The set handle marks the listener as added, so repeated calls do not stack callbacks and can
    // be used to retry until a scroll view exists.
    if (scroll || !panel) return;
    engine::ScrollRect* found = ScrollRectOf(*panel);
    if (!found) return;
    scroll = engine::Handle(found);
    found->OnValueChanged().AddListener([onScroll = std::move(onScroll)](engine::Vector2) { onScroll(); });
}

}  // namespace ListPanelHost
