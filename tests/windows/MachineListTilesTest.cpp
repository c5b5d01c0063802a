// The machine list: a tile per machine on the floors and in the warehouse, its bars in their colour bands, its state,
// and the button that takes the player to the machine; and what the machine window does with the tile that opened it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/form/FormCheck.h"
#include "engine/form/ThemedControls.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineStoreCellState.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "tests/windows/GameWindowsFixture.h"
#include "engine/ui/UiProbe.h"
#include "ui/TabButtonIniter.h"
#include "ui/content/WindowContentScrollVController.h"
#include "windows/machine/WindowMachineStateController.h"
#include "windows/tiles/WindowTileIniterMachineList.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;
using Tile = WindowTileIniterMachineList;

// Builds the machine window on the fixture's canvas up front, so a tile's button has a window to
// open and the tests can reach it through Instance(). Placed and Stored supply machines, OpenList
// shows them, and TileOf leads from a machine back to its tile.
class MachineListTilesTest : public GameWindowsFixture {
protected:
    MachineListTilesTest() {
        wallet().SetLvl(5);
        WindowMachineStateController::Register();
        WindowMachineStateController::Build(theme, *canvas);
    }
    // A machine standing on the shown floor, with its view.
    std::shared_ptr<MachineState> Placed() {
        // Machine() alone only puts it on the floor's list; SpawnMachine adds the view that the
        // tile's button needs.
        auto machine = Machine();
        Singleton::Instance().workshop->SpawnMachine(model, machine);
        return machine;
    }
    // This machine goes into the warehouse list only, wrapped in a cell, and never onto a floor.
    std::shared_ptr<MachineState> Stored() {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        gameData->machineStoreList.push_back(MachineStoreCellState::Construct(machine));
        return machine;
    }
    // Hidden tiles and tiles with no machine are left out, so the size of the result can be
    // compared with a number of machines.
    static std::vector<Tile*> Tiles() {
        std::vector<Tile*> tiles;
        for (Tile* tile : engine::FindObjectsOfType<Tile>())
            if (tile->GetGameObject().ActiveInHierarchy() && tile->machineState) tiles.push_back(tile);
        return tiles;
    }
    // Matches the very same machine object and not an equal one, so two machines of one model keep
    // their own tiles. The result is null when no shown tile holds the machine.
    static Tile* TileOf(const std::shared_ptr<MachineState>& machine) {
        for (Tile* tile : Tiles())
            if (tile->machineState == machine) return tile;
        return nullptr;
    }
    void OpenList() {
        UIManager::ShowMachineListWindow();
        Frames();
    }
};

TEST_F(MachineListTilesTest, BarsTakeTheColourOfTheirBandAndWearTurnsRedAtNinetyPercent) {
    Tile& tile = engine::GameObject::Create("tile").AddComponent<Tile>();
    const struct {
        float fill;
        engine::Color color;
    } bars[] = {{0.0f, tile.blueColor},  {0.2f, tile.blueColor},   {0.4f, tile.greenColor},
                {0.6f, tile.yellowColor}, {0.8f, tile.orangeColor}, {1.0f, tile.redColor}};
    for (const auto& bar : bars) EXPECT_EQ(tile.BarColor(bar.fill), bar.color) << bar.fill;
    // Wear does not follow the bands above: 0.89 is still blue, although an ordinary bar is
    // already orange at 0.8.
    EXPECT_EQ(tile.WearColor(0.9f), tile.redColor);
    EXPECT_EQ(tile.WearColor(0.89f), tile.blueColor);
}

TEST_F(MachineListTilesTest, EachPlacedAndStoredMachineHasATileWithItsLevelsAndState) {
    const auto placed = Placed();
    // Each level fills a fifth of its bar: two reliability levels give 2 / 5 = 0.4, which is
    // green, and five durability levels give 1.0, which is red. Performance is not raised and
    // stays at 0.
    placed->AddReliabilityLvl();
    placed->AddReliabilityLvl();
    for (int i = 0; i < 5; ++i) placed->AddDurabilityLvl();
    const auto stored = Stored();
    OpenList();
    ASSERT_EQ(Tiles().size(), MachineManager::GetMachineList(true).size());
    Tile* floor = TileOf(placed);
    Tile* warehouse = TileOf(stored);
    ASSERT_TRUE(floor && warehouse);
    EXPECT_EQ(floor->workshopNumText->GetText(), shown->workshopId);
    EXPECT_EQ(floor->machineIcon->Sprite(), model->IconSprite());
    EXPECT_EQ(floor->statusText->GetText(), WindowMachineStateController::GetMachineStateTxt(*placed, true, true));
    const struct {
        engine::Handle<engine::GameObject> bar;
        float fill;
        engine::Color color;
    } levels[] = {{floor->performanceProgressFullImage, 0.0f, floor->blueColor},
                  {floor->reliabilityProgressFullImage, 0.4f, floor->greenColor},
                  {floor->durabilityProgressFullImage, 1.0f, floor->redColor}};
    for (const auto& level : levels) {
        EXPECT_FLOAT_EQ(engine::form::ThemedControls::Progress(*level.bar), level.fill);
        // The colour sits on the bar's child named Fill, not on the bar object itself.
        EXPECT_EQ(level.bar->FindChild("Fill")->GetComponent<engine::UiImage>()->Color(), level.color);
    }
    // An empty workshop id is how a tile tells a stored machine from one on a floor.
    EXPECT_EQ(warehouse->workshopId, "");
    EXPECT_EQ(warehouse->statusText->GetText(), LangManager::Translate(Tile::IN_STORE_LABEL));
}

TEST_F(MachineListTilesTest, AStoredMachinesButtonOpensTheWarehouseTab) {
    const auto stored = Stored();
    OpenList();
    ASSERT_TRUE(TileOf(stored));
    TileOf(stored)->ManageButtonOnClick();
    Frames();
    EXPECT_FALSE(hub->windowControllerMachineList->IsActive());
    ASSERT_TRUE(hub->windowControllerStore->IsActive());
    // Tab 1 is the warehouse. Its sprite is compared only if the tab has a ButtonIniter; without
    // one the check passes.
    EXPECT_TRUE(hub->windowControllerStore->tabList[1]->ButtonIniter() == nullptr ||
                hub->windowControllerStore->tabList[1]->ButtonIniter()->bgImage->Sprite() ==
                    hub->windowControllerStore->tabList[1]->ButtonIniter()->activeSprite);
}

TEST_F(MachineListTilesTest, AMachineOnTheFloorOpensItsWindowAndStoringItReinitialisesTheTile) {
    // The player met the warehouse lesson already, which would close the list.
    StoryState::SetStoryDone(StoryStateType::Of<StoryStateEduTrigger_MachineStore>());
    const auto placed = Placed();
    // The warehouse gets a single cell holding the machine from ConstructNone, in place of
    // whatever the list held before.
    gameData->machineStoreList = {MachineStoreCellState::Construct(MachineState::ConstructNone())};
    OpenList();
    Tile* tile = TileOf(placed);
    ASSERT_TRUE(tile);
    tile->ManageButtonOnClick();
    Frames();
    WindowMachineStateController* window = WindowMachineStateController::Instance();
    ASSERT_TRUE(window && window->IsActive());
    // The window remembers the tile that opened it, which is the link through which storing the
    // machine can update that tile.
    EXPECT_EQ(window->windowTileIniterMachineList.Get(), tile);
    ASSERT_TRUE(probe->Tap(window->toStoreMachineButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    probe->Tap(dialog->leftButton->GetGameObject());
    Frames();
    // The pointer taken before the move is read again, so the same tile has to be filled anew and
    // not replaced by another.
    EXPECT_EQ(tile->workshopId, "") << "the tile follows the machine into the warehouse";
    EXPECT_EQ(tile->statusText->GetText(), LangManager::Translate(Tile::IN_STORE_LABEL));
}

TEST_F(MachineListTilesTest, AMachineWithoutAViewOpensNothing) {
    Machine();  // on the floor's list, never spawned
    OpenList();
    // A machine with no view still gets its tile; only the button has nothing to lead to.
    ASSERT_EQ(Tiles().size(), 1u);
    Tiles()[0]->ManageButtonOnClick();
    Frames();
    EXPECT_FALSE(WindowMachineStateController::Instance()->IsActive());
}

// The five headers over the columns they name, at every screen the windows are checked at.
class MachineListHeadersTest : public GameWindowsFixture, public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    MachineListHeadersTest() : GameWindowsFixture(true, GetParam()) { wallet().SetLvl(5); }
};

TEST_P(MachineListHeadersTest, EachHeaderStandsOverItsColumn) {
    Machine();
    UIManager::ShowMachineListWindow();
    Frames();
    std::vector<Tile*> tiles;
    // One machine was added, so exactly one active tile is expected, and its columns stand for the
    // whole list.
    for (Tile* tile : engine::FindObjectsOfType<Tile>())
        if (tile->GetGameObject().ActiveInHierarchy()) tiles.push_back(tile);
    ASSERT_EQ(tiles.size(), 1u);
    const Tile& tile = *tiles[0];
    const auto* panel = tile.GetGameObject().GetComponentInParent<WindowContentScrollVController>();
    ASSERT_NE(panel, nullptr);
    // An object without a screen rectangle gives -1, since there is no centre to return.
    const auto centre = [](const engine::GameObject& object) {
        const auto rect = engine::UiProbe::ScreenRect(object);
        return rect ? rect->Center().x : -1.0f;
    };
    // The return type is spelled out because a deduced one would copy the object instead of
    // referring to it. A label missing from the dictionary makes at() throw, which fails the test.
    const auto caption = [&](std::string_view label) -> const engine::GameObject& {
        return *panel->headerTextGODict.at(std::string(label)).Get();
    };
    const struct {
        std::string_view label;
        const engine::GameObject& column;
    } columns[] = {{"LBLY0618", *tile.performanceProgressFullImage},
                   {"LBLY0624", *tile.degradationProgressFullImage},
                   {"LBLY0619", tile.workshopNumText->GetGameObject()},
                   {"LBLY0623", tile.statusText->GetGameObject()}};
    for (const auto& column : columns) {
        EXPECT_TRUE(caption(column.label).ActiveInHierarchy()) << column.label;
        // Centres may differ by up to 2: 400 against 401.5 passes, 400 against 403 does not.
        EXPECT_NEAR(centre(caption(column.label)), centre(column.column), 2.0f) << column.label;
    }
    // The machine's header stands at the left of its picture and name.
    const auto machine = engine::UiProbe::ScreenRect(caption("LBLY0622"));
    const auto icon = engine::UiProbe::ScreenRect(tile.machineIcon->GetGameObject());
    const auto type = engine::UiProbe::ScreenRect(tile.typeOfMachineText->GetGameObject());
    ASSERT_TRUE(machine && icon && type);
    // This header covers two parts, so overlap is checked and not a shared centre. With a picture
    // from 20 to 80 and a name starting at 90, a header from 20 to 160 passes, while one ending at
    // 85 does not reach the name.
    EXPECT_LT(machine->x, icon->x + icon->width);
    EXPECT_GT(machine->x + machine->width, type->x);
}

INSTANTIATE_TEST_SUITE_P(Screens, MachineListHeadersTest, ::testing::ValuesIn(engine::form::FormCheck::Screens),
                         [](const auto& info) {
                             // The sizes are joined with a letter because GoogleTest accepts only
                             // letters, digits and underscores in these names.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(MachineListTilesTest, TheBarOfTheSuggestedImprovementIsActive) {
    const auto marked = Placed();
    // The second machine is never marked, which shows that the mark belongs to one machine and not
    // to every durability bar.
    const auto plain = Placed();
    MachineImproveHelper::AddMachineToImproveIconMachineControllerList(marked,
                                                                       MachineImprovementDescription::ImprovementType::Durability);
    OpenList();
    Tile* tile = TileOf(marked);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->durabilityImproveAnimator->GetBool(Tile::IMPROVE_ICON_ANIMATION_PARM));
    EXPECT_FALSE(tile->performanceImproveAnimator->GetBool(Tile::IMPROVE_ICON_ANIMATION_PARM));
    EXPECT_FALSE(tile->reliabilityImproveAnimator->GetBool(Tile::IMPROVE_ICON_ANIMATION_PARM));
    EXPECT_FALSE(TileOf(plain)->durabilityImproveAnimator->GetBool(Tile::IMPROVE_ICON_ANIMATION_PARM));

    // The list stays open here, so its tiles must notice the cleared mark by themselves within the
    // next frames.
    MachineImproveHelper::ClearImproveIconMachineDict();
    Frames(2);
    EXPECT_FALSE(tile->durabilityImproveAnimator->GetBool(Tile::IMPROVE_ICON_ANIMATION_PARM));
}

}  // namespace
}  // namespace windows::testing
