#pragma once
// One row of a leaderboard list: position (1 is first, 0 not ranked), country, name, level and value, and whether
// it is the player. Rows come from the server, so they stay out of the all-items catalogue and cannot be bought;
// their tile is the leaderboard line.
#include <cstdint>
#include <string>

#include "factory/ItemDescription.h"

class RatingItemDescription : public ItemDescription {
public:
    // The leaderboard line's tile template; none until the line tile is registered.
    static constexpr std::string_view TILE_TEMPLATE = "WindowTileRatingLine";

    RatingItemDescription() : ItemDescription(std::string()) {}

    std::string ResourcesPath() const override { return {}; }
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void Add2AllItemRepository() override {}
    bool NeedLoadResource() const override { return false; }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    // The value as the list shows it: rounded to a whole number, digits grouped.
    virtual std::string RatingValueStr() const;

    std::int32_t country = 0;
    std::string ratingName;
    std::int32_t ratingPlayerLvl = 0;
    std::int32_t position = 0;
    double ratingValue = 0.0;
    bool isCurrentPlayer = false;
    std::int32_t counter = 0;
    std::string infoStr;
};

// A country's row: the value with up to four decimals, trailing zeros and a bare separator dropped.
class RatingItemDescriptionCountry final : public RatingItemDescription {
public:
    static constexpr std::string_view RATING_VALUE_STR_FORMAT = "0.0000";
    static constexpr std::int32_t DECIMAL_LEN = 4;
    std::string RatingValueStr() const override;
};

// A level-time row: the seconds as hours, minutes and seconds, days folded into the hours.
class RatingItemDescriptionGetLvl final : public RatingItemDescription {
public:
    std::string RatingValueStr() const override;
};
