// Canvas groups: their alphas multiply how everything under them draws, and a group that lets the pointer through
// hides its subtree from raycasts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/RecordingRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Reads the effect of the groups from the fill colours that reach a recording renderer.
class CanvasGroupTest : public UiTest {
protected:
    CanvasGroupTest() : renderer({1920, 1080}) {}

    // Draws the whole UI once and gives the alpha of each filled rectangle in drawing order.
    // Earlier commands are cleared first, so a second call in a test doesn't return the first
    // call's fills as well. A box that draws nothing leaves no entry.
    std::vector<float> DrawnAlphas() {
        renderer.ClearCommands();
        UiSystem::Draw(renderer);
        std::vector<float> alphas;
        for (const FillRectCommand& fill : renderer.OfType<FillRectCommand>()) alphas.push_back(fill.color.a);
        return alphas;
    }

    RecordingRenderer renderer;
};

TEST_F(CanvasGroupTest, AlphasOfNestedGroupsMultiplyAndDisabledOnesCountForNothing) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& window = MakeBox("Window", canvas.GetGameObject(), {0, 0}, {400, 400});
    Box& icon = MakeBox("Icon", window.GetGameObject(), {10, 10}, {50, 50});
    icon.SetColor({1, 1, 1, 0.8f});
    MakeBox("Outside", canvas.GetGameObject(), {500, 0}, {50, 50});
    CanvasGroup& outer = window.GetGameObject().AddComponent<CanvasGroup>();
    CanvasGroup& inner = icon.GetGameObject().AddComponent<CanvasGroup>();

    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    // In drawing order: Window 1 * 0.5, Icon 0.8 * 0.5 * 0.5 = 0.2, and Outside, which has no
    // group above it, 1.
    EXPECT_THAT(DrawnAlphas(), ElementsAre(FloatEq(0.5f), FloatEq(0.2f), FloatEq(1.0f)));

    inner.SetEnabled(false);
    outer.SetAlpha(2.0f);  // clamped
    // Icon is back to its own 0.8: the disabled inner group no longer halves it, and the outer one
    // counts as 1, not 2.
    EXPECT_THAT(DrawnAlphas(), ElementsAre(FloatEq(1.0f), FloatEq(0.8f), FloatEq(1.0f)));
}

// A canvas that sorts on its own is walked apart from its parents, and still fades with the groups above it.
TEST_F(CanvasGroupTest, AGroupFadesTheCanvasesThatSortOnTheirOwnUnderIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& window = MakeBox("Window", canvas.GetGameObject(), {0, 0}, {400, 400});
    window.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box& popup = MakeBox("Popup", window.GetGameObject(), {10, 10}, {50, 50});
    Canvas& own = popup.GetGameObject().AddComponent<Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(1);
    popup.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The popup has a group of its own as well as the window's above it: 0.5 * 0.5 = 0.25. Its
    // sorting order of 1 draws it after the window.
    EXPECT_THAT(DrawnAlphas(), ElementsAre(FloatEq(0.5f), FloatEq(0.25f)));
}

TEST_F(CanvasGroupTest, AFullyTransparentGroupDrawsNothingButStillTakesThePointer) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& window = MakeBox("Window", canvas.GetGameObject(), {0, 0}, {400, 400});
    window.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    // No fill is issued at all, rather than one with alpha 0.
    EXPECT_TRUE(DrawnAlphas().empty());
    EXPECT_EQ(EventSystem::Raycast({200, 200}).gameObject.Get(), &window.GetGameObject());
}

TEST_F(CanvasGroupTest, AGroupThatLetsThePointerThroughHidesItsWholeSubtreeFromRaycasts) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box& below = MakeBox("Below", canvas.GetGameObject(), {0, 0}, {400, 400});
    Box& window = MakeBox("Window", canvas.GetGameObject(), {0, 0}, {400, 400});
    MakeBox("Button", window.GetGameObject(), {100, 100}, {100, 100});
    CanvasGroup& group = window.GetGameObject().AddComponent<CanvasGroup>();

    // The point (150, 150) lies in all three boxes. Window is the later sibling and covers Below,
    // and Button has no group of its own, so reaching Below shows that the flag works down the
    // tree.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast({150, 150}).gameObject.Get(), &below.GetGameObject());
    // The flag counts from the next raycast on, with no layout or update in between.
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(EventSystem::Raycast({150, 150}).gameObject.Get()->Name(), "Button");
}

}  // namespace
}  // namespace engine::testing
