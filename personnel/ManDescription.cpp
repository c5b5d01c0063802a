/*
 * Answers what an employee of a given kind and level costs, how he performs and how many can be
 * hired, and carries a hire or a paid search from click to result. A hire click passes a money
 * check against the prorated price, then whatever BuyMethod has to ask, and ends in RunBuy, which
 * has HRManager recruit; BuyQtyMethod ends there too, once per person. A paid search runs from
 * BuyFastSearching to DoBuyFastSearching, which charges before it fills the pool. Steps that wait
 * for an answer hold the entry weakly and lock it again when they run.
 */
#include "personnel/ManDescription.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/StoryStateEdu.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowTileIniter.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/UIManager.h"
#include "windows/MEMessageEmplController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterRecruitMan.h"

namespace {

std::string CurrencyText(Currency currency) { return DurationExtensions::ToDescription(currency); }

std::string PercentText(float share) { return fmt::format("{0}%", Singleton::Float2StrInt(share * 100.0f, false)); }

}  // namespace

// The base is built before manType and lvl are set, so the id is made from the parameters by a
// static method. Find builds its ids the same way, and the two must agree.
ManDescription::ManDescription(ManType type, std::int32_t level)
    : ItemDescription(GetManItemId(type, level)), manType(type), lvl(level) {}

// The result does not tell whether anyone was hired: it is true before the player has answered,
// without a dialog and after a logged error. currency is ignored, since the salary is owed in
// salaryCurrency.
bool ManDescription::BuyMethod(Currency currency) {
    (void)currency;
    try {
        // A lesson hires at once, unasked.
        if (StoryStateEdu::IsEduActive()) {
            RunBuy();
            return true;
        }
        // The dialog's callback runs after this method has returned. A weak pointer does not keep
        // the entry alive for it; each callback locks it again and does nothing once it is gone.
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        // Hiring for the product the orders info window shows, the payday guard alone asks.
        if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance();
            orders && orders->IsActive() && orders->GetOrderDescription()) {
            HRManager::ValidateCommitTransBeforeSalary(
                [self] {
                    if (const auto entry = std::static_pointer_cast<ManDescription>(self.lock())) entry->RunBuy();
                },
                SalaryValue(), salaryCurrency);
            return true;
        }
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return true;
        // The guard is given the full daily salary, not the prorated price of the hire.
        dialog->ShowDialog(LangManager::Translate(HIRE_APPROVE_LABEL), LangManager::Translate(APPROVE_YES_LABEL),
                           LangManager::Translate(APPROVE_NO_LABEL), [self] {
                               const auto entry = std::static_pointer_cast<ManDescription>(self.lock());
                               if (!entry) return;
                               HRManager::ValidateCommitTransBeforeSalary(
                                   [self] {
                                       if (const auto again = std::static_pointer_cast<ManDescription>(self.lock()))
                                           again->RunBuy();
                                   },
                                   entry->SalaryValue(), entry->salaryCurrency);
                           });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManDescription.BuyMethod() | {0}", error.what()));
    }
    return true;
}

void ManDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                Currency currency) {
    (void)shopTileIniter;
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    button.OnClick().AddListener([self, currency] {
        const auto entry = std::static_pointer_cast<ManDescription>(self.lock());
        if (!entry) return;
        try {
            // Worked out at the click, not when the listener is added, because the prorated price
            // falls as payday nears.
            if (!GameManager::ValidateBuy(entry->AdvanceSalary(), currency,
                                          LangManager::Translate(NOT_ENOUGH_MONEY_LABEL)))
                return;
            entry->BuyMethod(currency);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("ManDescription.AddShopTileButtonListeners() | {0}", error.what()));
        }
    });
}

engine::GameObject* ManDescription::GetTilePrefab(ItemPrefabType prefabType) {
    if (prefabType == ItemPrefabType::NewLvlInfo) return ItemDescription::GetTilePrefab(prefabType);
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileRecruitMan.Get() : nullptr;
}

void ManDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    (void)allowBigScreen;
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, true);
    const auto self = std::static_pointer_cast<ManDescription>(weak_from_this().lock());
    EntityInfoWindowController* window = self ? EntityInfoWindowController::Instance() : nullptr;
    if (window) window->ShowMessage(self, visibleBuyButtons);
}

std::string ManDescription::PrefabId() const {
    std::string id(ManTypeName(manType));
    // tolower is undefined for negative char values, hence the detour through unsigned char.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id + std::to_string(lvl);
}

std::string ManDescription::GetManItemId(ManType type, std::int32_t level) {
    return fmt::format("{0}{1}", ManTypeName(type), level);
}

std::shared_ptr<ManDescription> ManDescription::Find(ManType type, std::int32_t level, bool showErrors) {
    return Find(GetManItemId(type, level), showErrors);
}

std::shared_ptr<ManDescription> ManDescription::Find(std::string_view manId, bool showErrors) {
    // A saved employee without his entry cannot be priced or drawn, so a miss is always worth a line.
    (void)showErrors;
    for (const auto& entry : Singleton::Instance().emplAllList)
        if (entry && entry->ItemId() == manId) return entry;
    DebugQuor::LogError(fmt::format("ManDescription.Find() | Item {0} was not found", manId));
    return nullptr;
}

std::shared_ptr<ManDescription> ManDescription::NextLevelDescription() {
    auto self = std::static_pointer_cast<ManDescription>(weak_from_this().lock());
    // From Worker2 the search is for Worker3; from Worker3 none is made. The top level and a
    // missing next entry both give the entry itself, so a caller sees that there is no step up by
    // getting the same pointer back.
    if (lvl >= MAX_LVL) return self;
    auto next = Find(manType, lvl + 1, true);
    return next ? next : self;
}

std::string ManDescription::NameByLvl(std::int32_t level) {
    // Checked before the cast, so just the four declared levels reach the text lookup; level 4
    // gives an empty string.
    if (level < 0 || level > MAX_LVL) return {};
    return DurationExtensions::ToDescription(static_cast<LvlDescription>(level));
}

const std::string& ManDescription::DictKey() const {
    // Built on the first call and kept, so manType and lvl must have their final values by then; a
    // later change would leave the old key.
    if (dictKey.empty()) dictKey = fmt::format("{0}_{1}", static_cast<std::int32_t>(manType), lvl);
    return dictKey;
}

std::int32_t ManDescription::AvailableQty() const {
    HRDataManager* pool = HRDataManager::Instance();
    return pool ? pool->GetAvailableQty(*this) : 0;
}

std::int32_t ManDescription::AvailableQtyMax() const {
    return availableMax + HeadEmplDescription::HR()->AdditionalEmplQty();
}

std::int32_t ManDescription::SearchingTime() const {
    const float searchSpeedFactor = HeadEmplDescription::HR()->SearchSpeedFactor();
    // A factor above 1 shortens the search: 100 s at 1.5 gives 66.67, cut to 66. It is a divisor,
    // so it must not be zero.
    return static_cast<std::int32_t>(static_cast<float>(searchingTime) / searchSpeedFactor);
}

std::int64_t ManDescription::SearchingTimeLeftSec() const {
    const HRDataManager* pool = HRDataManager::Instance();
    return pool ? pool->SearchingTimeLeftSec(*this, false) : 0;
}

std::int32_t ManDescription::SearchingPrice(Currency currency) const {
    (void)currency;
    return searchingPriceAu;
}

float ManDescription::RestorePerSec() const {
    // An entry with a repairSpeed of zero or less falls back to the base rate: with a factor of
    // 1.5, a speed of 0 gives 1.5 per second and a speed of 6 gives 9.
    return (repairSpeed > 0.0f ? repairSpeed : REPAIR_SPEED_LVL_0) *
           HeadEmplDescription::HeadMechanic()->RepairSpeedFactor();
}

std::string ManDescription::EfficiencyPercentStr() const { return PercentText(efficiency); }

std::string ManDescription::DefectsPrcentText() const { return PercentText(defects); }

std::string ManDescription::SalaryText() const {
    return fmt::format("{0} {1}", Singleton::Double2StrInt(PriceValue(salaryCurrency), false), GetSalaryUnitText());
}

std::string ManDescription::GetSalaryUnitText() const {
    // No space is put between the two, so the label has to bring its own separator.
    return fmt::format("{0}{1}", CurrencyText(salaryCurrency), LangManager::Translate(SALARY_UNIT_LABEL));
}

std::int32_t ManDescription::SalaryValue() const {
    // Cuts toward zero, 499.9 to 499. The proration and the payday guard both start from this
    // whole number.
    return static_cast<std::int32_t>(std::trunc(PriceValue(salaryCurrency)));
}

std::int32_t ManDescription::AdvanceSalary() const {
    const std::int32_t price = SalaryValue();
    try {
        const engine::DateTime now = Singleton::CurrentDateTime();
        return AdvanceSalary(price, (HRManager::GetNextSalaryTime(now) - now).TotalSeconds());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManDescription.AdvanceSalary() | {0}", error.what()));
        return price;
    }
}

std::int32_t ManDescription::AdvanceSalary(std::int32_t price, double secondsToPayday) {
    // Written as a negated range so that NaN also ends in the full price. Both ends are excluded:
    // exactly 0 or 86400 seconds cost the whole day.
    if (!(secondsToPayday > 0.0 && secondsToPayday < SALARY_PERIOD_SEC)) return price;
    // 500 with 21600 s left is a quarter, 125; with 1000 s left it is 5.79, rounded up to 6. Going
    // through float first drops tiny double errors, which could otherwise make the ceiling turn
    // 125 into 126.
    const float share = static_cast<float>(price / SALARY_PERIOD_SEC * secondsToPayday);
    const auto advance = static_cast<std::int32_t>(std::ceil(share));
    // A share of zero, as from a price of 0, also becomes 1 here.
    return advance < 2 ? 1 : advance;
}

// A null from RecruitMan means nobody was hired. The info window's closing check runs in either
// case, and BuyQtyMethod stops on false.
bool ManDescription::RunBuy() {
    const bool hired = HRManager::RecruitMan(*this, true, true) != nullptr;
    EntityInfoWindowController::CloseIfEnoughForOrder(false);
    return hired;
}

void ManDescription::BuyQtyMethod(std::int32_t qty) {
    try {
        if (qty < 1) {
            DebugQuor::LogWarning(fmt::format("ManDescription.BuyQtyMethod() | nothing to hire for {0}", qty));
            return;
        }
        if (AvailableQty() < qty) {
            InfoActionDialogController::ShowMessageStatic(NOT_ENOUGH_CANDIDATES_LABEL);
            return;
        }
        // The prorated price is rounded per person and then multiplied, in double so that the
        // product cannot overflow an int32. For 3 people at 500 with a quarter of the day left,
        // this check is for 375, while the payday guard below gets the full 1500.
        if (!GameManager::ValidateBuy(static_cast<double>(AdvanceSalary()) * qty, salaryCurrency,
                                      LangManager::Translate(NOT_ENOUGH_MONEY_LABEL)))
            return;
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        HRManager::ValidateCommitTransBeforeSalary(
            [self, qty] {
                // Those hired before a refusal stay; the refusal has said why.
                const auto entry = std::static_pointer_cast<ManDescription>(self.lock());
                for (std::int32_t hired = 0; entry && hired < qty; ++hired)
                    if (!entry->RunBuy()) return;
            },
            static_cast<double>(qty) * SalaryValue(), salaryCurrency);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManDescription.BuyQtyMethod() | {0}", error.what()));
    }
}

void ManDescription::BuyFastSearching(Currency currency, WindowTileIniter* tile) {
    try {
        if (!ValidateBuy(searchingPriceAu, currency,
                         TextFormat::Format(LangManager::Translate(FAST_SEARCH_NOT_ENOUGH_LABEL), CurrencyText(currency))))
            return;
        if (currency != Currency::Gold) {
            DoBuyFastSearching(currency, tile);
            return;
        }
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        // The tile can go away while the question is open, so a handle is kept and asked for it
        // when the answer comes. A missing tile costs just its refresh, as the dynamic_cast in
        // DoBuyFastSearching turns null into null.
        const engine::Handle<WindowTileIniter> kept(tile);
        BuyFastSearchingApproveDialog(currency, [self, kept, currency] {
            if (const auto entry = std::static_pointer_cast<ManDescription>(self.lock()))
                entry->DoBuyFastSearching(currency, kept.Get());
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManDescription.BuyFastSearching() | {0}", error.what()));
    }
}

void ManDescription::BuyFastSearchingApproveDialog(Currency currency, Action action) {
    ShowApproveDialog(TextFormat::Format(LangManager::Translate(FAST_SEARCH_APPROVE_LABEL), SearchingPrice(currency),
                                         CurrencyText(currency)),
                      std::move(action));
}

// The order matters: the commit, which takes the price as a negative amount (10 becomes -10), has
// to succeed before the pool is filled, and the views are refreshed last so that they show the
// result.
void ManDescription::DoBuyFastSearching(Currency currency, WindowTileIniter* tile) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        // A free search has nothing to commit, and a refused commit delivers nothing.
        if (searchingPriceAu != 0 &&
            !gameData->playerState->CommitBuyTrans(FAST_SEARCH_TRANS_ID, currency, -searchingPriceAu, 0, true, true,
                                                   true))
            return;
        if (HRDataManager* pool = HRDataManager::Instance()) pool->FastSearching(*this);
        EmplSearchingWindowController::CloseIfActive();
        if (auto* recruit = dynamic_cast<WindowTileIniterRecruitMan*>(tile)) recruit->UpdateHRInfo();
        MEMessageEmplController::UpdateViewIfShown();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ManDescription.DoBuyFastSearching() | {0}", error.what()));
    }
}

// The remembered tile may be hidden or bound to another entry by now, so it is refreshed only
// while visible and still showing this one. The staff panel is updated either way.
void ManDescription::UpdateView() const {
    if (WindowTileIniterRecruitMan* tile = windowTileIniterRecruitMan.Get();
        tile && tile->GetGameObject().ActiveInHierarchy() && tile->itemDescription.get() == this)
        tile->UpdateHRInfo();
    MEMessageEmplController::UpdateViewIfShown();
}
