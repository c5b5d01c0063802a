/*
 * Mirrors a scroll view's position and visible share onto two separate scroll bars. Start finds
 * the view on the same object and listens to its changes; Update repeats the work every frame, so
 * a content or viewport that changes size without scrolling is also picked up.
 */
#include "ui/widgets/ScrollRectFix.h"

#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "engine/object/GameObject.h"

void ScrollRectFix::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (scrollRect) {
        // This also drops listeners that others added to the view before Start.
        scrollRect->OnValueChanged().RemoveAllListeners();
        scrollRect->OnValueChanged().AddListener([this](engine::Vector2) { UpdateStateScrollbars(); });
    }
    SizeBoth();
}

void ScrollRectFix::Update() {
    try {
        if (!scrollRect) return;
        UpdateStateScrollbars();
        SizeBoth();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ScrollRectFix.Update() | {0}", error.what()));
    }
}

void ScrollRectFix::UpdateStateScrollbars() {
    const engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    // Without notifying: these bars only show the position, they do not move it.
    if (horizontalScrollbarCorrect)
        horizontalScrollbarCorrect->SetValueWithoutNotify(view->HorizontalNormalizedPosition());
    if (verticalScrollbarCorrect) verticalScrollbarCorrect->SetValueWithoutNotify(view->VerticalNormalizedPosition());
}

// A viewport of 300 over content of 1200 gives 0.25. Empty content gives 1, which avoids a
// division by zero and hides the bar.
float ScrollRectFix::ViewRatio(float viewport, float content) { return content > 0.0f ? viewport / content : 1.0f; }

void ScrollRectFix::InitSizeScrollbar(engine::Scrollbar* bar, bool vertical) {
    const engine::ScrollRect* view = scrollRect.Get();
    if (!view || !bar || !view->Content()) return;
    const engine::Rect viewport = view->Viewport().Rect();
    const engine::Rect content = view->Content()->Rect();
    const float ratio =
        vertical ? ViewRatio(viewport.height, content.height) : ViewRatio(viewport.width, content.width);
    if (bar->Size() != ratio) bar->SetSize(ratio);
    // Content that fits exactly gives 1 and hides the bar too; a hidden bar returns as soon as the
    // ratio drops below 1.
    bar->GetGameObject().SetActive(ratio < 1.0f);
}

void ScrollRectFix::SizeBoth() {
    InitSizeScrollbar(horizontalScrollbarCorrect.Get(), false);
    InitSizeScrollbar(verticalScrollbarCorrect.Get(), true);
}
