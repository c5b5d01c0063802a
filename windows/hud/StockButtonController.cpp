/*
 * Moves the promotion button between two heights by polling the special-offer tile. Update
 * compares the wanted place with the remembered one and touches the RectTransform only when they
 * differ.
 */
#include "windows/hud/StockButtonController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"

StockButtonController::TilePosType StockButtonController::GetCurrentPosType() const {
    const engine::GameObject* tile = specOfferTile.Get();
    // A tile that is missing counts as hidden, which gives the low place.
    return tile && tile->ActiveInHierarchy() ? TilePosType::Top : TilePosType::Bot;
}

engine::Vector2 StockButtonController::GetCurrentPos() const {
    return GetCurrentPosType() == TilePosType::Top ? topPos : botPos;
}

float StockButtonController::GetPostByCurrentType() const {
    return currentPosType == TilePosType::Top ? topPos.y : botPos.y;
}

void StockButtonController::Update() {
    try {
        const TilePosType wanted = GetCurrentPosType();
        if (wanted == currentPosType) return;
        // Stored before the move because GetPostByCurrentType reads it; x is kept as it stands.
        currentPosType = wanted;
        if (engine::RectTransform* button = rectTransform.Get())
            button->SetAnchoredPosition({button->AnchoredPosition().x, GetPostByCurrentType()});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockButtonController.Update() | {0}", error.what()));
    }
}
