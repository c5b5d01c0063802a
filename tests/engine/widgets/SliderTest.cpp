// Sliders: presses jump along the track, drags follow at once, the handle keeps its grip, and the fill and handle
// follow the value in every direction.
#include "engine/widgets/Slider.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// x on screen of a fraction of the 400-pixel track that starts at x = 100.
float TrackX(float fraction) { return 100.0f + 400.0f * fraction; }
constexpr float TrackY = 120.0f;

class SliderTest : public WidgetTest {
protected:
    SliderTest() {
        GameObject& object = Place("Volume", Root(), {100, 100}, {400, 40}).GetGameObject();
        object.AddComponent<UiImage>();
        slider = &object.AddComponent<Slider>();
        RectTransform& fillArea = Fill("Fill Area", object);
        fill = &Fill("Fill", fillArea.GetGameObject());
        fill->GetGameObject().AddComponent<UiImage>();
        RectTransform& slideArea = Fill("Handle Slide Area", object);
        handle = &Fill("Handle", slideArea.GetGameObject());
        handle->SetSizeDelta({20, 0});
        handle->GetGameObject().AddComponent<UiImage>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->OnValueChanged().AddListener([this](float value) { heard.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressOnTheTrackJumpsThereWithinTheRange) {
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    heard.clear();
    Send(PointerInput::Down({TrackX(0.25f), TrackY}));
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    Send(PointerInput::Up({TrackX(0.25f), TrackY}));

    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->Value(), 13.0f);
    probe.Tap("Canvas/Volume");  // the middle
    EXPECT_FLOAT_EQ(slider->Value(), 15.0f);
    Send(PointerInput::Down({TrackX(0.9f), TrackY}));
    Send(PointerInput::Move({TrackX(1.2f), TrackY}));  // dragged beyond the end: the maximum
    EXPECT_THAT(heard, ElementsAre(12.5f, 13.0f, 15.0f, 19.0f, 20.0f));
}

TEST_F(SliderTest, DraggingFollowsThePointerFromTheFirstPixel) {
    Send(PointerInput::Down({TrackX(0.25f), TrackY}));
    Send(PointerInput::Move({TrackX(0.25f) + 4, TrackY}));  // below the drag threshold
    EXPECT_FLOAT_EQ(slider->Value(), 0.26f);
    Send(PointerInput::Move({TrackX(0.9f), TrackY + 200}));  // off the slider, still dragging
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
    Send(PointerInput::Up({TrackX(0.9f), TrackY + 200}));
}

TEST_F(SliderTest, APressOnTheHandleKeepsWhereItWasGripped) {
    slider->SetValue(0.5f);  // the handle's centre at x = 300
    Send(PointerInput::Down({305, TrackY}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Send(PointerInput::Move({325, TrackY}));
    EXPECT_NEAR(slider->Value(), 0.55f, 1e-5f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEveryDirection) {
    struct Case {
        SliderDirection direction;
        Vector2 fillMin, fillMax, handleMin;
    };
    const Case cases[] = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    slider->SetValue(0.25f);
    for (const Case& c : cases) {
        slider->SetDirection(c.direction);
        EXPECT_EQ(fill->AnchorMin(), c.fillMin);
        EXPECT_EQ(fill->AnchorMax(), c.fillMax);
        EXPECT_EQ(handle->AnchorMin(), c.handleMin);
    }
    // Pressed at a quarter from the left, a right-to-left slider reads three quarters.
    slider->SetDirection(SliderDirection::RightToLeft);
    Send(PointerInput::Down({TrackX(0.25f), TrackY}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

TEST_F(SliderTest, ValuesAreClampedAndQuietSetsAndRepeatsAreNotHeard) {
    slider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    slider->SetMaxValue(0.2f);  // the value falls into the new range
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    EXPECT_THAT(heard, ElementsAre(1.0f, 0.2f));
}

TEST_F(SliderTest, ASliderThatIsOffIgnoresPressesAndDrags) {
    slider->SetInteractable(false);
    Send(PointerInput::Down({TrackX(0.5f), TrackY}));
    Send(PointerInput::Move({TrackX(0.8f), TrackY}));
    Send(PointerInput::Up({TrackX(0.8f), TrackY}));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace engine::testing
