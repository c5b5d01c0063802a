#pragma once
// What the minigame sells for Gold: the booster packs of the remote values and the payment every match-3 purchase
// makes (a pack, a continue). A balance that does not cover the price opens the currency store instead.
#include <cstdint>
#include <string_view>

#include "match3/meta/BoostType.h"

class Match3Purchase {
public:
    static constexpr std::string_view TRANS_ID_BOOST_PACK = "TR_ID_M3_4";
    static constexpr std::int32_t PACK_COUNT = 3;

    struct BoostPack {
        std::int32_t count = 1;
        std::int32_t price = 1;
    };
    // Packs 0 to 2 from the remote values; any other number is one booster for 1 Gold.
    static BoostPack Pack(std::int32_t num);

    // Pays `price` Gold, at least 1, with the spend flag and the amount check; false, with the currency store
    // opened, when the balance is short, and false, logged, without a wallet.
    static bool PayGold(std::string_view transId, std::int32_t price);
    // Pays for a pack of `count` and sets the stock to it (the shop opens only for an empty stock).
    static bool BuyBoost(BoostType boostType, std::int32_t price, std::int32_t count);
};
