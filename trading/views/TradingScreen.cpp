/*
 * Builds the whole trading screen from loaded data and hands back its manager. The rule components
 * are made and filled first, the numbers of places are worked out from them, a form is described
 * and built with those numbers, and the slots are then bound to its objects. Description and
 * binding meet only through names: a kind with an index, such as machine0, and the same name with
 * Lock added. Screen and holder are left switched off, and a failure ends in a log line and a null
 * result.
 */
#include "trading/views/TradingScreen.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/Form.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "trading/rules/TradingData.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/rules/TradingRepository.h"
#include "engine/look/SpriteName.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingEduMessage.h"
#include "trading/views/TradingExitWindowController.h"
#include "trading/views/TradingItemSlotViews.h"
#include "trading/views/TradingItemView.h"
#include "trading/views/TradingItemViewHelper.h"
#include "trading/views/TradingItemViewOrder.h"
#include "trading/views/TradingMachineSlotSceneController.h"
#include "trading/views/TradingRewardView.h"
#include "trading/views/TradingSlotTrashBasketLidController.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/TradingStartProductionButtonController.h"
#include "trading/views/TradingUIManager.h"
#include "trading/views/TradingViewTemplates.h"

namespace TradingScreen {
namespace {

namespace form = engine::form;

// The place, order and button sizes also go to the view templates in Build, so places and pieces
// work from the same figures.
constexpr float PlaceSize = 120.0f;
constexpr float OrderWidth = 220.0f;
constexpr float OrderHeight = 150.0f;
constexpr float ButtonSize = 96.0f;
constexpr float DisplayWidth = 180.0f;
constexpr float HandSize = 64.0f;

// Describing and binding both make their names here, so they cannot drift apart: "order" and 2
// give order2 on both sides.
std::string Numbered(std::string_view kind, std::int32_t i) { return fmt::format("{0}{1}", kind, i); }

// The inner label is the lock, a third of the place each way, so 40 by 40 in a place of 120. Its
// name is made before id is moved from, because the call chain evaluates from left to right.
form::Part Place(std::string id, float width, float height) {
    return form::Column({form::Label("").Id(id + "Lock").Size(width / 3.0f, height / 3.0f)})
        .Id(std::move(id))
        .Size(width, height)
        .Align(engine::TextAnchor::MiddleCenter)
        .On({form::Backdrop::Style::Flat, "divider", "panelRadius"});
}

// A row of `count` places named kind0, kind1 ...
form::Part PlaceRow(std::string_view kind, std::int32_t count, float width, float height, float gap) {
    // The row itself takes the plural, such as machines, which stays distinct from its places
    // machine0, machine1 and so on. A count of zero gives an empty row.
    std::vector<form::Part> row;
    for (std::int32_t i = 0; i < count; ++i) row.push_back(Place(Numbered(kind, i), width, height));
    return form::Row(std::move(row)).Id(std::string(kind) + "s").Gap(gap);
}

// The three figures are named after the layout, as in phoneReward, and BindDisplay puts the same
// names together again. They are built before layout is moved into the row's own name, which
// matters because the lambda reads it by reference.
form::Part Display(std::string layout, float height) {
    const auto figure = [&](std::string_view what) {
        return form::Label("").Id(layout + std::string(what)).Text({"title", "text", true}).Size(DisplayWidth, height);
    };
    return form::Row({figure("Reward"), figure("Bonus"), figure("Heart")}).Id(std::move(layout));
}

// The line saying no order will come shows exactly while no unlocked product can be traded.
class TradingNoProductsLine final : public engine::Behaviour {
public:
    // The line is a separate object from the one carrying this behaviour, so hiding it does not
    // switch off the check that has to show it again.
    engine::Handle<engine::GameObject> line;

protected:
    void Update() override {
        const TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
        engine::GameObject* shown = line.Get();
        if (!generator || !shown) return;
        // Asked anew on each update, so the line follows the list when products become available.
        // The object is touched only when the answer differs from what is shown.
        const bool show = generator->availableProducts.empty();
        if (shown->ActiveSelf() != show) shown->SetActive(show);
    }
};

// The lesson's hand, over the pieces; it takes no taps.
engine::GameObject& MakeEduHand(engine::GameObject& screen) {
    engine::RectTransform& hand = engine::RectTransform::Create("EduHand", &screen);
    hand.SetSizeDelta({HandSize, HandSize});
    // The screen is a column that lays out its children, and without this the hand would take up a
    // row of its own.
    hand.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    auto& image = hand.GetGameObject().AddComponent<engine::UiImage>();
    image.SetSprite(engine::SpriteName::Icon(engine::IconKind::Pointer, static_cast<int>(HandSize)));
    // With raycasts off, a tap on the hand reaches the piece under it.
    image.SetRaycastTarget(false);
    hand.GetGameObject().SetActive(false);
    return hand.GetGameObject();
}

// The index both picks the object and becomes the slot's number, so a slot's number is its
// position in the row. The place and its lock must already have been described under these names.
template <class Slot>
Slot& AddSlot(const form::Form& screen, std::string_view kind, std::int32_t i) {
    const std::string id = Numbered(kind, i);
    auto& slot = screen.GetObject(id).AddComponent<Slot>();
    slot.slotNum = i;
    slot.blockedImage = &screen.GetObject(id + "Lock");
    return slot;
}

void BindDisplay(const form::Form& screen, TradingUIManager& display) {
    // Both layouts are filled the same way and both exist on the screen; which of them is used is
    // not settled here.
    for (auto [layout, name] : {std::pair{&display.phone, "phone"}, std::pair{&display.tablet, "tablet"}}) {
        const std::string prefix = name;
        layout->view = &screen.GetObject(prefix);
        layout->textReward = screen.Find<engine::Text>(prefix + "Reward");
        layout->textBonus = screen.Find<engine::Text>(prefix + "Bonus");
        layout->textHeart = screen.Find<engine::Text>(prefix + "Heart");
        // Each figure is a single label, so its icon reference points at the same object as its
        // text.
        layout->rewardIcon = &screen.GetObject(prefix + "Reward");
        layout->bonusIcon = &screen.GetObject(prefix + "Bonus");
        layout->heartdIcon = &screen.GetObject(prefix + "Heart");
    }
}

// Gives the built places their behaviour and lists them with the manager. The counts have to be
// the ones the screen was described with, since each name is looked up in the form. Slots are
// appended in index order, so entry i of a list is slot number i.
void BindPlaces(const form::Form& screen, const Places& places, TradingGameManager& manager) {
    for (std::int32_t i = 0; i < places.machines; ++i) {
        auto& machine = AddSlot<TradingItemSlotViewMachine>(screen, "machine", i);
        // The place itself is where the machine model stands, under the same lock.
        auto& anchor = machine.GetGameObject().AddComponent<TradingMachineSlotSceneController>();
        // Slot and scene anchor share one lock object, so blocking through either switches the
        // same picture.
        anchor.lockIcon = machine.blockedImage;
        machine.tradingMachineSlotSceneController = anchor;
        manager.machineSlotArray.emplace_back(&machine);
        // Filled in the same pass as the machine slots, which keeps the two lists parallel: entry
        // 2 of both belongs to machine2.
        manager.machineSlotSceneControllerArray.emplace_back(anchor);
    }
    for (std::int32_t i = 0; i < places.stores; ++i) {
        auto& store = AddSlot<TradingItemSlotViewStore>(screen, "store", i);
        // Only the first store gets a named reference in the manager; the others just receive
        // their component.
        if (i == 0) manager.tradingItemSlotViewStore0 = &store;
    }
    for (std::int32_t i = 0; i < places.subproductStores; ++i)
        manager.tradingItemSlotViewSubproductStores.emplace_back(
            &AddSlot<TradingItemSlotViewSubproductStore>(screen, "subproduct", i));
    for (std::int32_t i = 0; i < places.tools; ++i) {
        auto& tool = AddSlot<TradingItemSlotViewTool>(screen, "tool", i);
        // Tool places start switched off, unlike the other places bound here, and stay out of
        // sight until something activates them.
        tool.GetGameObject().SetActive(false);
        manager.toolSlotsArray.emplace_back(&tool);
    }
    for (std::int32_t i = 0; i < places.orders; ++i) {
        auto& order = AddSlot<TradingItemSlotViewOrder>(screen, "order", i);
        // The coin's point is the order's own place, so it needs no object of its own in the form.
        order.rewardPoint = &order.GetGameObject();
        order.rewardPrefab = engine::Prefabs::Template(TradingViewTemplates::Reward);
        manager.ordersArray.emplace_back(&order);
    }
    // Start buttons are plain buttons and not places, so they have no lock and do not go through
    // AddSlot.
    for (std::int32_t i = 0; i < places.startButtons; ++i) {
        engine::GameObject& object = screen.GetObject(Numbered("start", i));
        auto& button = object.AddComponent<TradingStartProductionButtonController>();
        button.productIcon = object.GetComponent<engine::UiImage>();
        manager.startProductionButtonControllers.emplace_back(&button);
    }
    auto& trash = screen.GetObject("trash").AddComponent<TradingItemSlotViewTrashBasket>();
    // The basket's inner label, which is a lock on the other places, serves as its lid. That is
    // why the basket is bound by hand and gets neither a slot number nor a blocked image here.
    screen.GetObject("trash").AddComponent<TradingSlotTrashBasketLidController>().lidSprite =
        &screen.GetObject("trashLock");
    manager.tradingItemSlotViewTrashBasket = &trash;
}

}  // namespace

// Reads the counts from the two components, so the loaded data must have been applied to them
// first. Machines and stores get one place for each entry of their level lists, and tools one for
// each tool type.
Places PlacesFor(const TradingOrderGenerator& generator, const TradingGameCurParm& parm) {
    Places places;
    places.machines = static_cast<std::int32_t>(parm.machineAvailableLvl.size());
    places.stores = static_cast<std::int32_t>(parm.productStoreSlotAvailableLvl.size());
    places.subproductStores = static_cast<std::int32_t>(parm.subproductStoreSlotAvailableLvl.size());
    places.tools = static_cast<std::int32_t>(TradingToolTypeEntries.size());
    // The busiest difficulty decides, with at least two places: limits of 1, 3 and 2 give three,
    // limits of 1 and 1 give two. An empty list yields the end iterator, which must not be read
    // and counts as 0, so it also gives two.
    const auto most = std::max_element(generator.maxOrderInDifRate.begin(), generator.maxOrderInDifRate.end());
    places.orders = std::max(2, most == generator.maxOrderInDifRate.end() ? 0 : *most);
    // The two limits are added: 4 and 3 make seven buttons.
    places.startButtons = generator.maxProductQty + generator.maxProductInOrder;
    return places;
}

// Lays the screen out from top to bottom: display and exit button, the line about missing
// products, orders, machines, stores with the basket, subproducts with tools, and the start
// buttons. It creates no objects, so every name given here has to match the one used when binding.
form::WindowDescription Describe(const engine::Theme& theme, const Places& places) {
    const float gap = theme.SpacingOf("gap");
    const float pad = theme.SpacingOf("padding");
    const float lineHeight = theme.SpacingOf("headerHeight");
    std::vector<form::Part> buttons;
    // The buttons carry no text, because BindPlaces takes the image on each button as its product
    // icon.
    for (std::int32_t i = 0; i < places.startButtons; ++i)
        buttons.push_back(form::Button("", "buttonGreen").Id(Numbered("start", i)).Size(ButtonSize, ButtonSize));
    form::WindowDescription screen;
    screen.placement.fillWidth = true;
    screen.placement.fillHeight = true;
    screen.root =
        form::Column({form::Row({Display("phone", lineHeight), Display("tablet", lineHeight), form::Spacer(),
                                 form::Button(LangManager::Translate(EXIT_LABEL), "buttonRed")
                                     .Id("exit")
                                     .Size(ButtonSize * 2.0f, theme.SpacingOf("buttonHeight"))})
                          .FillWidth(),
                      form::Label(LangManager::Translate(NO_PRODUCTS_LABEL)).Id("noProducts").Height(lineHeight).FillWidth(),
                      PlaceRow("order", places.orders, OrderWidth, OrderHeight, gap),
                      PlaceRow("machine", places.machines, PlaceSize, PlaceSize, gap),
                      form::Row({PlaceRow("store", places.stores, PlaceSize, PlaceSize, gap), Place("trash", PlaceSize, PlaceSize)})
                          .Gap(gap * 3.0f),
                      form::Row({PlaceRow("subproduct", places.subproductStores, PlaceSize, PlaceSize, gap),
                                 PlaceRow("tool", places.tools, PlaceSize, PlaceSize, gap)})
                          .Gap(gap * 3.0f),
                      form::Row(std::move(buttons)).Gap(gap)})
            .Pad(pad)
            .Gap(gap)
            .Align(engine::TextAnchor::UpperCenter);
    return screen;
}

TradingGameManager* Build(const engine::Theme& theme, engine::GameObject& canvas) {
    try {
        // Loaded before anything is created, so missing data leaves no half-built screen behind.
        const std::optional<TradingData> data = TradingData::Load();
        if (!data) {
            DebugQuor::LogError("TradingScreen.Build() | no trading data: the trading button stays hidden");
            return nullptr;
        }
        // Registered ahead of each Template call below and in BindPlaces, which ask for these
        // templates by name.
        TradingViewTemplates::Register(PlaceSize, OrderWidth, OrderHeight, ButtonSize);
        engine::GameObject& holder = engine::GameObject::Create("TradingGame");
        auto& manager = holder.AddComponent<TradingGameManager>();
        auto& generator = holder.AddComponent<TradingOrderGenerator>();
        auto& parm = holder.AddComponent<TradingGameCurParm>();
        auto& repository = holder.AddComponent<TradingRepository>();
        auto& edu = holder.AddComponent<TradingEdu>();
        holder.AddComponent<TradingSoundManager>();
        // The data is written into four components at once, so all of them have to be on the
        // holder by now.
        data->ApplyTo(repository, generator, parm, manager);
        data->ApplyTo(edu);
        repository.tradingItemProductPrefab = engine::Prefabs::Template(TradingViewTemplates::ProductView);
        repository.tradingItemOrderPrefab = engine::Prefabs::Template(TradingViewTemplates::OrderView);
        // Runs after the data has been applied, so that it walks the manager's tools as loaded. A
        // tool whose data names an icon keeps it; only an empty name gets the default for its
        // type.
        for (const auto& tool : manager.toolItemList) {
            tool->prefabView = engine::Prefabs::Template(TradingViewTemplates::ProductView);
            if (tool->iconSprite.empty()) tool->iconSprite = TradingViewTemplates::ToolIcon(tool->ToolType());
        }
        // The subproduct may be absent, and then there is nothing to give a view to.
        if (manager.tradingItemProductSubproduct)
            manager.tradingItemProductSubproduct->prefabView = engine::Prefabs::Template(TradingViewTemplates::SubproductView);

        // Counted once and used for both describing and binding, which keeps the two in step.
        const Places places = PlacesFor(generator, parm);
        form::Form& screen = form::FormBuilder(theme).Build(Describe(theme, places), std::string(Name), canvas);
        manager.tradingUI = &screen.GetGameObject();
        // The pieces are made on the screen's own canvas, over its places, on a layer the layout leaves alone.
        engine::RectTransform& pieces = engine::RectTransform::Create("Pieces", &screen.GetGameObject());
        // Anchors at opposite corners with no extra size make the layer exactly as large as the
        // screen, and it follows when the screen is resized.
        pieces.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        pieces.SetSizeDelta({0.0f, 0.0f});
        pieces.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        manager.mainCanvasRoot = &pieces.GetGameObject();
        manager.mainCanvas = canvas.GetComponent<engine::Canvas>();
        // Resting pieces, dragged pieces and the reward line share this one layer, so a piece
        // picked up stays above the places.
        manager.dragObjectParentTransform = &pieces.GetGameObject();
        manager.rewardLineRootGO = &pieces.GetGameObject();
        // Made after the layer of pieces, so as a later child of the screen it is drawn above
        // them.
        edu.eduHand = &MakeEduHand(screen.GetGameObject());
        auto& display = screen.GetGameObject().AddComponent<TradingUIManager>();
        BindDisplay(screen, display);
        manager.uIManager = &display;
        // Needs the built form for its objects and the registered templates for the coin.
        BindPlaces(screen, places, manager);
        screen.GetGameObject().AddComponent<TradingNoProductsLine>().line = &screen.GetObject("noProducts");
        // The window is looked up at the tap and not captured, as it is only built further down.
        screen.Get<engine::UIButton>("exit").OnClick().AddListener([] {
            if (TradingExitWindowController* window = TradingExitWindowController::Instance()) window->ShowFromExitButton();
        });
        TradingExitWindowController::Build(theme, canvas);
        TradingEduMessage::Build(theme, canvas);
        screen.GetGameObject().SetActive(false);
        holder.SetActive(false);
        // Comes last, once BindPlaces has filled the manager's slot lists.
        manager.InitSlotArray();
        return &manager;
    } catch (const std::exception& error) {
        // An exception from any step above ends here, so the caller sees the same null as for
        // missing data and has one case to handle.
        DebugQuor::LogError(fmt::format("TradingScreen.Build() | {0}", error.what()));
        return nullptr;
    }
}

}  // namespace TradingScreen
