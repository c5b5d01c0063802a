/*
 * Implements the parts of the task kinds that depend on game state: where a go-to leads, whether a
 * kind may be listed, and how a computed requirement or progress is found. Init comes before
 * CanAdd2List for the kinds whose admission reads what Init sets. After loading, OnDeserialized
 * brings the saved figures back into range. Missing catalogue or role data is raised as an
 * exception by the small helpers, while missing game data mostly falls back to a default.
 */
#include "story/tasks/PlayerTaskKinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Random.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "story/tasks/PlayerTaskManager.h"
#include "trading/rules/TradingGameManager.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"

namespace player_task_kinds {

// None is the one target that hides the go-to; any other value, ProductInfo included, reports
// true.
bool GoToBuilt(PlayerTaskGoTo target) {
    switch (target) {
        case PlayerTaskGoTo::None:
            return false;
        default:
            return true;
    }
}

// ProductInfo has no case because the target alone does not say which product to open;
// PlayerTaskStateProduceProduct opens its product in its own override. None and ProductInfo
// therefore do nothing here.
void RunGoTo(PlayerTaskGoTo target) {
    using Type = UIManager::DefaultWindowType;
    // Without a hub the request is dropped silently.
    auto show = [](Type type) {
        if (UIManager* hub = UIManager::Instance()) hub->ShowDefaultWindow(static_cast<int>(type));
    };
    switch (target) {
        case PlayerTaskGoTo::MachineList:
            UIManager::ShowMachineListWindow();
            break;
        case PlayerTaskGoTo::EmplList:
            UIManager::ShowEmplListWindow();
            break;
        case PlayerTaskGoTo::Store:
            show(Type::Store);
            break;
        case PlayerTaskGoTo::OrderList:
            show(Type::OrderList);
            break;
        case PlayerTaskGoTo::Shop:
            show(Type::Shop);
            break;
        case PlayerTaskGoTo::BuyWorkshop:
            show(Type::BuyWorkshop);
            break;
        case PlayerTaskGoTo::WorkshopGoToList:
            show(Type::WorkshopGoToList);
            break;
        case PlayerTaskGoTo::HeadEmpl:
            HeadEmplWindowController::Show();
            break;
        case PlayerTaskGoTo::TradingGame:
            if (TradingGameManager* trading = TradingGameManager::Instance()) trading->StartTradingGame();
            break;
        case PlayerTaskGoTo::Match3LvlList:
            Match3LvlListWindowController::Show();
            break;
        default:
            break;
    }
}

// The requirement is the first argument of the translated text and second the next one, so a
// translation has to keep its placeholders in line with that order.
std::string Describe(std::string_view label, std::int32_t required, std::string_view second) {
    return TextFormat::Format(LangManager::Translate(label), required, second);
}

}  // namespace player_task_kinds

namespace {

constexpr std::array kHeadRoles{
    HeadEmplDescription::HeadEmplType::CFO,          HeadEmplDescription::HeadEmplType::HeadOfLaboratory,
    HeadEmplDescription::HeadEmplType::HeadOfWarehouse, HeadEmplDescription::HeadEmplType::HR,
    HeadEmplDescription::HeadEmplType::HeadMechanic, HeadEmplDescription::HeadEmplType::ChiefEngineer,
    HeadEmplDescription::HeadEmplType::QualityChecker, HeadEmplDescription::HeadEmplType::ProductionManager,
};

// A role without its state fails the kind's admission, which the generation logs.
template <class Test>
bool AnyHeadRole(Test test) {
    // The search stops at the first role that passes, so a missing state raises the exception only
    // when no earlier role in the list has already matched.
    return std::ranges::any_of(kHeadRoles, [&test](HeadEmplDescription::HeadEmplType type) {
        const HeadEmplState* state = HeadEmplState::GetState(type);
        if (state == nullptr) throw std::runtime_error(fmt::format("no head employee of type {0}", static_cast<int>(type)));
        return test(*state);
    });
}

// Returns a reference so that callers need no null check; the price is an exception when the
// catalogue does not exist.
OrderItemRepository& Products() {
    OrderItemRepository* repository = OrderItemRepository::Instance();
    if (repository == nullptr) throw std::runtime_error("no product catalogue");
    return *repository;
}

std::int32_t NormalProductsBelowTop() {
    std::int32_t count = 0;
    for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::Normal))
        if (product && !product->IsMaxQualityLvl()) ++count;
    return count;
}

// Shared by the two kinds that count quality levels, with 30 and 5 required. Reaching the figure
// exactly is enough: 30 levels left admit a requirement of 30, while 29 do not.
bool EnoughQualityLevelsLeft(std::int32_t required) {
    return Products().CountQualityLvlLeftTotal(required) >= required;
}

}  // namespace

// The production task.

std::string PlayerTaskStateProduceProduct::DescriptionSecond() const {
    const auto product = GetOrderDescription();
    return product ? product->description : std::string();
}

// An order id that is already set is kept, and only an empty one is drawn. A product that asks for
// zero or less still gives a requirement of 1. When nothing can be drawn the id stays empty and
// CanAdd2List turns the task down. Exceptions, such as the one for a missing catalogue, end in the
// log and not at the caller.
void PlayerTaskStateProduceProduct::Init() {
    try {
        InitReward();
        if (orderId.empty()) FindOrderId();
        if (const auto product = GetOrderDescription()) {
            reqQty = product->PlayerTaskReqQty(true, 0);
            if (reqQty <= 0) reqQty = 1;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskStateProduceProduct.Init() | {0}", error.what()));
    }
}

// Draws among every candidate not yet handed out this day, the last one included.
void PlayerTaskStateProduceProduct::FindOrderId() {
    std::vector<std::shared_ptr<OrderDescription>> free;
    for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::Normal)) {
        // Products that are unavailable or would ask for nothing are left out before the draw.
        if (!product || !product->IsAvailable() || product->PlayerTaskReqQty(false, 0) <= 0) continue;
        if (!PlayerTaskManager::ExistsOrderIdInTmpList(product->ItemId())) free.push_back(product);
    }
    // Leaves orderId empty, which CanAdd2List reads as no task, and keeps the remainder below from
    // dividing by zero.
    if (free.empty()) return;
    // From the seeded side stream: a day's tasks move none of the draws the factory's seeded runs replay.
    const auto& chosen = free[static_cast<std::size_t>(Random::IdBits() % free.size())];
    // The chosen id joins the temporary list at once, so the second production task of the same
    // day draws a different product.
    SetOrderId(chosen->ItemId());
    PlayerTaskManager::AddOrderId2TmpList(orderId);
}

// A task without a product has nowhere to lead. Without game data there are no running orders to
// look through, so the go-to is offered.
bool PlayerTaskStateProduceProduct::GoToActionAvailable() const {
    if (orderId.empty()) return false;
    const GameDataManager* game = GameDataManager::Instance();
    if (game == nullptr) return true;
    return std::ranges::none_of(game->orderActiveList,
                                [this](const auto& order) { return order && order->OrderNum() == orderId; });
}

// Calls the base step directly and not PlayerTaskFixed's version, whose RunGoTo does nothing for
// ProductInfo.
void PlayerTaskStateProduceProduct::GoToActionRun() {
    PlayerTaskState::GoToActionRun();
    UIManager::ShowProductInfo(orderId);
}

void PlayerTaskStateProduceProduct::SetOrderId(std::string value) { orderId = std::move(value); }

// Looked up on each call and not stored, since only the id is saved. The result is null for an
// empty id or without a repository, so callers test it.
std::shared_ptr<OrderDescription> PlayerTaskStateProduceProduct::GetOrderDescription() const {
    if (orderId.empty()) return nullptr;
    const OrderItemRepository* repository = OrderItemRepository::Instance();
    return repository ? repository->FindOrder(orderId, true) : nullptr;
}

// The requirement is brought into range before it caps the progress; otherwise a negative saved
// figure would pull doneQty below zero. With 5 required and 9 done in the save, doneQty ends at 5
// at most.
void PlayerTaskStateProduceProduct::OnDeserialized() {
    LoadedValue::Clamp("PlayerTaskStateProduceProduct.reqQty", reqQty, 0, std::numeric_limits<std::int32_t>::max());
    PlayerTaskState::OnDeserialized();
    doneQty = std::min(doneQty, reqQty);
}

// Machine improvements.

std::string PlayerTaskStateImproveMachine::DescriptionSecond() const {
    return DurationExtensions::ToDescription(GetImprovementType());
}

// One purchase can advance two tasks: the daily one for its type and the weekly one for reaching a
// level. The level has to equal IMPROVE_LVL, so a machine going from 4 to 5 counts once and the
// later step to 6 adds nothing to the weekly task.
void PlayerTaskStateImproveMachine::AddDone(ImprovementType type, std::int32_t lvl) {
    try {
        switch (type) {
            case ImprovementType::Performance:
                AddDoneQtyByType<PlayerTaskImproveMachinePerformance>(1);
                break;
            case ImprovementType::Reliability:
                AddDoneQtyByType<PlayerTaskImproveMachineReliability>(1);
                break;
            case ImprovementType::Durability:
                AddDoneQtyByType<PlayerTaskImproveMachineDurability>(1);
                break;
        }
        if (lvl == PlayerTaskStateImproveMachineLvl::IMPROVE_LVL) AddDoneQtyByType<PlayerTaskStateImproveMachineLvl>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerTaskStateImproveMachine.AddDone() | {0}", error.what()));
    }
}

// Salary, profit.

bool PlayerTaskStatePaySalary::CanAdd2List() const {
    if (!AllowedInCurrentRotation()) return false;
    const engine::DateTime now = Singleton::CurrentDateTime();
    // Admits the task on payday even before any debt exists. GoToActionAvailable looks at the debt
    // alone, so a task listed that way shows its go-to only once a salary is owed.
    return HRManager::HasSalaryDebt() || Singleton::CompareDayOfYear(HRManager::GetNextSalaryTime(now), now);
}

bool PlayerTaskStatePaySalary::GoToActionAvailable() const { return HRManager::HasSalaryDebt(); }

// At level 7 the requirement is 7 * 10 = 70. Without a player state level 1 is assumed, which
// gives 10.
void PlayerTaskStateGetProfit::Init() {
    InitReward();
    const GameDataManager* game = GameDataManager::Instance();
    const std::int32_t lvl = game && game->playerState ? game->playerState->Lvl() : 1;
    reqQty = lvl * REQ_QTY_LVL_FACTOR;
}

// The saved requirement is kept and not computed anew from the present level; it is only held at
// zero or above, and the progress is then capped by it.
void PlayerTaskStateGetProfit::OnDeserialized() {
    LoadedValue::Clamp("PlayerTaskStateGetProfit.reqQty", reqQty, 0, std::numeric_limits<std::int32_t>::max());
    PlayerTaskState::OnDeserialized();
    doneQty = std::min(doneQty, reqQty);
}

// Products.

bool PlayerTaskStateImproveProduct::CanAdd2List() const {
    return AllowedInCurrentRotation() && EnoughQualityLevelsLeft(RequiredQty());
}

bool PlayerTaskStateProductImproveGold::CanAdd2List() const {
    return AllowedInCurrentRotation() && EnoughQualityLevelsLeft(RequiredQty());
}

// Counts products, not levels: at least five normal products must still be below their top
// quality, however far below they are.
bool PlayerTaskStateImproveProductLvl::CanAdd2List() const {
    return AllowedInCurrentRotation() && NormalProductsBelowTop() >= RequiredQty();
}

// The requirement is set before the running researches are added, as RequiredQty returns this very
// field. Without the laboratory description it falls back to 1. Researches started before the task
// was made therefore count towards it.
void PlayerTaskStateProductImproveSameTime::Init() {
    InitReward();
    const HeadEmplDescriptionHeadOfLaboratory* lab = HeadEmplDescription::HeadOfLaboratory();
    reqQty = lab ? lab->ResearchQtyMaxFactor() : 1;
    const GameDataManager* game = GameDataManager::Instance();
    if (game && game->researchDataManager)
        AddDoneQty(static_cast<std::int32_t>(game->researchDataManager->productResearchList.size()));
}

// Needs Init first: reqQty is 0 until then, and any number of products would satisfy the
// comparison.
bool PlayerTaskStateProductImproveSameTime::CanAdd2List() const {
    return AllowedInCurrentRotation() && NormalProductsBelowTop() >= reqQty;
}

void PlayerTaskStateProductImproveSameTime::OnDeserialized() {
    LoadedValue::Clamp("PlayerTaskStateProductImproveSameTime.reqQty", reqQty, 0,
                       std::numeric_limits<std::int32_t>::max());
    PlayerTaskState::OnDeserialized();
    doneQty = std::min(doneQty, reqQty);
}

// Each rewarded task uses up 25 started products. With 60 started and a counter of 2, progress is
// 60 - 50 = 10; with 90 started it would be 40, cut to 25. A rewarded task reports the full 25,
// because its own reward raised the counter and the subtraction would otherwise make its progress
// fall back. The 64-bit arithmetic keeps the product from overflowing.
std::int32_t PlayerTaskStateStartNewProduct::DoneQty() const {
    if (isRewarded) return REQ_QTY;
    const GameDataManager* game = GameDataManager::Instance();
    if (game == nullptr) return 0;
    const std::int64_t started = static_cast<std::int64_t>(game->orderStartedList.size());
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(started - std::int64_t{REQ_QTY} * game->pTaskStateNewProductDoneCounter, 0, REQ_QTY));
}

// The counter lives in the game data and not in the task, so the next task of this kind starts
// from what this one used up. Each call adds one, so a reward must run once per task.
void PlayerTaskStateStartNewProduct::DoReward() {
    PlayerTaskState::DoReward();
    if (GameDataManager* game = GameDataManager::Instance()) ++game->pTaskStateNewProductDoneCounter;
}

// Enough products must be left for a whole further task. With 60 normal products a counter of 1
// leaves 35 and admits it, while a counter of 2 leaves 10 and does not.
bool PlayerTaskStateStartNewProduct::CanAdd2List() const {
    if (!AllowedInCurrentRotation()) return false;
    const GameDataManager* game = GameDataManager::Instance();
    const std::int64_t counted = game ? std::int64_t{REQ_QTY} * game->pTaskStateNewProductDoneCounter : 0;
    const auto products = static_cast<std::int64_t>(
        Products().GetProductList(OrderItemRepository::OrderFilter::Normal).size());
    return products - counted >= REQ_QTY;
}

// Head employees.

bool PlayerTaskStateHireHeadEmpl::CanAdd2List() const {
    return AllowedInCurrentRotation() && AnyHeadRole([](const HeadEmplState& state) { return !state.IsActive(); });
}

// Also looks at roles that are not hired; a role counts as long as its state is below the top
// level.
bool PlayerTaskStateHeadEmplImprove::CanAdd2List() const {
    return AllowedInCurrentRotation() && AnyHeadRole([](const HeadEmplState& state) { return !state.IsMaxLevel(); });
}
