#pragma once
// Buying and selling raw materials: a purchase fills the store's cells of its material first, then empty cells,
// eight units a cell, and is paid once it fits; a sale pays half the material's price. The game keeps no material
// store, so every operation works on the list its caller passes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"

class MaterialDescription;
class MaterialStoreCellState;
class OrderDescription;

class MaterialManager {
public:
    using MaterialStoreList = std::vector<std::shared_ptr<MaterialStoreCellState>>;

    static constexpr std::int32_t MAX_QTY_TILE_STORE_MATERIAL = 8;
    // Repeats of the filling of new cells; a list never needs more.
    static constexpr std::int32_t MAX_FILL_STEPS = 1000;
    static constexpr std::string_view BUY_TRANS_ID = "TR_ID_8";
    static constexpr std::string_view SELL_TRANS_ID = "TR_ID_6";
    static constexpr std::string_view BUY_TITLE_LABEL = "LBLY0478";
    static constexpr std::string_view NOT_ENOUGH_MONEY_LABEL = "LBLY0479";
    static constexpr std::string_view STORE_FULL_LABEL = "LBLY0451";
    static constexpr std::string_view OPEN_STORE_LABEL = "LBLY0452";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";
    static constexpr double SELL_PRICE_FACTOR = 0.5;

    // The quantity dialog; its left button buys the slider's quantity into `store`.
    void BuyMaterialDialog(const std::shared_ptr<MaterialDescription>& material, Currency currency,
                           const std::shared_ptr<MaterialStoreList>& store);
    // `qty` units when above 0, else the dialog slider's. Unless onlyCheckStore: the balance is checked (the
    // add-money prompt with "LBLY0479"), a purchase that does not fit shows "LBLY0451", and "TR_ID_8" is committed
    // before the cells are filled; onlyCheckStore fills the list all the same, unpaid. True when it fit.
    bool BuyMaterial(const std::shared_ptr<MaterialDescription>& material, Currency currency, bool onlyCheckStore,
                     std::int32_t qty, MaterialStoreList& store, bool updateOrderInfoWindow);
    // The first empty cell goes and the new one is appended.
    void AddMaterial2StoreList(const std::shared_ptr<MaterialStoreCellState>& materialStoreCellStateNew,
                               MaterialStoreList& materialStoreList);
    // Sells the dialog slider's quantity of the cell.
    void SellMaterial(MaterialStoreCellState& cell);
    // Sells `value` units, at most what the cell holds, for "TR_ID_6": half the RUB price each, halves to even. A
    // cell sold out is empty. A refused credit changes nothing; a material missing from the catalogue is logged and
    // its units go unpaid.
    void SellMaterial(MaterialStoreCellState& cell, float value);
    MaterialStoreList GetDuplicateList(const MaterialStoreCellState& cell) const;
    std::int32_t CountMaxStoreMaterialValue() const { return 0; }
    void OptimizeStore() {}
    // Taking an order spends no material: products name none.
    void SpendMaterials(const OrderDescription& order) { (void)order; }

private:
    static std::optional<float> SliderValue();
};
