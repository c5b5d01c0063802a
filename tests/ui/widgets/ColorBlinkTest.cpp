// The colour pulse: a preset's channels sweep between their bounds and back, pause at the ends when asked, keep
// moving at high frame rates, and give the image back its own colour when switched off.
#include "ui/widgets/ColorBlink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/widgets/UiImage.h"
#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

// Image and blink share one object. The tests read both the blink's whole channel values and the
// colour that reaches the image.
class ColorBlinkTest : public joinery::testing::GameTest {
protected:
    ColorBlinkTest() {
        engine::GameObject& object = engine::GameObject::Create("Alarm");
        image = &object.AddComponent<engine::UiImage>();
        blink = &object.AddComponent<ColorBlink>();
        // A frame of no length lets the components start without moving a sweep.
        Step(0.0f);
    }

    // Rounds instead of cutting off, since a channel divided by 255 and multiplied back can land
    // just below its whole number.
    static int Byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

    engine::UiImage* image = nullptr;
    ColorBlink* blink = nullptr;
};

TEST_F(ColorBlinkTest, TheAlarmSweepsGreenAndBlueDownToSeventyAndBackWhileRedStays) {
    blink->InitAsAlarm();
    blink->SetEnable(true);
    std::vector<int> green;
    for (int frame = 0; frame < 26; ++frame) {
        Step(0.1f);
        green.push_back(blink->greenCurValue);
        EXPECT_EQ(blink->blueCurValue, blink->greenCurValue);
        EXPECT_EQ(Byte(image->Color().r), 255);
        EXPECT_EQ(Byte(image->Color().g), blink->greenCurValue);
    }
    // At 150 units a second each frame moves 15. Frame 11 is at 255 - 12 * 15 = 75, and frame 12
    // would be at 60 but stops at 70. The way up starts at 85, and frame 25 would reach 265 but
    // stops at 255.
    EXPECT_EQ(green[0], 240);
    EXPECT_EQ(green[11], 75);
    EXPECT_EQ(green[12], 70);
    EXPECT_EQ(green[13], 85);
    EXPECT_EQ(green[25], 255);
}

TEST_F(ColorBlinkTest, APauseAtTheLowEndHoldsTheColourForItsTime) {
    blink->InitAsAlarm();
    blink->blinkSpeed = 100.0f;
    blink->timeOutMax = 1.0f;
    blink->SetEnable(true);
    std::vector<int> green;
    for (int frame = 0; frame < 12; ++frame) {
        Step(0.5f);
        green.push_back(blink->greenCurValue);
    }
    // Down by 50 a frame to 70, two frames (a second) there, then up, and straight back down from the top.
    EXPECT_EQ(green, (std::vector<int>{205, 155, 105, 70, 70, 120, 170, 220, 255, 205, 155, 105}));
}

TEST_F(ColorBlinkTest, AtHighFrameRatesTheSweepStillMoves) {
    blink->InitAsAlarm();
    blink->SetEnable(true);
    // One frame moves 0.15 units, less than a whole channel step. Progress kept only in whole
    // numbers would be lost each frame and the colour would stand still.
    for (int frame = 0; frame < 1000; ++frame) Step(0.001f);
    // 150 units a second for one second.
    EXPECT_NEAR(blink->greenCurValue, 105, 1);
}

TEST_F(ColorBlinkTest, SwitchingOffRestoresTheColourTheImageHadWhenSwitchedOn) {
    const engine::Color own{0.2f, 0.4f, 0.6f, 0.5f};
    // The colour has to be on the image before the blink is switched on, since that is the moment
    // it is remembered.
    image->SetColor(own);
    blink->InitAsBlue();
    blink->SetEnable(true);
    // The alpha starts from the image's own: 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(blink->alphaCurValue, 127);
    for (int frame = 0; frame < 5; ++frame) Step(0.1f);
    EXPECT_FALSE(image->Color() == own);
    blink->SetEnable(false);
    EXPECT_EQ(image->Color(), own);
    // One more frame shows that a blink switched off no longer writes to the image.
    Step(0.1f);
    EXPECT_EQ(image->Color(), own);
}

TEST_F(ColorBlinkTest, ActivatingThroughTheObjectReachesTheBlinkOfAChild) {
    engine::GameObject& parent = engine::GameObject::Create("Button");
    // The parent has no blink of its own, so the call must look through its children.
    blink->GetGameObject().SetParent(&parent);
    ColorBlink::Activate4Object(parent, true, false);
    EXPECT_FALSE(blink->Enable());
    ColorBlink::Activate4Object(parent, true, true);
    EXPECT_TRUE(blink->Enable());
    // The first flag outweighs the second: when it is false, Enabled() goes false even though the
    // blink is asked for. This check reads Enabled(), while the two above read Enable().
    ColorBlink::Activate4Object(parent, false, true);
    EXPECT_FALSE(blink->Enabled());
}

TEST(ColorBlinkTextTest, ChannelsAreWrittenAsTwoHexDigitsEach) {
    EXPECT_EQ(ColorBlink::BuildPartColor(5), "05");
    // Channels follow in the order of the arguments. 70 is 46 and 220 is dc in hex, and 4 needs
    // its leading zero to keep the text at eight digits.
    EXPECT_EQ(ColorBlink::BuildColor(255, 70, 4, 220), "ff4604dc");
    EXPECT_EQ(ColorBlink::GetCorrectMaxColorValue(300), 255);
    EXPECT_EQ(ColorBlink::GetCorrectMaxColorValue(-3), 0);
}

}  // namespace
}  // namespace ui::testing
