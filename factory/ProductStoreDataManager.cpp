/*
 * Keeps one running quantity of goods for the live game and derives fullness, load and free space
 * from it, capped at a capacity worked out anew on each call. Goods go in and out through
 * AddProduct, which posts a message when the store turns full. CalcOverflowTime stores the date at
 * which it will fill, walking the orders only when forced or when the gate opens. A cell purchase
 * runs from the slider through the price and money checks to DoBuyCell, which charges first and
 * adds the cells after.
 */
#include "factory/ProductStoreDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderManager.h"
#include "factory/ItemDescription.h"
#include "factory/MachineManager.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/NotifCenterDataManager.h"
#include "ui/InfoActionDialogController.h"
#include "windows/WindowContentProductStore.h"
#include "story/tasks/PlayerTaskManager.h"

std::shared_ptr<ProductStoreDataManager> ProductStoreDataManager::Create() {
    auto store = std::make_shared<ProductStoreDataManager>();
    store->cellQty = DEFAULT_CELL_QTY;
    return store;
}

ProductStoreDataManager* ProductStoreDataManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->productStoreDataManager.get() : nullptr;
}

// The size with the warehouse premium counted while it runs; the forecast passes false to get the
// size without it. Capacity can therefore shrink with no cell being lost.
std::int32_t ProductStoreDataManager::CellSize() const {
    return HeadEmplDescription::HeadOfWarehouse()->CellSize(true);
}

// The stored quantity may exceed the capacity, for instance after a premium ends or a cycle
// overshoots. With room for 3500 and 3530 stored this gives 3500, which is what lets IsFullStore
// compare with == and keeps LeftStoreSize from going below 0.
float ProductStoreDataManager::ProductQty() const {
    const float capacity = StoreSize();
    return productQty > capacity ? capacity : productQty;
}

float ProductStoreDataManager::LoadValue() const {
    const float capacity = StoreSize();
    return capacity > 0.0f ? ProductQty() / capacity : 0.0f;
}

// MinValue in the field stands for no forecast. It is read as MaxValue, so a comparison with the
// current time sees a store that never fills instead of one that filled long ago.
engine::DateTime ProductStoreDataManager::OverflowDateTime() const {
    return overflowDateTime == engine::DateTime::MinValue() ? engine::DateTime::MaxValue() : overflowDateTime;
}

void ProductStoreDataManager::SetOverflowDateTime(engine::DateTime value) {
    overflowDateTime = value;
    lastOverflowCalcDateTime = Singleton::CurrentDateTime();
}

double ProductStoreDataManager::OverflowCalcTimeDelta() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0.0;
    return (Singleton::CurrentDateTime() - gameData->lastUpdateTick).TotalSeconds();
}

float ProductStoreDataManager::AddProduct(float value) { return AddProduct(value, 1); }

// Goods beyond the capacity are kept in full in productQty; only the readers cap them. Removing
// more than is stored leaves 0 but still returns the whole amount: with 5 in store, AddProduct(-8,
// 1) stores 0 and returns -8.
float ProductStoreDataManager::AddProduct(float perCycle, std::int32_t cycles) {
    try {
        const double value = static_cast<double>(perCycle) * cycles;
        if (!std::isfinite(value)) {
            DebugQuor::LogWarning(fmt::format("ProductStoreDataManager.AddProduct() | {0} is not an amount", value));
            return 0.0f;
        }
        // Must be read before the quantity changes: the message below belongs to the step from not
        // full to full, and a store that stays full posts nothing more.
        const bool wasFull = IsFullStore();
        // A quantity written from outside (a sale, a load) is taken as it stands.
        if (static_cast<float>(exactProductQty) != productQty) exactProductQty = productQty;
        exactProductQty = std::max(0.0, exactProductQty + value);
        // Both must be written together: the next call compares them, and a differing productQty
        // is taken for an outside write, which drops the finer digits of the double.
        productQty = static_cast<float>(exactProductQty);
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && !wasFull && IsFullStore())
            centre->ReplaceMessage(NotifCenterDataManager::MessageType::ProductStoreFull, "", false);
        WindowContentProductStore::UpdateViewIfActive(true, false, false);
        return static_cast<float>(value);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.AddProduct() | {0}", error.what()));
        return 0.0f;
    }
}

// A full store gives false, as does NaN, because the test is negated. Three producing orders make
// about 0.3 in one second, so free space of 0.25 opens the gate and 0.5 keeps it shut.
bool ProductStoreDataManager::OverflowGate(float freeSpace, std::int32_t processOrderQty, double deltaSeconds) {
    if (!(freeSpace > 0.0f)) return false;
    return freeSpace <= static_cast<double>(processOrderQty) * LOAD_PER_SECOND * deltaSeconds;
}

bool ProductStoreDataManager::NeedRecalcOverflowDateTime() const {
    const auto producing = [](const auto& order) {
        return order && order->CurStatus() == OrderActiveState::Status::Process;
    };
    const GameDataManager* gameData = GameDataManager::Instance();
    const auto processOrderQty =
        gameData ? static_cast<std::int32_t>(std::ranges::count_if(gameData->orderActiveList, producing)) : 0;
    return OverflowGate(LeftStoreSize(), processOrderQty, OverflowCalcTimeDelta());
}

engine::DateTime ProductStoreDataManager::CalcOverflowTime(bool forceCalc) {
    try {
        TarvDiagnostic::IStartKey("ProductStoreDataManager.CalcOverflowTime");
        // On the ordinary tick the store cannot fill before the next one, and the forecast reads never.
        const bool walk = forceCalc || NeedRecalcOverflowDateTime();
        const OverflowFacts facts = walk ? GatherOverflowFacts() : OverflowFacts{};
        // The stored date is replaced either way: an unforced call with the gate shut overwrites
        // an earlier forced forecast with MaxValue.
        SetOverflowDateTime(walk ? OverflowForecast(facts) : engine::DateTime::MaxValue());
        TarvDiagnostic::IEndKey("ProductStoreDataManager.CalcOverflowTime",
                                fmt::format("ActiveOrderQty = {0} | MachineQty = {1}", facts.orders.size(),
                                            MachineManager::CountMachines()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.CalcOverflowTime() | {0}", error.what()));
    }
    return OverflowDateTime();
}

void ProductStoreDataManager::RunBuyCellDialog(Action buyCellAction, Action setSliderInfoAction) {
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return;
        InfoActionDialogController::Request request;
        request.leftButtonTxt = LangManager::Translate(BUY_CELL_LABEL);
        request.leftButtonColor = InfoActionDialogController::COLOR_BLUE_STRING;
        request.leftButtonAction = std::move(buyCellAction);
        request.rightButtonTxt = LangManager::Translate(CANCEL_LABEL);
        request.rightButtonColor = InfoActionDialogController::COLOR_RED_BUTTON_STRING;
        request.showSlider = true;
        request.sliderMinValue = BUY_CELL_SLIDER_MIN_VALUE;
        request.sliderMaxValue = BUY_CELL_SLIDER_MAX_VALUE;
        request.sliderValue = BUY_CELL_SLIDER_MIN_VALUE;
        request.title = LangManager::Translate(BUY_CELL_TITLE_LABEL);
        request.sliderAction = std::move(setSliderInfoAction);
        request.showMoneyPanel = true;
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.RunBuyCellDialog() | {0}", error.what()));
    }
}

// Truncation drops a fraction, so 3.9 counts as 3 cells. Returning no value lets callers do
// nothing instead of acting on a made-up 0.
std::optional<std::int32_t> ProductStoreDataManager::BuyCellSliderQty() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    engine::Slider* slider = dialog ? dialog->slider.Get() : nullptr;
    if (!slider) return std::nullopt;
    return static_cast<std::int32_t>(std::trunc(slider->Value()));
}

void ProductStoreDataManager::SetSliderInfoProductStoreBuyCell() {
    try {
        const std::optional<std::int32_t> qty = BuyCellSliderQty();
        if (!qty) return;
        // A quantity was read from the slider just above, so the dialog exists and needs no second
        // null test.
        InfoActionDialogController::Instance()->SetSliderInfoText(
            BuildProductStoreCellPriceInfoStr(*qty, DEFAULT_CELL_PRICE, Currency::RUB));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.SetSliderInfoProductStoreBuyCell() | {0}",
                                        error.what()));
    }
}

void ProductStoreDataManager::BuyCell() {
    if (const std::optional<std::int32_t> qty = BuyCellSliderQty()) BuyCell(*qty);
}

// The quantity and price are settled before any money check. The price is then carried by value
// into DoBuyCell, so the player pays the figure that was checked even if the cell count has
// changed by the time the guard's action runs.
void ProductStoreDataManager::BuyCell(std::int32_t qty) {
    try {
        if (qty < BUY_CELL_SLIDER_MIN_VALUE) {
            DebugQuor::LogWarning(fmt::format("ProductStoreDataManager.BuyCell() | {0} cells refused", qty));
            return;
        }
        const std::optional<std::int32_t> price = CellPrice(cellQty, qty, DEFAULT_CELL_PRICE);
        if (!price) {
            DebugQuor::LogError(fmt::format("ProductStoreDataManager.BuyCell() | no price for {0} cells", qty));
            return;
        }
        if (!ItemDescription::ValidateBuy(*price, Currency::RUB, LangManager::Translate(NOT_ENOUGH_MONEY_LABEL)))
            return;
        // The live store does the buying: the player may answer the guard's question after a reload.
        HRManager::ValidateCommitTransBeforeSalary(
            [qty, cost = *price] {
                if (ProductStoreDataManager* store = Instance()) store->DoBuyCell(qty, cost);
            },
            *price, Currency::RUB);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.BuyCell() | {0}", error.what()));
    }
}

// Takes the price as given and does not test qty again, so callers must have checked both. When
// the commit fails, cells, views, orders and tasks are all left untouched.
void ProductStoreDataManager::DoBuyCell(std::int32_t qty, std::int32_t price) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        if (price != 0 &&
            !gameData->playerState->CommitBuyTrans(BUY_CELL_TRANS_ID, Currency::RUB, -price, qty, true, true, true))
            return;
        cellQty += qty;
        WindowContentProductStore::UpdateViewIfActive(true, true, false);
        // Runs after cellQty has grown, so that orders are judged against the larger capacity.
        OrderManager::Instance().CalcNewStatusAllOrders();
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateHeadProductStoreCell>(qty);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductStoreDataManager.DoBuyCell() | {0}", error.what()));
    }
}

// Prices the cells one by one by their place in the store, since one purchase can straddle a price
// step. With 54 cells owned, 3 more at 10000 are numbers 55 to 57, or 20 to 22 past the first 35:
// factors 1, 2 and 2, together 50000. Each further block of 20 raises the factor by one.
std::optional<std::int32_t> ProductStoreDataManager::CellPrice(std::int32_t cellQty, std::int32_t qty,
                                                               std::int32_t priceAmount) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
    // Sums are kept in 64 bits and narrowed only here, so an excessive price comes back as no
    // value rather than wrapping round.
    const auto fits = [&](std::int64_t value) -> std::optional<std::int32_t> {
        if (value > most || value < least) return std::nullopt;
        return static_cast<std::int32_t>(value);
    };
    if (qty < 1) return fits(static_cast<std::int64_t>(qty) * priceAmount);
    // Bounds the loop below, which takes one step per cell.
    if (qty > MAX_CELL_QTY) return std::nullopt;
    std::int64_t sum = 0;
    for (std::int64_t k = static_cast<std::int64_t>(cellQty) + 1; k <= static_cast<std::int64_t>(cellQty) + qty; ++k) {
        const std::int64_t n = k - DEFAULT_CELL_QTY;
        const std::int64_t factor = n <= 0 ? 1 : (n - 1) / PRICE_FACTOR_QTY + 1;
        sum += priceAmount * factor;
        if (sum > most || sum < least) return std::nullopt;
    }
    if (sum == 0) sum = static_cast<std::int64_t>(qty) * priceAmount;
    return fits(sum);
}

std::optional<std::int32_t> ProductStoreDataManager::TryCalcStoreCellPrice(std::int32_t qty,
                                                                          std::int32_t priceAmount) {
    const ProductStoreDataManager* store = Instance();
    if (!store) return std::nullopt;
    return CellPrice(store->cellQty, qty, priceAmount);
}

std::int32_t ProductStoreDataManager::CalcStoreCellPrice(std::int32_t qty, std::int32_t priceAmount) {
    const std::optional<std::int32_t> price = TryCalcStoreCellPrice(qty, priceAmount);
    if (price) return *price;
    DebugQuor::LogError(fmt::format("ProductStoreDataManager.CalcStoreCellPrice() error | {0}",
                                    IsNull() ? "no store" : "the price passes 32 bits"));
    return 0;
}

std::string ProductStoreDataManager::BuildProductStoreCellPriceInfoStr(std::int32_t qty, std::int32_t priceAmount,
                                                                       Currency currency) {
    return TextFormat::Format(LangManager::Translate(CELL_PRICE_INFO_LABEL),
                              Singleton::Int2Str(CalcStoreCellPrice(qty, priceAmount), true),
                              DurationExtensions::ToDescription(currency));
}

// exactProductQty is not saved and needs no repair here: the first AddProduct sees it differ from
// the loaded productQty and takes that over. Goods above the capacity are also left, since
// ProductQty caps them.
void ProductStoreDataManager::OnDeserialized() {
    LoadedValue::Clamp("ProductStoreDataManager.cellQty", cellQty, DEFAULT_CELL_QTY, MAX_CELL_QTY);
    LoadedValue::FiniteNotNegative("ProductStoreDataManager.productQty", productQty);
}
