#pragma once
// A kind of workshop in the shop: the default one, bought for RUB or Gold at a price that rises with every owned
// workshop and built over time, and the premium one, bought for Gold and ready at once. Workshops need no research.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "factory/ItemDescription.h"

class WorkshopDescription final : public ItemDescription {
public:
    enum class Type : std::int32_t { DefaultWorkshop = 0, PremiumWorkshop = 1 };

    // The most workshops the player may own.
    static constexpr std::int32_t WORKSHOP_LIMIT = 100;
    static constexpr std::string_view RESOURCES_PATH_MACHINE_ICONS = "WorkshopIcons/";
    // The not-enough-money message of a workshop purchase.
    static constexpr std::string_view BUY_WORKSHOP_ERROR_LABEL = "LBLY0445";
    static constexpr std::string_view BUY_TRANS_ID = "TR_ID_3";

    WorkshopDescription(Type type, bool premium);

    // In slot order.
    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MACHINE_ICONS); }
    // Starts BuyWorkshop; the purchase itself decides later.
    bool BuyMethod(Currency currency) override;
    // The common buy action, then BuyMethod.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void ShowInfo() override;
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    bool ShowInLvlInfoWindow() const override { return false; }
    ItemResearchState::Status GetItemResearchStatus() const override { return ItemResearchState::Status::Finished; }
    void TranslateDescription() override;

    Type TypeOfWorkshop() const { return typeOfWorkshop; }
    // Seconds a workshop bought now takes to build, by the number of workshops owned.
    std::int32_t BuildingTime() const { return BuildingTimeNow(); }
    // "" for a premium kind; otherwise the build time in whole hours, or in whole minutes below an hour.
    std::string BuildingTimeStr() const;
    // Through the payday guard to DoBuy.
    void BuyWorkshop(Currency currency);
    // The new workshop, its payment, the workshop list and the new prices.
    void DoBuy(Currency currency);

    // The first catalogue entry of the kind; nullptr without the repository or its entries.
    static std::shared_ptr<WorkshopDescription> Find(Type type);
    // Seconds to build a workshop when `owned` workshops of both kinds exist.
    static std::int32_t BuildingTimeFor(std::int32_t owned);
    // BuildingTimeFor the saved workshops; a day without a saved state.
    static std::int32_t BuildingTimeNow();
    // The kind's name, which is also the item id of its entry and of its workshops.
    static std::string_view TypeName(Type type);

    Type typeOfWorkshop;
    bool isPremium = false;
};

inline constexpr std::array<EnumEntry<WorkshopDescription::Type>, 2> WorkshopTypeEntries{{
    {WorkshopDescription::Type::DefaultWorkshop, "DefaultWorkshop", EnumDisplayTxt("LBLY0250")},
    {WorkshopDescription::Type::PremiumWorkshop, "PremiumWorkshop", EnumDisplayTxt("LBLY0251")},
}};
constexpr const auto& EnumEntries(WorkshopDescription::Type) { return WorkshopTypeEntries; }
