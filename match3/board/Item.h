#pragma once
// One piece of the board: its colour and type, the cell it belongs to, and how it falls to that cell. A refill
// piece starts above its cell and falls in; a piece chooses a colour none of its neighbours has while another is
// free, and on an ingredient level a falling piece may come as an ingredient.
#include <cstdint>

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
    // One piece in this many on a time level carries the five-second badge.
    static constexpr std::int32_t BADGE_ODDS = 28;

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
    float xScale = 0.0f;
    float yScale = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine FallingCor(engine::Handle<Square> target, bool animate);
    // Becomes the ingredient of a slot when one is due there.
    bool TryIngredient(std::int32_t slot, bool onlyNONEType);
};
