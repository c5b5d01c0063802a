/*
 * Starts and cancels production orders and moves the running ones forward in time. TakeOrder
 * creates the order, ties the machines and their staff to it and brings it into process, and then
 * passes the news to windows, story, tasks and listeners. UpdateStates later advances the orders
 * in the saved game's active list, cutting a long tick into segments at moments that change the
 * conditions for all of them. Errors are caught and logged inside the public steps, so a caller
 * does not learn of them through an exception.
 */
#include "economy/OrderManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineState.h"
#include "factory/MaterialManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManState.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "ui/InfoActionDialogController.h"
#include "windows/WindowOrdersInfoController.h"
#include "story/tasks/PlayerTaskManager.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu.h"

namespace {

// The earliest end of a head employee's premium after `from`; the maximum date-time when none runs.
engine::DateTime NextPremiumEnd(engine::DateTime from) {
    // The maximum is neutral for std::min, so with no premium running SegmentEnd is not cut short.
    // The strict comparison with `from` below keeps a premium that ends right at the start from
    // giving a segment of no length.
    engine::DateTime earliest = engine::DateTime::MaxValue();
    if (const HeadEmplDataManager* heads = HeadEmplDataManager::Instance())
        for (const auto& state : heads->headEmplStateList)
            if (state && state->IsPremiumActive() && state->PremiumFinishDateTime() > from)
                earliest = std::min(earliest, state->PremiumFinishDateTime());
    return earliest;
}

// The premiums due by `moment` end there, as the premium timer of a tick at that moment ends them, so that what
// they change (quotas, capacity, breakdown plans) holds from their end on.
void EndPremiumsDueBy(engine::DateTime moment) {
    if (const HeadEmplDataManager* heads = HeadEmplDataManager::Instance())
        for (const auto& state : heads->headEmplStateList)
            if (state && state->IsPremiumActive() && state->PremiumFinishDateTime() <= moment) {
                // Timer and tick time are set first, so that whatever SetActivePremium sets off
                // finds the state as of `moment`.
                state->premiumTimer = 0.0;
                state->lastTickTime = moment;
                state->SetActivePremium(false);
            }
}

// The player at level 2 with nothing left to take gets the rest of the level's experience.
void HelpOnLevel2(GameDataManager& gameData) {
    // Acts only at level 2 and only while no normal product can be started, so that a player
    // without an order to take can still reach the next level.
    PlayerState* wallet = gameData.playerState.get();
    if (!wallet || wallet->Lvl() != 2 || OrderItemRepository::CheckAvailableProducts()) return;
    const std::int32_t missing = wallet->GetExp4LvlUp() - wallet->Experience();
    // With 500 experience needed and 420 held, 80 is added; nothing is added once the need is met.
    if (missing >= 1) wallet->AddExp(missing);
}

}  // namespace

// The manager is made on first use and kept in Singleton, so the reference stays good as long as
// that pointer is not replaced.
OrderManager& OrderManager::Instance() {
    auto& held = Singleton::Instance().orderManager;
    if (!held) held = std::make_shared<OrderManager>();
    return *held;
}

// Everything from the creation of the order to the event runs in one try block, so a failing step
// skips those after it and is logged.
void OrderManager::TakeOrder(const std::shared_ptr<OrderDescription>& product,
                             const std::vector<std::shared_ptr<MachineState>>& selectedMachines,
                             std::string workshopId, bool isAllOrders) {
    (void)isAllOrders;
    // Declared outside the try block, so it lasts until the method returns, also when the start
    // fails.
    const GameManager::SaveHold hold;
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) throw std::runtime_error("no saved game");
        if (!product) throw std::invalid_argument("no product");
        // An empty id means the current workshop; if there is none either, the order is created
        // with an empty id.
        if (workshopId.empty()) {
            const auto& current = Singleton::Instance().workshopState;
            workshopId = current ? current->WorkshopId() : std::string();
        }
        auto order = SceneObjectState::Create<OrderActiveState>(product->itemId, std::move(workshopId),
                                                                selectedMachines);
        // The order's id exists only once it has been created, so machines and staff are marked
        // after that.
        SetOrderId2States(selectedMachines, order->OrderId(), false);
        for (const auto& machine : selectedMachines)
            if (machine) machine->SetOrderLink(order);
        gameData->orderActiveList.push_back(order);
        order->InitIsOverAllowedQty();
        order->CalcStopIntervals(nullptr, false, false);
        order->SetStatus(OrderActiveState::Status::Process, false, false);
        order->InitStates(false);
        order->CalcNewStatus(false);
        if (MaterialManager* materials = Singleton::Instance().materialManager.get())
            materials->SpendMaterials(*product);
        product->UpdateActiveOrderQtyView();
        WindowOrdersInfoController::UpdateViewIfActive();
        if (product->IsFirstOrder())
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_RunProduct1>(), true);
        // The counter stays at its maximum, because one more step would overflow a signed integer.
        if (gameData->startedOrderCounter < std::numeric_limits<std::int32_t>::max()) ++gameData->startedOrderCounter;
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>(), true);
        HelpOnLevel2(*gameData);
        GameDataManager::AddOrderToStartedListStatic(product->itemId);
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateProductNTimes>(product->ActiveQty());
        // By now the order is running and counted, so a listener that throws is logged as a
        // warning of its own and not as a failed start.
        try {
            OnTakeOrder.Raise(*this, EventArgsCommon{});
        } catch (const std::exception& error) {
            DebugQuor::LogWarning(fmt::format("OrderManager.TakeOrder() OnTakeOrder | {0}", error.what()));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.TakeOrder() | {0}", error.what()));
    }
}

void OrderManager::CancelOrder(OrderActiveState& order, bool showError) {
    try {
        // A completed order is refused. The window is closed in any case, while the explanation
        // appears only when the caller asks for it.
        if (order.CurStatus() == OrderActiveState::Status::Completed) {
            if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance()) window->CloseIfActive();
            if (showError)
                if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                    dialog->ShowDialog(LangManager::Translate(CANCEL_COMPLETED_LABEL),
                                       LangManager::Translate(CANCEL_COMPLETED_OK_LABEL));
            return;
        }
        order.SetStatus(OrderActiveState::Status::Cancelled, false, false);
        if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance()) window->CloseIfActive();
        if (SoundManager* sound = SoundManager::Instance(false)) sound->StopMachineSound();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.CancelOrder() | {0}", error.what()));
    }
}

// Finds how far all orders can be advanced under unchanged conditions: to the next payday, premium
// end or filling of the store, but never past `now`. From 10:00 to 12:00 with a payday at 11:00
// and a premium ending at 11:30, successive calls give 11:00, 11:30 and 12:00.
engine::DateTime OrderManager::SegmentEnd(engine::DateTime from, engine::DateTime now) {
    engine::DateTime end = std::min({now, HRManager::GetNextSalaryTime(from), NextPremiumEnd(from)});
    ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    if (!store) return end;
    // Noted before the forecast is made, and left at its former value when there is no store.
    storeIsFullTmp_ = store->IsFullStore();
    const engine::DateTime fills = store->CalcOverflowTime(false);
    // A forecast at the segment's start itself has nothing to cut.
    return fills > from ? std::min(end, fills) : end;
}

void OrderManager::UpdateStates() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        // Read once, so that every segment of this tick works towards the same end.
        const engine::DateTime now = Singleton::CurrentDateTime();
        // A copy: orders leave the list meanwhile.
        const auto orders = gameData->orderActiveList;
        // Becomes the earliest last tick among the orders that are not cancelled. With orders last
        // advanced at 11:50 and 11:57 the tick starts at 11:50; an order whose tick time is zero
        // does not move the start.
        engine::DateTime from = now;
        for (const auto& order : orders) {
            if (!order) continue;
            // An order still listed as cancelled has its status set again. The try block of its
            // own keeps one failure from holding up the other orders, and the order takes no part
            // in finding the start.
            if (order->CurStatus() == OrderActiveState::Status::Cancelled) {
                try {
                    order->SetStatus(OrderActiveState::Status::Cancelled, false, false);
                } catch (const std::exception& error) {
                    DebugQuor::LogError(fmt::format("OrderManager.UpdateStates() | {0}", error.what()));
                }
                continue;
            }
            if (order->LastTickTime().Ticks() != 0) from = std::min(from, order->LastTickTime());
        }
        // Taken once from the start of the tick and handed to every segment, so the scale does not
        // change between them.
        const OrderTimeScale scale = OrderTimeScale::ForTick(from);
        // The orders share the store, whose forecast stops at the next payday, and the head employees' premiums: a
        // long tick goes from payday to payday, from the store's filling moment and from a premium's end on, every
        // order through each segment before the next.
        for (int segment = 0; segment < MAX_SEGMENTS_PER_TICK; ++segment) {
            // The last segment allowed runs straight to `now`, so the tick covers the whole time
            // even when there are more events than segments.
            const engine::DateTime end = segment + 1 < MAX_SEGMENTS_PER_TICK ? SegmentEnd(from, now) : now;
            // Values remembered for one segment may no longer hold after a payday, a premium's end
            // or a full store, so each segment starts without them.
            OrderActiveState::ForgetTickValues();
            // An order that left the list meanwhile left it cancelled.
            for (const auto& order : orders)
                if (order && order->CurStatus() != OrderActiveState::Status::Cancelled) order->AdvanceTo(end, scale);
            // Reaching `now` ends the tick before the premiums are looked at, so one that ends
            // exactly then is not ended here.
            if (!(end < now)) return;
            // Must come after all orders have been advanced to `end` and before the next segment,
            // so that the premium counts up to its end and no further.
            EndPremiumsDueBy(end);
            from = end;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.UpdateStates() | {0}", error.what()));
    }
}

// Cancelling clears the id on the machine, whereas the staff still receive the order's id together
// with the flag. Null machines are skipped.
void OrderManager::SetOrderId2States(const std::vector<std::shared_ptr<MachineState>>& machines,
                                     const std::string& orderId, bool isCancel) {
    for (const auto& machine : machines) {
        if (!machine) continue;
        machine->SetOrderId(isCancel ? std::string() : orderId);
        for (const ManType role : {ManType::Worker, ManType::Engineer})
            SetOrderId2ManState(machine->GetEmplState(role).get(), orderId, isCancel, nullptr);
    }
}

void OrderManager::SetOrderId2ManState(ManState* man, const std::string& orderId, bool isCancel,
                                       const MachineState* machine) {
    // A machine may have no one in a role, so a null pointer is an ordinary case here.
    if (!man) return;
    try {
        // An exception is caught for each person separately, so the loop in SetOrderId2States goes
        // on to the remaining staff and machines.
        man->SetLastOrderId(orderId, isCancel, machine);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.SetOrderId2ManState() | {0}", error.what()));
    }
}
