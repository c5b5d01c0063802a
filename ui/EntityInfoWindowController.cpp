/*
 * Runs one window that shows details of an item by switching between panels for employees, machine
 * improvements, machines, workshops, payable services and production speed-up. Build makes the
 * form, gives each panel a controller and its parts by id, and hides everything. The ShowMessage
 * overloads pick a panel and meet in one function, which fills the controller, makes the panel
 * current and shows the window; CloseWindow hides that panel and tells the subscribers. Showing,
 * closing and CloseIfEnoughForOrder all rely on currentContentPanel.
 */
#include "ui/EntityInfoWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Toggle.h"
#include "factory/MachineDescription.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/MachineState.h"
#include "personnel/ManDescription.h"
#include "windows/EmplSearchButtonAdvertController.h"
#include "windows/MEMessageEmplController.h"
#include "factory/WorkshopDescription.h"
#include "windows/MEMessageMachineController.h"
#include "windows/MEMessageWorkshopController.h"
#include "windows/MEMessageMachineImprovementController.h"
#include "windows/MEMessagePayableServiceController.h"
#include "windows/MEMessageProductionSpeedUpController.h"
#include "windows/ProductionSpeedUpAdButton.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

namespace {

// Gold prices have a colour of their own; RUB prices take the theme's text colour.
constexpr std::string_view GOLD_PRICE_COLOR = "E19F00FF";

// Looks the controller up by its base class, so one call works for panels with different
// controllers. A null panel or one without a controller gives null, which has to be tested for.
MEMessageContentController* ControllerOf(const engine::GameObject* panel) {
    return panel ? panel->GetComponent<MEMessageContentController>() : nullptr;
}

// Fills the employee panel's fields from the form's parts. titlePos is the title's default place,
// which Build must have read before this call.
void BindEmplPanel(MEMessageEmplController& panel, engine::form::Form& form, const engine::Theme& theme,
                   engine::Vector3 titlePos) {
    panel.itemIcon = form.Get<engine::UiImage>("emplIcon");
    panel.lockIcon = form.GetObject("emplLock");
    panel.emplTypeText = form.Get<engine::Text>("emplType");
    panel.emplKindText = form.Get<engine::Text>("emplKind");
    panel.availableQtyText = form.Get<engine::Text>("emplAvailable");
    panel.availableQtyTextBlue = theme.ColorOf("text");
    panel.availableQtyTextRed = theme.ColorOf("buttonRed");
    panel.searchTimeLeftLabel = form.GetObject("emplSearchTimeLabel");
    panel.searchTimeLeftText = form.Get<engine::Text>("emplSearchTime");
    // The countdown has a line of its own: the title keeps its place.
    panel.titleTextSearchingPos = titlePos;
    panel.saleryText = form.Get<engine::Text>("emplSalary");
    panel.needPlayerLvlText = form.Get<engine::Text>("emplPlayerLvl");
    panel.defectFactorText = form.Get<engine::Text>("emplDefects");
    panel.efficiencyText = form.Get<engine::Text>("emplEfficiency");
    panel.expUpText = form.Get<engine::Text>("emplExp");
    panel.descriptionLabelText = form.GetObject("emplCommentLabel");
    panel.descriptionText = form.Get<engine::Text>("emplComment");
    panel.recruitButton = form.Get<engine::UIButton>("emplBuy");
    // The price label is found inside the button and not by an id, so recruitButton must be set
    // first. priceAllText below is found the same way.
    panel.priceText = engine::Handle(panel.recruitButton->GetGameObject().GetComponentInChildren<engine::Text>(true));
    panel.currencyIcon = form.Get<engine::UiImage>("emplCurrency");
    panel.recruitAllGroup = form.GetObject("emplBuyAllGroup");
    panel.recruitAllProgressbar = form.GetObject("emplBuyAllBar");
    panel.recruitAllButton = form.Get<engine::UIButton>("emplBuyAll");
    panel.priceAllText =
        engine::Handle(panel.recruitAllButton->GetGameObject().GetComponentInChildren<engine::Text>(true));
    panel.qtyAllText = form.Get<engine::Text>("emplBuyAllQty");
    panel.currencyAllIcon = form.Get<engine::UiImage>("emplBuyAllCurrency");
    panel.searchButton = form.Get<engine::UIButton>("emplSearch");
    // The listener keeps a handle instead of a pointer: once the panel is gone, Get gives null and
    // the click does nothing.
    panel.searchButton->OnClick().AddListener([handle = engine::Handle(&panel)] {
        if (MEMessageEmplController* live = handle.Get()) live->ShowSearchingInfoWindow();
    });
    panel.emplSearchButtonAdvertController =
        &EmplSearchButtonAdvertController::Attach(form.Get<engine::UIButton>("emplSearchAdvert"), theme);
    panel.searchAdvertButton = &form.Get<engine::UIButton>("emplSearchAdvert");
    // Fields with au are for gold and those with ag for RUB, in icon and text colour alike.
    panel.auSpriteIcon = engine::SpriteName::Icon(engine::IconKind::Gold, 64);
    panel.agSpriteIcon = engine::SpriteName::Icon(engine::IconKind::RUB, 64);
    panel.auPriceTextColor = Singleton::ParseHexStringColor(GOLD_PRICE_COLOR);
    panel.agPriceTextColor = theme.ColorOf("text");
}

// Unlike BindEmplPanel, this adds the controller, hides the panel and stores it in the window by
// itself. It reads window.titleText, so the window must have its title before the call.
void BindProductionSpeedUpPanel(EntityInfoWindowController& window, engine::form::Form& form,
                                const engine::Theme& theme) {
    engine::GameObject& speedUp = form.GetObject("speedUpPanel");
    auto& panel = speedUp.AddComponent<MEMessageProductionSpeedUpController>();
    panel.titleTextLocal = form.Get<engine::Text>("speedUpTitle");
    panel.titleTextGlobal = window.titleText;
    panel.descriptionText = form.Get<engine::Text>("speedUpDescription");
    panel.itemIcon = form.Get<engine::UiImage>("speedUpIcon");
    panel.timeProgressbarFillImage = form.GetObject("speedUpBar");
    panel.timeProgressbarText = form.Get<engine::Text>("speedUpTime");
    engine::UIButton& advert = form.Get<engine::UIButton>("speedUpAdvert");
    panel.productionSpeedUpAdButton = &ProductionSpeedUpAdButton::Attach(advert, theme);
    // rewardText belongs to the component that Attach returned, so this line has to follow it.
    panel.advertRewardText = panel.productionSpeedUpAdButton->rewardText;
    panel.buyRbButton = form.Get<engine::UIButton>("speedUpBuyRb");
    panel.priceRbText = engine::Handle(panel.buyRbButton->GetGameObject().GetComponentInChildren<engine::Text>(true));
    // Both listeners copy this handle, and either does nothing after the panel is destroyed.
    const engine::Handle<MEMessageProductionSpeedUpController> handle(&panel);
    advert.OnClick().AddListener([handle] {
        if (MEMessageProductionSpeedUpController* live = handle.Get()) live->ShowRewardedAdvert();
    });
    panel.buyRbButton->OnClick().AddListener([handle] {
        if (MEMessageProductionSpeedUpController* live = handle.Get()) live->BuyTimeRb();
    });
    speedUp.SetActive(false);
    window.productioSpeedUpPanel = engine::Handle(&speedUp);
}

}  // namespace

// Searches the scene on each call and keeps nothing. Without a window it logs a warning and
// returns null, so callers have to test the result, as CloseIfEnoughForOrder does.
EntityInfoWindowController* EntityInfoWindowController::Instance() {
    EntityInfoWindowController* window = SceneService<EntityInfoWindowController>::Find();
    if (!window) DebugQuor::LogWarning("EntityInfoWindowController не найден");
    return window;
}

// Returns null when the form can't be built. The title and its default position come first,
// because the employee and speed-up panels take them over. Each panel then gets its controller and
// parts, is switched off and is kept in the window as a handle.
EntityInfoWindowController* EntityInfoWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<EntityInfoWindowController>();
    window.titleText = form->Get<engine::Text>("title");
    // Read before anything can move the title, since this is the place it is put back to.
    if (const auto* rect = engine::RectTransform::Of(window.titleText->GetGameObject()))
        window.titleTextDefaultPos = rect->LocalPosition();
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });

    engine::GameObject& empl = form->GetObject("emplPanel");
    BindEmplPanel(empl.AddComponent<MEMessageEmplController>(), *form, theme, window.titleTextDefaultPos);
    empl.SetActive(false);
    window.emplInfoPanel = engine::Handle(&empl);

    // Four buy buttons are handed over: RUB, gold, a big gold one and a big Rb one. Unlike the
    // employee panel's search button, they get no listener here. The machine panel below follows
    // the same pattern.
    engine::GameObject& improvement = form->GetObject("improvementPanel");
    auto& improvementPanel = improvement.AddComponent<MEMessageMachineImprovementController>();
    improvementPanel.improvementNameText = form->Get<engine::Text>("improvementName");
    improvementPanel.expUpText = form->Get<engine::Text>("improvementExp");
    improvementPanel.descriptionText = form->Get<engine::Text>("improvementDescription");
    improvementPanel.itemIcon = form->Get<engine::UiImage>("improvementIcon");
    improvementPanel.lockIcon = form->GetObject("improvementLock");
    improvementPanel.buyRUBButton = form->Get<engine::UIButton>("improvementBuyRub");
    improvementPanel.buyGoldButton = form->Get<engine::UIButton>("improvementBuyGold");
    improvementPanel.buyGoldButtonBig = form->Get<engine::UIButton>("improvementBuyGoldBig");
    improvementPanel.buyRbButtonBig = form->Get<engine::UIButton>("improvementBuyRbBig");
    improvement.SetActive(false);
    window.machineImprovementPanel = engine::Handle(&improvement);

    engine::GameObject& machine = form->GetObject("machinePanel");
    auto& machinePanel = machine.AddComponent<MEMessageMachineController>();
    machinePanel.kindOfMachineText = form->Get<engine::Text>("machineKind");
    machinePanel.needWorkerLvlText = form->Get<engine::Text>("machineWorker");
    machinePanel.needPlayerLvlText = form->Get<engine::Text>("machineLevel");
    machinePanel.expUpText = form->Get<engine::Text>("machineExp");
    machinePanel.durabilityText = form->Get<engine::Text>("machineDurability");
    machinePanel.onlySpecOfferText = form->GetObject("machineSpecOffer");
    machinePanel.itemIcon = form->Get<engine::UiImage>("machineIcon");
    machinePanel.lockIcon = form->GetObject("machineLock");
    machinePanel.buyRUBButton = form->Get<engine::UIButton>("machineBuyRub");
    machinePanel.buyGoldButton = form->Get<engine::UIButton>("machineBuyGold");
    machinePanel.buyGoldButtonBig = form->Get<engine::UIButton>("machineBuyGoldBig");
    machinePanel.buyRbButtonBig = form->Get<engine::UIButton>("machineBuyRbBig");
    machine.SetActive(false);
    window.machineInfoPanel = engine::Handle(&machine);

    // The form has a big Rb button for this panel too, but it is switched off and not handed to
    // the controller.
    engine::GameObject& workshop = form->GetObject("workshopPanel");
    auto& workshopPanel = workshop.AddComponent<MEMessageWorkshopController>();
    workshopPanel.workshopTypeText = form->Get<engine::Text>("workshopType");
    workshopPanel.workshopDescriptionText = form->Get<engine::Text>("workshopDescription");
    workshopPanel.itemIcon = form->Get<engine::UiImage>("workshopIcon");
    workshopPanel.lockIcon = form->GetObject("workshopLock");
    workshopPanel.buyRUBButton = form->Get<engine::UIButton>("workshopBuyRub");
    workshopPanel.buyGoldButton = form->Get<engine::UIButton>("workshopBuyGold");
    workshopPanel.buyGoldButtonBig = form->Get<engine::UIButton>("workshopBuyGoldBig");
    // Workshops have no Rb price.
    form->GetObject("workshopBuyRbBig").SetActive(false);
    workshop.SetActive(false);
    window.workshopInfoPanel = engine::Handle(&workshop);
    engine::GameObject& service = form->GetObject("servicePanel");
    auto& servicePanel = service.AddComponent<MEMessagePayableServiceController>();
    servicePanel.serviceTypeText = form->Get<engine::Text>("serviceType");
    servicePanel.costText = form->Get<engine::Text>("serviceCost");
    servicePanel.expUpText = form->Get<engine::Text>("serviceExp");
    servicePanel.descriptionText = form->Get<engine::Text>("serviceDescription");
    servicePanel.itemIcon = form->Get<engine::UiImage>("serviceIcon");
    servicePanel.buyRUBButton = form->Get<engine::UIButton>("serviceBuyRub");
    servicePanel.buyGoldButton = form->Get<engine::UIButton>("serviceBuyGold");
    servicePanel.buyGoldButtonBig = form->Get<engine::UIButton>("serviceBuyGoldBig");
    servicePanel.buyRbButtonBig = form->Get<engine::UIButton>("serviceBuyRbBig");
    servicePanel.switchToPremiumToggle = form->Get<engine::Toggle>("servicePremium");
    servicePanel.premiumToggleRocketIcon = form->Get<engine::UiImage>("serviceRocket");
    // One arrow emblem in two theme colours: green for the enabled state, muted for the disabled
    // one.
    servicePanel.premiumToggleRocketEnabledSprite =
        engine::SpriteName::Emblem(engine::EmblemSymbol::Arrow, theme.ColorOf("buttonGreen"));
    servicePanel.premiumToggleRocketDisabledSprite =
        engine::SpriteName::Emblem(engine::EmblemSymbol::Arrow, theme.ColorOf("textMuted"));
    // The toggle's new value is dropped: SwitchToPremium is called without arguments, through a
    // handle that goes null with the panel.
    servicePanel.switchToPremiumToggle->OnValueChanged().AddListener([handle = engine::Handle(&servicePanel)](bool) {
        if (MEMessagePayableServiceController* live = handle.Get()) live->SwitchToPremium();
    });
    service.SetActive(false);
    window.payableServiceInfoPanel = engine::Handle(&service);
    BindProductionSpeedUpPanel(window, *form, theme);
    // The whole form stays hidden until ShowMessage calls ShowWindow.
    form->Hide(true);
    return &window;
}

// The overloads below end here. A null panel leaves the window as it was, itemDescription
// included; a null item is allowed and is what the speed-up message passes. An exception is logged
// and swallowed, so the caller is not told and the steps after the throw don't run.
void EntityInfoWindowController::ShowMessage(const std::shared_ptr<ItemDescription>& item, engine::GameObject* panel,
                                             bool visibleBuyButtons,
                                             const std::shared_ptr<SceneObjectState>& sceneObjectState,
                                             std::int32_t messageNum) {
    try {
        if (!panel) return;
        itemDescription = item;
        MEMessageContentController* controller = ControllerOf(panel);
        // A panel without a controller is still shown, just not filled. parentWindow and
        // messageNum are set before InitView so that the controller can use them there.
        if (controller) {
            controller->parentWindow = engine::Handle<WindowController>(this);
            controller->messageNum = messageNum;
            controller->InitView(item, visibleBuyButtons, sceneObjectState);
        }
        // Only one panel shows at a time.
        if (engine::GameObject* previous = currentContentPanel.Get(); previous && previous != panel)
            previous->SetActive(false);
        // Must be set before ShowWindow, which switches on the panel that currentContentPanel
        // points to.
        currentContentPanel = engine::Handle(panel);
        ShowWindow(0);
        if (controller) {
            // By now the panel is active and the title has been reset, so a title moved in
            // PostInitView stays moved, while one moved in InitView would have been put back.
            controller->PostInitView();
            controller->InitEduView();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EntityInfoWindowController.ShowMessage() | {0}", error.what()));
    }
}

void EntityInfoWindowController::ShowMessage(const std::shared_ptr<MachineDescription>& machine,
                                             bool visibleBuyButtons) {
    ShowMessage(machine, machineInfoPanel.Get(), visibleBuyButtons, nullptr, 0);
}

void EntityInfoWindowController::ShowMessage(const std::shared_ptr<WorkshopDescription>& workshop,
                                             bool visibleBuyButtons) {
    ShowMessage(workshop, workshopInfoPanel.Get(), visibleBuyButtons, nullptr, 0);
}

void EntityInfoWindowController::ShowMessage(const std::shared_ptr<ManDescription>& man, bool visibleBuyButtons) {
    ShowMessage(man, emplInfoPanel.Get(), visibleBuyButtons, nullptr, 0);
}

// Does nothing while the window is open, unlike the overloads above, which replace the current
// panel. A null machine is refused before Construct is called with it.
void EntityInfoWindowController::ShowMachineImprovementMessage(const std::shared_ptr<MachineState>& machine,
                                                              MachineImprovementDescription::ImprovementType type) {
    try {
        if (IsActive() || !machine) return;
        ShowMessage(MachineImprovementDescription::Construct(machine, type, false), machineImprovementPanel.Get(), true,
                    nullptr, 0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EntityInfoWindowController.ShowMachineImprovementMessage() | {0}",
                                        error.what()));
    }
}

// The null item also clears itemDescription, so the item of an earlier message does not linger.
void EntityInfoWindowController::ShowMessageProductionSpeedUp() {
    ShowMessage(nullptr, productioSpeedUpPanel.Get(), false, nullptr, 0);
}

// Null before the first message. After a close it is still the last panel's controller, because
// CloseWindow does not reset currentContentPanel.
MEMessageContentController* EntityInfoWindowController::GetCurrentContentController() const {
    return ControllerOf(currentContentPanel.Get());
}

// True when this window shows an employee and the open order already has enough of them: with 5
// needed, 5 available gives true and 4 gives false. Unless onlyCheck is set, the window is closed
// as well. A closed window, another panel, no open order or an exception gives false.
bool EntityInfoWindowController::CloseIfEnoughForOrder(bool onlyCheck) {
    try {
        EntityInfoWindowController* window = Instance();
        if (!window || !window->IsActive() || !window->emplInfoPanel ||
            window->currentContentPanel.Get() != window->emplInfoPanel.Get() ||
            !std::dynamic_pointer_cast<ManDescription>(window->itemDescription))
            return false;
        WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance();
        if (!orders || !orders->IsActive() || !orders->GetOrderDescription()) return false;
        const auto qty = WindowTileIniterOrderInfoItem::CalcQty(window->itemDescription.get(),
                                                                orders->GetOrderDescription().get());
        if (qty.availableQty < qty.neededQty) return false;
        // CloseWindow raises the close event, so the subscribers have run before this returns.
        if (!onlyCheck) window->CloseWindow();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EntityInfoWindowController.CloseIfEnoughForOrder() | {0}", error.what()));
        return false;
    }
}

// Gives how many such employees the open order needs in all, or with allQty false how many are
// still lacking. Needed 5 and available 2 give 5 or 3; needed 2 and available 5 give 2 or -3,
// because the difference is not clamped. A null man, an item of another type, no open order or an
// exception gives 0.
std::int32_t EntityInfoWindowController::GetNeedQtyManForOrder(const ItemDescription* man, bool allQty) {
    try {
        if (!dynamic_cast<const ManDescription*>(man)) return 0;
        WindowOrdersInfoController* orders = SceneService<WindowOrdersInfoController>::Find();
        if (!orders || !orders->IsActive() || !orders->GetOrderDescription()) return 0;
        const auto qty = WindowTileIniterOrderInfoItem::CalcQty(man, orders->GetOrderDescription().get());
        const bool engineer = WindowTileIniterOrderInfoItem::ItemDescriptionIsEngineer(man);
        // Engineers are counted by the machine service quantities and others by the plain ones;
        // needed and available must come from the same pair.
        const std::int32_t needed = engineer ? qty.neededQtyEngineerByMachineService : qty.neededQty;
        const std::int32_t available = engineer ? qty.availableQtyEngineerByMachineService : qty.availableQty;
        return allQty ? needed : needed - available;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EntityInfoWindowController.GetNeedQtyManForOrder() | {0}", error.what()));
        return 0;
    }
}

// Writes only a different position, so asking for the same place again leaves the rectangle
// untouched. Without a title or its rectangle nothing happens.
void EntityInfoWindowController::SetTitleTextCustomPos(engine::Vector3 position) {
    engine::Text* title = titleText.Get();
    auto* rect = title ? engine::RectTransform::Of(title->GetGameObject()) : nullptr;
    if (rect && rect->LocalPosition() != position) rect->SetLocalPosition(position);
}

// The title is reset first, so a custom place from an earlier message doesn't carry over. The
// panel ShowMessage has just stored is switched on after the base class has shown the window.
void EntityInfoWindowController::ShowWindow(int activeTabNum) {
    SetTitleTextDefaultPos();
    WindowController::ShowWindow(activeTabNum);
    if (engine::GameObject* panel = currentContentPanel.Get()) panel->SetActive(true);
}

// Closes the base window first, then the panel, then runs the controller's own action and last the
// subscribers, who therefore find the panel already hidden. An exception in an earlier step is
// only logged, and the subscribers are then not told.
void EntityInfoWindowController::CloseWindow() {
    try {
        WindowController::CloseWindow();
        if (engine::GameObject* panel = currentContentPanel.Get()) {
            panel->SetActive(false);
            if (MEMessageContentController* controller = ControllerOf(panel)) controller->CloseWindowAction();
        }
        // A subscription lasts for one close: the list is emptied before the handlers run, so a handler may
        // subscribe again for the next one.
        const auto handlers = std::exchange(onClose_, std::make_unique<CloseEvent>());
        // The local variable keeps the event alive while it is raised, even if a handler closes
        // the window again; that nested close finds only what was subscribed since the exchange.
        handlers->Raise(this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EntityInfoWindowController.CloseWindow() | {0}", error.what()));
    }
}
