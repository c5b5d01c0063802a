// How a machine is drawn and answers the finger: its box over exactly its body tiles, thirty models told apart,
// the views following the saved state, a tap collecting profit and the next asking for the machine window, and the
// drag of move mode snapping tile by tile with the camera following at the edges.
#include "factory/MachineView.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "core/Singleton.h"
#include "engine/log/CapturingSink.h"
#include "engine/look/IsoArt.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineLook.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "factory/WorkshopFloor.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using engine::Vector2;
using Type = MachineDescription::TypeOfMachine;

// Scene fixture for one machine view at a time. The base fixture supplies the saved game, the
// wallet and the frame step; this one adds the catalogue, a workshop and a camera, and each test
// changes the saved state or feeds touches, runs a frame and reads what the view shows.
class MachineViewTest : public FactoryTest {
protected:
    // The catalogue has to be filled before Spawn, which looks its model up there. The members
    // declared below are already built when this body runs, so the camera can be set here.
    MachineViewTest() {
        engine::GameObject::Create("repositories").AddComponent<MachineRepositoryIniter>().InitRepositories();
        Singleton::Instance().workshop = std::make_shared<Workshop>("test", 25, 20);
        engine::Screen::SetSize({1920, 1080});
        camera.SetOrthographicSize(2.0f);
    }

    // Spawn replaces `state` and `controller`, so after a second call they speak of the newest
    // machine alone. The controller gets its description, state and tile before the view is added,
    // and the closing Step gives the view one frame with all of them in place.
    MachineView& Spawn(Type type, Vector2 at) {
        const auto model = MachineItemRepository::FindMachine(type);
        state = MachineState::ConstructFromMachineDescription(*model, false);
        engine::GameObject& object = engine::GameObject::Create(state->SceneObjectId());
        object.AddComponent<engine::SpriteRenderer>().SetSprite(MachineLook::SpriteOf(*model));
        controller = &object.AddComponent<MachineController>();
        controller->machineDescription = model;
        controller->InitFromObjectState(state);
        controller->SetPositionIso(at);
        auto& view = object.AddComponent<MachineView>();
        Step();
        return view;
    }
    // A finger dragged by `delta` screen pixels over one frame, then lifted.
    void Drag(Vector2 delta, Vector2 from = {960, 540}) {
        // Press, move and lift each get a frame of their own, and a last frame without touches
        // lets the release settle before the caller checks. The default start is the middle of the
        // screen, where the edge scroll is zero, so the camera does not add to the drag.
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchDown(1, from);
        Step(0.02f);
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchMove(1, from + delta);
        Step(0.02f);
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchUp(1, from + delta);
        Step(0.02f);
        engine::SceneInput::BeginFrame();
        Step(0.02f);
    }
    // The screen movement that the drag turns into this tile movement.
    Vector2 ScreenDeltaOf(Vector2 tiles) const {
        // A tile difference is passed through a mapping made for positions, which holds only while
        // tile (0, 0) maps to the world origin. The vertical part is negated because touch y grows
        // downwards and world y upwards.
        const engine::Vector3 world = Singleton::Instance().isoWorld.ToScreenFromIso2(tiles);
        return Vector2{world.x, -world.y} * camera.PixelsPerUnit();
    }

    // A reference to a component that its scene object holds; the constructor and ScreenDeltaOf
    // both depend on it.
    engine::Camera2D& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
    std::shared_ptr<MachineState> state;
    // Borrowed from the spawned object: null before the first Spawn, and not to be used once that
    // object is destroyed.
    MachineController* controller = nullptr;
};

// The world point of a pixel of the box picture, counted from its top-left corner.
Vector2 WorldOfPixel(const engine::SpriteRenderer& sprite, engine::PixelSize pixels, Vector2 pixel) {
    // Corner 0 is the lower left and corner 2 the upper right, while picture rows count from the
    // top, hence the flip. Pixel (0, 0) gives the full height above corner 0, and a pixel in the
    // row at `pixels.height` gives none.
    const auto corners = sprite.WorldCorners();
    const Vector2 size = corners[2] - corners[0];
    return corners[0] + Vector2{pixel.x / pixels.width * size.x, (1.0f - pixel.y / pixels.height) * size.y};
}

// Compares two independent routes to the same four points: the corners of the footprint within the
// picture, carried into the world by the sprite, and the corners of the body tiles as the workshop
// floor places them.
TEST_F(MachineViewTest, EachBoxCoversExactlyItsBodyTiles) {
    for (const Type type : {Type::LP1, Type::DS30, Type::FS10, Type::PK26, Type::OS7}) {
        MachineView& view = Spawn(type, {9, 7});
        const auto model = controller->machineDescription;
        const engine::Footprint footprint = MachineLook::BodyFootprint(*model);
        const engine::PixelSize pixels = engine::IsoArt::BoxSize(footprint);
        const Vector2 back = engine::IsoArt::BoxAnchor(footprint);
        const float half = engine::IsoArt::TileWidth / 2.0f, halfHigh = engine::IsoArt::TileHeight / 2.0f;
        // Footprint width runs along tile y and depth along tile x, so the two arrays below must
        // keep the same order: back, right, front, left. With width 1 and depth 3 the front corner
        // lies two half tiles left of the back one and four half heights lower.
        const float w = static_cast<float>(footprint.width), d = static_cast<float>(footprint.depth);
        // The picture's back, right, front and left corners of its footprint, and the body's on the floor.
        const Vector2 artCorners[] = {back, back + Vector2{half * w, halfHigh * w},
                                      back + Vector2{half * (w - d), halfHigh * (w + d)},
                                      back + Vector2{-half * d, halfHigh * d}};
        // The body starts one tile before the anchor. With a tile width of 2 and the anchor at 9
        // it spans x from 8 to 11, which is the three tiles 8, 9 and 10.
        const float x0 = 9.0f - 1.0f, x1 = 9.0f + model->tileWidth, y0 = 7.0f, y1 = 7.0f + model->tileHeight;
        const engine::Vector3 floorCorners[] = {WorkshopFloor::CornerPos(x1, y1), WorkshopFloor::CornerPos(x1, y0),
                                                WorkshopFloor::CornerPos(x0, y0), WorkshopFloor::CornerPos(x0, y1)};
        ASSERT_NE(view.Body(), nullptr);
        for (int i = 0; i < 4; ++i) {
            const Vector2 drawn = WorldOfPixel(*view.Body(), pixels, artCorners[i]);
            EXPECT_NEAR(drawn.x, floorCorners[i].x, 1e-3f) << MachineDescription::TypeName(type) << " corner " << i;
            EXPECT_NEAR(drawn.y, floorCorners[i].y, 1e-3f) << MachineDescription::TypeName(type) << " corner " << i;
        }
        // The box is removed before the next type is spawned on the same tile.
        engine::Destroy(&view.GetGameObject());
        Step();
    }
}

// Sets drop duplicates, so a set as large as the model count proves that no two models share an
// entry. A silhouette is the width, depth and height together; two models may agree in one or two
// of them.
TEST_F(MachineViewTest, TheThirtyModelsDifferInSilhouetteAndGlyph) {
    std::set<std::tuple<int, int, int>> silhouettes;
    std::set<std::string> glyphs;
    std::set<std::string> sprites;
    int models = 0;
    // Telling the models apart asks the catalogue for none that it lacks, the empty cell's placeholder included.
    engine::CapturingSink log;
    // Entries without a catalogue model are skipped here, and the count of 30 at the end catches a
    // model that went missing that way.
    for (const auto& entry : TypeOfMachineEntries) {
        if (entry.value == Type::None) continue;
        const auto model = MachineItemRepository::FindMachine(entry.value);
        if (!model) continue;
        ++models;
        const engine::Footprint footprint = MachineLook::BodyFootprint(*model);
        // The extra tile is the one before the anchor: a tile width of 2 gives a depth of 3.
        EXPECT_EQ(footprint.depth, model->tileWidth + 1) << entry.name;
        EXPECT_EQ(footprint.width, model->tileHeight) << entry.name;
        silhouettes.insert({footprint.width, footprint.depth, footprint.height});
        glyphs.insert(std::string(MachineLook::PlateLetters(entry.name)));
        sprites.insert(MachineLook::SpriteOf(*model));
    }
    // The placeholder is drawn only for what it may log, since its type is not among those the
    // loop looked up.
    const auto placeholder = std::make_shared<MachineDescription>(MachineDescription::KindOfMachine::None, Type::None);
    MachineLook::SpriteOf(*placeholder);
    for (const auto& line : log.entries) EXPECT_EQ(line.message.find("was not found"), std::string::npos) << line.message;
    EXPECT_EQ(models, 30);
    EXPECT_EQ(silhouettes.size(), 30u);
    EXPECT_EQ(glyphs.size(), 30u);
    EXPECT_NE(MachineLook::PaintOf(Type::LP1), MachineLook::PaintOf(Type::KO2));
}

// The state is written directly and the view is never told; each Step must be enough for it to
// catch up.
TEST_F(MachineViewTest, TheViewsFollowTheSavedState) {
    MachineView& view = Spawn(Type::LP1, {9, 7});
    // Two different levels show a mix-up of the bars: segment bar 1 carries reliability, bar 2
    // performance, and bar 0 stays empty.
    state->performanceLvl = 3;
    state->reliabilityLvl = 5;
    Step();
    EXPECT_EQ(view.ShownSegments(0), 0);
    EXPECT_EQ(view.ShownSegments(1), 5);
    EXPECT_EQ(view.ShownSegments(2), 3);

    // Both the status and the flag are set, as the stop mark and the controller's action state are
    // checked together. The action state is saved as an integer, hence the cast.
    state->status = MachineState::Status::Broke;
    state->isBroken = true;
    Step();
    EXPECT_EQ(view.ShownStopMark(), MachineView::StopMark::Broke);
    EXPECT_EQ(state->actionState, static_cast<std::int32_t>(MachineController::ActionState::Broken));
    // The status is still Broke here, yet a repair under way takes the mark off and shows the
    // progress bar instead.
    state->SetIsRepaired(true);
    Step();
    EXPECT_EQ(view.ShownStopMark(), MachineView::StopMark::None);
    EXPECT_TRUE(view.RepairProgressBarIsActive());
    state->status = MachineState::Status::EmplDebtSalary;
    state->isBroken = false;
    Step();
    EXPECT_FALSE(view.RepairProgressBarIsActive());
    EXPECT_EQ(view.ShownStopMark(), MachineView::StopMark::EmplDebtSalary);
}

// One tap does one thing: while profit waits it is collected, and the window opens only on a tap
// that finds none. No frame runs between the tap and the checks, so the wallet and the bubble must
// change within OnClick itself.
TEST_F(MachineViewTest, ATapCollectsTheProfitAndTheNextAsksForTheMachineWindow) {
    MachineView& view = Spawn(Type::LP1, {9, 7});
    gameData->isOrderPorfitLocked = false;
    state->profitRub = 500.0f;
    Step();
    ASSERT_TRUE(view.RewardIsActive());
    const double before = wallet.MoneyRUB();
    view.OnScenePointerDown({});
    EXPECT_EQ(view.OnClick(), MachineView::TapAction::CollectProfit);
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), before + 500.0);
    EXPECT_FALSE(view.RewardIsActive());
    view.OnScenePointerDown({});
    EXPECT_EQ(view.OnClick(), MachineView::TapAction::OpenMachineWindow);
}

// The lock hides the bubble but leaves the 500 in the state, so the bubble returns once the lock
// is lifted.
TEST_F(MachineViewTest, ADragIsNoTapAndTheProfitLockHidesTheBubble) {
    MachineView& view = Spawn(Type::LP1, {9, 7});
    gameData->isOrderPorfitLocked = true;
    state->profitRub = 500.0f;
    Step();
    EXPECT_FALSE(view.RewardIsActive());
    gameData->isOrderPorfitLocked = false;
    Step();
    ASSERT_TRUE(view.RewardIsActive());

    // The finger moves 40 pixels between press and click, so the click is ignored and the profit
    // stays where it was.
    view.OnScenePointerDown({});
    engine::SceneInput::TouchDown(1, {100, 100});
    Step(0.02f);
    engine::SceneInput::BeginFrame();
    engine::SceneInput::TouchMove(1, {140, 100});  // beyond the 9.6 px of a 96-dpi screen
    Step(0.02f);
    EXPECT_EQ(view.OnClick(), MachineView::TapAction::Ignored);
    EXPECT_TRUE(view.RewardIsActive());
    EXPECT_FLOAT_EQ(state->ProfitRub(), 500.0f);
}

TEST_F(MachineViewTest, AMoveModeDragSnapsToWholeTiles) {
    Spawn(Type::LP1, {9, 7});
    controller->mode = MachineController::Mode::Move;
    // Dividing by the sensitivity cancels the factor the view applies, so the numbers here are
    // tiles moved: 9 + 0.8 = 9.8, which rounds to 10.
    Drag(ScreenDeltaOf({0.8f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{10, 7}));

    // Half a tile from an even coordinate stays, and the rest waits for the next drag.
    controller->SetPositionIso({10, 7});
    // 10.5 rounds to the even 10. The next 0.2 is added to the waiting half, and 10.7 gives 11;
    // had the half been lost, 10.2 would have stayed at 10.
    Drag(ScreenDeltaOf({0.5f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{10, 7}));
    Drag(ScreenDeltaOf({0.2f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{11, 7}));

    // A step out of the floor is refused, and what was summed is dropped with it.
    controller->SetPositionIso({19, 7});
    // 19.8 would be tile 20, which is refused. From a cleared sum, -0.6 gives 18.4 and so 18; with
    // the 0.8 kept, the sum of 0.2 would have left the machine at 19.
    Drag(ScreenDeltaOf({0.8f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{19, 7}));
    Drag(ScreenDeltaOf({-0.6f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{18, 7}));

    // A machine outside may always come back.
    controller->SetPositionIso({21, 7});
    // 20.2 rounds to 20, the very tile refused above when coming from 19. Here it is accepted,
    // because the machine starts farther out.
    Drag(ScreenDeltaOf({-0.8f / MachineView::MACHINE_MOVE_SENSITIVE, 0.0f}));
    EXPECT_EQ(state->curIsoPos, (Vector2{20, 7}));
}

TEST_F(MachineViewTest, AFingerNearAnEdgeScrollsTowardsIt) {
    struct Case {
        Vector2 finger;
        Vector2 delta;
    };
    // The delta points away from the horizontal edge the finger is near: right gives a negative x,
    // left a positive one. At x 1635 the finger is still short of the right margin, which starts
    // somewhere before 1800.
    for (const Case& c : {Case{{1800, 500}, {-1.8f, 0}}, Case{{100, 500}, {1.8f, 0}}, Case{{900, 100}, {0, -1.8f}},
                          Case{{900, 1000}, {0, 1.8f}}, Case{{960, 540}, {0, 0}}, Case{{1635, 500}, {0, 0}}}) {
        EXPECT_EQ(MachineView::EdgeScrollDelta(c.finger, 1920, 1080), c.delta) << c.finger.x << "," << c.finger.y;
    }
}

// The second frame brings no touch event, only a finger still down, so scrolling must depend on
// where the finger is and not on its movement.
TEST_F(MachineViewTest, HoldingTheFingerAtTheRightEdgeKeepsTheCameraMoving) {
    Spawn(Type::LP1, {9, 7});
    controller->mode = MachineController::Mode::Move;
    engine::SceneInput::BeginFrame();
    engine::SceneInput::TouchDown(1, {1800, 540});
    Step(0.02f);
    engine::SceneInput::BeginFrame();
    engine::SceneInput::TouchMove(1, {1810, 540});
    Step(0.02f);
    const float x = camera.Position().x;
    EXPECT_GT(x, 0.0f);
    engine::SceneInput::BeginFrame();  // resting
    Step(0.02f);
    EXPECT_GT(camera.Position().x, x);
}

}  // namespace
}  // namespace factory::testing
