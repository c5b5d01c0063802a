/*
 * Shows one requirement of an order: how many of an item are needed and available, whether
 * research or a search is pending, and the matching card on a tap. Init computes the quantities
 * with CalcQty and writes the count and its colour, or shows the lock when there is no item.
 * Update then refreshes only the research icon each frame, so the count stays as it was at Init.
 * Engineers are counted in two measures, which CountText combines into one figure.
 */
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/MachineDescription.h"
#include "personnel/ManDescription.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;

namespace {

// Machines of the model free in the shown workshop, or staff of the kind free anywhere; nothing else is counted.
std::int32_t CountItemAvailable(const ItemDescription& item, const OrderDescription& product) {
    if (const auto* machine = dynamic_cast<const MachineDescription*>(&item))
        return product.CountMachinesAvailable(*machine);
    if (const auto* man = dynamic_cast<const ManDescription*>(&item))
        return OrderDescription::CountManAvailable(*man, false);
    return 0;
}

}  // namespace

bool WindowTileIniterOrderInfoItem::ItemDescriptionIsEngineer(const ItemDescription* item) {
    // Exactly the staff entry: classes derived from it stand for something else.
    return item && typeid(*item) == typeid(ManDescription) &&
           static_cast<const ManDescription*>(item)->manType == ManType::Engineer;
}

// Availability is capped at the need, so 5 free machines for a need of 3 read 3/3. A missing item
// or order returns the default quantities.
WindowTileIniterOrderInfoItem::QtyStruct WindowTileIniterOrderInfoItem::CalcQty(const ItemDescription* item,
                                                                                const OrderDescription* product) {
    QtyStruct qty;
    if (!item || !product) return qty;
    // Engineers get two pairs of figures. The flag is false for the first need and true for its
    // availability, and the other way round for the second pair; the two calls do not share one
    // meaning of the flag.
    if (ItemDescriptionIsEngineer(item)) {
        const auto& engineer = static_cast<const ManDescription&>(*item);
        qty.neededQty = product->GetNeededEmpls(ManType::Engineer, false);
        qty.availableQty = std::min(qty.neededQty, OrderDescription::CountManAvailable(engineer, true));
        qty.neededQtyEngineerByMachineService = product->GetNeededEmpls(ManType::Engineer, true);
        qty.availableQtyEngineerByMachineService =
            std::min(qty.neededQtyEngineerByMachineService, OrderDescription::CountManAvailable(engineer, false));
        return qty;
    }
    qty.neededQty = product->GetNeededQtyItem(*item, false);
    qty.availableQty = std::min(qty.neededQty, CountItemAvailable(*item, *product));
    return qty;
}

// Other items show available/needed directly. For engineers the shortage in the first measure is
// divided by 3, rounded up, and taken from the second need: with 7 needed, 3 available and 3
// heads, 4 are missing, (4 + 2) / 3 gives 2, and the text is 1/3.
std::string WindowTileIniterOrderInfoItem::CountText(const QtyStruct& qty, bool isEngineer) {
    if (!isEngineer) return fmt::format("{0}/{1}", qty.availableQty, qty.neededQty);
    const std::int32_t missing = qty.neededQty - qty.availableQty;
    const std::int32_t heads = qty.neededQtyEngineerByMachineService;
    const std::int32_t shown = missing <= 0 ? heads : heads - (missing + 2) / 3;
    return fmt::format("{0}/{1}", shown, heads);
}

void WindowTileIniterOrderInfoItem::Init() {
    try {
        WindowTileIniter::Init();
        const ItemDescription* item = itemDescription.get();
        SetShown(productIcon ? &productIcon->GetGameObject() : nullptr, item != nullptr);
        SetShown(itemCountText ? &itemCountText->GetGameObject() : nullptr, item != nullptr);
        SetShown(lockIcon.Get(), item == nullptr);
        SetShown(productButton ? &productButton->GetGameObject() : nullptr, item != nullptr);
        // An empty slot shows only the lock, so the research icon is cleared here before leaving.
        if (!item) {
            ShowResearchIcon(nullptr);
            return;
        }
        const QtyStruct qty = CalcQty(item, orderDescription);
        if (productIcon) SetSpriteImage(*productIcon, item->IconSprite(), 1.0f);
        if (itemCountText) {
            itemCountText->SetText(CountText(qty, ItemDescriptionIsEngineer(item)));
            // The colour compares the first pair of quantities, for engineers too, not the
            // converted figures in the text.
            itemCountText->SetColor(Singleton::ParseHexStringColor(
                qty.availableQty < qty.neededQty ? TEXT_INVALID_COLOR : TEXT_VALID_COLOR));
        }
        UpdateResearchIcon();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterOrderInfoItem.Init() | {0}", error.what()));
    }
}

void WindowTileIniterOrderInfoItem::Update() {
    if (itemDescription) UpdateResearchIcon();
}

void WindowTileIniterOrderInfoItem::UpdateResearchIcon() {
    const ItemDescription* item = itemDescription.get();
    if (!item || !item->UseResearch()) {
        ShowResearchIcon(nullptr);
        return;
    }
    // Staff are handled before the research status: the search icon appears only when the entry
    // reports nobody available and the order is still short. The quantities are recalculated here,
    // so the icon can change while the count text does not.
    if (const auto* man = dynamic_cast<const ManDescription*>(item)) {
        const QtyStruct qty = CalcQty(item, orderDescription);
        ShowResearchIcon(man->AvailableQty() == 0 && qty.availableQty < qty.neededQty ? &searchIcon : nullptr);
        return;
    }
    switch (item->GetItemResearchStatus()) {
        case ItemResearchState::Status::Started:
            ShowResearchIcon(&researchIconBlue);
            return;
        case ItemResearchState::Status::None:
            ShowResearchIcon(&researchIconRed);
            return;
        case ItemResearchState::Status::Finished:
            ShowResearchIcon(nullptr);
            return;
    }
}

void WindowTileIniterOrderInfoItem::ShowResearchIcon(const std::string* sprite) {
    if (!researchIcon) return;
    SetShown(&researchIcon->GetGameObject(), sprite != nullptr);
    // This runs every frame, so the sprite is set only when it differs from the current one. A
    // null sprite just hides the icon.
    if (sprite && researchIcon->Sprite() != *sprite) researchIcon->SetSprite(*sprite);
}

// The argument is ignored; the order window's accept buttons and the offer's state decide whether
// the card has buy buttons.
void WindowTileIniterOrderInfoItem::ShowMainEngineerMessage(bool visibleBuyButtons) {
    (void)visibleBuyButtons;
    try {
        if (!itemDescription) return;
        // Ordinary items pass at once. A special offer must be on offer now, and one that is not a
        // machine is passed on as null.
        const bool offerPasses =
            !itemDescription->isSpecOffer ||
            SpecOfferManager::IsOfferedNow(dynamic_cast<const MachineDescription*>(itemDescription.get()));
        // A machine with unfinished research opens the research window and stops here, so its
        // order card appears only once research is finished. Staff go straight to the card.
        if (dynamic_cast<const MachineDescription*>(itemDescription.get()) && itemDescription->UseResearch() &&
            itemDescription->GetItemResearchStatus() != ItemResearchState::Status::Finished) {
            itemDescription->ShowResearchInfoWindow(this);
            return;
        }
        // Without an open order window the card is still shown, but with no buy buttons.
        const WindowOrdersInfoController* window = WindowOrdersInfoController::Instance();
        ShowMainEngineerMessageFromOrderInfo(orderDescription,
                                             offerPasses && window && window->AcceptButtonsIsVisible());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterOrderInfoItem.ShowMainEngineerMessage() | {0}", error.what()));
    }
}
