// Fitting a panel into the safe area with the screen's insets set by the test: the insets measured on the side the
// device lies on, the anchors, a re-fit only on a change, and the fallback for a corrected area off the screen.
#include "ui/widgets/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

using engine::DeviceOrientation;
using engine::Screen;

// Gives the whole bottom inset ten times over to the area, which pushes a landscape-right area off the screen.
class GreedySafeArea final : public Kelvo::SafeArea {
public:
    // Only the bottom factor differs from the base, so the fitting under test is the real one.
    float BotFactor() override { return 10.0f; }
};

// A wide screen with uneven insets, 80 on the left and 40 on the right, so that swapped sides show
// up in the numbers.
class SafeAreaTest : public joinery::testing::GameTest {
protected:
    SafeAreaTest() {
        Screen::SetSize({2340, 1080});
        Screen::SetSafeAreaInsets({80.0f, 40.0f, 0.0f, 0.0f});
    }

    // The rectangle is added before the area, because an area that finds none removes its object.
    // The fit happens as the component is added, so tests can read the anchors without a frame.
    template <class T = Kelvo::SafeArea>
    T& MakePanel() {
        engine::GameObject& object = engine::GameObject::Create("Panel");
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<T>();
    }
};

TEST_F(SafeAreaTest, TheInsetsAreMeasuredOnTheSideTheDeviceLiesOn) {
    struct Case {
        DeviceOrientation device;
        float top;
        float bot;
    };
    // Lying left, the device's top is on the screen's left with its 80; lying right, the two
    // insets change places.
    for (const Case& c :
         {Case{DeviceOrientation::LandscapeLeft, 80.0f, 40.0f}, Case{DeviceOrientation::LandscapeRight, 40.0f, 80.0f},
          Case{DeviceOrientation::FaceUp, 80.0f, 40.0f}}) {
        Screen::SetDeviceOrientation(c.device);
        // Each case gets a new panel. The face-up one has seen no landscape side itself and
        // measures as if lying left, although the case before it lay right.
        const Kelvo::SafeArea& area = MakePanel();
        EXPECT_FLOAT_EQ(area.TopOffset(), c.top) << static_cast<int>(c.device);
        EXPECT_FLOAT_EQ(area.BotOffsetWithFactor(), c.bot) << static_cast<int>(c.device);
    }
}

TEST_F(SafeAreaTest, LyingFlatKeepsTheLastLandscapeSide) {
    Kelvo::SafeArea& area = MakePanel();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(area.GetDeviceOrientation(), DeviceOrientation::LandscapeRight);
    // Portrait is no landscape side, so the panel goes on answering with the right side it
    // reported before.
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(area.GetDeviceOrientation(), DeviceOrientation::LandscapeRight);
}

TEST_F(SafeAreaTest, ThePanelIsAnchoredToTheSafeAreaAndRefitsOnlyOnAChange) {
    Kelvo::SafeArea& area = MakePanel();
    const engine::RectTransform& panel = *area.Panel;
    // Anchors are shares of the screen: the left edge at 80 of 2340 and the right at 2340 - 40 =
    // 2300. Without insets above and below, the height is full.
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, 80.0f / 2340.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 2300.0f / 2340.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, 1.0f);

    // The anchors are moved by hand as a marker. A frame with an unchanged screen must leave them,
    // or the panel would be refitted every frame.
    area.Panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Step();
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 1.0f);

    Screen::SetSafeAreaInsets({0.0f, 100.0f, 0.0f, 30.0f});
    Step();
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, 0.0f);
    // 2340 - 100 = 2240. The new insets also lift the lower edge by 30 of 1080.
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, 2240.0f / 2340.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 30.0f / 1080.0f);
}

TEST_F(SafeAreaTest, WithoutConformingAnAxisThePanelSpansTheScreenAlongIt) {
    Kelvo::SafeArea& area = MakePanel();
    area.ConformX = false;
    // Called directly, since changing the flag alone does not change the screen and so would not
    // bring a refit.
    area.ApplySafeArea(Screen::SafeArea());
    EXPECT_FLOAT_EQ(area.Panel->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(area.Panel->AnchorMax().x, 1.0f);
}

TEST_F(SafeAreaTest, ACorrectedAreaOffTheScreenGivesWayToThePlatformArea) {
    // Lying right, the bottom inset is 80, and ten times that pushes the area's left edge below
    // zero.
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    GreedySafeArea& area = MakePanel<GreedySafeArea>();
    EXPECT_EQ(area.GetSafeArea(true), Screen::SafeArea());
    // The corrected rectangle stays in its field even when the platform's area is returned in its
    // place.
    EXPECT_LT(area.correctedSafeAreaRight.x, 0.0f);
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsRemoved) {
    // The handle turns false once its object is gone, where a plain reference would dangle after
    // the removal.
    const engine::Handle<engine::GameObject> bare(engine::GameObject::Create("Bare"));
    bare->AddComponent<Kelvo::SafeArea>();
    // The removal takes effect with the frame, so the handle is checked only after it.
    Step();
    EXPECT_FALSE(bare);
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Bare"));
}

}  // namespace
}  // namespace ui::testing
