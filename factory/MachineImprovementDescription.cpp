/*
 * Builds the offer of one machine's next improvement level and carries out its purchase. Construct
 * creates the entry and runs Init, which reads the machine's level, derives the effect and the
 * prices from it and then writes the effect into the description; each step needs the result of
 * the one before. That state is a snapshot: a purchase raises the level held by the MachineState,
 * not the entry's own currentLvl. A click passes the balance check and the HRManager guard before
 * it reaches BuyMethod, which commits the transaction first and changes the machine after.
 */
#include "factory/MachineImprovementDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "engine/view/UIButton.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/UIIconRepository.h"
#include "ui/WindowTileIniter.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

using ImprovementType = MachineImprovementDescription::ImprovementType;

// The constructor hands this name to ItemDescription. A value outside ImprovementTypeEntries
// becomes its number as text, so 7 gives "7" instead of an empty name.
std::string TypeName(ImprovementType type) {
    for (const auto& entry : ImprovementTypeEntries)
        if (entry.value == type) return std::string(entry.name);
    return std::to_string(static_cast<std::int32_t>(type));
}

// While no RemoteConfigManager exists the built-in initial factor is used, so a price can be
// worked out before the configuration is there. GoldFactor falls back the same way.
float RubFactor() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->ImproveMachinePriceRubFactor() : RemoteConfigManager::InitialImproveMachinePriceRubFactor();
}

float GoldFactor() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->ImproveMachinePriceGoldFactor()
                  : RemoteConfigManager::InitialImproveMachinePriceGoldFactor();
}

}  // namespace

MachineImprovementDescription::MachineImprovementDescription(std::shared_ptr<MachineState> machine,
                                                             ImprovementType type, bool preCurrent)
    : ItemDescription(TypeName(type)), machineState(std::move(machine)), improvementType(type),
      preCurrentLvl(preCurrent) {}

std::shared_ptr<MachineImprovementDescription> MachineImprovementDescription::Construct(
    std::shared_ptr<MachineState> machine, ImprovementType type, bool preCurrentLvl) {
    auto entry = Create<MachineImprovementDescription>(std::move(machine), type, preCurrentLvl);
    // An entry made by the constructor alone still has currentLvl 0 and an all-zero percentLvl;
    // the machine is first read here.
    entry->Init();
    if (const UIIconRepository* icons = UIIconRepository::Instance())
        entry->SetIconSprite(icons->GetMachineImproveIcon(type));
    return entry;
}

void MachineImprovementDescription::Init() {
    InitValuesFromType();
    InitValuesFromLvl();
    InitDescription();
}

void MachineImprovementDescription::InitValuesFromType() {
    currentLvl = machineState ? machineState->ImprovementLvl(improvementType) : 0;
    descriptionLbl = std::string(DescriptionLabel(improvementType));
    const auto* table = PercentTable(improvementType);
    percentLvl = table ? *table : std::array<float, MAX_IMPROVE_LVL>{};
    // Steps back to the level reached last, so the rest of Init describes that one: a machine at
    // level 2 gives currentLvl 1, price factor 0.15 and, for performance, 15 percent. A machine at
    // level 0 gives -1, which HasNextLvl rejects, so effect and prices stay 0.
    if (preCurrentLvl) --currentLvl;
}

void MachineImprovementDescription::InitValuesFromLvl() {
    currentImprovementPercent = 0.0f;
    SetExpUp(0);
    float factor = 1.0f;
    if (HasNextLvl()) {
        // currentLvl counts the levels already reached, which makes it the zero-based index of the
        // next level's price factor. CurrentPercentByLvl counts from 1 and therefore gets
        // currentLvl + 1. HasNextLvl keeps the index within 0 to 4.
        factor = PRICE_FACTOR_LVL[static_cast<std::size_t>(currentLvl)];
        SetExpUp(1);
        currentImprovementPercent = CurrentPercentByLvl(improvementType, currentLvl + 1);
    }
    InitPrices(factor);
}

void MachineImprovementDescription::InitPrices(float factor) {
    // All three prices are cleared first, so an early return leaves every currency it did not
    // reach at 0.
    SetPriceRUB(0.0f);
    SetPriceGoldOrig(0.0f);
    SetPriceRb(0.0f);
    // A kind at its last level has no level left to sell, at any price.
    const std::shared_ptr<::MachineDescription> model = machineState ? machineState->MachineDescription() : nullptr;
    if (!HasNextLvl() || !model) return;
    const float goldFactor = GoldFactor();
    // A model with an Rb price is improved for Rb alone. At a price of 300 and a gold factor of 1,
    // level 1 costs 15.
    if (model->priceRb() > 0.0f) {
        SetPriceRb(std::trunc(factor * model->priceRb() * goldFactor));
        return;
    }
    // The fifth level (currentLvl 4) skips this branch and keeps a RUB price of 0, leaving gold as
    // its only price.
    if (model->priceRUB() > 0.0f && currentLvl <= 3) {
        // Fractions are dropped before and after RubFactor, then the sum is rounded down to the
        // step. A model price of 5000 at level 1 with a factor of 1.5 goes 250, 375, 300; with a
        // factor of 0.3 it goes 250, 75, 0 and is lifted to 100.
        const double base = std::trunc(factor * model->priceRUB());
        auto rub = static_cast<std::int64_t>(std::trunc(base * RubFactor()));
        rub -= rub % RUB_PRICE_STEP;
        SetPriceRUB(static_cast<float>(std::max(rub, RUB_PRICE_STEP)));
    }
    // One decimal place, a midpoint to the even digit.
    const double gold = std::nearbyint(static_cast<double>(factor * model->priceGoldOrig() * goldFactor) * 10.0) / 10.0;
    // A gold base of 5 at level 1 with a gold factor of 1 is 0.25, which becomes 0.2; a result
    // rounded to 0 is lifted to MIN_GOLD_BASE.
    SetPriceGoldOrig(static_cast<float>(std::max(gold, MIN_GOLD_BASE)));
}

void MachineImprovementDescription::InitDescription() {
    TranslateDescription();
    // The translated text is itself the format string, so the translation has to come before the
    // percentage is filled in.
    description = TextFormat::Format(description, Singleton::Float2StrInt(currentImprovementPercent, false));
}

// The number shown is the level on offer, not the one reached: currentLvl 2 reads as level 3. A
// kind without a title gives an empty name.
std::string MachineImprovementDescription::Name() const {
    const std::string_view title = TitleLabel(improvementType);
    if (title.empty()) return {};
    return fmt::format("{0} {1}{2}", LangManager::Translate(title), currentLvl + 1, LangManager::Translate(LEVEL_LABEL));
}

// Returns true only after both the charge and the level change. Refusals and exceptions come back
// as false, so a caller needs no handler of its own.
bool MachineImprovementDescription::BuyMethod(Currency currency) {
    try {
        if (EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find();
            window && window->IsActive())
            window->CloseWindow();
        if (!HasNextLvl() || !machineState) {
            DebugQuor::LogWarning(fmt::format("MachineImprovementDescription.BuyMethod() | {0} has no level left to buy",
                                              itemId));
            return false;
        }
        if (!GameManager::ValidateBuy(*this, currency, LangManager::Translate(NOT_ENOUGH_MONEY_LABEL))) return false;
        GameDataManager* gameData = GameDataManager::Instance();
        // The commit stands before any change to the machine, so a refused transaction leaves its
        // level alone. The price is passed negated, as a change to the balance, together with the
        // experience for the level.
        if (!gameData || !gameData->playerState ||
            !gameData->playerState->CommitBuyTrans(BUY_TRANS_ID, currency, -PriceValue(currency), expUp(), true, true,
                                                   true))
            return false;
        switch (improvementType) {
            case ImprovementType::Performance: machineState->AddPerformanceLvl(); break;
            case ImprovementType::Reliability: machineState->AddReliabilityLvl(); break;
            case ImprovementType::Durability: machineState->AddDurabilityLvl(); break;
        }
        // Has to follow the switch, so that the recalculation works with the raised level.
        machineState->RecalcOrderStopIntervalsForMachine(true);
        if (SoundManager* sound = SoundManager::Instance(false)) sound->PlayMachineImprovement();
        // The level is read back after the raise: going from 2 to 3 reports 3.
        PlayerTaskStateImproveMachine::AddDone(improvementType, machineState->ImprovementLvl(improvementType));
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineImprovementDescription.BuyMethod() | {0}", error.what()));
        return false;
    }
}

void MachineImprovementDescription::AddShopTileButtonListeners(engine::UIButton& button,
                                                               WindowTileIniter* shopTileIniter, Currency currency) {
    // The listener holds the entry weakly, so the button does not keep it alive. Whoever shows the
    // tile must own the entry, or a click does nothing.
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowTileIniter> tile(shopTileIniter);
    button.OnClick().AddListener([self, tile, currency] {
        try {
            const auto entry = std::static_pointer_cast<MachineImprovementDescription>(self.lock());
            if (!entry) return;
            const std::string message = LangManager::Translate(NOT_ENOUGH_MONEY_LABEL);
            if (!GameManager::ValidateBuy(*entry, currency, message)) return;
            // The callbacks capture self, not entry, and lock it again each time, because the
            // entry may be gone by the time the guard or the confirmation calls them.
            HRManager::ValidateCommitTransBeforeSalary([self, tile, currency, message] {
                const auto again = std::static_pointer_cast<MachineImprovementDescription>(self.lock());
                if (!again) return;
                if (currency == Currency::RUB) {
                    again->BuyMethod(currency);
                    return;
                }
                again->BuyAction([self, currency] {
                    if (const auto asked = std::static_pointer_cast<MachineImprovementDescription>(self.lock()))
                        asked->BuyMethod(currency);
                }, currency, tile.Get(), message);
            }, *entry, currency, false);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("MachineImprovementDescription.AddShopTileButtonListeners() | {0}",
                                            error.what()));
        }
    });
}

// With durability at lvl 2 this gives 7 + 15 = 22, or 52 with nextLvl. For the other kinds lvl and
// nextLvl have no effect, so the caller must pass the value of the level it wants.
float MachineImprovementDescription::GetPercentByLvl(std::int32_t lvl, float percentValue, bool nextLvl) const {
    if (improvementType != ImprovementType::Durability) return percentValue;
    return SumUpTo(percentLvl, nextLvl ? lvl + 1 : lvl);
}

std::string_view MachineImprovementDescription::TitleLabel(ImprovementType type) {
    switch (type) {
        case ImprovementType::Performance: return "LBLY0414";
        case ImprovementType::Reliability: return "LBLY0415";
        case ImprovementType::Durability: return "LBLY0416";
    }
    return {};
}

std::string_view MachineImprovementDescription::DescriptionLabel(ImprovementType type) {
    switch (type) {
        case ImprovementType::Performance: return "LBLY0411";
        case ImprovementType::Reliability: return "LBLY0412";
        case ImprovementType::Durability: return "LBLY0413";
    }
    return {};
}

const std::array<float, MachineImprovementDescription::MAX_IMPROVE_LVL>* MachineImprovementDescription::PercentTable(
    ImprovementType type) {
    switch (type) {
        case ImprovementType::Performance: return &IMP_VALUE_PERFORMANCE;
        case ImprovementType::Reliability: return &IMP_VALUE_RELIABILITY;
        case ImprovementType::Durability: return &IMP_VALUE_DURABILITY;
    }
    return nullptr;
}

float MachineImprovementDescription::SumUpTo(const std::array<float, MAX_IMPROVE_LVL>& table, std::int32_t lvl) {
    // The clamp keeps the index inside the table: a negative level sums nothing and gives 0, and 7
    // counts as 5.
    const std::int32_t levels = std::clamp(lvl, 0, MAX_IMPROVE_LVL);
    float sum = 0.0f;
    for (std::int32_t i = 0; i < levels; ++i) sum += table[static_cast<std::size_t>(i)];
    return sum;
}

float MachineImprovementDescription::CurrentPercentByLvl(ImprovementType type, std::int32_t lvl) {
    const auto* table = PercentTable(type);
    if (!table || lvl < 1 || lvl > MAX_IMPROVE_LVL) return 0.0f;
    // Durability accumulates while the other kinds replace the earlier value: level 3 gives 52 for
    // durability but 30 for performance.
    if (type == ImprovementType::Durability) return SumUpTo(*table, lvl);
    return (*table)[static_cast<std::size_t>(lvl - 1)];
}

// Unlike CurrentPercentByLvl this sums for every kind and returns a fraction: performance at level
// 3 is 0.52 here and 30 there.
float MachineImprovementDescription::GetImprovmentPercentByLvl(ImprovementType type, std::int32_t lvl) {
    const auto* table = PercentTable(type);
    if (!table || lvl < 1) return 0.0f;
    return SumUpTo(*table, lvl) / 100.0f;
}
