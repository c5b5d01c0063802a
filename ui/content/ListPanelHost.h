#pragma once
// What a window that is not a default window needs to show a vertical list panel of its own: the panel made from
// its template in the window's place, and the panel's scroll view.
#include <functional>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/content/WindowContentScrollVController.h"

namespace ListPanelHost {

// Made through the game manager's UI copies; nullptr, logged for `owner`, without a place, template or game manager.
WindowContentScrollVController* MakeVerticalPanel(engine::GameObject* place, std::string_view owner);
// nullptr when the panel has none.
engine::ScrollRect* ScrollRectOf(WindowContentScrollVController& panel);
// Once: `scroll` takes the panel's scroll view and `onScroll` is called whenever it scrolls. Nothing while `scroll`
// is already set or there is no panel or scroll view.
void FollowScroll(WindowContentScrollVController* panel, engine::Handle<engine::ScrollRect>& scroll,
                  std::function<void()> onScroll);

}  // namespace ListPanelHost
