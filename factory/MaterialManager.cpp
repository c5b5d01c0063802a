/*
 * Moves material units between the player's wallet and a list of store cells that the caller owns.
 * A purchase settles its quantity, checks the balance, works out whether a part-filled cell and
 * the blank ones can take it, commits the payment and only then touches the cells. A sale credits
 * the wallet first, then takes the units from one cell and redraws the store tiles. Both can read
 * their quantity from the shared dialog's slider when they run, so the slider must still hold the
 * player's choice at that moment. Standard exceptions are logged here and do not reach the caller.
 */
#include "factory/MaterialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "factory/MaterialDescription.h"
#include "factory/MaterialStoreCellState.h"
#include "engine/object/ObjectFind.h"
#include "windows/tiles/WindowTileIniterStoreMaterial.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

// A float, because quantities may be fractional and are compared with it directly.
constexpr float CellSize = static_cast<float>(MaterialManager::MAX_QTY_TILE_STORE_MATERIAL);

// Null when there is no game data or no player state; buying and selling treat that as a refused
// payment.
PlayerState* Wallet() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->playerState.get() : nullptr;
}

// "LBLY0451" with the one button that opens the store window on its first tab.
void ShowStoreFull() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(MaterialManager::STORE_FULL_LABEL);
    request.leftButtonTxt = LangManager::Translate(MaterialManager::OPEN_STORE_LABEL);
    request.leftButtonAction = [] {
        UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::Store, false);
        if (UIManager* hub = UIManager::Instance())
            hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::Store), 0);
    };
    dialog->ShowDialog(std::move(request));
}

}  // namespace

// Empty without a dialog or slider: BuyMaterial reads that as 0 and refuses, and SellMaterial does
// nothing.
std::optional<float> MaterialManager::SliderValue() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    const engine::Slider* slider = dialog ? dialog->slider.Get() : nullptr;
    if (!slider) return std::nullopt;
    return slider->Value();
}

void MaterialManager::BuyMaterialDialog(const std::shared_ptr<MaterialDescription>& material, Currency currency,
                                        const std::shared_ptr<MaterialStoreList>& store) {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog || !material || !store) return;
        InfoActionDialogController::Request request;
        request.leftButtonTxt = LangManager::Translate(YES_LABEL);
        request.rightButtonTxt = LangManager::Translate(NO_LABEL);
        request.showSlider = true;
        request.sliderMaxValue = 0;
        request.sliderMinValue = 1;
        request.sliderValue = 1;
        request.leftButtonColor = InfoActionDialogController::COLOR_BLUE_STRING;
        request.rightButtonColor = InfoActionDialogController::COLOR_RED_BUTTON_STRING;
        request.title = LangManager::Translate(BUY_TITLE_LABEL);
        // The button must not keep the store alive: if the caller has dropped the list by the time
        // of the press, nothing is bought. The material is held strongly, while the manager is a
        // plain pointer and must outlive the dialog.
        const std::weak_ptr<MaterialStoreList> held = store;
        request.leftButtonAction = [this, material, currency, held] {
            // Quantity 0 makes BuyMaterial read the slider at the press, not when the dialog
            // opened.
            if (const auto live = held.lock()) BuyMaterial(material, currency, false, 0, *live, true);
        };
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MaterialManager.BuyMaterialDialog() | {0}", error.what()));
    }
}

bool MaterialManager::BuyMaterial(const std::shared_ptr<MaterialDescription>& material, Currency currency,
                                  bool onlyCheckStore, std::int32_t qty, MaterialStoreList& store,
                                  bool updateOrderInfoWindow) {
    try {
        if (!material) return false;
        float quantity = static_cast<float>(qty);
        if (qty <= 0) quantity = SliderValue().value_or(0.0f);
        // Written as a negation so that NaN is refused along with zero and negative quantities.
        if (!(quantity > 0.0f)) return false;
        const double total = quantity * material->PriceValue(currency);
        if (!onlyCheckStore &&
            !GameManager::ValidateBuy(total, currency, LangManager::Translate(NOT_ENOUGH_MONEY_LABEL)))
            return false;

        // Where it goes: first the cell of this material that has room, then empty cells.
        const auto found = std::ranges::find_if(store, [&material](const auto& cell) {
            return cell && cell->materialType == material->materialType && cell->qty < CellSize;
        });
        // Held by itself: filling new cells changes the list.
        const std::shared_ptr<MaterialStoreCellState> partial = found != store.end() ? *found : nullptr;
        // With 5 units in the part-filled cell, buying 20 finds room for 3 and leaves 17. Three
        // blank cells (24) can take that; two (16) cannot, and the purchase is refused.
        const float room = partial ? CellSize - partial->qty : 0.0f;
        const float left = room >= quantity ? 0.0f : quantity - room;
        const auto empty = std::ranges::count_if(store, [](const auto& cell) { return cell && cell->IsBlank(); });
        if (left > static_cast<float>(empty) * CellSize) {
            if (!onlyCheckStore) ShowStoreFull();
            return false;
        }
        if (!onlyCheckStore) {
            PlayerState* wallet = Wallet();
            // The fraction is dropped: 2.5 units at 3 experience each give 7.
            const auto exp = static_cast<std::int32_t>(std::trunc(quantity * static_cast<float>(material->expUp())));
            // The last step that can refuse, and it comes before any cell changes, so a refused
            // payment leaves the store as it was.
            if (!wallet || !wallet->CommitBuyTrans(BUY_TRANS_ID, currency, -total, exp, true, true, true)) return false;
        }

        if (left <= 0.0f) {
            // No null check is needed: nothing is left over only when room covers a quantity above
            // 0, and room is 0 without a partial cell.
            partial->qty += quantity;
        } else {
            float rest = left;
            // A rest of 17 makes cells of 8, 8 and 1. The fit check above ensures a blank cell for
            // each, so the list keeps its length.
            for (std::int32_t step = 0; rest > 0.0f && step < MAX_FILL_STEPS; ++step) {
                auto cell = MaterialStoreCellState::Construct(material->materialType);
                cell->qty = std::min(rest, CellSize);
                rest -= cell->qty;
                AddMaterial2StoreList(cell, store);
            }
            // Tops the old cell up to exactly 8, as 5 + 3 in the example; its room was already
            // taken off the rest.
            if (partial) partial->qty += room;
        }
        if (!onlyCheckStore && updateOrderInfoWindow) WindowOrdersInfoController::UpdateViewIfActive();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MaterialManager.BuyMaterial() | {0}", error.what()));
        return false;
    }
}

void MaterialManager::AddMaterial2StoreList(const std::shared_ptr<MaterialStoreCellState>& materialStoreCellStateNew,
                                            MaterialStoreList& materialStoreList) {
    const auto empty =
        std::ranges::find_if(materialStoreList, [](const auto& cell) { return cell && cell->IsBlank(); });
    // Removing one blank cell for each one added keeps the number of cells constant. Without a
    // blank cell the list grows by one, so callers check the space first. The erase shifts the
    // later cells and invalidates iterators into the list.
    if (empty != materialStoreList.end()) materialStoreList.erase(empty);
    materialStoreList.push_back(materialStoreCellStateNew);
}

void MaterialManager::SellMaterial(MaterialStoreCellState& cell) {
    if (const std::optional<float> value = SliderValue()) SellMaterial(cell, *value);
}

void MaterialManager::SellMaterial(MaterialStoreCellState& cell, float value) {
    try {
        // Never more than the cell holds.
        const float sold = std::min(value, cell.qty);
        // Also stops a NaN value, which std::min passes through here, before it can reach the
        // cell's quantity.
        if (!(sold > 0.0f)) return;
        if (const std::shared_ptr<MaterialDescription> material = cell.MaterialDescription()) {
            // Under the default rounding mode, 3 units at a price of 15 come to 22.5 and pay 22,
            // while 5 units come to 37.5 and pay 38.
            const double credit = std::nearbyint(static_cast<double>(sold) * material->priceRUB() * SELL_PRICE_FACTOR);
            PlayerState* wallet = Wallet();
            if (!wallet || !wallet->CommitBuyTrans(SELL_TRANS_ID, Currency::RUB, credit, 0, true, false, true)) return;
        } else {
            DebugQuor::LogError(fmt::format("SellMaterial Не найден материал {0}",
                                            static_cast<std::int32_t>(cell.materialType)));
        }
        cell.qty -= sold;
        // Clears the type as well as the quantity, so that BuyMaterial counts the cell as blank
        // and can reuse it.
        if (cell.qty <= 0.0f) cell.SetEmpty();
        for (WindowTileIniterStoreMaterial* tile : engine::FindObjectsOfType<WindowTileIniterStoreMaterial>())
            tile->Init();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MaterialManager.SellMaterial() | {0}", error.what()));
    }
}

MaterialManager::MaterialStoreList MaterialManager::GetDuplicateList(const MaterialStoreCellState& cell) const {
    (void)cell;
    return {};
}
