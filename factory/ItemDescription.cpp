/*
 * Works out an item's prices, rewards and research costs, formats them for display and takes a
 * purchase from the funds check to its action. Prices, experience and research time are stored as
 * bytes and converted through Singleton on each read and write. The shorter BuyAction overloads
 * fill in default texts and end in the longest one, which validates first. For research, the
 * Validate methods and the approve dialogs are separate steps that compute the price through the
 * same methods.
 */
#include "factory/ItemDescription.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "factory/AllItemsRepository.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/StoryStateEdu.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterNewLvlInfo.h"
#include "engine/object/Prefabs.h"

namespace {

std::string CurrencyText(Currency currency) { return DurationExtensions::ToDescription(currency); }

// Without a config instance the initial factor applies, so research prices can be computed at any
// time.
float ResearchPriceFactor() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->ItemResearchPriceFactor() : RemoteConfigManager::InitialItemResearchPriceFactor();
}

// Cuts towards zero, so 99.9 becomes 99. The value must fit 32 bits, as the cast is undefined
// beyond them.
std::int32_t Truncated(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

}  // namespace

ItemDescription::ItemDescription(std::string id) : itemId(std::move(id)) {}

// The item must already be owned by a shared_ptr, so this cannot work from a constructor: lock()
// would give a null pointer there, where shared_from_this would throw.
void ItemDescription::Add2AllItemRepository() { AllItemsRepository::Instance().Add(weak_from_this().lock()); }

// Each known currency returns from its case, so the code after the switch is reached only by a
// value outside the enum's three and answers 0.
double ItemDescription::PriceValue(Currency currency) const {
    switch (currency) {
        case Currency::RUB: return priceRUB();
        case Currency::Gold: return priceGold();
        case Currency::Rb: return priceRb();
    }
    DebugQuor::LogError(fmt::format("Неизвестная валюта {0}", static_cast<std::int32_t>(currency)));
    return 0.0;
}

// Only gold for a research in the Started state gets the reduced price. In every other case the
// result is the item's own price, not its research price.
double ItemDescription::PriceValueByResearchStatus(Currency currency,
                                                   const ItemResearchState* itemResearchState) const {
    if (!itemResearchState || !UseResearch() || currency != Currency::Gold ||
        itemResearchState->CurrentStatus() != ItemResearchState::Status::Started)
        return PriceValue(currency);
    return FinishResearchPrice(ItemResearchPrice(Currency::Gold), itemResearchState->ProcessedTime(),
                               itemResearchState->TotalTime());
}

// Finishing early costs at most half the research price, less the share of time already passed. A
// price of 100 with 30 of 120 processed gives 50 - trunc(12.5) = 38; with all 120 processed
// nothing of the 50 is left and the price is 1.
std::int32_t ItemDescription::FinishResearchPrice(std::int32_t researchPrice, double processedTime,
                                                  double totalTime) {
    const double half = researchPrice * 0.5;
    // A research without a length counts as done, not as a division by zero.
    const double share = totalTime > 0.0 ? processedTime / totalTime : 1.0;
    const double left = half - std::trunc(half * share);
    return left <= 0.0 ? 1 : Truncated(left);
}

engine::GameObject* ItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    // The level-up window registers its tile's template when it is built.
    if (prefabType == ItemPrefabType::NewLvlInfo) return engine::Prefabs::Template(WindowTileIniterNewLvlInfo::TEMPLATE);
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileBuyItem.Get() : nullptr;
}

// Without a loaded game or a player state the item counts as unavailable.
bool ItemDescription::IsAvailable() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState && gameData->playerState->Lvl() >= playerLvl;
}

void ItemDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) {
    (void)visibleBuyButtons;
    (void)allowBigScreen;
}

void ItemDescription::ShowMainEngineerMessageFromOrderInfo(const OrderDescription* order, bool visibleBuyButtons) {
    (void)order;
    ShowMainEngineerMessage(visibleBuyButtons, true);
}

std::int32_t ItemDescription::PriceGold() const { return Truncated(priceGold()); }

// The caller learns nothing of the outcome: a refused purchase, a logged exception and a completed
// action all just return. Code that depends on the purchase therefore belongs inside the action.
void ItemDescription::BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter,
                                const std::string& errorMessage, const std::string& actionNameStr) {
    (void)shopTileIniter;
    try {
        // Comes first, so neither the action nor the request is reached when the check fails.
        if (!GameManager::ValidateBuy(*this, currency, errorMessage)) return;
        // The action runs at once when requests are switched off in the settings, and also while
        // StoryStateEdu reports itself active. An exception it throws is logged below, but what it
        // did before that stays done.
        if (!SettingManager::Instance().DoBuyRequest() || StoryStateEdu::IsEduActive()) {
            if (action) action();
            return;
        }
        // The action is moved away here and must not be used afterwards in this method.
        UIManager::DoBuyRequest(std::move(action), *this, currency, actionNameStr);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ItemDescription.BuyAction() | {0}", error.what()));
    }
}

void ItemDescription::BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter,
                                const std::string& errorMessage) {
    BuyAction(std::move(action), currency, shopTileIniter, errorMessage,
              LangManager::Translate(BUY_ACTION_NAME_LABEL));
}

void ItemDescription::BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter) {
    BuyAction(std::move(action), currency, shopTileIniter, LangManager::Translate(BUY_ERROR_LABEL));
}

// The nullptr selects the overload with a tile, which supplies the error text and passes on to the
// one that supplies the action name.
void ItemDescription::BuyAction(Action action, Currency currency) { BuyAction(std::move(action), currency, nullptr); }

// The fraction is cut after the factor is applied: a price of 99 at a factor of 0.5 costs 49.
std::int32_t ItemDescription::ItemResearchPrice(Currency currency) const {
    return Truncated(PriceValue(currency) * ResearchPriceFactor());
}

void ItemDescription::Translate() {
    TranslateTileTxt();
    TranslateDescription();
}

// An item without a label keeps the text it has, instead of having it replaced by the translation
// of an empty key.
void ItemDescription::TranslateTileTxt() {
    if (!tileTxtLbl.empty()) tileTxt = LangManager::Translate(tileTxtLbl);
}

void ItemDescription::TranslateDescription() {
    if (!descriptionLbl.empty()) description = LangManager::Translate(descriptionLbl);
}

// The byte fields are meant to be reached through these pairs, as a reader and its setter must use
// matching conversions.
float ItemDescription::priceRUB() const { return Singleton::Byte2Float(pAgB); }
void ItemDescription::SetPriceRUB(float value) { pAgB = Singleton::Float2Byte(value); }
float ItemDescription::priceGoldOrig() const { return Singleton::Byte2Float(pAuB); }
void ItemDescription::SetPriceGoldOrig(float value) { pAuB = Singleton::Float2Byte(value); }
// Derived, with no setter of its own. SetPriceGoldOrig takes the value before the factor, so
// passing it a result of priceGold() would apply the factor twice.
float ItemDescription::priceGold() const { return priceGoldOrig() * static_cast<float>(Singleton::PRICE_AU_FACTOR); }
float ItemDescription::priceRb() const { return Singleton::Byte2Float(pRbB); }
void ItemDescription::SetPriceRb(float value) { pRbB = Singleton::Float2Byte(value); }
std::int32_t ItemDescription::expUp() const { return Singleton::Byte2Int(eB); }
void ItemDescription::SetExpUp(std::int32_t value) { eB = Singleton::Int2Byte(value); }
std::int32_t ItemDescription::researchTime() const { return Singleton::Byte2Int(rtB); }
void ItemDescription::SetResearchTime(std::int32_t value) { rtB = Singleton::Int2Byte(value); }

// The factor divides the stored time, so a larger one shortens the research: 600 at 1.5 gives 400.
// The factor must not be 0. Unlike in ExpValue, an exception passes to the caller.
std::int32_t ItemDescription::ResearchTime() const {
    const float factor = HeadEmplDescription::HeadOfLaboratory()->ResearchSpeedFactor();
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(researchTime()) / factor));
}

// Cut towards zero: a reward of 15 at a factor of 1.25 gives 18, not 19.
std::int32_t ItemDescription::ExpValue() const {
    try {
        const float factor = HeadEmplDescription::Manager()->ExpFactor();
        return static_cast<std::int32_t>(std::trunc(static_cast<float>(expUp()) * factor));
    } catch (const std::exception& error) {
        // The reward stands without the bonus rather than being lost.
        DebugQuor::LogError(fmt::format("ItemDescription.ExpValue() | {0}", error.what()));
        return expUp();
    }
}

// Shows the stored reward without the manager's factor, which only ExpValue applies.
std::string ItemDescription::ExpUpStr() const { return fmt::format("+{0}", expUp()); }

// Level 0 is shown as 1; playerLvl itself stays 0, which is what IsAvailable compares.
std::string ItemDescription::PlayerLvlStrNotZero() const {
    return Singleton::Int2Str(playerLvl == 0 ? 1 : playerLvl, false);
}

// The fraction is cut before formatting, so 99.9 is shown as 99.
std::string ItemDescription::PriceRubStr() const {
    return fmt::format("{0} {1}", Singleton::Int2Str(Truncated(priceRUB()), true), CurrencyText(Currency::RUB));
}

std::string ItemDescription::PriceGoldStr() const {
    return fmt::format("{0} {1}", Singleton::Int2Str(Truncated(priceGold()), true), CurrencyText(Currency::Gold));
}

std::string ItemDescription::PriceRblStr() const {
    return fmt::format("{0} {1}", Singleton::Float2StrInt(priceRb(), true), CurrencyText(Currency::Rb));
}

// The three profit texts share one translated pattern and pass the amount first and the unit
// second, so a change to that label affects them all.
std::string ItemDescription::ProfitRubdStr() const {
    return TextFormat::Format(LangManager::Translate(PROFIT_PER_DAY_LABEL),
                              Singleton::Float2StrInt(profitRubPerDay, true), CurrencyText(Currency::RUB));
}

std::string ItemDescription::ProfitGoldStr() const {
    return TextFormat::Format(LangManager::Translate(PROFIT_PER_DAY_LABEL),
                              Singleton::Float2StrInt(profitGoldPerDay, true), CurrencyText(Currency::Gold));
}

std::string ItemDescription::ProfitXpStr() const {
    return TextFormat::Format(LangManager::Translate(PROFIT_PER_DAY_LABEL),
                              Singleton::Float2StrInt(profitXpPerDay, true), LangManager::Translate(EXPERIENCE_LABEL));
}

// Built from the present tileTxt, so after a change of language Translate has to run first.
std::string ItemDescription::OfferWindowName() const { return fmt::format("{0} {1}", offerWindowTypeName, tileTxt); }

bool ItemDescription::ValidateBuy(double price, Currency currency, const std::string& message) {
    return GameManager::ValidateBuy(price, currency, message);
}

bool ItemDescription::ValidateBuyResearch(Currency currency, const std::string& message) const {
    return ValidateBuy(ItemResearchPrice(currency), currency, message);
}

bool ItemDescription::ValidateBuyResearch(Currency currency) const {
    return ValidateBuyResearch(
        currency, TextFormat::Format(LangManager::Translate(RESEARCH_NOT_ENOUGH_LABEL), CurrencyText(currency)));
}

// Checks the remaining price when gold is to finish a started research, cut to a whole number.
bool ItemDescription::ValidateBuyFinishResearch(Currency currency, const ItemResearchState* itemResearchState) const {
    const std::int32_t price = Truncated(PriceValueByResearchStatus(currency, itemResearchState));
    return ValidateBuy(price, currency,
                       TextFormat::Format(LangManager::Translate(FINISH_RESEARCH_NOT_ENOUGH_LABEL),
                                          CurrencyText(currency)));
}

// Only asks the player and names the price; the funds are not checked here, so ValidateBuyResearch
// is a separate call.
void ItemDescription::BuyResearchApproveDialog(Currency currency, Action action) const {
    ShowApproveDialog(TextFormat::Format(LangManager::Translate(RESEARCH_APPROVE_LABEL), ItemResearchPrice(currency),
                                         CurrencyText(currency)),
                      std::move(action));
}

void ItemDescription::BuyFinishResearchApproveDialog(Currency currency, const ItemResearchState* itemResearchState,
                                                     Action action) const {
    ShowApproveDialog(TextFormat::Format(LangManager::Translate(FINISH_RESEARCH_APPROVE_LABEL),
                                         PriceValueByResearchStatus(currency, itemResearchState),
                                         CurrencyText(currency)),
                      std::move(action));
}

// Without a dialog instance the action is dropped and not run, so nothing happens without the
// player's consent.
void ItemDescription::ShowApproveDialog(std::string message, Action action) {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = std::move(message);
    request.leftButtonTxt = LangManager::Translate(APPROVE_YES_LABEL);
    request.rightButtonTxt = LangManager::Translate(APPROVE_NO_LABEL);
    // Only the left button, the yes, carries the action; the request sets none for the right one.
    request.leftButtonAction = std::move(action);
    request.title = LangManager::Translate(APPROVE_TITLE_LABEL);
    dialog->ShowDialog(std::move(request));
}
