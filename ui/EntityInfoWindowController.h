#pragma once
// The one window that shows a single thing in detail with its buy buttons. The window is a frame with a title; the
// detail is one of its panels, exactly one shown at a time, chosen by the kind of entry: staff, machines, machine
// improvements, workshops, paid services and the production speed-up (which shows no entry).
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "factory/MachineImprovementDescription.h"
#include "ui/MEMessageContentController.h"
#include "ui/WindowController.h"

class ItemDescription;
class MachineDescription;
class MachineState;
class ManDescription;
class SceneObjectState;
class WorkshopDescription;

class EntityInfoWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "EntityInfoWindow";

    // Raised with the window on the next close only.
    using CloseEvent = engine::Event<EntityInfoWindowController*>;

    engine::Handle<engine::GameObject> machineInfoPanel;
    engine::Handle<engine::GameObject> emplInfoPanel;
    engine::Handle<engine::GameObject> workshopInfoPanel;
    engine::Handle<engine::GameObject> payableServiceInfoPanel;
    engine::Handle<engine::GameObject> machineImprovementPanel;
    engine::Handle<engine::GameObject> headEmplBuyPanel;
    engine::Handle<engine::GameObject> productioSpeedUpPanel;
    engine::Handle<engine::Text> titleText;
    engine::Vector3 titleTextDefaultPos;
    std::shared_ptr<ItemDescription> itemDescription;
    engine::Handle<engine::GameObject> currentContentPanel;

    // The scene's window; nullptr (logged) when there is none.
    static EntityInfoWindowController* Instance();
    // Builds the registered window, closed, on the canvas with its panels; nothing (logged) when it fails.
    static EntityInfoWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Nothing happens without a panel.
    void ShowMessage(const std::shared_ptr<ItemDescription>& item, engine::GameObject* panel, bool visibleBuyButtons,
                     const std::shared_ptr<SceneObjectState>& sceneObjectState, std::int32_t messageNum);
    void ShowMessage(const std::shared_ptr<MachineDescription>& machine, bool visibleBuyButtons);
    void ShowMessage(const std::shared_ptr<ManDescription>& man, bool visibleBuyButtons);
    void ShowMessage(const std::shared_ptr<WorkshopDescription>& workshop, bool visibleBuyButtons);
    // The next level of that kind for the machine, buy buttons shown; ignored while the window is open.
    void ShowMachineImprovementMessage(const std::shared_ptr<MachineState>& machine,
                                       MachineImprovementDescription::ImprovementType type);
    // The speed-up panel: no entry, the base buy buttons hidden.
    void ShowMessageProductionSpeedUp();
    MEMessageContentController* GetCurrentContentController() const;

    // Whether the staff the shown employee entry stands for are enough for the order being prepared; unless
    // onlyCheck, the window then closes. False whenever the window does not show an employee for an open order.
    static bool CloseIfEnoughForOrder(bool onlyCheck);
    // How many of the employee entry's kind the product open in the orders info window needs (engineers by heads,
    // one per three machines), or with allQty false how many of them are still missing; 0 without such a product.
    static std::int32_t GetNeedQtyManForOrder(const ItemDescription* man, bool allQty);

    void SetTitleTextDefaultPos() { SetTitleTextCustomPos(titleTextDefaultPos); }
    void SetTitleTextCustomPos(engine::Vector3 position);

    void ShowWindow(int activeTabNum) override;
    void CloseWindow() override;
    CloseEvent& OnClose() { return *onClose_; }

private:
    std::unique_ptr<CloseEvent> onClose_ = std::make_unique<CloseEvent>();
};
