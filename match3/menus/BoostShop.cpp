/*
 * Fills the booster shop for one booster at a time and passes its purchases on. SetBoost stores
 * the booster, and the buy and advert callbacks read it later, so they do nothing until one is
 * set. A Gold purchase goes through the menu's AnimationManager, while a finished advert credits
 * the booster directly and then closes the menu.
 */
#include "match3/menus/BoostShop.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "match3/menus/AnimationManager.h"
#include "match3/menus/Match3AdvertOffer.h"
#include "match3/play/BoostIcon.h"

BoostShop* BoostShop::Find() {
    engine::GameObject* menu = AnimationManager::FindMenu(AnimationManager::BOOST_SHOP);
    return menu ? menu->GetComponent<BoostShop>() : nullptr;
}

void BoostShop::SetBoost(BoostType type) {
    try {
        const auto index = static_cast<std::size_t>(type);
        // None is numbered right after the last product, so this check turns it away too, and the
        // shop keeps its earlier booster.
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
        // ResetOffer asks wanted() at once, and that reads boostType, so the booster has to be
        // stored before this point.
        if (Match3AdvertOffer* offer = useAdvertButton ? advert.Get() : nullptr) {
            if (engine::Text* text = advertDescriptionText.Get())
                text->SetText(fmt::format("x{0}", Match3Purchase::Pack(0).count));
            offer->ResetOffer();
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

void BoostShop::SetAdvert(Match3AdvertOffer& offer) {
    useAdvertButton = true;
    advert = engine::Handle(&offer);
    offer.skipShowDelay = false;
    // The offer keeps this callback, so it holds a handle and answers no once the shop is gone.
    offer.wanted = [handle = engine::Handle(this)] {
        const BoostShop* shop = handle.Get();
        return shop && shop->boostType != BoostType::None;
    };
    offer.reward = [handle = engine::Handle(this)] {
        BoostShop* shop = handle.Get();
        if (!shop || shop->boostType == BoostType::None) return;
        // The advert pays the count of pack 0, the same pack whose count SetBoost writes beside
        // the advert button.
        InitScript::BuyBoost(shop->boostType, Match3Purchase::Pack(0).count);
        if (AnimationManager* menu = shop->animationManager.Get()) menu->Close();
    };
}

void BoostShop::ShowAdvert() {
    if (Match3AdvertOffer* offer = useAdvertButton ? advert.Get() : nullptr) offer->ShowAdvert();
}
