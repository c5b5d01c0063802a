#pragma once
// An entry of produced goods: how long one unit takes at the player's level, how much it weighs with its waste, and
// the experience it brings. No catalogue of the game makes one; it buys nothing.
#include <string>
#include <string_view>

#include "factory/ItemDescription.h"

class ProduceDescription final : public ItemDescription {
public:
    static constexpr std::string_view RESOURCES_PATH_PRODUCE = "Produce/";

    explicit ProduceDescription(std::string produceId) : ItemDescription(std::move(produceId)) {}

    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_PRODUCE); }
    bool BuyMethod(Currency currency) override {
        (void)currency;
        return true;
    }
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override {
        (void)button;
        (void)shopTileIniter;
        (void)currency;
    }
    bool ShowInLvlInfoWindow() const override { return false; }

    // Seconds for one unit, shortened by the player level's speed factor.
    float TimeOnCreate() const;
    // Goods and waste per second; 0 for a unit that takes no time.
    float ProductPerSec() const;
    float TrashPerSec() const;

    float timeOnCreate = 0.0f;
    float weight = 0.0f;
    float trashWeight = 0.0f;
    float expPerOne = 0.0f;

private:
    float PerSec(float amount) const;
};
