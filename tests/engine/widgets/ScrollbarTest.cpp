// Scroll bars: the handle's place and length, dragging it, paging by presses beside it, and steps.
#include "engine/widgets/Scrollbar.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Drives a vertical scroll bar through direct calls and pointer input, and compares its value with
// the handle's screen rectangle. The fixture nests a handle in a stretched sliding area and
// records the values the change listener hears. Tests start at value 0 with size 0.25, so the
// handle is 100 pixels long and has 300 of the 400 pixels to travel.
class ScrollbarTest : public WidgetTest {
protected:
    // A vertical bar 40 x 400 at (500, 100), so screen y 100 (top) .. 500 (bottom); the handle a quarter long.
    ScrollbarTest() {
        GameObject& object = Place("Bar", Root(), {500, 100}, {40, 400}).GetGameObject();
        object.AddComponent<UiImage>();
        bar = &object.AddComponent<Scrollbar>();
        RectTransform& area = Fill("Sliding Area", object);
        handle = &Fill("Handle", area.GetGameObject());
        handle->GetGameObject().AddComponent<UiImage>();
        bar->SetDirection(SliderDirection::BottomToTop);
        bar->SetHandleRect(handle);
        bar->SetSize(0.25f);
        bar->OnValueChanged().AddListener([this](float value) { heard.push_back(value); });
    }

    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, TheHandleCoversItsSizeAtItsValue) {
    EXPECT_EQ(handle->ScreenRect(), (Rect{500, 400, 40, 100}));
    bar->SetValue(1.0f);
    EXPECT_EQ(handle->ScreenRect(), (Rect{500, 100, 40, 100}));
    // Turning the direction round keeps the value at 1 but mirrors its place, so the handle is
    // back at the bottom.
    bar->SetDirection(SliderDirection::TopToBottom);
    EXPECT_EQ(handle->ScreenRect(), (Rect{500, 400, 40, 100}));
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValueByTheDistanceOverTheTravel) {
    probe.Drag({520, 430}, {520, 280}, 3);  // 150 of the 300 pixels the handle can travel
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-5f);
    // Only 150 pixels of travel are left for this drag of 280, so the value stops at 1.
    probe.Drag({520, 280}, {520, 0}, 3);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

TEST_F(ScrollbarTest, APressBesideTheHandlePagesTowardsItByTheHandleSize) {
    Send(PointerInput::Down({520, 150}));
    Send(PointerInput::Up({520, 150}));
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    bar->SetValue(0.8f);
    // At 0.8 the handle spans y 160 to 260, so this press lies below it and pages down: 0.8 - 0.25
    // = 0.55.
    Send(PointerInput::Down({520, 480}));
    Send(PointerInput::Up({520, 480}));
    EXPECT_NEAR(bar->Value(), 0.55f, 1e-5f);
    Send(PointerInput::Down(handle->ScreenRect().Center()));  // on the handle: no page
    EXPECT_NEAR(bar->Value(), 0.55f, 1e-5f);
}

TEST_F(ScrollbarTest, StepsSnapTheValueAndQuietSetsAreNotHeard) {
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    bar->SetValue(0.9f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    bar->SetValueWithoutNotify(0.0f);
    // The value is already 0 and -1 clamps to 0, so nothing changes and nothing is heard.
    bar->SetValue(-1.0f);
    EXPECT_THAT(heard, ElementsAre(0.25f, 1.0f));
}

}  // namespace
}  // namespace engine::testing
