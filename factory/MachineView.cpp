/*
 * Draws a machine in the workshop and turns taps and drags on it into actions. Start builds the
 * sprites once; Update then compares the machine's state with the last shown values and touches
 * the sprites where they differ. Input and drawing share rewardIsActive: while the bubble is up, a
 * tap collects the profit and the improvement badge stays down. In move mode Update also follows
 * the finger, shifting the machine tile by tile and scrolling the camera at the screen's edges.
 */
#include "factory/MachineView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderSelectMode.h"
#include "engine/look/IsoArt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/view/Animator.h"
#include "factory/CamController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImproveActionSceneIconController.h"
#include "factory/MachineLook.h"
#include "factory/MachineState.h"
#include "factory/RewardContentController.h"
#include "factory/WorkshopFloor.h"
#include "personnel/ManController.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_MachineImprove.h"
#include "story/StoryStateEdu_Profit.h"
#include "ui/UIIconRepository.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

using engine::Vector2;

// Rows 1 to 3: durability, reliability, performance.
constexpr std::array<engine::Color, MachineView::INDICATOR_ROWS> SegmentPaint{{
    {0.24f, 0.60f, 0.95f, 1.0f},
    {0.95f, 0.58f, 0.20f, 1.0f},
    {0.48f, 0.76f, 0.26f, 1.0f},
}};
constexpr engine::Color SegmentBack{0.15f, 0.15f, 0.18f, 0.85f};
constexpr engine::Color BarBack{0.15f, 0.15f, 0.18f, 0.9f};
constexpr engine::Color BarFill{0.48f, 0.76f, 0.26f, 1.0f};
constexpr Vector2 SegmentSize{0.07f, 0.035f};
constexpr float SegmentGap = 0.012f;
// Above the plate on the box's top.
constexpr float IndicatorLift = 0.18f;
constexpr Vector2 BubbleSize{0.32f, 0.32f};
constexpr Vector2 BarSize{0.5f, 0.06f};
constexpr Vector2 MarkSize{0.26f, 0.26f};
// The tutorial's marker, pointing down, clears the bubble by this much.
constexpr float EduMarkLift = 0.22f;
// Of the improvement badge, what its icon takes.
constexpr float ImproveIconShare = 0.7f;
constexpr int IconPixels = 64;
// The marks' and the tint's colours.
constexpr engine::Color BrokeColor{0.95f, 0.27f, 0.27f, 1.0f};
constexpr engine::Color WornColor{0.95f, 0.58f, 0.20f, 1.0f};
constexpr engine::Color DebtColor{0.95f, 0.85f, 0.25f, 1.0f};
constexpr engine::Color LeaveColor{0.6f, 0.6f, 0.6f, 1.0f};
// The tint takes red, green and blue from the controller and only its alpha from here, so the
// floor stays visible beneath it.
constexpr float TintAlpha = 0.65f;

engine::Color MarkColor(MachineView::StopMark mark) {
    switch (mark) {
        case MachineView::StopMark::Broke:
            return BrokeColor;
        case MachineView::StopMark::FullDegradation:
            return WornColor;
        case MachineView::StopMark::EmplDebtSalary:
            return DebtColor;
        default:
            return LeaveColor;
    }
}

// A handle whose sprite is gone is skipped, and SetActive is called only on a real change, so
// callers may repeat this freely.
void SetShown(engine::Handle<engine::SpriteRenderer>& sprite, bool shown) {
    if (engine::SpriteRenderer* live = sprite.Get(); live && live->GetGameObject().ActiveSelf() != shown)
        live->GetGameObject().SetActive(shown);
}

}  // namespace

// In the default rounding mode halves go to the even tile: 2.5 gives 2 and 3.5 gives 4.
Vector2 MachineView::RoundTile(Vector2 pos) { return {std::nearbyint(pos.x), std::nearbyint(pos.y)}; }

Vector2 MachineView::EdgeScrollDelta(Vector2 finger, float w, float h) {
    // The integer division comes first, so the strip grows in steps of 100 pixels: a width of 1080
    // gives 10 times the factor, and so does 1010. Below 100 pixels the strip has no width.
    const auto ew = static_cast<float>(static_cast<int>(w) / 100 * SCREEN_PART_MOVE_FACTOR);
    const auto eh = static_cast<float>(static_cast<int>(h) / 100 * SCREEN_PART_MOVE_FACTOR);
    Vector2 delta;
    // The right edge sets a negative step and the left edge adds a positive one, so if the two
    // strips overlapped they would cancel to zero.
    if (finger.x > w - ew) delta.x = -SCREEN_MOVE_DISTANCE;
    if (finger.x < ew) delta.x += SCREEN_MOVE_DISTANCE;
    // Screen y runs down here: the top edge is small y, and there the view moves up.
    if (finger.y < eh) delta.y = -SCREEN_MOVE_DISTANCE;
    if (finger.y > h - eh) delta.y += SCREEN_MOVE_DISTANCE;
    return delta;
}

std::shared_ptr<MachineState> MachineView::State() const {
    // The record is fetched through the controller on each call, so a record exchanged there is
    // picked up at once. Callers must check for nullptr.
    const MachineController* controller = Controller();
    return controller ? controller->MachineState() : nullptr;
}

void MachineView::Start() {
    try {
        MachineController* controller = Controller();
        if (!controller || !controller->machineDescription) {
            DebugQuor::LogError(fmt::format("MachineView.Start() | {0} has no machine to show", GetGameObject().Name()));
            return;
        }
        Build(*controller, *controller->machineDescription);
    } catch (const std::exception& error) {
        // Build sets body early, so after a later failure Update still runs with the handles made
        // so far; SetShown passes over the empty ones.
        DebugQuor::LogError(fmt::format("MachineView.Start() | {0}", error.what()));
    }
}

engine::SpriteRenderer& MachineView::Overlay(const char* name, std::string sprite, Vector2 size, Vector2 pos,
                                             Vector2 pivot) {
    // The new object is a child of the view, so pos is an offset within the view. Callers change
    // the sort order and switch off what should start hidden.
    engine::GameObject& object = engine::GameObject::Create(name, &GetGameObject());
    object.GetTransform().SetLocalPosition({pos.x, pos.y, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetPivot(pivot);
    renderer.SetSortOrder(OVERLAY_ORDER);
    return renderer;
}

void MachineView::Build(MachineController& controller, const MachineDescription& model) {
    // Meant to run once for a view: a second call would add another collider and another set of
    // children beside the first.
    const engine::Footprint footprint = MachineLook::BodyFootprint(model);
    const engine::Vector3 zero = controller.ZeroTilePos();
    const engine::Vector3 origin = WorkshopFloor::Origin();
    const IsoWorld& world = Singleton::Instance().isoWorld;
    // A body corner relative to the anchor tile, in the view's own space.
    const auto local = [&](float x, float y) {
        const engine::Vector3 iso = world.ToScreenFromIso(x, y, 0.0f);
        // The floor's origin plus the projected corner is a place in the scene; taking away the
        // zero tile's place leaves the offset from the anchor tile.
        return Vector2{origin.x + iso.x - zero.x, origin.y + iso.y - zero.y};
    };
    const auto columns = static_cast<float>(model.tileWidth);
    const auto rows = static_cast<float>(model.tileHeight);

    // The box: its footprint's back corner on the body's back corner, wherever its object stands in the view.
    engine::GameObject* picture = controller.machineSprite.Get();
    // A machine without a separate picture object is drawn on the view's own object.
    if (!picture) picture = &GetGameObject();
    auto* sprite = picture->GetComponent<engine::SpriteRenderer>();
    // A sprite that is already there keeps its picture; only its size and pivot are set below.
    if (!sprite) {
        sprite = &picture->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(MachineLook::SpriteOf(model));
    }
    const engine::PixelSize pixels = engine::IsoArt::BoxSize(footprint);
    const Vector2 anchor = engine::IsoArt::BoxAnchor(footprint);
    const Vector2 size = WorkshopFloor::ArtToWorld(pixels);
    // The view's own object counts as offset zero, since its local position is its place in the
    // parent and not a shift within the view.
    const engine::Vector3 at = picture == &GetGameObject() ? engine::Vector3{} : picture->GetTransform().LocalPosition();
    const Vector2 backCorner = local(columns, rows) - Vector2{at.x, at.y};
    sprite->SetSize(size);
    // The pivot is a fraction of the sprite's size, and the anchor's y counts from the top, hence
    // the 1 - y. Taking off backCorner / size puts the anchor on the back corner instead of on the
    // object's origin. With an anchor at half the width, a size.x of 2 and a backCorner.x of 0.5,
    // the pivot is 0.5 - 0.25 = 0.25: the left edge falls at -0.5 and the anchor at 0.5.
    sprite->SetPivot({anchor.x / static_cast<float>(pixels.width) - backCorner.x / size.x,
                      1.0f - anchor.y / static_cast<float>(pixels.height) - backCorner.y / size.y});
    body = *sprite;

    // The tap area: the box's outline as the camera sees it.
    const float lift = WorkshopFloor::ArtToWorld({0, engine::IsoArt::BoxHeight(footprint)}).y;
    const Vector2 up{0.0f, lift};
    // The body reaches from -1 to columns along x but from 0 to rows along y, so it covers one
    // more tile along x than tileWidth says. The tile loop below walks the same range.
    const Vector2 front = local(-1.0f, 0.0f), right = local(columns, 0.0f);
    const Vector2 back = local(columns, rows), left = local(-1.0f, rows);
    // The points go round the outline in order. The front corner's top and the back corner's foot
    // fall inside the silhouette, so they are left out.
    GetGameObject().AddComponent<engine::PolygonCollider2D>().SetPoints(
        {front, right, right + up, back + up, left + up, left});

    // The tiles of the body: each tinted in move mode, and a set under one floor-tile object that the status blinks
    // act on, shown only while one runs.
    const std::string tile = engine::SpriteName::IsoTile(engine::Color::White());
    const Vector2 tileSize = WorkshopFloor::ArtToWorld({engine::IsoArt::TileWidth, engine::IsoArt::TileHeight});
    engine::GameObject& floorTile = engine::GameObject::Create("FloorTile", &GetGameObject());
    floorTile.SetActive(false);
    controller.floorTileGO = &floorTile;
    for (int x = -1; x < model.tileWidth; ++x)
        for (int y = 0; y < model.tileHeight; ++y) {
            // Half a tile from the corner is the tile's centre. The move tiles are kept in the
            // tiles list because RefreshMoveTint colours them one by one; the others need no
            // handle, as floorTile switches them as a group.
            const Vector2 at = local(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto& piece = Overlay("MoveTile", tile, tileSize, at);
            piece.SetSortOrder(WorkshopFloor::WALL_ORDER);
            piece.GetGameObject().SetActive(false);
            tiles.emplace_back(piece);
            auto& under = Overlay("Tile", tile, tileSize, at);
            under.SetSortOrder(WorkshopFloor::WALL_ORDER);
            under.GetGameObject().SetParent(&floorTile, false);
        }

    // Over the box's top: the indicator rows, then the repair bar, then the bubble or the stop mark.
    const Vector2 top = local((columns - 1.0f) * 0.5f, rows * 0.5f) + up;
    // There is one gap fewer than there are segments: four segments, for example, would take 0.28
    // + 0.036 = 0.316.
    const float rowWidth = INDICATOR_SEGMENTS * SegmentSize.x + (INDICATOR_SEGMENTS - 1) * SegmentGap;
    const std::string segmentBack = engine::SpriteName::Rounded(SegmentBack, 2);
    for (int row = 0; row < INDICATOR_ROWS; ++row)
        for (int k = 0; k < INDICATOR_SEGMENTS; ++k) {
            // Starting half a row to the left, plus half a segment, centres the row over the box.
            // Row 0 is the lowest, and each further row stands 0.035 + 0.012 = 0.047 higher.
            const Vector2 pos = top + Vector2{-rowWidth * 0.5f + SegmentSize.x * 0.5f + k * (SegmentSize.x + SegmentGap),
                                              IndicatorLift + row * (SegmentSize.y + SegmentGap)};
            auto& segment = Overlay("Segment", engine::SpriteName::Rounded(SegmentPaint[row], 2), SegmentSize, pos);
            segment.GetGameObject().SetActive(false);
            segments[row][k] = segment;
            // No handle is kept, as the backing stays on. It lies one order behind its segment, so
            // a level not yet reached appears as a dark slot.
            Overlay("SegmentBack", segmentBack, SegmentSize, pos).SetSortOrder(OVERLAY_ORDER - 1);
        }
    // With three rows this is 0.18 + 0.141 + 0.05 = 0.371 above the box's top.
    const float above = IndicatorLift + INDICATOR_ROWS * (SegmentSize.y + SegmentGap) + 0.05f;
    repairBarWidth = BarSize.x;
    auto& barBack = Overlay("RepairBar", engine::SpriteName::Rounded(BarBack, 3), BarSize, top + Vector2{0.0f, above});
    // Placed at the bar's left end and pivoted there, so widening it fills to the right: at half
    // progress it is 0.25 wide and ends in the middle of the backing.
    auto& barFill = Overlay("RepairBarFill", engine::SpriteName::Rounded(BarFill, 3), {0.0f, BarSize.y},
                            top + Vector2{-BarSize.x * 0.5f, above}, {0.0f, 0.5f});
    barFill.SetSortOrder(OVERLAY_ORDER + 1);
    barBack.GetGameObject().SetActive(false);
    barFill.GetGameObject().SetActive(false);
    repairBarBack = barBack;
    repairBarFill = barFill;
    // The bubble, the stop mark and the improvement badge share this place, so the badge has to
    // give way while the bubble is up.
    const Vector2 iconPos = top + Vector2{0.0f, above + BarSize.y + BubbleSize.y * 0.5f + 0.04f};
    auto& coin = Overlay("ProfitBubble", engine::SpriteName::Icon(engine::IconKind::RUB, IconPixels), BubbleSize,
                         iconPos);
    coin.GetGameObject().SetActive(false);
    bubble = coin;
    auto& mark = Overlay("StopMark", engine::SpriteName::Icon(engine::IconKind::Close, IconPixels), MarkSize, iconPos);
    mark.GetGameObject().SetActive(false);
    stopMark = mark;
    BuildImproveIcon(controller, iconPos);
    eduViewPos = iconPos + Vector2{0.0f, BubbleSize.y * 0.5f + EduMarkLift};
}

void MachineView::BuildImproveIcon(MachineController& controller, Vector2 pos) {
    using Type = MachineImprovementDescription::ImprovementType;
    // The background starts without a sprite, because its colour depends on the improvement type,
    // which is chosen later.
    auto& background = Overlay("ImproveIcon", {}, BubbleSize, pos);
    engine::GameObject& badge = background.GetGameObject();
    auto& icon = engine::GameObject::Create("Icon", &badge).AddComponent<engine::SpriteRenderer>();
    icon.SetSize(BubbleSize * ImproveIconShare);
    icon.SetSortOrder(OVERLAY_ORDER + 1);
    auto& item = badge.AddComponent<MachineImproveActionSceneIconController>();
    item.backgroundIconSR = background;
    item.iconSR = icon;
    item.animator = badge.AddComponent<engine::Animator>();
    const UIIconRepository* icons = UIIconRepository::Instance();
    const auto iconOf = [icons](Type type) {
        // Without a repository all three types get the same pointer icon, and only the
        // background's colour tells them apart.
        return icons ? icons->GetMachineImproveIcon(type) : engine::SpriteName::Icon(engine::IconKind::Pointer, IconPixels);
    };
    // Rows 3, 2 and 1 of the indicator: performance, reliability, durability.
    item.backgroundIconPerformanceSprite = engine::SpriteName::Rounded(SegmentPaint[2], IconPixels / 2);
    item.backgroundIconReliabilitySprite = engine::SpriteName::Rounded(SegmentPaint[1], IconPixels / 2);
    item.backgroundIconDurabilitySprite = engine::SpriteName::Rounded(SegmentPaint[0], IconPixels / 2);
    item.iconPerformanceSprite = iconOf(Type::Performance);
    item.iconReliabilitySprite = iconOf(Type::Reliability);
    item.iconDurabilitySprite = iconOf(Type::Durability);
    item.machineController = controller;
    // Called once the renderers, the animator, the sprites and the machine are in place, so that
    // it finds the badge fully wired.
    item.InitView();
    badge.SetActive(false);
    // InitImproveSceneIconView reaches the badge through the controller, not through a field of
    // the view.
    controller.improveActionSceneIconController = item;
}

void MachineView::Update() {
    try {
        MachineController* controller = Controller();
        const std::shared_ptr<MachineState> state = State();
        if (!controller || !state || !body) return;
        // The drag comes before Refresh, so the tint and the marks are drawn from the controller's
        // state after this frame's step.
        if (controller->mode == MachineController::Mode::Move) MoveMachine();
        Refresh(*controller, *state);
    } catch (const std::exception& error) {
        // Caught within the frame: a failed update is logged and the next frame tries again.
        DebugQuor::LogError(fmt::format("MachineView.Update() | {0}", error.what()));
    }
}

void MachineView::Refresh(MachineController& controller, MachineState& state) {
    const auto animation = static_cast<std::int32_t>(GetCurrentAnimation());
    // Asked for only when the wanted action differs from the one in the record, so a running
    // animation is not started anew each frame.
    if (state.actionState != animation) controller.SetAnimation(animation);
    // The repair bar and the bubble are settled before the improvement badge, which reads
    // repairProgressBarIsActive and rewardIsActive to learn whether it may show.
    RefreshRepairBar(state);
    // The tutorial's marker over the machine keeps the bubble down.
    if (controller.EduViewShows())
        HideRewardAnimation();
    else if (!rewardIsActive && HasProfit())
        ShowReward(true);
    InitImproveSceneIconView(controller);
    RefreshIndicator(state);
    RefreshStopMark(state);
    RefreshMoveTint(controller);
}

void MachineView::RefreshRepairBar(MachineState& state) {
    // The bar needs both a fault and IsRepaired(), the same condition on which StopMarkOf drops
    // the mark, so the bar takes over from the mark.
    const bool shown = (state.IsBroken() || state.IsFullDegradation()) && state.IsRepaired();
    if (shown != repairProgressBarIsActive) {
        repairProgressBarIsActive = shown;
        SetShown(repairBarBack, shown);
        SetShown(repairBarFill, shown);
    }
    if (!shown) return;
    // Full degradation is measured by its restore progress, even if the machine is broken as well.
    // The clamp keeps the fill within its backing.
    const float value = std::clamp(state.IsFullDegradation() ? state.RestoreProgressPercent(false)
                                                             : state.RepairProgressPercent(false),
                                   0.0f, 1.0f);
    // Hiding the bar changes neither shownRepair nor the fill's width, so the two still agree when
    // the bar comes back.
    if (value == shownRepair) return;
    shownRepair = value;
    if (engine::SpriteRenderer* fill = repairBarFill.Get()) fill->SetSize({repairBarWidth * value, BarSize.y});
}

void MachineView::RefreshIndicator(const MachineState& state) {
    // The order has to match SegmentPaint, or a level would light the row of another colour.
    const std::array<int, INDICATOR_ROWS> levels{state.DurabilityLvl(), state.ReliabilityLvl(), state.PerformanceLvl()};
    for (int row = 0; row < INDICATOR_ROWS; ++row) {
        if (levels[row] == shownLevels[row]) continue;
        // Level 2 lights segments 0 and 1, and level 0 lights none.
        for (int k = 0; k < INDICATOR_SEGMENTS; ++k) SetShown(segments[row][k], levels[row] >= k + 1);
        shownLevels[row] = levels[row];
    }
}

void MachineView::RefreshStopMark(const MachineState& state) {
    const StopMark mark = StopMarkOf(state);
    if (mark == shownStopMark) return;
    shownStopMark = mark;
    SetShown(stopMark, mark != StopMark::None);
    // A hidden mark keeps its old colour; the next mark sets its own when it appears.
    if (engine::SpriteRenderer* sprite = stopMark.Get(); sprite && mark != StopMark::None)
        sprite->SetColor(MarkColor(mark));
}

void MachineView::RefreshMoveTint(const MachineController& controller) {
    // Select mode tints the tiles too, not only move mode.
    const bool tinted = controller.mode != MachineController::Mode::None;
    const engine::Color color = engine::Color{controller.BackgroundTileColor().r, controller.BackgroundTileColor().g,
                                              controller.BackgroundTileColor().b, TintAlpha};
    // While the tiles are hidden a new colour is ignored. Nothing is lost by that: turning the
    // tint on makes shownTint differ, and the current colour is applied then.
    if (shownTint == tinted && (!tinted || color == shownTintColor)) return;
    shownTint = tinted;
    shownTintColor = color;
    for (auto& tile : tiles) {
        SetShown(tile, tinted);
        if (engine::SpriteRenderer* sprite = tile.Get()) sprite->SetColor(color);
    }
}

void MachineView::InitImproveSceneIconView(MachineController& controller) {
    // Has its own catch, so a failure in the badge does not keep Refresh from updating the
    // indicator, the stop mark and the tint.
    try {
        MachineImproveActionSceneIconController* icon = controller.ImproveActionSceneIconController();
        // The wish to show the icon comes from the controller; the view decides only whether there
        // is room for it.
        if (!controller.IsImproveIconActive()) {
            if (icon && icon->IsActive()) icon->Hide();
            return;
        }
        if (!icon) return;
        // The bubble and the repair bar take precedence; the badge returns on a later call, once
        // both are gone.
        if (rewardIsActive || repairProgressBarIsActive) {
            if (icon->IsActive()) icon->Hide();
        } else if (!icon->IsActive()) {
            icon->RunShowAnimation();
        }
        // Tested after the show above, so a badge that has just become active gets its improvement
        // type in the same call.
        if (icon->IsActive() && icon->GetImprovementType() != controller.ImproveIconType())
            controller.SetImprovementTypeImproveActionSceneIconController(controller.ImproveIconType());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineView.InitImproveSceneIconView() | {0}", error.what()));
    }
}

void MachineView::HideRewardAnimation() {
    // Refresh calls this every frame while the tutorial's marker is up, so repeats must cost
    // nothing.
    if (!rewardIsActive) return;
    ShowReward(false);
    // The bubble's place is free now, so the badge is brought up to date at once.
    if (MachineController* controller = Controller()) InitImproveSceneIconView(*controller);
}

void MachineView::ShowReward(bool show) {
    // Refresh raises the bubble but does not lower it when the profit falls to zero; a tap or the
    // tutorial's marker takes it down.
    rewardIsActive = show;
    SetShown(bubble, show);
}

int MachineView::ShownSegments(int row) const {
    int shown = 0;
    // Counts the segments really switched on in the scene, not the remembered levels. A row out of
    // range throws, and so does a negative one, which the cast turns into a huge index.
    for (const auto& segment : segments.at(static_cast<std::size_t>(row)))
        if (const engine::SpriteRenderer* sprite = segment.Get(); sprite && sprite->GetGameObject().ActiveSelf())
            ++shown;
    return shown;
}

MachineView::StopMark MachineView::StopMarkOf(const MachineState& state) {
    switch (state.CurStatus()) {
        case MachineStatus::Broke:
            // Once the repair is under way the progress bar speaks for the machine. The two
            // employee marks below have no such exception and stay as long as the status does.
            return state.IsRepaired() ? StopMark::None : StopMark::Broke;
        case MachineStatus::FullDegradation:
            return state.IsRepaired() ? StopMark::None : StopMark::FullDegradation;
        case MachineStatus::EmplDebtSalary:
            return StopMark::EmplDebtSalary;
        case MachineStatus::EmplLeave:
            return StopMark::EmplLeave;
        default:
            return StopMark::None;
    }
}

bool MachineView::HasProfit() const {
    const std::shared_ptr<MachineState> state = State();
    if (!state) return false;
    if (const GameDataManager* gameData = GameDataManager::Instance(); gameData && gameData->isOrderPorfitLocked)
        return false;
    // One positive amount out of the three is enough for a bubble.
    if (state->ProfitRub() <= 0.0f && state->ProfitGold() <= 0.0f && state->ProfitExp() <= 0.0f) return false;
    if (!StoryStateEdu::IsEduActive()) return true;
    // Until the profit lesson is done only the tutorial's first machine shows its bubble, and none does while the
    // improvement lesson runs.
    if (const std::shared_ptr<MachineState> first = StoryStateEdu_Profit::FirstMachine();
        first && first != state && !StoryState::IsStoryDone(StoryStateType::Of<StoryStateEdu_Profit>()))
        return false;
    // Reached by the first machine, by the others once the profit lesson is done, and by every
    // machine when there is no first machine to compare with.
    return !StoryState::IsStoryActive(StoryStateType::Of<StoryStateEdu_MachineImprove>());
}

MachineController::ActionState MachineView::GetCurrentAnimation() const {
    const std::shared_ptr<MachineState> state = State();
    if (!state) return MachineController::ActionState::Idle;
    switch (state->CurStatus()) {
        case MachineStatus::Work: {
            const MachineController* controller = Controller();
            // A robot works without a worker, so its status alone decides.
            if (controller && controller->machineDescription && controller->machineDescription->isRobot)
                return MachineController::ActionState::Work;
            // For other machines the status Work is not enough: the machine moves only while its
            // worker's own action is Work, and stands idle when the worker is missing or busy with
            // something else.
            const std::shared_ptr<ManState> worker = state->GetEmplState(ManType::Worker);
            const bool working =
                worker && worker->actionState == static_cast<std::int32_t>(ManController::ActionState::Work);
            return working ? MachineController::ActionState::Work : MachineController::ActionState::Idle;
        }
        case MachineStatus::Broke:
            return MachineController::ActionState::Broken;
        case MachineStatus::FullDegradation:
            return MachineController::ActionState::FullDegradation;
        // The employee reasons have no animation of their own; the machine stands idle and the
        // stop mark tells why.
        default:
            return MachineController::ActionState::Idle;
    }
}

void MachineView::OnScenePointerDown(const engine::ScenePointerEventData& /*eventData*/) {
    if (MachineController* controller = Controller()) controller->OnTouchDown();
}

// The tap is acted on at release, when the controller can already tell a drag from a tap.
void MachineView::OnScenePointerUp(const engine::ScenePointerEventData& /*eventData*/) { OnClick(); }

MachineView::TapAction MachineView::OnClick() {
    TapAction action = TapAction::Nothing;
    MachineController* controller = Controller();
    try {
        const std::shared_ptr<MachineState> state = State();
        if (!controller || !state) return TapAction::Ignored;
        // Tested first, so that the end of a drag or of a gesture with several fingers neither
        // collects nor opens anything.
        if (controller->IsMoveTouch() || controller->IsMultiTouch()) {
            action = TapAction::Ignored;
        } else if (rewardIsActive) {
            if (const engine::SpriteRenderer* coin = bubble.Get())
                RewardContentController::Show(coin->GetGameObject(), state->ProfitExp(), state->ProfitRub(),
                                              state->ProfitGold());
            // Comes after Show, which is given the amounts as they stood before the commit. The
            // bubble outranks select mode, so there the first tap collects and a second one
            // selects.
            state->CommitProfit(true);
            ShowReward(false);
            action = TapAction::CollectProfit;
        } else if (controller->mode == MachineController::Mode::Select) {
            // The machine leaves select mode before the order takes it, so another tap does not
            // select it again through this branch.
            controller->SelectMode(false);
            OrderSelectMode::Instance().SelectMachine(state);
            action = TapAction::SelectForOrder;
        } else if (controller->mode == MachineController::Mode::None && !OrderSelectMode::Instance().IsRunned()) {
            if (WindowMachineStateController* window = WindowMachineStateController::Instance())
                window->ShowState(controller, nullptr);
            // Reported even when no window exists to open. In move mode no branch applies, and the
            // action stays Nothing.
            action = TapAction::OpenMachineWindow;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineView.OnClick() | {0}", error.what()));
    }
    // Placed after the catch, so the touch is also ended when an action above threw. The qualified
    // name calls IsoObject's own version, past any override.
    if (controller) controller->IsoObject::OnTouchUp();
    return action;
}

void MachineView::MoveMachine() {
    MachineController* controller = Controller();
    const auto& touches = engine::SceneInput::Touches();
    if (!controller) return;
    if (touches.empty()) {
        // Lifting the finger ends the drag; the next one has to move before the edges scroll
        // again.
        wasMoved = false;
        return;
    }
    // A second finger pauses the drag without ending it, as wasMoved keeps its value.
    if (touches.size() != 1) return;
    engine::Camera2D* camera = CamController::MainCam();
    if (!camera) return;
    const engine::Touch& finger = touches.front();
    if (finger.phase == engine::TouchPhase::Moved) {
        wasMoved = true;
        const engine::Vector3 now = camera->ScreenToWorldPoint(finger.position);
        // Both ends of the finger's step go through the same camera, so the distance comes out in
        // scene units at whatever zoom is set.
        const engine::Vector3 before = camera->ScreenToWorldPoint(finger.position - finger.deltaPosition);
        const IsoWorld& world = Singleton::Instance().isoWorld;
        const engine::Vector3 tiles = world.FromScreenToIso({now.x - before.x, now.y - before.y, 0.0f});
        // Small steps add up here until they reach another tile. The sum is kept negative and
        // subtracted below. With a sensitivity of 1 and the machine at 4, a step of 0.3 gives 4.3,
        // which rounds to 4 and moves nothing; a second one gives 4.6, and the target is 5.
        newPosMachineIsoOffset = newPosMachineIsoOffset - Vector2{tiles.x, tiles.y} * MACHINE_MOVE_SENSITIVE;
        const Vector2 current = controller->IsoPos();
        const Vector2 target = RoundTile(current - newPosMachineIsoOffset);
        if (target != current) {
            // A machine inside the workshop cannot leave it, while one that stands outside may
            // take any tile on its way in.
            const bool allowed = controller->checkPosInWorkshop(target) || !controller->checkPosInWorkshop(current);
            if (allowed) {
                const engine::Vector3 p = controller->CalcPositionIsoWithZeroTileOffset(target);
                const float x = p.x + MACHINE_BORDER_OFFSET, y = p.y + MACHINE_BORDER_OFFSET;
                // The borders are scene positions, so the target tile is converted first. It has
                // to satisfy the limits of all four corners.
                const bool inBox = x >= UIManager::leftBotBorder.x && y >= UIManager::leftBotBorder.y &&
                                   x >= UIManager::leftTopBorder.x && y <= UIManager::leftTopBorder.y &&
                                   x <= UIManager::rightTopBorder.x && y <= UIManager::rightTopBorder.y &&
                                   x <= UIManager::rightBotBorder.x && y >= UIManager::rightBotBorder.y;
                if (inBox) controller->SetPositionIso(target);
            }
            // Cleared even when the step was refused, so the finger must cover the distance again
            // before another try.
            newPosMachineIsoOffset = {};
        }
    }
    // Stands outside the Moved test, so a finger held still at the edge keeps scrolling. It needs
    // one real movement first, and merely touching the screen near its edge does not shift the
    // view.
    if (wasMoved) {
        const Vector2 delta = EdgeScrollDelta(finger.position, camera->PixelWidth(), camera->PixelHeight());
        if (delta.x != 0.0f || delta.y != 0.0f) CamController::Instance().MoveCamDelta(delta);
    }
}
