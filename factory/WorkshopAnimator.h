#pragma once
// The scene component that paints the shown workshop's walls in its colour: four groups of wall pieces (the middle
// and the far ends of the left and the right back wall) take the four pictures of the colour's atlas in order. Blue
// walls have no atlas and keep the pictures the scene gave them.
#include <array>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/SpriteRenderer.h"

class WorkshopAnimator : public engine::Behaviour {
public:
    using WallPieces = std::vector<engine::Handle<engine::SpriteRenderer>>;

    static constexpr float DOORS_HIDE_TIME = 1.0f;

    // The scene's one; nullptr, logged as "WorkshopAnimator не найден", when there is none.
    static WorkshopAnimator* Instance();

    // The walls take the pictures of the current workshop's colour; the atlases of the other colours are unloaded.
    void InitWorkshopView();
    void HideDoors();

    WallPieces workshopWallSR1;
    WallPieces workshopWallSR2;
    WallPieces workshopWallSR3;
    WallPieces workshopWallSR4;
    bool doorsIsHiden = false;
    float doorsHideTimer = 0.0f;

private:
    std::array<WallPieces*, 4> Walls() { return {&workshopWallSR1, &workshopWallSR2, &workshopWallSR3, &workshopWallSR4}; }
    // The scene's own pictures, kept the first time the walls are painted, for the colours without an atlas.
    std::array<std::vector<std::string>, 4> sceneSprites_;
    bool sceneSpritesKept_ = false;
};
