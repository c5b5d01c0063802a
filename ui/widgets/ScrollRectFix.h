#pragma once
// Scroll bars of a scroll view that follow its position and show how much of the content is in view: a bar is
// shown only while the content is larger than the viewport. The horizontal bar is sized by the widths of viewport
// and content, the vertical one by their heights.
#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Scrollbar.h"

class ScrollRectFix : public engine::Behaviour {
public:
    void UpdateStateScrollbars();
    // Nothing without a scroll view or bar.
    void InitSizeScrollbar(engine::Scrollbar* bar, bool vertical);
    // The viewport's share of the content along the axis; 1 when there is nothing to scroll.
    static float ViewRatio(float viewport, float content);

    engine::Handle<engine::Scrollbar> horizontalScrollbarCorrect;
    engine::Handle<engine::Scrollbar> verticalScrollbarCorrect;
    engine::Handle<engine::ScrollRect> scrollRect;

protected:
    void Start() override;
    void Update() override;

private:
    void SizeBoth();
};
