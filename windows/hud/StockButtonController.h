#pragma once
// Keeps the promotion button out of the way of the special-offer tile: high while the tile shows, low otherwise.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/RectTransform.h"

class StockButtonController : public engine::Behaviour {
public:
    enum class TilePosType : std::int32_t { Top = 0, Bot = 1 };

    engine::Vector2 topPos{70.8f, 300.0f};
    engine::Vector2 botPos{70.8f, 15.0f};
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::GameObject> specOfferTile;

    void Update() override;

    // The position type the special-offer tile's visibility asks for.
    TilePosType GetCurrentPosType() const;
    engine::Vector2 GetCurrentPos() const;
    float GetPostByCurrentType() const;

private:
    TilePosType currentPosType = TilePosType::Top;
};
