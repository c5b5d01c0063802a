#include "trading/views/TradingEdu.h"

#include <algorithm>

#include "core/save/GameDataManager.h"
#include "core/utils/SceneService.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingOrderGenerator.h"

namespace {

// A lesson counts as done without a loaded game.
bool FlagOrDone(bool GameDataManager::*flag) {
    GameDataManager* game = GameDataManager::Instance();
    return !game || game->*flag;
}

}  // namespace

TradingEdu* TradingEdu::Instance() { return SceneService<TradingEdu>::Find(); }

bool TradingEdu::IsActive() {
    GameDataManager* game = GameDataManager::Instance();
    return game && !game->isTradingEduDone;
}

void TradingEdu::SetIsActive(bool value) {
    GameDataManager* game = GameDataManager::Instance();
    if (!game) return;
    game->isTradingEduDone = !value;
    // Blocking follows the tutorial, so the slots' pictures are drawn again when it ends.
    // UNWIRED: TradingItemSlotView.InitBlockedImage
    // UNWIRED: TradingGameManager.InitMachineSlotView
}

bool TradingEdu::IsTradingEduProductFailedDone() { return FlagOrDone(&GameDataManager::isTradingEduProductFailedDone); }
bool TradingEdu::IsTradingEduToolDonePaint() { return FlagOrDone(&GameDataManager::isTradingEduToolDonePaint); }
bool TradingEdu::IsTradingEduToolDoneHandPaint() {
    return FlagOrDone(&GameDataManager::isTradingEduToolDoneHandPaint);
}
bool TradingEdu::IsTradingEduToolDoneLacquer() { return FlagOrDone(&GameDataManager::isTradingEduToolDoneLacquer); }
bool TradingEdu::IsTradingEduToolDoneFurniture() {
    return FlagOrDone(&GameDataManager::isTradingEduToolDoneFurniture);
}

bool TradingEdu::CanStartProduction() {
    if (!IsActive()) return true;
    // The start-production step comes with the tutorial's chain.
    // UNWIRED: TradingEduStep_StartProduction.IsActive
    return false;
}

bool TradingEdu::IsToolEduDone(TradingToolType toolType) {
    switch (toolType) {
        case TradingToolType::Paint:
            return IsTradingEduToolDonePaint();
        case TradingToolType::HandPaint:
            return IsTradingEduToolDoneHandPaint();
        case TradingToolType::Lacquer:
            return IsTradingEduToolDoneLacquer();
        case TradingToolType::Furniture:
            return IsTradingEduToolDoneFurniture();
        default:
            return true;
    }
}

void TradingEdu::ResetEdu() {
    toolTypeEduQueue.clear();
    tradingToolEduList.clear();
    currentEduStep = nullptr;
    lockTouchOneFrame = false;
}

void TradingEdu::AddToolToEduList(TradingToolType toolType) {
    if (toolType == TradingToolType::Pack || IsToolEduDone(toolType)) return;
    if (std::find(tradingToolEduList.begin(), tradingToolEduList.end(), toolType) != tradingToolEduList.end()) return;
    tradingToolEduList.push_back(toolType);
}

void TradingEdu::RemoveToolFromEduList(TradingToolType toolType) { std::erase(tradingToolEduList, toolType); }

std::optional<TradingToolType> TradingEdu::FindEduToolForProduct(const TradingItemProduct& product) const {
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    if (!generator) return std::nullopt;
    const auto orders = generator->CurrentOrders();
    for (TradingToolType toolType : tradingToolEduList) {
        for (const auto& order : orders) {
            if (!order) continue;
            for (const TradingOrderLine& line : order->GetTradingOrder()->productList) {
                if (!line || line->tradingItemProduct.get() != &product) continue;
                if (std::find(line->toolTypes.begin(), line->toolTypes.end(), toolType) != line->toolTypes.end())
                    return toolType;
            }
        }
    }
    return std::nullopt;
}
