// Taking a saved state's tile out of the shown lists: only lists of the named tab (every tab when none is named)
// lose it, the tiles after it keep their stripes, and a list that never showed the state is left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/ui/content/ScrollListTest.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

// Fills a real scroll list with five workers and checks which tiles UIManager takes out when given
// a state and a tab name. Each worker is wrapped in an entry that supplies the list with a tile
// template and the state; the panel builds its tiles from these, and the tests read the states
// back from the tiles. The hub has to find the shown list by itself, as the fixture never hands it
// over.
class StateEntry final : public IUIWindowTile {
public:
    explicit StateEntry(std::shared_ptr<SceneObjectState> state) : state(std::move(state)) {}
    std::shared_ptr<ItemDescription> GetItemDescription() override { return nullptr; }
    // One template serves for whatever prefab kind the list asks for, since the tests look only at
    // the state and the stripe.
    engine::GameObject* GetTilePrefab(ItemPrefabType) override {
        return engine::Prefabs::Template(ui::testing::TileTemplate);
    }
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return state; }
    bool Visible() override { return true; }
    std::shared_ptr<SceneObjectState> state;
};

class UIManagerTilesTest : public ui::testing::ScrollListTest {
protected:
    UIManagerTilesTest() {
        // The five men are made from the same type, level and name, so only the identity of the
        // state object can tell which tile has to go.
        for (int i = 0; i < 5; ++i)
            staff.push_back(SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Worker, 0),
                                                               ManType::Worker, 0, ManDescription::NameByLvl(0)));
        std::vector<std::shared_ptr<StateEntry>> rows;
        for (const auto& man : staff) rows.push_back(std::make_shared<StateEntry>(man));
        content.tabName = "WORKERS";
        content.needReinit = true;
        // The rows, tab name and stripe flag are all in place before Init, which builds the tiles
        // from them.
        content.scrollItemList->InitFromList(rows);
        panel->initTileColor = true;
        panel->Init(nullptr, &content);
    }

    // Returns the states in tile order, so comparing the vectors checks both which tiles are left
    // and that their order is kept.
    std::vector<const SceneObjectState*> Shown() const {
        std::vector<const SceneObjectState*> shown;
        for (const UITileGameObject& tile : panel->uiTileList)
            shown.push_back(tile.windowTileIniter->sceneObjectState.get());
        return shown;
    }

    UIManager& hub = engine::GameObject::Create("hub").AddComponent<UIManager>();
    std::vector<std::shared_ptr<ManState>> staff;
};

TEST_F(UIManagerTilesTest, OnlyListsOfTheNamedTabOrOfAnyTabLoseTheTile) {
    // The state is in the list, but the list's tab is WORKERS, so a call for another tab must
    // change nothing.
    hub.HideUITileByState(*staff[1], "ENGINEERS");
    EXPECT_EQ(Shown().size(), 5u);

    hub.HideUITileByState(*staff[1], "WORKERS");
    EXPECT_EQ(Shown(), (std::vector<const SceneObjectState*>{staff[0].get(), staff[2].get(), staff[3].get(),
                                                             staff[4].get()}));
    // An empty tab name matches this list too, and staff[3] goes although the earlier removal has
    // already shifted its tile.
    hub.HideUITileByState(*staff[3], "");
    EXPECT_EQ(Shown(), (std::vector<const SceneObjectState*>{staff[0].get(), staff[2].get(), staff[4].get()}));
}

TEST_F(UIManagerTilesTest, TheTilesAfterTheRemovedOneTakeTheStripesOfTheirNewPlaces) {
    hub.HideUITileByState(*staff[0], "WORKERS");
    // Removing the first tile shifts the other four, so the stripes must be painted again. Odd
    // indices take DEFAULT_COLOR and even ones EMPTY_COLOR; a tile moving from place 1 to place 0
    // therefore changes colour.
    for (const UITileGameObject& tile : panel->uiTileList) {
        const std::string_view stripe =
            tile.index % 2 == 1 ? WindowTileIniter::DEFAULT_COLOR : WindowTileIniter::EMPTY_COLOR;
        EXPECT_EQ(tile.gameObject->GetComponent<engine::UiImage>()->Color(), Singleton::ParseHexStringColor(stripe))
            << tile.index;
    }
}

TEST_F(UIManagerTilesTest, AStateTheListNeverShowedLeavesItAsItWasAndLogsNothing) {
    // The stranger equals the shown workers in type, level and name but is another object, so a
    // comparison by those values would wrongly remove a tile. Not finding it is an ordinary
    // outcome and is not logged.
    const auto stranger = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Worker, 0),
                                                             ManType::Worker, 0, ManDescription::NameByLvl(0));
    hub.HideUITileByState(*stranger, "WORKERS");
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_FALSE(log.Contains("HideStateTile"));
}

}  // namespace
}  // namespace windows::testing
