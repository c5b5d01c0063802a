// The small components windows carry: pressed tints, enabled looks, grey images, remembered sizes, toggle sprites
// and scroll bars that show only when there is something to scroll.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "tests/support/GameTest.h"
#include "ui/widgets/ButtonClickAreaEnlarger.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/ButtonInteractionIniter.h"
#include "ui/widgets/GrayscaleImage.h"
#include "ui/widgets/ImageDefaultSize.h"
#include "ui/widgets/QevButton.h"
#include "ui/widgets/ScrollRectFix.h"
#include "ui/widgets/ToggleIniter.h"

namespace ui::testing {
namespace {

using engine::Color;
using engine::GameObject;

// Checks each widget alone: a test builds a small object tree, attaches the component, sets its
// public fields and reads back the colour, sprite or size of a neighbouring engine component.
// Where a test calls Step, it does so after the tree and fields are ready, so the component meets
// its finished surroundings in that frame. Most effects are then read straight after the call that
// causes them; the scroll bars are the exception and are read after another Step. The last test
// calls the ratio function directly and needs no scene.
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

// Adds nothing to GameTest; it gives the tests below a suite name of their own and the inherited
// Step.
class SmallWidgetsTest : public joinery::testing::GameTest {};

// The area is a child of the button and has no image itself, so the colour has to reach the
// parent's image. Grey is set before Step and differs from the pressed Red, so the release shows
// that the image's own colour comes back and not some default.
TEST_F(SmallWidgetsTest, ALargerClickAreaTintsItsParentWhilePressed) {
    GameObject& button = GameObject::Create("Button");
    auto& image = button.AddComponent<engine::UiImage>();
    image.SetColor(Grey);
    auto& area = GameObject::Create("Area", &button).AddComponent<ButtonClickAreaEnlarger>();
    area.pressedColor = Red;
    Step();
    engine::PointerEventData press;
    area.OnPointerDown(press);
    EXPECT_EQ(image.Color(), Red);
    area.OnPointerUp(press);
    EXPECT_EQ(image.Color(), Grey);
}

// The icon is watched, not the root's own image, because the tint has to reach images further
// down. Disabling comes first so that the later return to normal is a real change.
TEST_F(SmallWidgetsTest, ACustomButtonTintsEveryImageUnderItWhenNormalOrDisabled) {
    GameObject& root = GameObject::Create("Button");
    root.AddComponent<engine::UiImage>();
    auto& button = root.AddComponent<ButtonCustom>();
    auto& icon = GameObject::Create("Icon", &root).AddComponent<engine::UiImage>();
    Step();
    button.SetInteractable(false);
    // Tint is read here, not Color: the button's state colour is compared with the tint. The
    // expected value comes from the button's own colour block, so the test holds whatever the
    // defaults are.
    EXPECT_EQ(icon.Tint(), button.Colors().disabledColor);
    button.SetInteractable(true);
    EXPECT_EQ(icon.Tint(), button.Colors().normalColor);
}

// UpdateState is called directly, without a Step. White matches neither the enabled Red nor the
// disabled Grey, so a recoloured white outline could not go unnoticed.
TEST_F(SmallWidgetsTest, TheInteractionLookLeavesWhiteOutlinesWhite) {
    GameObject& root = GameObject::Create("Button");
    auto& initer = root.AddComponent<ButtonInteractionIniter>();
    initer.enabledTextColor = Red;
    initer.disabledTextColor = Grey;
    auto& coloured = GameObject::Create("Caption", &root).AddComponent<engine::Outline>();
    coloured.SetEffectColor(Red);
    auto& white = GameObject::Create("Shine", &root).AddComponent<engine::Outline>();
    white.SetEffectColor(Color::White());
    initer.iconImage = &root.AddComponent<engine::UiImage>();
    initer.enabledIconSprite = "on";
    initer.disabledIconSprite = "off";

    // Disabled comes first: the coloured outline starts Red, which is also the enabled colour, so
    // starting with true would show no change.
    initer.UpdateState(false);
    EXPECT_EQ(coloured.EffectColor(), Grey);
    EXPECT_EQ(white.EffectColor(), Color::White());
    EXPECT_EQ(initer.iconImage->Sprite(), "off");
    initer.UpdateState(true);
    EXPECT_EQ(coloured.EffectColor(), Red);
    EXPECT_EQ(initer.iconImage->Sprite(), "on");
}

// ChangeColor flips the state. With autoSetGray the image is grey after Step; one call turns it
// off, the next two turn it on and off again, so the third check is false once more. SetGrayscale
// then sets the state outright, whatever the flips left.
TEST_F(SmallWidgetsTest, ChangingTheColourTwiceGivesTheImageItsOwnColoursBack) {
    GameObject& object = GameObject::Create("Icon");
    auto& image = object.AddComponent<engine::UiImage>();
    auto& grey = object.AddComponent<GrayscaleImage>();
    grey.autoSetGray = true;
    Step();
    EXPECT_TRUE(image.Grayscale());
    grey.ChangeColor();
    EXPECT_FALSE(image.Grayscale());
    grey.ChangeColor();
    grey.ChangeColor();
    EXPECT_FALSE(image.Grayscale());
    grey.SetGrayscale(true);
    EXPECT_TRUE(image.Grayscale());
}

TEST_F(SmallWidgetsTest, TheFirstSavedSizeIsTheOneRestored) {
    auto& rect = engine::RectTransform::Create("Image");
    auto& size = rect.GetGameObject().AddComponent<ImageDefaultSize>();
    rect.SetSizeDelta({40.0f, 30.0f});
    // Nothing has been saved yet, so the restore must leave 40 by 30 alone and not fall back to a
    // zero size.
    size.RestoreSize();
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{40.0f, 30.0f}));

    size.SaveSize();
    rect.SetSizeDelta({80.0f, 60.0f});
    // The second save arrives while the rect is 80 by 60 and must be ignored. If it overwrote the
    // first, the restore below would leave 80 by 60.
    size.SaveSize();
    size.RestoreSize();
    EXPECT_TRUE(size.SizeWasSaved());
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{40.0f, 30.0f}));
}

TEST_F(SmallWidgetsTest, AToggleShowsTheSpriteOfItsValue) {
    GameObject& object = GameObject::Create("Toggle");
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& initer = object.AddComponent<ToggleIniter>();
    initer.onValueSprite = "on";
    initer.offValueSprite = "off";
    initer.backgroundImage = &GameObject::Create("Background", &object).AddComponent<engine::UiImage>();
    // The value is set before the first Step, so the sprite has to be taken from the toggle's
    // value at the start, without a change to announce it.
    toggle.SetIsOn(true);
    Step();
    EXPECT_EQ(initer.backgroundImage->Sprite(), "on");
    // No Step follows: the sprite must change within the call that changes the value.
    toggle.SetIsOn(false);
    EXPECT_EQ(initer.backgroundImage->Sprite(), "off");
}

// The image and both colours are set before the first call, because SetExtInteractable applies the
// tint at once and the test runs no Step.
TEST_F(SmallWidgetsTest, AQevButtonTintsItsImageByItsInteractableState) {
    GameObject& object = GameObject::Create("Button");
    auto& button = object.AddComponent<QevButton>();
    button.changeColorInteractableImage_1 = &GameObject::Create("Frame", &object).AddComponent<engine::UiImage>();
    button.enabledColor = Red;
    button.disabledColor = Grey;
    button.SetExtInteractable(false);
    EXPECT_FALSE(button.ExtInteractable());
    EXPECT_EQ(button.changeColorInteractableImage_1->Color(), Grey);
    button.SetExtInteractable(true);
    EXPECT_EQ(button.changeColorInteractableImage_1->Color(), Red);
}

// The viewport is 200 by 100. Content of 400 by 50 gives 200/400 = 0.5 across, while its height
// already fits. Content of 200 by 400 gives 100/400 = 0.25 down, and its width equals the
// viewport's, which counts as nothing to scroll.
TEST_F(SmallWidgetsTest, EachScrollBarIsSizedAlongItsOwnAxisAndShownOnlyWhenThereIsMoreToSee) {
    auto& view = engine::RectTransform::Create("Scroll");
    view.SetSizeDelta({200.0f, 100.0f});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    auto& content = engine::RectTransform::Create("Content", &view.GetGameObject());
    content.SetSizeDelta({400.0f, 50.0f});
    scroll.SetContent(&content);
    auto& fix = view.GetGameObject().AddComponent<ScrollRectFix>();
    fix.horizontalScrollbarCorrect = &GameObject::Create("Horizontal").AddComponent<engine::Scrollbar>();
    fix.verticalScrollbarCorrect = &GameObject::Create("Vertical").AddComponent<engine::Scrollbar>();
    Step();
    EXPECT_FLOAT_EQ(fix.horizontalScrollbarCorrect->Size(), 0.5f);
    EXPECT_TRUE(fix.horizontalScrollbarCorrect->GetGameObject().ActiveSelf());
    // Lower than its viewport: nothing to scroll up and down.
    EXPECT_FALSE(fix.verticalScrollbarCorrect->GetGameObject().ActiveSelf());

    // The new size is picked up in the next Step, so bars that were shown or hidden before have to
    // swap while the scene runs.
    content.SetSizeDelta({200.0f, 400.0f});
    Step();
    EXPECT_FALSE(fix.horizontalScrollbarCorrect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(fix.verticalScrollbarCorrect->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fix.verticalScrollbarCorrect->Size(), 0.25f);
}

TEST(ScrollRatioTest, AnEmptyContentHasNothingToScroll) {
    // A content length of zero would be a division by zero; it yields 1 instead, the same ratio as
    // content that exactly fills the view.
    EXPECT_FLOAT_EQ(ScrollRectFix::ViewRatio(100.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScrollRectFix::ViewRatio(100.0f, 400.0f), 0.25f);
}

}  // namespace
}  // namespace ui::testing
