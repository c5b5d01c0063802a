// Outlines: four recoloured copies of the graphic, moved by the effect distance in screen pixels, behind it.
#include "engine/widgets/Outline.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/widgets/RecolorRenderer.h"
#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

constexpr Color Shade{0, 0, 0.5f, 0.8f};

class OutlineTest : public WidgetTest {
protected:
    // The distance differs in x and y, so mixing up the axes would show in the results. The
    // outline is returned so that a test can change one more setting on it.
    Outline& AddOutline(GameObject& object) {
        Outline& outline = object.AddComponent<Outline>();
        outline.SetEffectColor(Shade);
        outline.SetEffectDistance({2, -3});
        return outline;
    }
};

TEST_F(OutlineTest, FourShiftedCopiesInTheEffectColourComeBeforeTheImage) {
    UiImage& image = Place("Icon", Root(), {100, 100}, {50, 50}).GetGameObject().AddComponent<UiImage>();
    image.SetSprite("gear");
    image.SetColor(Color{1, 1, 1, 0.5f});
    AddOutline(image.GetGameObject());
    Frame();

    const auto sprites = renderer.OfType<SpriteCommand>();
    // Four shifted copies and the image itself.
    ASSERT_EQ(sprites.size(), 5u);
    // Collected in a set because the order of the four copies does not matter. Two copies at the
    // same place would leave fewer than four entries and fail the comparison.
    std::set<std::pair<float, float>> corners;
    for (int i = 0; i < 4; ++i) {
        corners.insert({sprites[i].destination.x, sprites[i].destination.y});
        // The image's alpha 0.5 times the effect's 0.8 gives 0.4.
        EXPECT_EQ(sprites[i].tint, (Color{0, 0, 0.5f, 0.4f}));  // the graphic's alpha times the effect's
    }
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{102, 103}, {102, 97}, {98, 103}, {98, 97}}));
    // The image comes last, unmoved and in its own colour, so it is painted over its copies.
    EXPECT_EQ(sprites[4].destination, (Rect{100, 100, 50, 50}));
    EXPECT_EQ(sprites[4].tint, (Color{1, 1, 1, 0.5f}));
}

TEST_F(OutlineTest, TextOutlinesIgnoreRunColoursAndScaleWithTheCanvas) {
    Root().AddComponent<CanvasScaler>();  // 1920 x 1080 reference on a 960 x 540 screen: half size
    Text& label = Place("Label", Root(), {100, 100}, {400, 60}).GetGameObject().AddComponent<Text>();
    // The tag colours the text itself red, but the copies must keep the effect colour, or the
    // outline would vanish into the letters.
    label.SetText("<color=#FF0000>Sale</color>");
    Outline& outline = AddOutline(label.GetGameObject());
    // With this off the copies keep the effect's own alpha of 0.8, so they can be compared with
    // Shade directly.
    outline.SetUseGraphicAlpha(false);
    renderer.SetScreenSize({960, 540});
    UiSystem::Draw(renderer);

    const auto texts = renderer.OfType<TextCommand>();
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].color, Shade);
    EXPECT_EQ(texts[4].color, (Color{1, 0, 0, 1}));
    // At half scale the distance of 2 and 3 becomes 1 and 1.5 pixels. The absolute value is taken
    // because the test does not fix which corner the first copy goes to.
    EXPECT_FLOAT_EQ(std::abs(texts[0].position.x - texts[4].position.x), 1.0f);
    EXPECT_FLOAT_EQ(std::abs(texts[0].position.y - texts[4].position.y), 1.5f);
}

TEST_F(OutlineTest, ADisabledOutlineDrawsNothing) {
    UiImage& image = Place("Icon", Root(), {100, 100}, {50, 50}).GetGameObject().AddComponent<UiImage>();
    AddOutline(image.GetGameObject()).SetEnabled(false);
    Frame();
    // The one command left is the image's own.
    EXPECT_EQ(renderer.Commands().size(), 1u);
}

TEST(RecolorRendererTest, ClipsPushedThroughItNarrowTheTargetsAndAreGoneAfterwards) {
    RecordingRenderer target;
    target.PushClip({0, 0, 100, 100});
    {
        // The inner scope matters: the first clip pushed through the wrapper is never popped by
        // hand, so the wrapper's end has to take it off the target.
        RecolorRenderer recolored(target, Shade, false);
        recolored.PushClip({50, 50, 100, 100});
        // Recorded under the overlap of both clips: 50 to 150 cut by 0 to 100 leaves 50 to 100, a
        // size of 50 on each axis.
        recolored.FillRect({0, 0, 10, 10}, Color::White());
        // A matched push and pop, after which just the first of the wrapper's clips is still open.
        recolored.PushClip({60, 60, 10, 10});
        recolored.PopClip();
    }
    // Drawn after the wrapper has gone, so it must get the target's own clip and its own colour
    // back.
    target.FillRect({0, 0, 10, 10}, Color::White());

    ASSERT_EQ(target.Commands().size(), 2u);
    EXPECT_EQ(target.Commands()[0].clip, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(std::get<FillRectCommand>(target.Commands()[0].operation).color, Shade);
    EXPECT_EQ(target.Commands()[1].clip, (Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace engine::testing
