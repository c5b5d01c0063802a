/*
 * Ties a product to the running game: whether it shows, which window opens for it, what a run of
 * it needs, and how its numbers are stored and read. Visibility works in two steps: the live
 * managers are first read into a small facts struct, then the rule is applied to those facts
 * alone, so it can also be evaluated on facts a caller supplies. The need queries all derive from
 * the machine and staff lists, with staff needs computed from the machine total. Money and time
 * pass through paired byte conversions, so a value must be read with the same type it was written
 * with.
 */
#include "economy/OrderDescription.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderItemRepository.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/ManDescription.h"
#include "ui/InfoActionDialogController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

// An engineer looks after up to three machines.
constexpr std::int32_t MachinesPerEngineer = 3;

}  // namespace

// Every quality value starts at -1, the mark InitQualityValues looks for. Leaving the research
// times at their zero initialisation would make them look like values the table had set.
OrderDescription::OrderDescription(std::string itemId, std::string orderIdOrig)
    : ItemDescription(std::move(itemId)), OrderIdOrig(std::move(orderIdOrig)) {
    const engine::Bytes unset = Singleton::Long2Byte(DEFAULT_PRICE_VALUE);
    for (LevelBytes* values : {&qualityPriceAgB_, &qualityPriceAuOrigB_, &qualityProfitAgB_, &qualityProfitAuOrigB_})
        values->fill(unset);
    // Research times are plain integers, so they take the mark itself and not its byte form.
    qualityResearchTime_.fill(static_cast<std::int32_t>(DEFAULT_PRICE_VALUE));
}

// True here does not mean that anything was bought or charged; unlocking goes through
// UnlockProduct.
bool OrderDescription::BuyMethod(Currency currency) {
    (void)currency;
    return true;
}

void OrderDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                  Currency currency) {
    (void)button;
    (void)shopTileIniter;
    (void)currency;
}

engine::GameObject* OrderDescription::GetTilePrefab(ItemPrefabType prefabType) {
    if (prefabType == ItemPrefabType::NewLvlInfo) return ItemDescription::GetTilePrefab(prefabType);
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileProductListCell.Get() : nullptr;
}

// The base rule is tested first, so the managers are queried only for a product that passes it.
bool OrderDescription::Visible() { return ItemDescription::Visible() && IsVisible(CurrentVisibilityFacts()); }

// shared_from_this needs the product to be owned by a shared_ptr already; called on any other
// instance it throws. The windows receive that shared pointer, and only the unlock window is told
// about the buy buttons.
void OrderDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, allowBigScreen);
    const auto self = std::static_pointer_cast<OrderDescription>(shared_from_this());
    if (ResearchDataManager::IsProductUnlocked(itemId)) {
        if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
            window->ShowOrderInfoWindowAll(self, false);
    } else if (ProductUnlockWindowController* window = ProductUnlockWindowController::Instance()) {
        window->Show(self, visibleBuyButtons);
    }
}

std::int32_t OrderDescription::QualityLevel() const {
    return ResearchDataManager::GetProductQualityLvl(itemId);
}

// The level test comes first and binds special offers too: with a product level of 5 and a player
// level of 4 the result is false even if the machine is owned.
bool OrderDescription::IsVisible(const VisibilityFacts& facts) const {
    if (facts.playerLvl < playerLvl) return false;
    return isSpecOffer ? IsSpecOfferVisible(facts) : visible;
}

bool OrderDescription::IsSpecOfferVisible(const VisibilityFacts& facts) const {
    return !isSpecOffer || facts.isOfferMachine || facts.ownsMachine;
}

// A missing manager leaves its fact at the default, which counts against showing the product. For
// a normal product the model is null, so both machine facts stay false without a lookup.
OrderDescription::VisibilityFacts OrderDescription::CurrentVisibilityFacts() const {
    VisibilityFacts facts;
    const GameDataManager* gameData = GameDataManager::Instance();
    if (gameData && gameData->playerState) facts.playerLvl = gameData->playerState->Lvl();
    if (const auto model = SpecOfferMachineDescription()) {
        if (const SpecOfferManager* offers = SpecOfferManager::Instance())
            facts.isOfferMachine = offers->IsCurrentMachine(*model) || offers->IsNextMachine(*model);
        // Ownership is asked for outside the offer manager's check, so an owned machine still
        // counts when that manager is absent.
        facts.ownsMachine = MachineManager::HasMachine(model->typeOfMachine);
    }
    return facts;
}

namespace {

// Looks the CFO up when the button is pressed, so the dialog holds no pointer to it.
void OpenCfo() {
    if (HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO()) cfo->ShowHeadEmplListOrInfoIfOpen();
}

}  // namespace

// Once the quota check fails the result is false on every path, including when no dialog exists or
// when building it throws a standard exception, which is logged here and goes no further.
bool OrderDescription::ValidateTakeOrderWithMessage() const {
    if (ValidateTakeOrder()) return true;
    try {
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return false;
        InfoActionDialogController::Request request;
        request.title = LangManager::Translate(QUOTA_TITLE_LABEL);
        request.rightButtonTxt = LangManager::Translate(CLOSE_LABEL);
        request.leftButtonColor = InfoActionDialogController::COLOR_BLUE_STRING;
        request.rightButtonColor = InfoActionDialogController::COLOR_RED_BUTTON_STRING;
        const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
        // This case must come first, because the later ones dereference cfo.
        if (!cfo || !cfo->IsStateActive()) {
            request.message = LangManager::Translate(QUOTA_NO_CFO_LABEL);
            request.leftButtonTxt = LangManager::Translate(HIRE_CFO_LABEL);
            request.leftButtonAction = OpenCfo;
        } else if (cfo->StateLevel() >= HeadEmplDescription::LEVEL_MAX) {
            // No left button text or action is set here, as there is no further level to offer.
            request.message = LangManager::Translate(QUOTA_CFO_AT_TOP_LABEL);
        } else {
            request.message = LangManager::Translate(QUOTA_IMPROVE_CFO_LABEL);
            request.leftButtonTxt = LangManager::Translate(IMPROVE_CFO_LABEL);
            request.leftButtonAction = OpenCfo;
        }
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.ValidateTakeOrderWithMessage() | {0}", error.what()));
    }
    return false;
}

// Adding two before the integer division rounds engineers up: 6 machines give 8 / 3 = 2, 7 give 9
// / 3 = 3, and 0 give 2 / 3 = 0.
std::int32_t OrderDescription::GetNeededEmpls(ManType manType, bool byMachineService) const {
    const std::int32_t machines = MachinesCountAll();
    if (manType == ManType::Engineer && byMachineService)
        return (machines + MachinesPerEngineer - 1) / MachinesPerEngineer;
    return machines;
}

// Staff are matched by kind alone, and the quantity stored in manList is not read. Machines are
// matched by object identity, so an equal but separate description yields 0.
std::int32_t OrderDescription::GetNeededQtyItem(const ItemDescription& item, bool byMachineService) const {
    if (const auto* man = dynamic_cast<const ManDescription*>(&item)) return GetNeededEmpls(man->manType, byMachineService);
    for (const auto& [machine, qty] : machineList)
        if (machine.get() == &item) return qty;
    return 0;
}

// The index runs on from the first loop into the second: with two models and one staff entry, 3
// returns the staff entry and 4 returns nullptr.
std::shared_ptr<ItemDescription> OrderDescription::GetOrderItem(std::int32_t num) const {
    if (num <= 0) return nullptr;
    std::int32_t index = 0;
    for (const auto& [machine, qty] : machineList)
        if (++index == num) return machine;
    for (const auto& [man, qty] : manList)
        if (++index == num) return man;
    return nullptr;
}

std::int32_t OrderDescription::NeedEmplsLvl() const {
    return manList.Count() == 0 ? 0 : manList.begin()->first->lvl;
}

// Sums quantities, where MachinesCount counts models: needs of 2 and 3 machines give 5 here and 2
// there.
std::int32_t OrderDescription::MachinesCountAll() const {
    std::int32_t count = 0;
    for (const auto& [machine, qty] : machineList) count += qty;
    return count;
}

// The empty check protects the read of the first entry. Further models of a special offer play no
// part in its visibility.
std::shared_ptr<MachineDescription> OrderDescription::SpecOfferMachineDescription() const {
    if (!isSpecOffer || machineList.Count() == 0) return nullptr;
    return machineList.begin()->first;
}

bool OrderDescription::IsOrderId(std::string_view number) const {
    return itemId == OrderItemRepository::Id2OrderId(number);
}

float OrderDescription::profitRUB() const { return Singleton::Byte2Float(profitRUBB_); }
void OrderDescription::SetProfitRUB(float value) { profitRUBB_ = Singleton::Float2Byte(value); }
float OrderDescription::profitGold_Orig() const { return Singleton::Byte2Float(profitGoldOrigB_); }
void OrderDescription::SetProfitGold_Orig(float value) { profitGoldOrigB_ = Singleton::Float2Byte(value); }
// The fraction is dropped only after the factor is applied: a held 0.5 at five times gives 2.5,
// returned as 2. There is no setter for this form; it follows SetProfitGold_Orig.
std::int32_t OrderDescription::profitGold() const {
    return static_cast<std::int32_t>(std::trunc(profitGold_Orig() * Singleton::PROFIT_AU_FACTOR));
}
std::int32_t OrderDescription::productionTime() const { return Singleton::Byte2Int(productionTimeB_); }
void OrderDescription::SetProductionTime(std::int32_t value) { productionTimeB_ = Singleton::Int2Byte(value); }
std::int64_t OrderDescription::priceAg() const { return Singleton::Byte2Long(priceAgB_); }
void OrderDescription::SetPriceAg(std::int64_t value) { priceAgB_ = Singleton::Long2Byte(value); }
std::int64_t OrderDescription::priceAu() const { return Singleton::Byte2Long(priceAuB_); }
void OrderDescription::SetPriceAu(std::int64_t value) { priceAuB_ = Singleton::Long2Byte(value); }
