#pragma once
// The booster shop: opened for a booster whose stock is empty, it shows the booster and sells it in the three packs
// of the remote values for Gold; a bought pack sets the stock to its count.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "match3/meta/BoostType.h"
#include "match3/meta/Match3Purchase.h"

class AnimationManager;
class Match3AdvertOffer;

struct BoostProduct {
    std::string icon;
    // A label key.
    std::string description;
};

class BoostShop final : public engine::Behaviour {
public:
    static constexpr std::size_t BOOST_TYPES = static_cast<std::size_t>(BoostType::None);

    BoostType boostType = BoostType::None;
    // By booster number.
    std::array<BoostProduct, BOOST_TYPES> boostProducts;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::Text> description;
    // The packs' texts, packs 0 to 2.
    std::array<engine::Handle<engine::Text>, Match3Purchase::PACK_COUNT> countTexts;
    std::array<engine::Handle<engine::Text>, Match3Purchase::PACK_COUNT> priceTexts;
    engine::Handle<AnimationManager> animationManager;
    // The booster for an advert: a pack of the first pack's count.
    bool useAdvertButton = false;
    engine::Handle<Match3AdvertOffer> advert;
    engine::Handle<engine::Text> advertDescriptionText;

    // The shop under "Match3CanvasGlobal", or nullptr.
    static BoostShop* Find();
    // Opens the shop for the booster.
    void SetBoost(BoostType type);
    // A pack's button.
    void BuyBoost(std::int32_t num);
    void SetAdvert(Match3AdvertOffer& offer);
    void ShowAdvert();
};
