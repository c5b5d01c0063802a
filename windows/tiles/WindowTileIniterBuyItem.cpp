/*
 * Fills a shop tile from its item description and decides which of its buttons can be seen and
 * pressed. Init binds the listeners, then InitViewByItemResearchStatus writes the prices and picks
 * the buttons for the research status, and LockTile comes last because it reads those prices back
 * from the captions. Taps go on to the item description, which carries out the purchase, the
 * research or the info card. Init and ShowMainEngineerMessage log standard exceptions instead of
 * passing them on.
 */
#include "windows/tiles/WindowTileIniterBuyItem.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "factory/ItemDescription.h"
#include "factory/MachineDescription.h"
#include "factory/WorkshopDescription.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;

namespace {

std::string PriceText(const ItemDescription& item, Currency currency) {
    return Singleton::Float2StrInt(static_cast<float>(item.PriceValue(currency)), true);
}

}  // namespace

void WindowTileIniterBuyItem::Init() {
    try {
        WindowTileIniter::Init();
        ItemDescription* item = itemDescription.get();
        if (!item) return;
        if (const auto research = item->GetItemResearchState()) research->LinkView(this);
        // Init can run again on a tile that already has listeners; without this, one tap would
        // also fire the earlier ones. The small gold button is absent here because
        // InitViewByItemResearchStatus clears and binds it itself.
        for (const auto* button : {&buyRUBButton, &buyGoldButtonBig, &researchButton, &productButton})
            if (*button) (*button)->OnClick().RemoveAllListeners();
        if (buyRUBButton) item->AddShopTileButtonListeners(*buyRUBButton, this, Currency::RUB);
        if (buyGoldButtonBig) item->AddShopTileButtonListeners(*buyGoldButtonBig, this, Currency::Gold);
        // The listeners capture a handle and test it at the tap, so a tap after the tile is gone
        // does nothing.
        const engine::Handle<WindowTileIniterBuyItem> self(this);
        if (researchButton)
            researchButton->OnClick().AddListener([self] {
                if (self) self->ShowResearchInfoWindow();
            });
        if (productButton) {
            productButton->OnClick().AddListener([self] {
                if (self) self->ShowMainEngineerMessage(true);
            });
            // Machines and workshops have a card; the other entries' pictures take no tap.
            productButton->SetEnabled(dynamic_cast<const MachineDescription*>(item) != nullptr ||
                                      dynamic_cast<const WorkshopDescription*>(item) != nullptr);
        }
        if (productDescriptionText) productDescriptionText->SetText(item->TileTxt());
        if (productIcon) SetSpriteImage(*productIcon, item->IconSprite(), 1.0f);
        LockTile(!item->IsAvailable());
        InitViewByItemResearchStatus();
        // The lock is applied again because SetPriceButton, called in between, sets the buttons by
        // price alone and would leave a locked machine's buttons pressable.
        LockTile(!item->IsAvailable());
        if (dynamic_cast<const WorkshopDescription*>(item) && buyRUBButton)
            StoryStateEduTrigger_NewWorkshop::MarkBuyButton(&buyRUBButton->GetGameObject());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterBuyItem.Init() | {0}", error.what()));
    }
}

void WindowTileIniterBuyItem::InitViewByItemResearchStatus() {
    const ItemDescription* item = itemDescription.get();
    if (!item) return;
    // An entry that needs no research counts as finished, which leads it straight to the buy
    // buttons.
    currentItemResearchStatus =
        item->UseResearch() ? item->GetItemResearchStatus() : ItemResearchState::Status::Finished;
    const std::string rub = PriceText(*item, Currency::RUB);
    const std::string gold = PriceText(*item, Currency::Gold);
    TileViews::SetPriceButton(buyRUBButton, rub);
    TileViews::SetPriceButton(buyGoldButton, gold);
    TileViews::SetPriceButton(buyGoldButtonBig, gold);
    const bool finished = currentItemResearchStatus == ItemResearchState::Status::Finished;
    const bool started = currentItemResearchStatus == ItemResearchState::Status::Started;
    // A RUB price that reads as locked means the entry can't be bought for RUB, so the big gold
    // button takes the place of the pair.
    const bool goldOnly = IsLockButtonTxt(rub);
    // While the research runs, gold buys the rest of it instead of the entry.
    if (engine::UIButton* button = buyGoldButton.Get()) {
        // The action behind this button depends on the status, so it is bound afresh on each call;
        // otherwise a finished research would leave the old action in place.
        button->OnClick().RemoveAllListeners();
        if (started)
            itemDescription->AddShopTileButtonListenersFinishResearch(*button, this, Currency::Gold);
        else
            itemDescription->AddShopTileButtonListeners(*button, this, Currency::Gold);
    }
    // Finished with RUB "500" shows the RUB and small gold buttons; finished with RUB "0" shows
    // the big gold one. Started shows the small gold button with the progress background, and None
    // shows the research button alone.
    SetShown(buyRUBButton, finished && !goldOnly);
    SetShown(buyGoldButton, started || (finished && !goldOnly));
    SetShown(buyGoldButtonBig, finished && goldOnly);
    SetShown(researchProgressBG, started);
    SetShown(researchButton, currentItemResearchStatus == ItemResearchState::Status::None);
}

void WindowTileIniterBuyItem::ShowResearchInfoWindow() {
    if (itemDescription) itemDescription->ShowResearchInfoWindow(this);
}

// Sets the buy buttons for machines only; for other entries the lock changes just the icon, and
// the buttons keep the state given by their price. A machine's button needs an unlocked tile, an
// open machine shop and a caption that is not a lock price, so "0" stays disabled even on an
// unlocked tile.
void WindowTileIniterBuyItem::LockTile(bool lock) {
    if (dynamic_cast<const MachineDescription*>(itemDescription.get())) {
        const bool shopLocked = StoryStateEdu::IsMachineShopLocked();
        for (const auto* button : {&buyRUBButton, &buyGoldButton, &buyGoldButtonBig})
            if (*button)
                (*button)->SetInteractable(!lock && !shopLocked && !IsLockButtonTxt(TileViews::Caption(**button)));
    }
    SetShown(lockIcon, lock);
}

void WindowTileIniterBuyItem::ShowMainEngineerMessage(bool visibleBuyButtons) {
    try {
        if (!itemDescription) return;
        // The status is asked for at the tap rather than taken from currentItemResearchStatus,
        // which is as old as the last redraw.
        if (itemDescription->GetItemResearchStatus() != ItemResearchState::Status::Finished)
            ShowResearchInfoWindow();
        else
            itemDescription->ShowMainEngineerMessage(visibleBuyButtons, true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterBuyItem.ShowMainEngineerMessage() | {0}", error.what()));
    }
}
