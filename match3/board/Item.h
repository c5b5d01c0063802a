#pragma once
// One piece of the board: its colour and type, the cell it belongs to, and how it falls to that cell. A refill
// piece starts above its cell and falls in; a piece chooses a colour none of its neighbours has while another is
// free, and on an ingredient level a falling piece may come as an ingredient.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "match3/board/Match3Enums.h"

class Square;

class Item final : public engine::Behaviour {
public:
    static constexpr std::int32_t COLOR_BOMB = 555;
    // An ingredient's COLOR is this plus its number.
    static constexpr std::int32_t INGREDIENT_COLOR = 1000;
    static constexpr float INGR_UPDATE_INTERVAL = 10.0f;
    // How far a piece stands in front of its cell, and how high above it a refill piece starts.
    static constexpr float IN_FRONT = 0.2f;
    static constexpr float NEW_ITEM_HEIGHT = 3.0f;
    static constexpr float FALL_START_SPEED = 10.0f;
    static constexpr float FALL_SPEED_STEP = 0.2f;
    // A fall this short or shorter ends at once, without the landing.
    static constexpr float SHORT_FALL = 0.5f;
    static constexpr float ITEM_SCALE = 0.6f;
    // The picture's side before that scale.
    static constexpr float PIECE_SIZE = 1.7f;
    static constexpr float SMOOTH_DESTROY_SECONDS = 1.0f;
    // One piece in this many on a time level carries the five-second badge.
    static constexpr std::int32_t BADGE_ODDS = 28;
    // Scaled seconds an animation event is waited for before the wait gives up with a log line.
    static constexpr float EVENT_WATCHDOG = 3.0f;
    // What the five-second badge adds to a time level.
    static constexpr std::int32_t BADGE_SECONDS = 5;
    static constexpr float SWITCH_DRAG = 0.1f;
    // A swap moves at this many cell distances a second.
    static constexpr float SWITCH_SPEED = 5.0f;

    // Chooses the look: a colour other than exceptColor and its neighbours', an ingredient where one is due, or,
    // with a type requested, that type's picture of its colour.
    void GenColor(std::int32_t exceptColor = -1, bool onlyNONEType = false);
    void SetColor(std::int32_t color) { COLOR = color; }
    // The item of the left or upper cell, or none.
    Item* GetLeftItem() const;
    Item* GetTopItem() const;
    // Unless it already falls, to its cell.
    void StartFalling();
    // A slide into the empty cell diagonally below, right first; whether it moved.
    bool GetNearEmptySquares();
    // Where it stands on its cell.
    engine::Vector3 PlaceOnSquare() const;

    // Asks for stripes along the swap that made it: across when it moved more sideways.
    void SetStrippedExtra(engine::Vector3 direction);
    // Plays its appearance and becomes the requested type once that has ended; nothing without a request.
    void ChangeType();
    // The ends of its animations ("appear", "destroy"), from its animator or its explosion's ItemAnimEvents.
    void SetAppeared();
    void SetAnimationDestroyingFinished();
    // Once: it leaves its cell at once, scores, waits for its destroy animation, damages its cell, fires its
    // type's effect and, with a type pending, leaves a piece of that type on the cell.
    void DestroyItem(bool showScore = false, std::string_view anim_name = "", bool explEffect = false);
    // Its idle squeeze stops until it appears again.
    void StopIdle();
    // The hint: its "tip" animation.
    void PlayTip();
    // For a reshuffle: it leaves its cell, fades out and is gone after a second.
    void SmoothDestroy();
    // The effects of the special pieces.
    void DestroyHorizontal();
    void DestroyVertical();
    void DestroyPackage();
    void DestroyColor(std::int32_t color);
    // A drag of `delta` (press point minus the touch, in world units) longer than SWITCH_DRAG picks the neighbour
    // on the side the finger moved to and swaps with it; a wired partner ends the drag.
    void SwitchDirection(engine::Vector3 delta);

    // The special pairs of a swap.
    static void CheckChocoBomb(Item* a, Item* b);
    static void CheckPackageAndStripped(Item* a, Item* b);
    static void CheckPackageAndPackage(Item* a, Item* b);

    std::int32_t COLOR = 0;
    ItemsTypes currentType = ItemsTypes::NONE;
    ItemsTypes nextType = ItemsTypes::NONE;
    engine::Handle<Square> square;
    bool falling = false;
    bool destroying = false;
    bool appeared = false;
    bool animationFinished = false;
    bool justCreatedItem = false;
    bool boost = false;
    engine::Vector3 moveDirection{};
    float ingrUpdateCount = 0.0f;
    float xScale = 0.0f;
    float yScale = 0.0f;
    // The drag in progress and its partner.
    bool dragThis = false;
    engine::Vector3 mousePos{};
    engine::Vector3 deltaPos{};
    engine::Vector3 switchDirection{};
    engine::Handle<Square> neighborSquare;
    engine::Handle<Item> switchItem;

protected:
    void Awake() override;
    void Start() override;
    // An ingredient wiggles every INGR_UPDATE_INTERVAL seconds.
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine FallingCor(engine::Handle<Square> target, bool animate);
    engine::Routine ChangeTypeCor();
    engine::Routine DestroyCor(bool showScore, std::string anim_name, bool explEffect);
    engine::Routine IdleCor(float rate);
    engine::Routine SmoothDestroyCor();
    engine::Routine Switching();
    // Both pieces move between the two places until they stand on them, one fixed step a frame.
    engine::Routine SwitchMotion(Item& other, engine::Vector3 from, engine::Vector3 to);
    void ResetDrag();
    // The picture of its colour and type, painted again only when either changed.
    void ApplyLook();
    std::int32_t shownColor_ = -1;
    ItemsTypes shownType_ = ItemsTypes::NONE;
    // Fixed steps until the flag is set, at most EVENT_WATCHDOG seconds; a missing event is logged.
    engine::Routine WaitForEvent(const bool& flag, std::string_view event);
    void OnMotionFinished(const std::string& motion);
    void DestroyLine(bool horizontal);
    engine::RoutineHandle idle_;
    // Becomes the ingredient of a slot when one is due there.
    bool TryIngredient(std::int32_t slot, bool onlyNONEType);
};
