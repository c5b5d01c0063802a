#pragma once
// The catalogue entry of one head-employee role: hired once for silver or gold, improved from level 0 to 10 and put
// on a paid premium that doubles the part of its bonus above the neutral value. One entry per role, made on first
// use and cached; every bonus is computed on demand from the role's saved state (HeadEmplState) and the role's
// remote factor. The nine roles are in HeadEmplDescriptionRoles.h.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "engine/platform/Bytes.h"
#include "factory/ItemDescription.h"
#include "personnel/HeadEmplImprovementDescription.h"

class HeadEmplState;
class HeadEmplDescriptionManager;
class HeadEmplDescriptionChiefEngineer;
class HeadEmplDescriptionProductionManager;
class HeadEmplDescriptionHeadMechanic;
class HeadEmplDescriptionHeadOfLaboratory;
class HeadEmplDescriptionCFO;
class HeadEmplDescriptionHR;
class HeadEmplDescriptionQualityChecker;
class HeadEmplDescriptionHeadOfWarehouse;

class HeadEmplDescription : public ItemDescription {
public:
    enum class HeadEmplType : std::int32_t {
        Manager = 0,
        ChiefEngineer = 1,
        ProductionManager = 2,
        HeadMechanic = 3,
        HeadOfLaboratory = 4,
        CFO = 5,
        HR = 6,
        QualityChecker = 7,
        HeadOfWarehouse = 8,
    };
    static constexpr std::int32_t TYPE_COUNT = 9;

    static constexpr std::int32_t LEVEL_MAX = 10;
    static constexpr std::int32_t PREMIUM_PRICE = 500;
    static constexpr std::int32_t PREMIUM_TIME_DAY = 5;
    static constexpr float PREMIUM_FACTOR = 2.0f;
    static constexpr std::int32_t IMPROVE_LEVEL_AU_ONLY = 7;
    static constexpr std::int32_t SORT_NUM = -100;
    static constexpr std::int32_t EXP_UP = 1;
    static constexpr std::string_view HIRE_TRANS_ID = "TR_ID_10";
    static constexpr std::string_view IMPROVE_TRANS_ID = "TR_ID_12";
    static constexpr std::string_view HIRE_NOT_ENOUGH_LABEL = "LBLW0156";
    static constexpr std::string_view HIRE_ACTION_LABEL = "LBLW0157";
    static constexpr std::string_view IMPROVE_APPROVE_LABEL = "LBLW0118";
    static constexpr std::string_view IMPROVE_NOT_ENOUGH_LABEL = "LBLW0062";

    // The single entry of a role; nullptr for a value outside the nine.
    static HeadEmplDescription* GetInstance(HeadEmplType type);
    static HeadEmplDescriptionManager* Manager();
    static HeadEmplDescriptionChiefEngineer* ChiefEngineer();
    static HeadEmplDescriptionProductionManager* ProductionManager();
    static HeadEmplDescriptionHeadMechanic* HeadMechanic();
    static HeadEmplDescriptionHeadOfLaboratory* HeadOfLaboratory();
    static HeadEmplDescriptionCFO* CFO();
    static HeadEmplDescriptionHR* HR();
    static HeadEmplDescriptionQualityChecker* QualityChecker();
    static HeadEmplDescriptionHeadOfWarehouse* HeadOfWarehouse();
    // A new game or a cloud restore: the entries and the warehouse cell-size cache are made afresh.
    static void ClearCash();
    static void ResetStatics() { ClearCash(); }

    // The premium length in seconds, kept as the bytes of a double.
    static double PremiumTimeLen();

    // The silver price and the stored gold value of the role table.
    static float GetPriceAg(HeadEmplType type);
    static float GetPriceAu(HeadEmplType type, float priceAg);

    HeadEmplType Type() const { return type_; }
    // The role's saved state; nullptr while there is no saved game.
    HeadEmplState* State() const;
    bool IsStateActive() const;
    std::int32_t StateLevel() const;
    bool IsStatePremiumActive() const;

    // Whole part of base[level] × 10 in gold, that times currencyRate in any other currency; 0 off the table.
    std::int32_t ImproveLevelPriceAmount(std::int32_t level, Currency currency) const;
    std::int32_t ImproveNextLevelPrice(Currency currency) const;
    // The level after the next improvement; LEVEL_MAX at the top.
    std::int32_t StateNextLevel() const;
    // The stored gold value of one premium period: 500 × level, 500 at level 0.
    std::int32_t PricePremium() const;
    const std::map<std::int32_t, engine::Bytes>& ImproveLevelPriceAuDict() const { return improveLevelPriceAuDict_; }

    // The premium rule with the role's saved premium flag.
    float ApplayPremium2Factor(float emplFactor, float correction) const;
    // Unchanged unless hired and premium; else c + 2 × (f − c) when c ≠ 0 and f ≥ c, else 2 × f.
    virtual float ApplayPremium2Factor(float emplFactor, bool isPremiumActive, float correction) const;
    // The rule itself, on facts.
    static float PremiumRule(float emplFactor, bool isActive, bool isPremiumActive, float correction);

    // The bonus lines of the head-employee panel.
    virtual std::int32_t MinImprovementDescriptionNum() const { return 0; }
    virtual std::int32_t MaxImprovementDescriptionNum() const { return 0; }
    virtual HeadEmplImprovementDescription GetImprovementDescription(std::int32_t num) const = 0;
    std::int32_t ValidateImprovementDescriptionNum(std::int32_t num) const;

    // In ItemDescription's slot order.
    std::string ResourcesPath() const override { return {}; }
    // The hire: the balance checked once more, the state hired, the payment committed; false when short.
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    bool Visible() override { return true; }
    bool IsAvailable() const override { return true; }
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    bool ScaleIcon() const override { return false; }
    std::int32_t SortNum() const override { return SORT_NUM; }

    // The hire after the buy action: the balance again, then the payday guard, then BuyMethod.
    void DoBuy(WindowTileIniter* tile, Currency currency);
    void ImproveLevelAg() { ImproveLevel(Currency::RUB); }
    void ImproveLevelAu() { ImproveLevel(Currency::Gold); }
    // The confirmation of an improvement, or the not-enough-money dialog; nothing at the top level.
    void ImproveLevel(Currency currency);
    void DoImproveLevel(Currency currency);
    void DoImproveLevelDelegate(Currency currency, std::int32_t price);
    void UpdateUI();
    // A hired role opens its info window, one not hired the head-employee window.
    void ShowHeadEmplListOrInfoIfOpen();
    // The premium offer of this role.
    void PayPremium();
    void UpdateRelatedEntitiesAfterImproveLevel();

    std::int32_t ImproveLevelAuOnly() const { return improveLevelAuOnly_; }
    const std::string& IconShadowSprite() const { return iconShadowSprite; }

    std::string iconShadowSprite;

protected:
    HeadEmplDescription(HeadEmplType type, std::string_view descriptionLabel);

private:
    void InitImproveLevelPriceAuDict();

    HeadEmplType type_;
    std::int32_t improveLevelAuOnly_ = IMPROVE_LEVEL_AU_ONLY;
    std::map<std::int32_t, engine::Bytes> improveLevelPriceAuDict_;
};

inline constexpr std::array<EnumEntry<HeadEmplDescription::HeadEmplType>, HeadEmplDescription::TYPE_COUNT>
    HeadEmplTypeEntries{{
        {HeadEmplDescription::HeadEmplType::Manager, "Manager", EnumDisplayTxt("LBLW0099")},
        {HeadEmplDescription::HeadEmplType::ChiefEngineer, "ChiefEngineer", EnumDisplayTxt("LBLW0100")},
        {HeadEmplDescription::HeadEmplType::ProductionManager, "ProductionManager", EnumDisplayTxt("LBLW0101")},
        {HeadEmplDescription::HeadEmplType::HeadMechanic, "HeadMechanic", EnumDisplayTxt("LBLW0102")},
        {HeadEmplDescription::HeadEmplType::HeadOfLaboratory, "HeadOfLaboratory", EnumDisplayTxt("LBLW0103")},
        {HeadEmplDescription::HeadEmplType::CFO, "CFO", EnumDisplayTxt("LBLW0104")},
        {HeadEmplDescription::HeadEmplType::HR, "HR", EnumDisplayTxt("LBLW0105")},
        {HeadEmplDescription::HeadEmplType::QualityChecker, "QualityChecker", EnumDisplayTxt("LBLW0106")},
        {HeadEmplDescription::HeadEmplType::HeadOfWarehouse, "HeadOfWarehouse", EnumDisplayTxt("LBLW0107")},
    }};
constexpr const auto& EnumEntries(HeadEmplDescription::HeadEmplType) { return HeadEmplTypeEntries; }

// The role's own name ("HeadOfLaboratory"), its item id; "" outside the nine.
constexpr std::string_view HeadEmplTypeName(HeadEmplDescription::HeadEmplType type) {
    for (const auto& entry : HeadEmplTypeEntries)
        if (entry.value == type) return entry.name;
    return {};
}
// The role's display label ("LBLW0103"); "" outside the nine.
constexpr std::string_view HeadEmplTypeLabel(HeadEmplDescription::HeadEmplType type) {
    for (const auto& entry : HeadEmplTypeEntries)
        if (entry.value == type) return entry.displayTxt->Text();
    return {};
}
