// The promotion button moving out of the special-offer tile's way.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"
#include "windows/hud/StockButtonController.h"

namespace windows::testing {
namespace {

// Steps a promotion button while the special-offer tile is shown, hidden and shown again. The
// controller picks its position type from the tile's active state each time, and only the height
// of the button's rectangle follows.
class StockButtonTest : public joinery::testing::GameTest {};

TEST_F(StockButtonTest, TheButtonStaysHighOnlyWhileTheTileShows) {
    engine::GameObject& buttonObject = engine::GameObject::Create("Stock");
    engine::RectTransform* rect = engine::RectTransform::Of(buttonObject);
    if (!rect) rect = &buttonObject.AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({5.0f, 300.0f});
    auto& button = buttonObject.AddComponent<StockButtonController>();
    // The rectangle and the tile are assigned by hand before the first step, because the
    // controller reads them in its frames.
    button.rectTransform = rect;
    engine::GameObject& tile = engine::GameObject::Create("SpecOffer");
    button.specOfferTile = &tile;

    Step(0.1f);
    EXPECT_EQ(button.GetCurrentPosType(), StockButtonController::TilePosType::Top);
    // The tile is visible from the start, so the first frame leaves the height at 300.
    EXPECT_EQ(rect->AnchoredPosition().y, 300.0f);

    tile.SetActive(false);
    Step(0.1f);
    EXPECT_EQ(button.GetCurrentPosType(), StockButtonController::TilePosType::Bot);
    EXPECT_EQ(button.GetCurrentPos(), button.botPos);
    // Only the height moves: the scene keeps the button's own x.
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{5.0f, button.botPos.y}));

    tile.SetActive(true);
    Step(0.1f);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{5.0f, button.topPos.y}));
}

}  // namespace
}  // namespace windows::testing
