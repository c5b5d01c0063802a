/*
 * Builds and caches one catalogue entry per role, works out its prices and premium bonus, and runs
 * the purchases. A hire goes from the shop button through BuyAction, DoBuy and the salary check to
 * BuyMethod; an improvement goes from ImproveLevel through a confirmation, DoImproveLevel and the
 * same check to DoImproveLevelDelegate. Both commit the payment before they change the saved
 * state, then refresh the open windows. Entries hold only prices, texts and icons, while hired,
 * level and premium are read from the HeadEmplState on each call, so ClearCash can discard entries
 * without losing progress. Delayed callbacks hold weak pointers and do nothing once their entry is
 * gone.
 */
#include "personnel/HeadEmplDescription.h"

#include <fmt/format.h>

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
#include "economy/PayableServiceItemDescription.h"
#include "engine/view/UIButton.h"
#include "economy/OrderManager.h"
#include "factory/AllItemsRepository.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "personnel/HRManager.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UIIconRepository.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/MEMessageHeadEmplController.h"
#include "windows/WindowContentProductStore.h"

namespace {

using HeadEmplType = HeadEmplDescription::HeadEmplType;

// One entry per role, made on first use.
std::array<std::shared_ptr<HeadEmplDescription>, HeadEmplDescription::TYPE_COUNT>& Cache() {
    // A function-local static is built on the first call, so the cache does not depend on the
    // initialization order of statics in other source files.
    static std::array<std::shared_ptr<HeadEmplDescription>, HeadEmplDescription::TYPE_COUNT> cache;
    return cache;
}

// The premium length as the bytes of a double, set on the first read that finds 0.
engine::Bytes& PremiumTimeLenBytes() {
    static engine::Bytes bytes;
    return bytes;
}

// In seconds: 5 days × 86400 = 432000, which has to stay in step with PREMIUM_TIME_DAY.
constexpr double PREMIUM_TIME_LEN = 432000.0;

// The class made for each role must be the one its typed accessor below casts to. The switch has
// no default, so a compiler can warn when a new role lacks a case; a value outside the enum
// reaches the nullptr at the end.
std::shared_ptr<HeadEmplDescription> Construct(HeadEmplType type) {
    switch (type) {
        case HeadEmplType::Manager: return ItemDescription::Create<HeadEmplDescriptionManager>();
        case HeadEmplType::ChiefEngineer: return ItemDescription::Create<HeadEmplDescriptionChiefEngineer>();
        case HeadEmplType::ProductionManager: return ItemDescription::Create<HeadEmplDescriptionProductionManager>();
        case HeadEmplType::HeadMechanic: return ItemDescription::Create<HeadEmplDescriptionHeadMechanic>();
        case HeadEmplType::HeadOfLaboratory: return ItemDescription::Create<HeadEmplDescriptionHeadOfLaboratory>();
        case HeadEmplType::CFO: return ItemDescription::Create<HeadEmplDescriptionCFO>();
        case HeadEmplType::HR: return ItemDescription::Create<HeadEmplDescriptionHR>();
        case HeadEmplType::QualityChecker: return ItemDescription::Create<HeadEmplDescriptionQualityChecker>();
        case HeadEmplType::HeadOfWarehouse: return ItemDescription::Create<HeadEmplDescriptionHeadOfWarehouse>();
    }
    return nullptr;
}

template <class T>
T* Typed(HeadEmplType type) {
    // The cast is unchecked. It holds only while the role passed in is the one for which Construct
    // creates a T; a mismatched pair would be undefined behaviour rather than a null result.
    return static_cast<T*>(HeadEmplDescription::GetInstance(type));
}

std::string CurrencyText(Currency currency) { return DurationExtensions::ToDescription(currency); }

// Fetched anew for each purchase and null when there is no game data, so callers test it before
// committing anything.
PlayerState* Wallet() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->playerState.get() : nullptr;
}

}  // namespace

// The base class receives the role's own name as the item id. The steps in the body depend on each
// other: labels are set before they are translated, and prices before the improvement table is
// built.
HeadEmplDescription::HeadEmplDescription(HeadEmplType type, std::string_view descriptionLabel)
    : ItemDescription(std::string(HeadEmplTypeName(type))), type_(type) {
    tileTxtLbl = std::string(HeadEmplTypeLabel(type));
    TranslateTileTxt();
    const float priceAg = GetPriceAg(type);
    SetPriceRUB(priceAg);
    // The gold price is derived from the silver one, except for the two roles that GetPriceAu
    // prices directly in gold.
    SetPriceGoldOrig(GetPriceAu(type, priceAg));
    SetExpUp(EXP_UP);
    // Must follow SetPriceGoldOrig, because for most roles the table multiplies the stored gold
    // price.
    InitImproveLevelPriceAuDict();
    descriptionLbl = std::string(descriptionLabel);
    TranslateDescription();
    // Without an icon repository the entry is still usable; its icon fields are simply not filled
    // here.
    if (const UIIconRepository* icons = UIIconRepository::Instance()) {
        SetIconSprite(icons->HeadEmplIcon(type, false));
        iconShadowSprite = icons->HeadEmplIcon(type, true);
    }
}

// The cache owns the entry and the caller gets a bare pointer. Do not keep it across ClearCash,
// which releases the cached entry; ask again instead.
HeadEmplDescription* HeadEmplDescription::GetInstance(HeadEmplType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= TYPE_COUNT) return nullptr;
    auto& slot = Cache()[static_cast<std::size_t>(index)];
    if (!slot) slot = Construct(type);
    return slot.get();
}

HeadEmplDescriptionManager* HeadEmplDescription::Manager() {
    return Typed<HeadEmplDescriptionManager>(HeadEmplType::Manager);
}
HeadEmplDescriptionChiefEngineer* HeadEmplDescription::ChiefEngineer() {
    return Typed<HeadEmplDescriptionChiefEngineer>(HeadEmplType::ChiefEngineer);
}
HeadEmplDescriptionProductionManager* HeadEmplDescription::ProductionManager() {
    return Typed<HeadEmplDescriptionProductionManager>(HeadEmplType::ProductionManager);
}
HeadEmplDescriptionHeadMechanic* HeadEmplDescription::HeadMechanic() {
    return Typed<HeadEmplDescriptionHeadMechanic>(HeadEmplType::HeadMechanic);
}
HeadEmplDescriptionHeadOfLaboratory* HeadEmplDescription::HeadOfLaboratory() {
    return Typed<HeadEmplDescriptionHeadOfLaboratory>(HeadEmplType::HeadOfLaboratory);
}
HeadEmplDescriptionCFO* HeadEmplDescription::CFO() { return Typed<HeadEmplDescriptionCFO>(HeadEmplType::CFO); }
HeadEmplDescriptionHR* HeadEmplDescription::HR() { return Typed<HeadEmplDescriptionHR>(HeadEmplType::HR); }
HeadEmplDescriptionQualityChecker* HeadEmplDescription::QualityChecker() {
    return Typed<HeadEmplDescriptionQualityChecker>(HeadEmplType::QualityChecker);
}
HeadEmplDescriptionHeadOfWarehouse* HeadEmplDescription::HeadOfWarehouse() {
    return Typed<HeadEmplDescriptionHeadOfWarehouse>(HeadEmplType::HeadOfWarehouse);
}

void HeadEmplDescription::ClearCash() {
    // The old entries leave the catalogue too, or a language change would still translate them.
    for (auto& slot : Cache()) {
        // Removal takes the raw pointer, so it has to happen while the slot still owns the entry.
        if (slot) AllItemsRepository::Instance().Remove(slot.get());
        slot.reset();
    }
    // This cache belongs to another class and would otherwise survive the reset of the entries.
    HeadEmplDescriptionHeadOfWarehouse::ClearCellSizeCash();
    // Emptying the bytes makes the next PremiumTimeLen call write the default length again.
    PremiumTimeLenBytes().clear();
}

double HeadEmplDescription::PremiumTimeLen() {
    engine::Bytes& bytes = PremiumTimeLenBytes();
    // The empty test comes first so that an empty buffer is never decoded. A stored 0 counts as
    // unset and is replaced by the default.
    if (bytes.empty() || Singleton::Byte2Double(bytes) == 0.0) bytes = Singleton::Double2Byte(PREMIUM_TIME_LEN);
    return Singleton::Byte2Double(bytes);
}

// The two named roles that return 0 here have no silver base price; GetPriceAu gives them a fixed
// gold value. An unknown role also ends at 0.
float HeadEmplDescription::GetPriceAg(HeadEmplType type) {
    switch (type) {
        case HeadEmplType::Manager: return 2000000.0f;
        case HeadEmplType::ChiefEngineer: return 700000.0f;
        case HeadEmplType::ProductionManager: return 0.0f;
        case HeadEmplType::HeadMechanic: return 500000.0f;
        case HeadEmplType::HeadOfLaboratory: return 200000.0f;
        case HeadEmplType::CFO: return 100000.0f;
        case HeadEmplType::HR: return 400000.0f;
        case HeadEmplType::QualityChecker: return 0.0f;
        case HeadEmplType::HeadOfWarehouse: return 300000.0f;
    }
    return 0.0f;
}

// Deriving gold from silver would give 0 for the two roles without a silver price, hence their own
// cases. The others divide by currencyRateOrig, not by the currencyRate that
// ImproveLevelPriceAmount uses to convert gold back.
float HeadEmplDescription::GetPriceAu(HeadEmplType type, float priceAg) {
    switch (type) {
        case HeadEmplType::ProductionManager: return 2000.0f;
        case HeadEmplType::QualityChecker: return 1000.0f;
        default: return priceAg / Singleton::currencyRateOrig;
    }
}

// The key is the level before the improvement, so key 0 holds the price of reaching level 1 and
// key 9 that of reaching level 10. There is no key 10, and a lookup at the top level therefore
// finds nothing. Values are stored gold, before PRICE_AU_FACTOR is applied.
void HeadEmplDescription::InitImproveLevelPriceAuDict() {
    improveLevelPriceAuDict_.clear();
    for (std::int32_t level = 0; level < LEVEL_MAX; ++level) {
        std::int32_t base = 0;
        if (type_ == HeadEmplType::ProductionManager) {
            // Grows in a straight line through all ten steps: 2000 at level 0, 8000 at level 3 and
            // 20000 at level 9.
            base = 2000 * (level + 1);
        } else if (type_ == HeadEmplType::QualityChecker) {
            base = 1000 * (level + 1);
        } else {
            // The generic table: the last three levels cost the same for every role, whatever its hire price.
            constexpr std::int32_t topLevels[] = {500, 1000, 3000};
            // Below level 7 the price is the hire price in stored gold times the next level: with
            // a hire price of 20, level 2 costs 20 × 3 = 60. Levels 7, 8 and 9 read topLevels at
            // 0, 1 and 2, so that array needs exactly LEVEL_MAX - IMPROVE_LEVEL_AU_ONLY values;
            // changing either constant means changing the array.
            base = level < IMPROVE_LEVEL_AU_ONLY
                       ? static_cast<std::int32_t>(std::trunc(priceGoldOrig() * static_cast<float>(level + 1)))
                       : topLevels[level - IMPROVE_LEVEL_AU_ONLY];
        }
        improveLevelPriceAuDict_[level] = Singleton::Int2Byte(base);
    }
}

// Looked up on every call and not remembered, because the entry is cached separately from the game
// data and must follow whichever game is live.
HeadEmplState* HeadEmplDescription::State() const {
    const HeadEmplDataManager* manager = HeadEmplDataManager::Instance();
    return manager ? manager->GetHeadEmplState(type_) : nullptr;
}

// Without a saved game a role reads as not hired, at level 0 and without a premium, so the bonus
// code needs no null checks of its own.
bool HeadEmplDescription::IsStateActive() const {
    const HeadEmplState* state = State();
    return state && state->IsActive();
}

std::int32_t HeadEmplDescription::StateLevel() const {
    const HeadEmplState* state = State();
    return state ? state->Level() : 0;
}

bool HeadEmplDescription::IsStatePremiumActive() const {
    const HeadEmplState* state = State();
    return state && state->IsPremiumActive();
}

std::int32_t HeadEmplDescription::ImproveLevelPriceAmount(std::int32_t level, Currency currency) const {
    const auto found = improveLevelPriceAuDict_.find(level);
    // A 0 here means there is no such step, not a free one. Code that charges must rule out the
    // top level first, as DoImproveLevelDelegate does.
    if (found == improveLevelPriceAuDict_.end()) return 0;
    // Gold is cut to a whole number before any conversion, so the price in the other currency
    // follows from the gold price as shown and not from the unrounded product.
    const auto gold = static_cast<std::int32_t>(
        std::trunc(static_cast<float>(Singleton::Byte2Int(found->second)) * Singleton::PRICE_AU_FACTOR));
    if (currency == Currency::Gold) return gold;
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(gold) * Singleton::currencyRate));
}

std::int32_t HeadEmplDescription::ImproveNextLevelPrice(Currency currency) const {
    // The current level is itself the key of the next step: a role at level 3 reads key 3, the
    // price of reaching level 4.
    return ImproveLevelPriceAmount(StateLevel(), currency);
}

std::int32_t HeadEmplDescription::StateNextLevel() const {
    const std::int32_t level = StateLevel();
    return level < LEVEL_MAX ? level + 1 : LEVEL_MAX;
}

std::int32_t HeadEmplDescription::PricePremium() const {
    const std::int32_t level = StateLevel();
    // Level 0 is charged like level 1, since a plain product would make the premium free. Level 4
    // gives 500 × 4 = 2000.
    return level == 0 ? PREMIUM_PRICE : PREMIUM_PRICE * level;
}

float HeadEmplDescription::ApplayPremium2Factor(float emplFactor, float correction) const {
    // Goes through the virtual overload, so a role that overrides the rule there changes the
    // result of this call as well.
    return ApplayPremium2Factor(emplFactor, IsStatePremiumActive(), correction);
}

float HeadEmplDescription::ApplayPremium2Factor(float emplFactor, bool isPremiumActive, float correction) const {
    return PremiumRule(emplFactor, IsStateActive(), isPremiumActive, correction);
}

// Takes plain values and reads no saved state, so it can be evaluated for any combination of
// facts.
float HeadEmplDescription::PremiumRule(float emplFactor, bool isActive, bool isPremiumActive, float correction) {
    if (!isActive || !isPremiumActive) return emplFactor;
    // A correction is the neutral value of a factor, and only the part above it is doubled: 1.3
    // with correction 1.0 becomes 1.0 + 2 × 0.3 = 1.6. A correction of 0 means there is no neutral
    // value, so a factor of 0.2 becomes 0.4.
    if (correction != 0.0f && emplFactor >= correction)
        return correction + PREMIUM_FACTOR * (emplFactor - correction);
    return PREMIUM_FACTOR * emplFactor;
}

// Clamps to the bounds the role supplies through its virtual methods. With the default bounds of 0
// and 0, every number becomes 0.
std::int32_t HeadEmplDescription::ValidateImprovementDescriptionNum(std::int32_t num) const {
    if (num < MinImprovementDescriptionNum()) return MinImprovementDescriptionNum();
    if (num > MaxImprovementDescriptionNum()) return MaxImprovementDescriptionNum();
    return num;
}

// Runs from a delayed callback, so it checks balance, game data and hired state again and does not
// rely on earlier steps. The price is passed negated because the commit takes a spending as a
// negative amount. False means that the hire was refused or that an exception was logged.
bool HeadEmplDescription::BuyMethod(Currency currency) {
    try {
        if (!GameManager::ValidateBuy(*this, currency, LangManager::Translate(BUY_ERROR_LABEL))) return false;
        HeadEmplState* state = State();
        PlayerState* wallet = Wallet();
        if (!state || !wallet) return false;
        // Stops a repeated click or a second pending callback from paying for a role that has
        // already been hired.
        if (state->IsActive()) {
            DebugQuor::LogWarning(fmt::format("HeadEmplDescription.BuyMethod() | {0} is hired already", itemId));
            return false;
        }
        // The payment first: a commit that does not go through hires nobody.
        if (!wallet->CommitBuyTrans(HIRE_TRANS_ID, currency, -PriceValue(currency), expUp(), true, true, true))
            return false;
        // The state changes before the refresh, because the windows show what the state says.
        state->Buy();
        UpdateUI();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.BuyMethod() | {0}", error.what()));
    }
    return false;
}

void HeadEmplDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                     Currency currency) {
    // The button can outlive the entry, for instance after ClearCash. A shared pointer in the
    // listener would keep a discarded entry alive.
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    button.OnClick().AddListener([self, shopTileIniter, currency] {
        const auto entry = std::static_pointer_cast<HeadEmplDescription>(self.lock());
        if (!entry) return;
        try {
            // The purchase action gets a weak pointer of its own; capturing entry would let a
            // pending action own the role.
            const std::weak_ptr<ItemDescription> weak = entry;
            entry->BuyAction(
                [weak, shopTileIniter, currency] {
                    if (const auto role = std::static_pointer_cast<HeadEmplDescription>(weak.lock()))
                        role->DoBuy(shopTileIniter, currency);
                },
                currency, shopTileIniter,
                TextFormat::Format(LangManager::Translate(HIRE_NOT_ENOUGH_LABEL), CurrencyText(currency),
                                   entry->TileTxt()),
                LangManager::Translate(HIRE_ACTION_LABEL));
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("HeadEmplDescription.AddShopTileButtonListeners() | {0}", error.what()));
        }
    });
}

// Both flags reach only the base call; the role's info window is opened afterwards whatever their
// values.
void HeadEmplDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, allowBigScreen);
    HeadEmplInfoWindowController::Show(*this, false);
}

void HeadEmplDescription::DoBuy(WindowTileIniter* tile, Currency currency) {
    (void)tile;
    try {
        // Time may have passed since the click, so the balance is checked again before the salary
        // check starts.
        if (!GameManager::ValidateBuy(*this, currency, LangManager::Translate(BUY_ERROR_LABEL))) return;
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        // The hire itself sits in the callback: if HRManager does not run it, nothing is paid and
        // nobody is hired. The entry is locked again there, as the call may come later.
        HRManager::ValidateCommitTransBeforeSalary(
            [self, currency] {
                if (const auto role = std::static_pointer_cast<HeadEmplDescription>(self.lock()))
                    role->BuyMethod(currency);
            },
            *this, currency, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.DoBuy() | {0}", error.what()));
    }
}

// Only asks; no money moves and no level changes here. The top level is ruled out first because
// its price lookup would return 0 and pass for an affordable step.
void HeadEmplDescription::ImproveLevel(Currency currency) {
    try {
        const HeadEmplState* state = State();
        if (!state || state->IsMaxLevel()) return;
        // This price serves the balance check and the dialog text. It is not handed on, since the
        // level or the rate can change while the dialog is open.
        const std::int32_t price = ImproveNextLevelPrice(currency);
        if (!GameManager::ValidateBuy(price, currency,
                                      TextFormat::Format(LangManager::Translate(IMPROVE_NOT_ENOUGH_LABEL),
                                                         CurrencyText(currency))))
            return;
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        ShowApproveDialog(TextFormat::Format(LangManager::Translate(IMPROVE_APPROVE_LABEL),
                                             Singleton::Int2Str(price, true), CurrencyText(currency)),
                          [self, currency] {
                              if (const auto role = std::static_pointer_cast<HeadEmplDescription>(self.lock()))
                                  role->DoImproveLevel(currency);
                          });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.ImproveLevel() | {0}", error.what()));
    }
}

void HeadEmplDescription::DoImproveLevel(Currency currency) {
    try {
        // Worked out afresh after the confirmation, then checked against the balance.
        const std::int32_t price = ImproveNextLevelPrice(currency);
        if (!GameManager::ValidateBuy(price, currency,
                                      TextFormat::Format(LangManager::Translate(IMPROVE_NOT_ENOUGH_LABEL),
                                                         CurrencyText(currency))))
            return;
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        // The price is captured with the callback, so the amount examined by the salary check is
        // the same one that DoImproveLevelDelegate charges.
        HRManager::ValidateCommitTransBeforeSalary(
            [self, currency, price] {
                if (const auto role = std::static_pointer_cast<HeadEmplDescription>(self.lock()))
                    role->DoImproveLevelDelegate(currency, price);
            },
            static_cast<double>(price), currency);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.DoImproveLevel() | {0}", error.what()));
    }
}

// The last step of an improvement and the only one that charges. It looks up state and wallet
// itself, because the game data may have changed since the confirmation.
void HeadEmplDescription::DoImproveLevelDelegate(Currency currency, std::int32_t price) {
    try {
        HeadEmplState* state = State();
        PlayerState* wallet = Wallet();
        // A second confirmation at the top level must not charge for nothing.
        if (!state || !wallet || state->IsMaxLevel()) return;
        // The level rises only if this commit succeeds; a refused payment leaves the role as it
        // was.
        if (!wallet->CommitBuyTrans(IMPROVE_TRANS_ID, currency, -static_cast<double>(price), expUp(), true, true,
                                    true))
            return;
        // The level has to rise before the two calls below, which refresh views and stored values
        // that depend on it.
        state->ImproveLevel();
        UpdateUI();
        UpdateRelatedEntitiesAfterImproveLevel();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.DoImproveLevelDelegate() | {0}", error.what()));
    }
}

// Called after a hire or an improvement has been applied. The first two calls pass the role along,
// so that each window can limit its refresh to it.
void HeadEmplDescription::UpdateUI() {
    HeadEmplWindowController::InitViewHeadEmplTileIfOpen(type_);
    MEMessageHeadEmplController::UpdateViewIfActive(type_);
    // The head of warehouse sizes the cells: the store page's gauge, texts and picture follow.
    if (type_ == HeadEmplType::HeadOfWarehouse) WindowContentProductStore::UpdateViewIfActive(true, true, true);
}

void HeadEmplDescription::ShowHeadEmplListOrInfoIfOpen() {
    try {
        if (IsStateActive())
            HeadEmplInfoWindowController::Show(*this, false);
        else
            HeadEmplWindowController::Show();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.ShowHeadEmplListOrInfoIfOpen() | {0}", error.what()));
    }
}

// Does not start the premium or touch the saved state; it only passes the role on to the
// payable-service code.
void HeadEmplDescription::PayPremium() {
    try {
        PayableServiceItemDescription::HeadEmplPremiumMEMessage(type_);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplDescription.PayPremium() | {0}", error.what()));
    }
}

// Most bonuses are computed on demand and need nothing here. The two roles below have results
// stored elsewhere that a new level makes outdated. This method catches its own exceptions, since
// the payment and the new level already stand when it runs.
void HeadEmplDescription::UpdateRelatedEntitiesAfterImproveLevel() {
    try {
        if (type_ == HeadEmplType::HeadOfWarehouse) {
            // The level of the head of warehouse changes the cell size, so the store's overflow
            // time must be worked out again.
            if (ProductStoreDataManager* store = ProductStoreDataManager::Instance()) store->CalcOverflowTime(true);
        } else if (type_ == HeadEmplType::CFO) {
            OrderManager::SetFalseIsOverAllowedQtyForAllOrders(1);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("HeadEmplDescription.UpdateRelatedEntitiesAfterImproveLevel() | {0}", error.what()));
    }
}
