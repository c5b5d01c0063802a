#pragma once
// Catalogue entries whose purchase adds one cell to a store. EnlargerDescriptionMachine enlarges the machine
// warehouse and makes its empty cells, also the one a new game starts with; EnlargerDescriptionMaterial stands for
// the material store, which can never be enlarged, and nothing in the game makes one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "factory/ItemDescription.h"

class StoreCellState;
class MachineStoreCellState;

namespace engine {
class GameObject;
}

class EnlargerDescription : public ItemDescription {
public:
    static constexpr std::string_view ENLARGER_ITEM_ID = "EnlargerIcon";
    static constexpr std::string_view RESOURCES_PATH_MAN_ICONS = "WindowElements/";
    static constexpr std::string_view NAME_LABEL = "LBLY0398";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLY0400";
    static constexpr std::string_view ENLARGE_TRANS_ID = "TR_ID_11";
    static constexpr std::string_view BUY_REQUEST_LABEL = "LBLY0399";

    EnlargerDescription(float priceRub, float priceGoldOrig);

    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MAN_ICONS); }
    // A store cell is bought through its tile's button, never from a shop tile.
    bool BuyMethod(Currency currency) override;
    // The common buy action, the payday guard, then, when the enlargement may go ahead, the payment and only once
    // it went through buyAction.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    bool ShowInLvlInfoWindow() const override { return false; }

    // A new empty cell of the enlarged store.
    virtual std::shared_ptr<StoreCellState> GetEmptyStoreCellState() = 0;
    // Adds one empty cell to the store.
    virtual void Enlarge() = 0;
    // The template of the enlarger's list tile; none, so a list given an enlarger shows no tile for it.
    virtual engine::GameObject* GetPrefab() { return nullptr; }
    virtual std::string BuyRequestMessage() const;
    virtual bool ValidateEnlarge() { return static_cast<bool>(buyAction); }

    // Set by the list that shows the enlarger's tile.
    std::function<void()> buyAction;
};

class EnlargerDescriptionMachine final : public EnlargerDescription {
public:
    static constexpr float CELL_PRICE_AG = 10000.0f;
    static constexpr float CELL_PRICE_AU_ORIG = 10.0f;
    static constexpr std::string_view MACHINE_NAME_LABEL = "LBLY0401";
    static constexpr std::string_view MACHINE_BUY_REQUEST_LABEL = "LBLY0402";

    EnlargerDescriptionMachine();

    // Made on first use.
    static EnlargerDescriptionMachine& Instance();
    static void ResetStatics() { instance_.reset(); }

    // A warehouse cell holding an empty machine.
    static std::shared_ptr<MachineStoreCellState> EmptyStoreCellState();

    // The one enlarger of the process stays out of the all-items catalogue.
    void Add2AllItemRepository() override {}
    std::shared_ptr<StoreCellState> GetEmptyStoreCellState() override;
    // Appends an empty cell to the saved warehouse; nothing without a saved game.
    void Enlarge() override;
    std::string BuyRequestMessage() const override;

    // One warehouse cell's price in the warehouse window; unlike the product store's, it does not rise.
    static constexpr std::int32_t ProductStoreCellPriceAmount() { return 10000; }
    static constexpr Currency ProductStoreCellPriceCurrency() { return Currency::RUB; }
    // "LBLW0110" with the flat price of qty cells, grouped, and the currency's name.
    static std::string BuildCellPriceInfoStr(std::int32_t qty);
    // The buy dialog's price text for its slider's value.
    static void SetSliderInfoProductStoreBuyCell();

private:
    static inline std::shared_ptr<EnlargerDescriptionMachine> instance_;
};

class EnlargerDescriptionMaterial final : public EnlargerDescription {
public:
    static constexpr std::string_view MATERIAL_NAME_LABEL = "LBLY0403";
    static constexpr std::string_view NOT_RESEARCHED_LABEL = "LBLY0404";
    static constexpr std::string_view TO_RESEARCH_LABEL = "LBLY0405";
    static constexpr std::string_view MATERIAL_BUY_REQUEST_LABEL = "LBLY0406";
    // The research window's tab the dialog's button asks for.
    static constexpr int RESEARCH_TAB = 2;

    EnlargerDescriptionMaterial(float priceRub, float priceGoldOrig);

    // An empty material cell.
    std::shared_ptr<StoreCellState> GetEmptyStoreCellState() override;
    void Enlarge() override {}
    std::string BuyRequestMessage() const override;
    // "LBLY0404" with the one button that opens the research window; the material store is never enlarged.
    bool ValidateEnlarge() override;
};
