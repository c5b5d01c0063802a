/*
 * Handles what a player can do with a machine model in the shop: buy it, research it, or pay to
 * end a running research early. Each of these flows first validates, then may wait for a dialog or
 * another manager, and only then pays and applies the result. Because the answer can come later,
 * callbacks hold the model weakly and the tile by handle, and the finishing step looks up the
 * research record again. Research state belongs to the research manager; the copy kept here is a
 * cache that ClearResearchCash resets. The rest derives research times and repair limits from the
 * player level.
 */
#include "factory/MachineDescription.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <functional>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "engine/view/UIButton.h"
#include "factory/MachineManager.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HRManager.h"
#include "engine/view/UIButton.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/WindowTileIniter.h"
#include "windows/MachineResearchWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

// Prices start at zero, so until a catalogue price is set GetOverhaulCurrency answers Gold.
MachineDescription::MachineDescription(KindOfMachine kind, TypeOfMachine type)
    : ItemDescription(std::string(TypeName(type))), kindOfMachine(kind), typeOfMachine(type) {
    tileTxtLbl = DurationExtensions::ToDescriptionLabel(kind);
    TranslateTileTxt();
    SetPriceRUB(0.0f);
    SetPriceGoldOrig(0.0f);
    SetPriceRb(0.0f);
}

bool MachineDescription::BuyMethod(Currency currency) {
    return MachineManager::BuyMachine(std::static_pointer_cast<MachineDescription>(weak_from_this().lock()), currency);
}

void MachineDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                    Currency currency) {
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowTileIniter> tile(shopTileIniter);
    // The button can outlive the model, and a strong reference here would keep the model alive
    // with it. If the model is gone, the click does nothing.
    button.OnClick().AddListener([self, tile, currency] {
        const auto model = std::static_pointer_cast<MachineDescription>(self.lock());
        if (!model) return;
        // RUB purchases go straight to DoBuy; other currencies pass through BuyAction first, with
        // DoBuy as its continuation.
        if (currency == Currency::RUB) {
            model->DoBuy(tile.Get(), currency);
            return;
        }
        model->BuyAction([self, tile, currency] {
            // Locked a second time, because the continuation may run after the click handler has
            // returned and released its own reference.
            if (const auto again = std::static_pointer_cast<MachineDescription>(self.lock()))
                again->DoBuy(tile.Get(), currency);
        }, currency, tile.Get(), LangManager::Translate(BUY_MACHINE_ERROR_LABEL));
    });
}

void MachineDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, allowBigScreen);
    if (EntityInfoWindowController* window = EntityInfoWindowController::Instance())
        window->ShowMessage(Self(), visibleBuyButtons);
}

void MachineDescription::ShowResearchInfoWindow(WindowTileIniter* windowTileIniter) {
    if (MachineResearchWindowController* window = MachineResearchWindowController::Instance())
        window->Show(Self(), windowTileIniter);
}

// The record is not captured here. BuyFinishResearch looks it up at the click, so a button built
// earlier does not act on a stale research.
void MachineDescription::AddShopTileButtonListenersFinishResearch(engine::UIButton& button,
                                                                  WindowTileIniter* shopTileIniter, Currency currency) {
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowTileIniter> tile(shopTileIniter);
    button.OnClick().AddListener([self, tile, currency] {
        if (const auto model = std::static_pointer_cast<MachineDescription>(self.lock()))
            model->BuyFinishResearch(currency, tile.Get());
    });
}

engine::GameObject* MachineDescription::Prefab() const {
    BundleAssetManager* bundles = BundleAssetManager::Instance();
    return bundles ? bundles->GetPrefab(PrefabId()) : nullptr;
}

std::int32_t MachineDescription::CountItemAivailable() const { return MachineManager::CountMachines(typeOfMachine); }

// Answers from the cache where it can. Once the machine is open, the done flag sticks and later
// calls skip the manager; a found record is likewise kept and not looked up again. A null result
// means either that the research is done or that no record exists, so it does not tell the two
// apart.
std::shared_ptr<ItemResearchState> MachineDescription::GetItemResearchState() {
    const ResearchDataManager* research = ResearchDataManager::Instance();
    if (!researchIsDone && research) {
        if (research->IsMachineOpen(typeOfMachine)) {
            researchIsDone = true;
            machineResearchState.reset();
        } else if (!machineResearchState) {
            machineResearchState = research->FindMachineResearchState(typeOfMachine);
        }
    }
    return researchIsDone ? nullptr : machineResearchState;
}

engine::Vector2 MachineDescription::OffsetManPos(ManType manType) const {
    switch (manType) {
        case ManType::Worker: return offsetWorkerPos;
        case ManType::Engineer: return offsetEngineerPos;
        // The repairer has no offset of his own and stands one tile lower in x than the worker: a
        // worker offset of (2, 1) gives (1, 1).
        case ManType::Repairer: return {offsetWorkerPos.x - 1.0f, offsetWorkerPos.y};
    }
    DebugQuor::LogError(fmt::format("OffsetManPos Неизвестный тип рабочего {0}", static_cast<std::int32_t>(manType)));
    return {};
}

// The first positive price wins, in the order Rb, RUB, Gold. A model priced in both Rb and RUB
// answers Rb, and one with neither answers Gold even if its gold price is zero.
Currency MachineDescription::GetOverhaulCurrency() const {
    if (priceRb() > 0.0f) return Currency::Rb;
    return priceRUB() <= 0.0f ? Currency::Gold : Currency::RUB;
}

// Both fields must be reset together: with the done flag left set, GetItemResearchState would go
// on returning nullptr without asking the manager.
void MachineDescription::ClearResearchCash() {
    machineResearchState.reset();
    researchIsDone = false;
}

// Only checks the purchase and hands it on. DoBuyDelegate does the buying when HRManager calls
// back, which may be after this method has returned, hence the weak references.
void MachineDescription::DoBuy(WindowTileIniter* shopTileIniter, Currency currency) {
    try {
        if (!GameManager::ValidateBuy(*this, currency, LangManager::Translate(BUY_MACHINE_ERROR_LABEL))) return;
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        const engine::Handle<WindowTileIniter> tile(shopTileIniter);
        HRManager::ValidateCommitTransBeforeSalary(
            [self, tile, currency] {
                if (const auto model = std::static_pointer_cast<MachineDescription>(self.lock()))
                    model->DoBuyDelegate(tile.Get(), currency);
            },
            *this, currency, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.DoBuy() | {0}", error.what()));
    }
}

void MachineDescription::DoBuyDelegate(WindowTileIniter* shopTileIniter, Currency currency) {
    try {
        // The workshop cannot take the order's machines: the hint explains it, and the purchase ends.
        if (StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::WorkshopSpaceNotEnough, false, false)) {
            if (EntityInfoWindowController* info = EntityInfoWindowController::Instance()) info->CloseWindow();
            return;
        }
        // A purchase from a tile closes only that tile's window. Without a tile, which includes
        // one destroyed while a callback was waiting, the order information state is saved and
        // then the windows are closed together.
        if (shopTileIniter) {
            shopTileIniter->CloseParentWindow();
        } else {
            OrderManager::OrderInfoOpendStateSave();
            UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::NorifCenter, false);
        }
        BuyMethod(currency);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.DoBuyDelegate() | {0}", error.what()));
    }
}

// Gold asks for approval first, since it completes the research at once; other currencies start
// the timed research without a dialog.
void MachineDescription::BuyResearch(Currency currency, WindowTileIniter* windowTileIniter) {
    try {
        if (!ValidateBuyResearch(currency)) return;
        if (currency != Currency::Gold) {
            DoBuyResearch(currency, windowTileIniter);
            return;
        }
        BuyResearchApproveDialog(currency, Later(&MachineDescription::DoBuyResearch, currency, windowTileIniter));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.BuyResearch() | {0}", error.what()));
    }
}

void MachineDescription::DoBuyResearch(Currency currency, WindowTileIniter* windowTileIniter) {
    try {
        ResearchDataManager* research = ResearchDataManager::Instance();
        if (!research) return;
        // These checks guard the start of a timed research. Gold skips them because it starts
        // none: it goes directly to FinishMachineResearch, even while a record exists.
        if (currency != Currency::Gold) {
            if (!research->ValidateStartResearchWithMessage()) return;
            // A second research of the model would be paid for and never start.
            if (research->FindMachineResearchState(typeOfMachine)) {
                DebugQuor::LogWarning(fmt::format("MachineDescription.DoBuyResearch() | {0} is researched already",
                                                  itemId));
                return;
            }
        }
        // Payment comes before the effect, so a refused transaction leaves the research untouched
        // and the window open.
        if (!CommitSpend(RESEARCH_TRANS_ID, currency, ItemResearchPrice(currency))) return;
        if (currency == Currency::Gold)
            research->FinishMachineResearch(typeOfMachine, windowTileIniter);
        else
            research->StartMachineResearch(*this, windowTileIniter);
        CloseResearchWindowAfterBuy(currency, windowTileIniter);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.DoBuyResearch() | {0}", error.what()));
    }
}

// The record is tested before validation, which gets it as a raw pointer. While the tutorial is
// active the approval dialog is left out and the payment step runs directly.
void MachineDescription::BuyFinishResearch(Currency currency, WindowTileIniter* windowTileIniter) {
    try {
        const auto record = ResearchRecord();
        if (!record || !ValidateBuyFinishResearch(currency, record.get())) return;
        if (StoryStateEdu::IsEduActive()) {
            DoBuyFinishResearch(currency, windowTileIniter);
            return;
        }
        BuyFinishResearchApproveDialog(currency, record.get(),
                                       Later(&MachineDescription::DoBuyFinishResearch, currency, windowTileIniter));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.BuyFinishResearch() | {0}", error.what()));
    }
}

// A price of 12.9 is charged as 12, and the same 12 is later added to the efficiency figure. A
// price below 1 becomes 0, for which CommitSpend succeeds without a transaction and the research
// still finishes.
void MachineDescription::DoBuyFinishResearch(Currency currency, WindowTileIniter* windowTileIniter) {
    try {
        const auto record = ResearchRecord();
        // The research may have run out while the approval dialog was open. Looking the record up
        // again and requiring Started keeps the player from paying for something already finished.
        if (!record || record->CurrentStatus() != ItemResearchState::Status::Started) return;
        // The whole number the balance was checked against, so the charge never takes the wallet below zero.
        const auto price = static_cast<std::int32_t>(std::trunc(PriceValueByResearchStatus(currency, record.get())));
        if (!CommitSpend(FINISH_RESEARCH_TRANS_ID, currency, price)) return;
        // The price has to be worked out before this step, because it depends on the research
        // status. Setting the status also runs the record's own finish action.
        record->SetStatus(ItemResearchState::Status::Finished);
        CloseResearchWindowAfterBuy(currency, windowTileIniter);
        if (GameDataManager* gameData = GameDataManager::Instance(); gameData && gameData->playerState)
            gameData->playerState->AddEfficiency(currency, price);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineDescription.DoBuyFinishResearch() | {0}", error.what()));
    }
}

// Applies to gold alone, where the research is over and its window has nothing left to offer. If
// the purchase came from a machine line in an order's information, the engineer's message opens
// for it; for another tile, or none, the cast gives null and nothing more happens.
void MachineDescription::CloseResearchWindowAfterBuy(Currency currency, WindowTileIniter* windowTileIniter) {
    if (currency != Currency::Gold) return;
    if (MachineResearchWindowController* window = MachineResearchWindowController::Instance();
        window && window->IsActive())
        window->CloseWindow();
    if (auto* need = dynamic_cast<WindowTileIniterOrderInfoItem*>(windowTileIniter)) need->ShowMainEngineerMessage(true);
}

// Asks the manager afresh on each call, unlike GetItemResearchState, so the paying steps do not
// rely on a cached record.
std::shared_ptr<MachineResearchState> MachineDescription::ResearchRecord() const {
    const ResearchDataManager* research = ResearchDataManager::Instance();
    return research ? research->FindMachineResearchState(typeOfMachine) : nullptr;
}

std::shared_ptr<MachineDescription> MachineDescription::Self() {
    return std::static_pointer_cast<MachineDescription>(weak_from_this().lock());
}

// Packs a payment step for an approval dialog. The step is a member pointer, so one helper serves
// both starting and finishing a research. If the model is gone by the time of the answer, nothing
// is charged; if only the tile is gone, the step runs with a null tile.
std::function<void()> MachineDescription::Later(void (MachineDescription::*step)(Currency, WindowTileIniter*),
                                                Currency currency, WindowTileIniter* windowTileIniter) {
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowTileIniter> tile(windowTileIniter);
    return [self, step, currency, tile] {
        if (const auto model = std::static_pointer_cast<MachineDescription>(self.lock()))
            (model.get()->*step)(currency, tile.Get());
    };
}

bool MachineDescription::CommitSpend(std::string_view transId, Currency currency, std::int32_t price) {
    // Nothing to pay is no payment.
    if (price <= 0) return true;
    GameDataManager* gameData = GameDataManager::Instance();
    // The price is passed in positive and booked negative: 50 becomes -50.0. Missing player data
    // counts as a refused payment, so callers stop before giving anything out.
    return gameData && gameData->playerState &&
           gameData->playerState->CommitBuyTrans(transId, currency, -static_cast<double>(price), 0, true, true, true);
}

// The level must be set before this call, as the time is computed once and stored. Without a
// remote configuration the built-in starting factor is used.
void MachineDescription::SetDefaultResearchTime() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    SetResearchTime(DefaultResearchTime(
        playerLvl, config ? config->ItemResearchTimeFactor() : RemoteConfigManager::InitialItemResearchTimeFactor()));
}

void MachineDescription::InitMaxRepair() {
    // Below level 5 the value already in maxRepair stays; it is not replaced by the default that
    // MaxRepairByLvl would return.
    if (playerLvl >= 5) maxRepair = MaxRepairByLvl(playerLvl);
}

// Levels 1 to 4 have fixed times that ignore the factor. Above them the time is level times 60
// times the factor, with a multiplier that jumps at 12, 15 and 20. With a factor of 1, level 11
// gives 660, level 12 gives 720 * 2 = 1440, level 15 gives 900 * 7 = 6300 and level 20 gives 1200
// * 14 = 16800.
std::int32_t MachineDescription::DefaultResearchTime(std::int32_t lvl, float itemResearchTimeFactor) {
    switch (lvl) {
        case 1: return 3;
        case 2: return 5;
        case 3: return 180;
        case 4: return 240;
        default: break;
    }
    // The fraction is cut before multiplying, so the loss grows with the multiplier: factor 0.505
    // at level 15 gives 454.5, cut to 454, and then 3178.
    const auto base = static_cast<std::int32_t>(itemResearchTimeFactor * static_cast<float>(lvl * 60));
    std::int32_t multiplier = 1;
    if (lvl >= 20) {
        multiplier = lvl - 6;
    } else if (lvl >= 15) {
        multiplier = lvl - 8;
    } else if (lvl >= 12) {
        multiplier = lvl - 10;
    }
    return base * multiplier;
}

// Tested from the highest band down, so a boundary level belongs to the upper band: 24 still gets
// the 15 to 25 value, 25 the next one. Reordering the tests would let the lowest band catch them.
float MachineDescription::MaxRepairByLvl(std::int32_t lvl) {
    if (lvl >= 25) return MAX_REPAIR_OVER_25;
    if (lvl >= 15) return MAX_REPAIR_15_25;
    if (lvl >= 5) return MAX_REPAIR_5_15;
    return MAX_REPAIR_DEFAULT;
}

// A type missing from the table gives an empty name, which the constructor would pass to the base
// as an empty string, so a new machine type needs its entry there.
std::string_view MachineDescription::TypeName(TypeOfMachine type) {
    for (const auto& entry : TypeOfMachineEntries)
        if (entry.value == type) return entry.name;
    return {};
}
