// The level's targets: their panels, what a destroyed piece or block layer counts, and its flight to the panel.
#include <optional>
#include <utility>

#include "core/Singleton.h"
#include "core/utils/Random.h"
#include "engine/form/PictureFit.h"
#include "engine/object/Prefabs.h"
#include "engine/scene/Camera2D.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/object/Destruction.h"
#include "engine/routine/FixedUpdate.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"

namespace {

// The flight's own time runs from 0 to 0.5 and is scaled by a speed of 0.4 to 0.6 per second, so a
// flight lasts about 0.8 to 1.25 seconds. The sideways move ends at 0.4, before the vertical one.
constexpr float FLIGHT_END = 0.5f;
constexpr float FLIGHT_X_END = 0.4f;
constexpr float FLIGHT_MID = 0.2f;
constexpr float SPIN_PER_SECOND = 1000.0f;
constexpr int FLIGHT_ORDER = 1;
constexpr float POPUP_SHRINK = 1.5f;
constexpr float POPUP_SECONDS = 0.3f;

// Gives null for a dead parent as well as for a child not found; Show accepts null.
engine::GameObject* Child(const engine::Handle<engine::GameObject>& parent, std::string_view name) {
    engine::GameObject* at = parent.Get();
    return at ? at->FindChild(name) : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Quadratic through (0, a), (mid, b), (end, c).
float Through(float t, float a, float b, float c) {
    // Each weight is 1 at its own time and 0 at the other two, so the curve meets all three
    // heights exactly. At t = 0.2, l0 and l2 are 0 and l1 is 1, which gives b.
    const float l0 = (t - FLIGHT_MID) * (t - FLIGHT_END) / ((0.0f - FLIGHT_MID) * (0.0f - FLIGHT_END));
    const float l1 = t * (t - FLIGHT_END) / (FLIGHT_MID * (FLIGHT_MID - FLIGHT_END));
    const float l2 = t * (t - FLIGHT_MID) / (FLIGHT_END * (FLIGHT_END - FLIGHT_MID));
    return a * l0 + b * l1 + c * l2;
}

// Joins two slots that ask for the same thing: 10 and 15 become 25 and 0. CheckCollectedTarget
// tries both slots for each piece, so without this one piece would count twice. It works only
// while both counts are above zero.
template <class Target>
void MergeSameTargets(LevelManager& level, std::array<Target, 2>& targets) {
    if (level.GetIngrCountTarget(0) > 0 && level.GetIngrCountTarget(1) > 0 && targets[0] == targets[1]) {
        level.SetIngrCountTarget(0, level.GetIngrCountTarget(0) + level.GetIngrCountTarget(1));
        level.SetIngrCountTarget(1, 0);
        targets[1] = Target::None;
    }
}

// A panel in the world carries its picture; one on the canvas shows it on its "Icon" frame.
void ShowPicture(engine::GameObject* panel, std::string sprite) {
    // An empty name leaves the panel's present picture in place.
    if (!panel || sprite.empty()) return;
    if (auto* renderer = panel->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(std::move(sprite));
        return;
    }
    engine::GameObject* icon = panel->FindChild("Icon");
    engine::GameObject* picture = icon ? icon->FindChild("Picture") : nullptr;
    if (auto* fit = picture ? picture->GetComponent<engine::form::PictureFit>() : nullptr) fit->Show(std::move(sprite), {});
}

// Where a panel is in the world: a canvas panel's middle as the main camera sees it.
engine::Vector3 WorldPlace(const engine::GameObject& panel, engine::Vector3 depth) {
    // The depth argument is the flying copy's own position. Its z is kept, so the copy stays in
    // its layer, and without a camera the copy has nowhere to go and stays where it is.
    const engine::RectTransform* rect = engine::RectTransform::Of(panel);
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!rect) return panel.GetTransform().Position();
    if (!camera) return depth;
    const engine::Vector3 world = camera->ScreenToWorldPoint(rect->ScreenRect().Center());
    return {world.x, world.y, depth.z};
}

}  // namespace

// Chooses which target panels a level shows, starting with all of them hidden. The counts must
// already be loaded, and merging may change them, so it comes before the pictures and before the
// empty slots are hidden.
void LevelManager::InitTargets() {
    engine::GameObject* first = Child(targetBlock, "Ingr1");
    engine::GameObject* second = Child(targetBlock, "Ingr2");
    Show(blocksObject.Get(), false);
    Show(scoreTargetObject.Get(), false);
    Show(first, false);
    Show(second, false);
    const bool counted = GetIngrCountTarget(0) > 0 || GetIngrCountTarget(1) > 0;
    if (counted) {
        Show(first, true);
        Show(second, true);
        if (target == Match3Target::COLLECT) {
            MergeSameTargets(*this, collectItems);
            ShowPicture(first, GetItemSprite(collectItems[0]));
            ShowPicture(second, GetItemSprite(collectItems[1]));
        } else if (target == Match3Target::INGREDIENT) {
            MergeSameTargets(*this, ingrTarget);
            ShowPicture(first, GetItemSprite(ingrTarget[0]));
            ShowPicture(second, GetItemSprite(ingrTarget[1]));
        }
        // Hides the slot that has nothing to count, including the second one after a merge.
        if (GetIngrCountTarget(0) <= 0 && GetIngrCountTarget(1) > 0) Show(first, false);
        if (GetIngrCountTarget(0) > 0 && GetIngrCountTarget(1) <= 0) Show(second, false);
    }
    // Blocks can be shown along with pieces to collect. The score panel appears only when neither
    // is asked for.
    if (TargetBlocks() > 0)
        Show(blocksObject.Get(), true);
    else if (!counted)
        Show(scoreTargetObject.Get(), true);
}

// Called with an object about to count: a piece, or a block layer whose parent is a square. A
// piece is matched against both slots, and a finished slot is passed over.
void LevelManager::CheckCollectedTarget(engine::GameObject& object) {
    // What flies is a separate half-size copy, so the original can be destroyed meanwhile. The
    // copy hangs under the field and is removed with it when the field is emptied.
    const auto sendCopy = [this, &object](std::int32_t i, const engine::SpriteRenderer* picture) {
        engine::GameObject& copy = engine::GameObject::Create("FlyingTarget", gameField.Get());
        copy.GetTransform().SetPosition(object.GetTransform().Position());
        copy.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * 0.5f);
        if (picture) Match3Look::Show(copy, picture->Sprite(), picture->Size(), Match3Look::EFFECT_ORDER + FLIGHT_ORDER);
        StartAnimateIngredient(copy, i);
    };
    if (const Item* item = object.GetComponent<Item>()) {
        for (std::int32_t i = 0; i < 2; ++i) {
            if (GetIngrCountTarget(i) <= 0) continue;
            const auto at = static_cast<std::size_t>(i);
            const bool ingredient = item->currentType == ItemsTypes::INGREDIENT &&
                                    item->COLOR == Item::INGREDIENT_COLOR + static_cast<std::int32_t>(ingrTarget[at]);
            // The target's values are one above the piece colours: colour 0 matches value 1.
            // Ingredients use their own offset from INGREDIENT_COLOR, so the two tests never apply
            // to the same piece.
            const bool collected = item->currentType == ItemsTypes::NONE &&
                                   item->COLOR + 1 == static_cast<std::int32_t>(collectItems[at]);
            if (!ingredient && !collected) continue;
            const engine::SpriteRenderer* picture = object.GetComponent<engine::SpriteRenderer>();
            // An ingredient's picture may be on its first child; the object's own renderer is used
            // when that child has none.
            if (ingredient && !object.Children().empty())
                if (auto* first = object.Children().front()->GetComponent<engine::SpriteRenderer>()) picture = first;
            sendCopy(i, picture);
        }
        return;
    }
    const engine::GameObject* parent = object.Parent();
    // A block layer passes slot 0, though its panel is chosen by the block count. The number of
    // blocks left is not changed here.
    if (TargetBlocks() > 0 && parent && parent->GetComponent<Square>())
        sendCopy(0, object.GetComponent<engine::SpriteRenderer>());
}

// The slot's count drops as the flight starts, not when it lands, so a second piece destroyed
// meanwhile sees the reduced number. Without a panel the copy flies to its own place.
void LevelManager::StartAnimateIngredient(engine::GameObject& copy, std::int32_t i) {
    if (GetIngrCountTarget(i) > 0) SetIngrCountTarget(i, GetIngrCountTarget(i) - 1);
    ingredientFly = true;
    engine::GameObject* destination = TargetBlocks() > 0 ? blocksObject.Get()
                                                         : Child(targetBlock, i == 0 ? "Ingr1" : "Ingr2");
    const engine::Vector3 at = copy.GetTransform().Position();
    const engine::Vector3 to = destination ? WorldPlace(*destination, at) : at;
    StartCoroutine(IngredientFlight(copy, to));
}

// Holds a handle because the field can be emptied during the flight. The loop then stops, but the
// code after it still judges the end and clears ingredientFly.
engine::Routine LevelManager::IngredientFlight(engine::Handle<engine::GameObject> copy, engine::Vector3 to) {
    const engine::Vector3 from = copy ? copy->GetTransform().Position() : to;
    // The height passed at t = 0.2, from 2 below the start to 0.5 above it, so most copies dip
    // before they go to the panel.
    const float peak = from.y + Random::Range(-2.0f, 0.5f);
    const float speed = Random::Range(0.4f, 0.6f);
    const double start = engine::Time::TimeSinceStart();
    float t = 0.0f;
    while (t < FLIGHT_END) {
        co_await engine::WaitForFixedUpdate();
        const float elapsed = static_cast<float>(engine::Time::TimeSinceStart() - start);
        t = std::min(FLIGHT_END, elapsed * speed);
        engine::GameObject* flying = copy.Get();
        if (!flying) break;
        // Reaches the panel's x at t = 0.4 and holds it there while the height goes on to 0.5.
        const float x = from.x + (to.x - from.x) * std::min(1.0f, t / FLIGHT_X_END);
        flying->GetTransform().SetPosition({x, Through(t, from.y, peak, to.y), from.z});
        flying->GetTransform().SetLocalRotationZ(elapsed * SPIN_PER_SECOND);
    }
    if (engine::GameObject* flying = copy.Get()) engine::Destroy(flying);
    // The cascade skips its own judging while ingredientFly is set, so without this call a level
    // whose last piece was in flight could miss its end.
    if (GameStatus == Match3GameState::Playing && !IsIngredientFalling()) CheckWinLose();
    ingredientFly = false;
}

// Copies the hidden template into its own layer at the board position given. Without a template, a
// layer or a camera, no pop-up is shown.
void LevelManager::ShowScorePopup(std::int32_t value, engine::Vector3 pos, std::int32_t color) {
    const engine::GameObject* original = popupScore.Get();
    const engine::Camera2D* camera = engine::Camera2D::Main();
    engine::GameObject* layer = original ? original->Parent() : nullptr;
    const engine::RectTransform* area = layer ? engine::RectTransform::Of(*layer) : nullptr;
    if (!area || !camera) return;
    // The position goes from world to screen to the layer's own coordinates. If the last step
    // gives no point, nothing is created.
    const std::optional<engine::Vector2> local = area->ScreenToLocalPoint(camera->WorldToScreenPoint(pos));
    engine::GameObject* popup = local ? engine::Prefabs::Instantiate(*original, layer) : nullptr;
    if (!popup) return;
    popup->SetActive(true);
    if (engine::RectTransform* rect = engine::RectTransform::Of(*popup)) rect->SetAnchoredPosition(*local);
    popup->GetTransform().SetLocalScale({1.0f / POPUP_SHRINK, 1.0f / POPUP_SHRINK, 1.0f});
    if (auto* text = popup->GetComponent<engine::Text>()) {
        text->SetText(Singleton::Int2Str(value, false));
        // A colour outside the list, such as -1, leaves the template's text colour.
        if (color >= 0 && static_cast<std::size_t>(color) < scoresColors.size())
            text->SetColor(scoresColors[static_cast<std::size_t>(color)]);
    }
    StartCoroutine(RemoveLater(*popup, POPUP_SECONDS));
}
