/*
 * Turns the rows of the product table into product descriptions and answers queries on the
 * resulting list. Each row goes through CreateItemFromFileLine, which makes a product from a
 * Header row and hands a Line row on to the reader of needs or of quality values. A Line row finds
 * its product by number, so its Header row must come before it. Exceptions from a row reader are
 * meant to end the table, while unknown row kinds and unknown products cost just that row. Init
 * drives a read and then completes the quality values, and a reload also exchanges the products in
 * the common catalogue.
 */
#include "economy/OrderItemRepository.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/Singleton.h"
#include "core/save/PlayerState.h"
#include "core/server/InternetDownloadManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "economy/OrderManager.h"
#include "factory/AllItemsRepository.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "personnel/ManDescription.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UIIconRepository.h"

namespace {

using Order = OrderDescription;

// Header row fields, after the product number.
enum HeaderField : std::size_t {
    // Numbering runs on from 5, so CurrencyField is 14 and a Header row must have the 15 fields of
    // HEADER_FIELD_COUNT.
    PlayerLvlField = 5, LabelField, ExpField, ProfitRubField, ProfitGoldField, ProductionTimeField, PriceAgField,
    PriceAuField, SpecOfferField, CurrencyField
};
// Line row fields.
constexpr std::size_t KindField = 1;
// Holds a machine's name, a staff level or a quality level, depending on the row's kind.
constexpr std::size_t ElementField = 2;
constexpr std::size_t QtyField = 3;
// Field 4 is skipped here because it carries the product number in both row types.
constexpr std::size_t QualityRubField = 5;
constexpr std::size_t QualityAuField = 6;

// The value E{} serves only to pick the EnumEntries overload for the type. Names must match
// exactly, letter case included.
template <class E>
std::optional<E> FromName(std::string_view name) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Both ends of the range are allowed. The exception carries the field's name, so the log tells
// which value ended the table.
template <class T>
T Bounded(T value, T min, T max, std::string_view what) {
    if (value < min || value > max) throw std::out_of_range(fmt::format("{0} {1} is not {2}..{3}", what, value, min, max));
    return value;
}

}  // namespace

OrderItemRepository::OrderItemRepository() { Init(true); }

OrderItemRepository* OrderItemRepository::Instance() { return Singleton::Instance().orderItemRepository.get(); }

// The result starts as false and is set only after a read returns, so an exception at that point
// is logged and reported as a table that did not read whole.
bool OrderItemRepository::Init(bool fromResources) {
    bool whole = false;
    try {
        orderCounter = 0;
        // FindOrder looks at this pointer before the list, so a product of an earlier read must
        // not linger here when a new one begins.
        orderDescriptionLastLoaded = nullptr;
        if (fromResources) {
            ReadFromResourceFile();
            whole = true;
        } else {
            whole = ReadFromDownloadedFile(
                InternetDownloadManager::FilePath(InternetDownloadManager::FONT_MAP).string());
        }
        // This has to wait for the rows, since a product's quality rows come after its header and
        // say which values are fixed.
        for (const auto& product : Products()) product->InitQualityValues();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.Init() | {0}", error.what()));
    }
    return whole;
}

void OrderItemRepository::ReloadFromDownloadedFile() {
    try {
        AllItemsRepository& all = AllItemsRepository::Instance();
        // The products leave the catalogue before Init, because a successful read replaces
        // itemList and the old ones could then no longer be reached from here.
        for (const auto& product : itemList) all.Remove(product.get());
        const bool whole = Init(false);
        // A table that did not read whole leaves the products as they were; they go back into the catalogue.
        for (const auto& product : itemList)
            if (!all.Contains(product.get())) all.Add(product);
        if (!whole) return;
        // The saved states have to look up their new products before the stop intervals are
        // calculated again.
        ChangeRepo();
        OrderManager::Instance().CalcOrderStopIntervalsAll(false, true);
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowMessage(std::string(RELOADED_MESSAGE));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.ReloadFromDownloadedFile() | {0}", error.what()));
    }
}

std::string OrderItemRepository::GetReposFileName() const {
    return std::string(REPOSITORY_PATH) + std::string(REPOSITORY_FILE_NAME);
}

void OrderItemRepository::CreateItemFromFileLine(const std::vector<std::string>& values) {
    // An empty row makes at() throw, which ends the table just as a row with too few fields does.
    const std::string kind = StrValue(values.at(0));
    const std::optional<FileLineType> type = FromName<FileLineType>(kind);
    if (type == FileLineType::Header)
        ReadHeader(values);
    else if (type == FileLineType::Line)
        ReadLine(values);
    else
        DebugQuor::LogError(fmt::format("Unknown fileLineType OrderItemRepository {0:.64}", kind));
}

// Works in two stages: all fields are converted and checked first, and only then is the product
// created, filled and listed.
void OrderItemRepository::ReadHeader(const std::vector<std::string>& values) {
    if (values.size() < HEADER_FIELD_COUNT)
        throw std::invalid_argument(fmt::format("a Header row has {0} of its {1} fields", values.size(), HEADER_FIELD_COUNT));
    // The count checked above covers every field index used in this method, so plain indexing is
    // enough from here on.
    const std::string number = StrValue(values[FILE_COL_NUM_ORDER_ID]);
    if (number.empty() || number.size() > MAX_ORDER_ID_LENGTH)
        throw std::invalid_argument(fmt::format("a product number of {0} characters", number.size()));
    const std::string itemId = Id2OrderId(number);
    // A second product with the same id would be ambiguous for the line rows and for later
    // lookups. Not finding one is the normal case, hence no error is asked for.
    if (Find(itemId, false)) throw std::invalid_argument(fmt::format("product {0} comes twice", number));
    // Every field is read before the entry is made, so that a row that fails leaves nothing behind.
    const std::int32_t lvl = Bounded(IntValue(values[PlayerLvlField]), 0, PlayerState::MAX_LVL, "level");
    const std::string label = StrValue(values[LabelField]);
    const std::int32_t exp = Bounded(IntValue(values[ExpField]), 0, MAX_QUALITY_VALUE, "experience");
    const float profitRub = Bounded(FloatValue(values[ProfitRubField]), 0.0f, MAX_PROFIT, "RUB profit");
    const float profitGoldOrig = Bounded(FloatValue(values[ProfitGoldField]), 0.0f, MAX_PROFIT, "gold profit");
    // The cycle time divides the quality values and every production formula.
    const std::int32_t seconds = Bounded(IntValue(values[ProductionTimeField]), 1, MAX_PRODUCTION_TIME, "production time");
    const std::int32_t priceAg = Bounded(IntValue(values[PriceAgField]), 0, MAX_QUALITY_VALUE, "RUB price");
    const std::int32_t priceAu = Bounded(IntValue(values[PriceAuField]), 0, MAX_QUALITY_VALUE, "gold price");
    const bool specOffer = BoolValue(values[SpecOfferField]);
    // The limits are the enumerators themselves, so the cast further down only gets numbers from
    // Rub to None.
    const std::int32_t currency = Bounded(IntValue(values[CurrencyField]), static_cast<std::int32_t>(Order::CurrencyType::Rub),
                                          static_cast<std::int32_t>(Order::CurrencyType::None), "currency");

    auto order = ItemDescription::Create<OrderDescription>(itemId, number);
    // Init sets the counter to 0, so the products are numbered from 1 in table order.
    order->num = ++orderCounter;
    order->playerLvl = lvl;
    order->descriptionLbl = label;
    order->SetExpUp(exp);
    order->SetProfitRUB(profitRub);
    order->SetProfitGold_Orig(profitGoldOrig);
    order->SetProductionTime(seconds);
    order->SetPriceAg(priceAg);
    order->SetPriceAu(priceAu);
    order->isSpecOffer = specOffer;
    order->currencyType = static_cast<Order::CurrencyType>(currency);
    order->SetIconSprite(UIIconRepository::GetProductIcon(order->OrderIdOrig));
    order->Translate();
    // The line rows that follow belong to this product, and FindOrder can then return it without
    // searching the list.
    orderDescriptionLastLoaded = order;
    itemList.push_back(order);
}

void OrderItemRepository::ReadLine(const std::vector<std::string>& values) {
    if (values.size() <= KindField) throw std::invalid_argument("a Line row without its kind");
    const std::string kindName = StrValue(values[KindField]);
    const std::optional<OrderLineType> kind = FromName<OrderLineType>(kindName);
    // An unknown kind skips the row and lets the table go on, unlike a row that is too short.
    if (!kind) {
        DebugQuor::LogError(fmt::format("Unknown orderLineType OrderItemRepository {0:.64}", kindName));
        return;
    }
    if (*kind == OrderLineType::QualityPrice || *kind == OrderLineType::QualityProfit)
        ReadQuality(*kind, values);
    else
        ReadNeed(*kind, values);
}

// The needed machine or staff entry is resolved before the product is looked up. A need that
// cannot be resolved hides the product instead of ending the table, so that one missing machine
// does not cost the player the rest of the catalogue.
void OrderItemRepository::ReadNeed(OrderLineType kind, const std::vector<std::string>& values) {
    if (values.size() < NEED_FIELD_COUNT)
        throw std::invalid_argument(fmt::format("a need row has {0} of its {1} fields", values.size(), NEED_FIELD_COUNT));
    const std::int32_t qty = IntValue(values[QtyField]);
    std::shared_ptr<MachineDescription> machine;
    std::shared_ptr<ManDescription> man;
    std::string element;
    if (kind == OrderLineType::Machine) {
        element = StrValue(values[ElementField]);
        if (const auto& machines = Singleton::Instance().machineItemRepository) machine = machines->FindMachine(element, true);
    } else {
        // Staff are looked up by kind and level joined together: the kind Worker with level 3
        // gives "Worker3".
        element = StrValue(values[KindField]) + std::to_string(IntValue(values[ElementField]));
        man = ManDescription::Find(element, true);
    }
    const std::shared_ptr<OrderDescription> order = LineOrder(values);
    // LineOrder has already asked for the error to be logged, so the row is simply dropped.
    if (!order) return;
    const bool found = machine || man;
    // Quantities from 1 to 99 pass; 0 or 100 hides the product in the same way as an unknown
    // machine does.
    if (!found || qty <= 0 || qty > MAX_NEED_QTY) {
        DebugQuor::LogError(fmt::format("OrderItemRepository | product {0} is hidden: it needs {1} x {2:.64}",
                                        order->OrderIdOrig, qty, element));
        order->visible = false;
        return;
    }
    // Exactly one of the two pointers is set at this point, so testing the machine is enough to
    // choose the list.
    const bool twice = machine ? order->machineList.ContainsKey(machine) : order->manList.ContainsKey(man);
    if (twice) throw std::invalid_argument(fmt::format("product {0} needs {1} twice", order->OrderIdOrig, element));
    if (machine)
        order->machineList.Add(machine, qty);
    else
        order->manList.Add(man, qty);
}

// Reads one quality level's RUB and gold values and passes them to the product as its price or its
// profit, depending on the kind.
void OrderItemRepository::ReadQuality(OrderLineType kind, const std::vector<std::string>& values) {
    if (values.size() < QUALITY_FIELD_COUNT)
        throw std::invalid_argument(
            fmt::format("a quality row has {0} of its {1} fields", values.size(), QUALITY_FIELD_COUNT));
    const std::int32_t level = IntValue(values[ElementField]);
    // The lower bound is the marker for a value left open, so a row may fix one currency and leave
    // the other to be derived.
    const auto unset = static_cast<std::int32_t>(Order::DEFAULT_PRICE_VALUE);
    const std::int32_t rub = Bounded(IntValue(values[QualityRubField]), unset, MAX_QUALITY_VALUE, "RUB value");
    // The gold limit is divided by the factor so that the value multiplied by it stays within
    // MAX_QUALITY_VALUE. With a factor of 10 the highest gold value would be 100,000,000.
    const std::int32_t auOrig =
        Bounded(IntValue(values[QualityAuField]), unset, MAX_QUALITY_VALUE / Order::QUALITY_PRICE_AU_FACTOR, "gold value");
    const std::shared_ptr<OrderDescription> order = LineOrder(values);
    if (!order) return;
    if (kind == OrderLineType::QualityPrice)
        order->SetQualityPrice(level, rub, auOrig);
    else
        order->SetQualityProfit(level, rub, auOrig);
}

std::shared_ptr<OrderDescription> OrderItemRepository::LineOrder(const std::vector<std::string>& values) const {
    // Callers check their field count first: need rows have at least 5 fields and quality rows 7,
    // so the index 4 exists.
    return FindOrder(Id2OrderId(StrValue(values[FILE_COL_NUM_ORDER_ID])), true);
}

std::string OrderItemRepository::Id2OrderId(std::string_view number) { return fmt::format("OrderId_{0}", number); }

std::shared_ptr<OrderDescription> OrderItemRepository::FindOrder(std::string_view itemId, bool showError) const {
    if (orderDescriptionLastLoaded && orderDescriptionLastLoaded->ItemId() == itemId) return orderDescriptionLastLoaded;
    // The cast gives nullptr both when nothing was found and when the item found is not a product.
    return std::dynamic_pointer_cast<OrderDescription>(Find(itemId, showError));
}

// The inherited list holds items by their base type, so each is cast here and whatever is not a
// product is left out.
OrderItemRepository::OrderList OrderItemRepository::Products() const {
    OrderList products;
    products.reserve(itemList.size());
    for (const auto& entry : itemList)
        if (auto product = std::dynamic_pointer_cast<OrderDescription>(entry)) products.push_back(std::move(product));
    return products;
}

OrderItemRepository::OrderList OrderItemRepository::GetProductList(OrderFilter filter) const {
    try {
        OrderList products = Products();
        if (filter == OrderFilter::All) return products;
        const bool specOffer = filter == OrderFilter::SpecOffer;
        // Removes the products whose flag differs from the wanted one: SpecOffer keeps those with
        // it set, Normal those without.
        std::erase_if(products, [specOffer](const auto& product) { return product->isSpecOffer != specOffer; });
        return products;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.GetProductList() | {0}", error.what()));
        return {};
    }
}

// Drops products above the player's level, then special offers that the current facts do not make
// visible. On an exception the caller gets an empty list.
OrderItemRepository::OrderList OrderItemRepository::GetOrders4Lvl() const {
    try {
        OrderList products = Products();
        std::erase_if(products, [](const auto& product) {
            const OrderDescription::VisibilityFacts facts = product->CurrentVisibilityFacts();
            return product->playerLvl > facts.playerLvl || !product->IsSpecOfferVisible(facts);
        });
        return products;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.GetOrders4Lvl() | {0}", error.what()));
        return {};
    }
}

OrderItemRepository::OrderList OrderItemRepository::GetOrders4LvlAll() const {
    try {
        OrderList products = Products();
        std::erase_if(products, [](const auto& product) {
            // A product whose level equals the player's stays, since only a higher one is removed.
            return product->playerLvl > product->CurrentVisibilityFacts().playerLvl;
        });
        return products;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.GetOrders4LvlAll() | {0}", error.what()));
        return {};
    }
}

// Stops at the first product that passes. An exception counts as none available, which
// HelpOnLevel2 in the order manager takes as a reason to grant experience.
bool OrderItemRepository::CheckAvailableProducts() {
    try {
        const OrderItemRepository* repository = Instance();
        if (!repository) return false;
        for (const auto& product : repository->GetOrders4Lvl()) {
            if (!product->isSpecOffer && product->ValidateTakeOrder()) return true;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.CheckAvailableProducts() | {0}", error.what()));
    }
    return false;
}

std::int32_t OrderItemRepository::CountQualityLvlLeftTotal(std::int32_t limit) const {
    std::int32_t total = 0;
    try {
        for (const auto& product : GetProductList(OrderFilter::Normal)) {
            total += product->QualityLevelLeft();
            // The limit is tested after a whole product has been added, so the total can pass it:
            // with 4 and 3 levels left and a limit of 5 the result is 7. A limit of 0 or less
            // counts everything.
            if (limit > 0 && total >= limit) break;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderItemRepository.CountQualityLvlLeftTotal() | {0}", error.what()));
    }
    return total;
}
