// The vertical list with gaps: each tile one tile and one gap below the one before, the content one gap longer than
// the tiles, and a jump to a tile by whole tiles and gaps.
#include <gtest/gtest.h>

#include "tests/ui/content/ScrollListTest.h"
#include "ui/content/WindowContentScrollVLowController.h"

namespace ui::testing {
namespace {

// The fixture makes a fresh panel from the prefab for each test, while the canvas and the content
// come from ScrollListTest.
class WindowContentScrollVLowTest : public ScrollListTest {
protected:
    WindowContentScrollVLowTest() {
        engine::GameObject* made = engine::Prefabs::Instantiate(ContentPanels::SCROLL_V_LOW_PREFAB, canvas);
        low = made->GetComponent<WindowContentScrollVLowController>();
        auto& rect = engine::RectTransform::Require(*made);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({600, 450});
        // The gap is set before the first OpenLow, because the tiles' places are read straight
        // after Init with no frame in between.
        low->tileOffetY = Gap;
        Step();
    }
    // Entry 1 is the hidden one, so a count of 4 gives three tiles and a count of 2 gives one.
    void OpenLow(int count) {
        content.needReinit = true;
        std::vector<std::shared_ptr<TestEntry>> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<TestEntry>(i, i != 1));
        content.scrollItemList->InitFromList(made);
        low->Init(nullptr, &content);
    }
    static constexpr float Gap = 10.0f;
    WindowContentScrollVLowController* low = nullptr;
};

TEST_F(WindowContentScrollVLowTest, TilesStandOneGapApartAndTheContentEndsOneGapBelowTheLast) {
    OpenLow(4);  // entry 1 hidden
    ASSERT_EQ(low->uiTileList.size(), 3u);
    // Tile 2 stands two tiles and two gaps down. The hidden entry lies between the first two tiles
    // and must not leave a hole.
    for (int i = 0; i < 3; ++i) {
        const engine::RectTransform& tile = *engine::RectTransform::Of(*low->uiTileList[i].gameObject);
        EXPECT_FLOAT_EQ(tile.AnchoredPosition().y, -(TileHeight + Gap) * static_cast<float>(i)) << i;
    }
    EXPECT_FLOAT_EQ(low->ScrollPlaceRectTransform()->SizeDelta().y, 3 * (TileHeight + Gap));

    OpenLow(2);
    ASSERT_EQ(low->uiTileList.size(), 1u) << "a rebuild starts from the top again";
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*low->uiTileList[0].gameObject)->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(low->ScrollPlaceRectTransform()->SizeDelta().y, TileHeight + Gap);
}

TEST_F(WindowContentScrollVLowTest, AJumpToATileCountsTheGapsAbove) {
    OpenLow(12);
    // Three tiles and three gaps lie above tile 3, so the content moves up by exactly the distance
    // that tile stands below the top.
    low->SetScrollPosition(3);
    EXPECT_FLOAT_EQ(low->ScrollPlaceRectTransform()->AnchoredPosition().y, 3 * (TileHeight + Gap));
    low->SetScrollPosition(0);
    EXPECT_FLOAT_EQ(low->ScrollPlaceRectTransform()->AnchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace ui::testing
