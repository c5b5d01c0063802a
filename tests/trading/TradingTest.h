/*
 * Builds a small trading scene in which the rule components are real and the slots, buttons and
 * views are doubles, and gives tests short ways to make pieces and move them. The members create
 * the objects first; the constructor then puts the saved game into the Singleton, the view
 * template into the repository and the tools, and the levels into the parameters, and resets the
 * level last. From there a test adds slots and buttons to the manager's lists, has the manager
 * create a piece in a slot, hands the piece's view to another slot, and steps time forward.
 */
#pragma once
// A trading visit over the doubles: the scene's trading components on one object beside a GameManager, a saved game
// past the trading tutorial at level 10, every slot level at 1 unless a test says otherwise, and views made from one
// test template. Slots and buttons are made by the test in the numbers it needs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "tests/support/GameTest.h"
#include "tests/trading/TradingDoubles.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateOrder.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/rules/TradingRepository.h"
#include "trading/views/TradingEdu.h"

namespace trading::testing {

// A derived fixture's constructor runs after this one, so it can replace the levels or add
// components, but the ResetLevel made here has already happened by then.
class TradingTest : public joinery::testing::GameTest {
protected:
    static constexpr std::string_view VIEW_TEMPLATE = "TradingViewDouble";

    TradingTest() {
        // The Singleton shares this very saved game, so a test can read from gameData what the
        // rules wrote through the Singleton.
        Singleton::Instance().gameDataManager = gameData;
        gameData->isTradingEduDone = true;
        gameData->playerState->SetLvl(10);
        engine::Prefabs::Register(std::string(VIEW_TEMPLATE),
                                  [](engine::GameObject& root) { root.AddComponent<ViewDouble>(); });
        // The template can be fetched by name because it was registered just before. Products,
        // orders and tools share it, which is what lets ViewOf cast their views to ViewDouble.
        engine::GameObject* view = engine::Prefabs::Template(VIEW_TEMPLATE);
        repository.tradingItemProductPrefab = view;
        repository.tradingItemOrderPrefab = view;
        // A tool carries its own prefab pointer, so the template is set on each of them and not
        // once in the repository.
        for (const auto& tool : manager.toolItemList) tool->prefabView = view;
        // The lengths matter as well as the values: machine and store slots have an entry for
        // numbers 0 to 2, subproduct stores for 0 and 1. With the player at level 10, a
        // requirement of 1 holds none of them back.
        parm.machineAvailableLvl = {1, 1, 1};
        parm.productStoreSlotAvailableLvl = {1, 1, 1};
        parm.subproductStoreSlotAvailableLvl = {1, 1};
        subproduct->baseProductionTime = 4.0;
        subproduct->reward = 5;
        manager.tradingItemProductSubproduct = subproduct;
        manager.ResetLevel();
    }

    // The type is cast from a plain number without a check, so a test can tell products apart by
    // small numbers of its own choice.
    static std::shared_ptr<TradingItemProduct> Product(std::int32_t type, double seconds = 8.0,
                                                       std::int32_t reward = 100,
                                                       std::vector<TradingToolType> tools = {}) {
        auto product = std::make_shared<TradingItemProduct>();
        product->productType = static_cast<ProductEnum>(type);
        product->baseProductionTime = seconds;
        product->reward = reward;
        product->toolTypes = std::move(tools);
        return product;
    }

    // The slot is not entered in any of the manager's lists; a test that needs it there uses
    // Slots.
    SlotDouble& Slot(TradingSlotKind kind, std::int32_t num) {
        SlotDouble& slot = engine::GameObject::Create("slot", &holder).AddComponent<SlotDouble>();
        slot.kind = kind;
        slot.slotNum = num;
        return slot;
    }
    // `count` slots of the kind, numbered from 0, handed to the manager where it keeps them.
    std::vector<SlotDouble*> Slots(TradingSlotKind kind, std::int32_t count) {
        std::vector<SlotDouble*> made;
        // Numbering starts again at 0 on each call, so a second call for the same kind repeats the
        // numbers.
        for (std::int32_t i = 0; i < count; ++i) {
            SlotDouble& slot = Slot(kind, i);
            made.push_back(&slot);
            // Four kinds are entered in a list of the manager. A Store slot matches none of these
            // conditions and is just returned.
            if (kind == TradingSlotKind::Machine) manager.machineSlotArray.emplace_back(&slot);
            if (kind == TradingSlotKind::Order) manager.ordersArray.emplace_back(&slot);
            if (kind == TradingSlotKind::Tool) {
                // Tool slots start switched off, so one found active later was turned on by the
                // code under test.
                slot.GetGameObject().SetActive(false);
                manager.toolSlotsArray.emplace_back(&slot);
            }
            if (kind == TradingSlotKind::SubproductStore) manager.tradingItemSlotViewSubproductStores.emplace_back(&slot);
        }
        return made;
    }
    std::vector<ButtonDouble*> Buttons(std::int32_t count) {
        std::vector<ButtonDouble*> made;
        for (std::int32_t i = 0; i < count; ++i) {
            ButtonDouble& button = engine::GameObject::Create("button", &holder).AddComponent<ButtonDouble>();
            manager.startProductionButtonControllers.emplace_back(&button);
            made.push_back(&button);
        }
        return made;
    }

    // A piece made in the slot, as the manager makes it.
    template <class State = TradingItemStateProduct>
    std::shared_ptr<State> Place(std::shared_ptr<TradingItem> item, SlotDouble& slot) {
        // The result is null when the manager made no state, and also when it made one of a type
        // other than State, so a refusal can be checked as a null pointer.
        return std::dynamic_pointer_cast<State>(manager.CreateTradingItem(std::move(item), &slot));
    }
    // The cast is dereferenced unchecked: the state must have a view, and that view must come from
    // the fixture's template.
    static ViewDouble& ViewOf(const TradingItemState& state) { return *dynamic_cast<ViewDouble*>(state.TradingItemView()); }
    // Moves a piece as a placing drop does.
    static void Move(const TradingItemState& state, SlotDouble& to) { to.DropObject(ViewOf(state), false); }
    // A tool's state in a slot of its own.
    std::shared_ptr<TradingItemStateTool> Tool(TradingToolType type) {
        // Each call makes a new slot numbered 0 that does not appear in toolSlotsArray.
        return Place<TradingItemStateTool>(manager.GetTradingItemTool(type), Slot(TradingSlotKind::Tool, 0));
    }
    // One pair makes one line: a product and the tools wanted with it, kept apart from the
    // product's own toolTypes. An empty list gives an order without lines.
    std::shared_ptr<TradingOrder> Order(const std::vector<std::pair<std::shared_ptr<TradingItemProduct>,
                                                                    std::vector<TradingToolType>>>& lines) {
        auto order = std::make_shared<TradingOrder>();
        for (const auto& [product, tools] : lines)
            order->AddProductWIthTools(std::make_shared<TradingItemProductWithTools>(
                TradingItemProductWithTools{product, tools}));
        return order;
    }

    // Frames(4, 0.25f) passes one second in four updates, so work done per frame runs four times
    // instead of once.
    void Frames(std::int32_t count, float seconds) {
        for (std::int32_t i = 0; i < count; ++i) Step(seconds);
    }

    // Members are initialised in the order written: holder has to come before the components added
    // to it, and all of them before the constructor's body uses them.
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    engine::GameObject& holder = engine::GameObject::Create("Trading");
    GameManager& game = holder.AddComponent<GameManager>();
    TradingGameManager& manager = holder.AddComponent<TradingGameManager>();
    TradingOrderGenerator& generator = holder.AddComponent<TradingOrderGenerator>();
    TradingGameCurParm& parm = holder.AddComponent<TradingGameCurParm>();
    TradingRepository& repository = holder.AddComponent<TradingRepository>();
    TradingEdu& edu = holder.AddComponent<TradingEdu>();
    // Type 0 with the default time and reward; the constructor lowers these to 4 seconds and 5
    // before handing it to the manager.
    std::shared_ptr<TradingItemProduct> subproduct = Product(0);
};

}  // namespace trading::testing
