#include "match3/menus/BoostShop.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "match3/menus/AnimationManager.h"

BoostShop* BoostShop::Find() {
    engine::GameObject* menu = AnimationManager::FindMenu(AnimationManager::BOOST_SHOP);
    return menu ? menu->GetComponent<BoostShop>() : nullptr;
}

void BoostShop::SetBoost(BoostType type) {
    try {
        const auto index = static_cast<std::size_t>(type);
        if (index >= boostProducts.size()) return;
        boostType = type;
        AnimationManager::ShowMenu(AnimationManager::BOOST_SHOP);
        const BoostProduct& product = boostProducts[index];
        if (engine::UiImage* image = icon.Get()) image->SetSprite(product.icon);
        if (engine::Text* text = description.Get()) text->SetText(LangManager::Translate(product.description));
        for (std::int32_t num = 0; num < Match3Purchase::PACK_COUNT; ++num) {
            const Match3Purchase::BoostPack pack = Match3Purchase::Pack(num);
            if (engine::Text* count = countTexts[static_cast<std::size_t>(num)].Get())
                count->SetText(fmt::format("x{0}", pack.count));
            if (engine::Text* price = priceTexts[static_cast<std::size_t>(num)].Get())
                price->SetText(fmt::format("{0}", pack.price));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("BoostShop.SetBoost() {0}", error.what()));
    }
}

void BoostShop::BuyBoost(std::int32_t num) {
    if (boostType == BoostType::None) return;
    const Match3Purchase::BoostPack pack = Match3Purchase::Pack(num);
    if (AnimationManager* menu = animationManager.Get()) menu->BuyBoost(boostType, pack.price, pack.count);
}
