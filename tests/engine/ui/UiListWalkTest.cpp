// A long list under a clip: the walk visits the tiles near the view and no others, draws what a walk over every
// tile would draw, and keeps the children the layout leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTreeWalk.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

class Names final : public UiVisitor {
public:
    void Visit(const UiNode& node) override {
        ++visits;
        if (node.graphic) drawn.push_back(node.object.Name());
    }
    std::vector<std::string> drawn;
    int visits = 0;
};

constexpr int Tiles = 300;
constexpr float TileHeight = 20;
constexpr float ViewHeight = 200;

// A 200-high view onto a column of 300 tiles, each 20 high, named by number.
class UiListWalkTest : public UiTest {
protected:
    UiListWalkTest()
        : canvas(MakeCanvas("Canvas")),
          view(MakeBox("View", canvas.GetGameObject(), {0, 0}, {400, ViewHeight})),
          content(RectTransform::Create("Content", &view.GetGameObject())) {
        view.GetGameObject().AddComponent<RectMask2D>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({0, Tiles * TileHeight});
        group.SetChildForceExpandHeight(false);
        for (int i = 0; i < Tiles; ++i) {
            Box& tile = MakeBox(std::to_string(i), content.GetGameObject(), {0, 0}, {400, TileHeight});
            tile.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(TileHeight);
        }
    }

    Names Walk() {
        UiSystem::RebuildLayout();
        Names names;
        UiTreeWalk::Walk(names);
        return names;
    }

    // What a walk over every tile draws: those reaching within their own height of the view.
    static std::vector<std::string> NearTheView(float scrolled, float spacing = 0) {
        std::vector<std::string> names{"View"};
        for (int i = 0; i < Tiles; ++i) {
            const float top = static_cast<float>(i) * (TileHeight + spacing) - scrolled;
            if (top - TileHeight <= ViewHeight && top + 2 * TileHeight >= 0) names.push_back(std::to_string(i));
        }
        return names;
    }

    Canvas& canvas;
    Box& view;
    RectTransform& content;
    VerticalLayoutGroup& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
};

TEST_F(UiListWalkTest, OnlyTheTilesNearTheViewAreVisitedWhereverItIsScrolled) {
    for (const float scrolled : {0.0f, 1000.0f, 2510.0f, Tiles * TileHeight - ViewHeight}) {
        SCOPED_TRACE(scrolled);
        content.SetAnchoredPosition({0, scrolled});
        const Names names = Walk();
        EXPECT_EQ(names.drawn, NearTheView(scrolled));
        // The view, the content and a few tiles past each edge: none of the hidden hundreds.
        EXPECT_LT(names.visits, 2 + static_cast<int>(ViewHeight / TileHeight) + 12);
    }
}

TEST_F(UiListWalkTest, ChildrenTheLayoutLeavesAloneAreDrawnInSiblingOrder) {
    Box& badge = MakeBox("Badge", content.GetGameObject(), {0, 30}, {50, 50});
    badge.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    badge.GetGameObject().SetSiblingIndex(150);
    std::vector<std::string> expected = NearTheView(0);
    expected.push_back("Badge");
    EXPECT_EQ(Walk().drawn, expected);
}

TEST_F(UiListWalkTest, ATileAddedOrSwitchedOffShowsOnTheNextWalk) {
    content.SetAnchoredPosition({0, 1000});
    content.GetGameObject().GetChild(52).SetActive(false);
    Box& added = MakeBox("Added", content.GetGameObject(), {0, 0}, {400, TileHeight});
    added.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(TileHeight);
    added.GetGameObject().SetSiblingIndex(51);
    // Added takes the place of 51 and pushes it down to where 52 was, which is gone.
    std::vector<std::string> expected = NearTheView(1000);
    for (std::string& name : expected)
        if (name == "51") name = "Added";
        else if (name == "52") name = "51";
    EXPECT_EQ(Walk().drawn, expected);
}

TEST_F(UiListWalkTest, OverlappingTilesAreAllWalked) {
    group.SetSpacing(-5);
    content.SetAnchoredPosition({0, 1000});
    EXPECT_EQ(Walk().drawn, NearTheView(1000, -5));
}

}  // namespace
}  // namespace engine::testing
