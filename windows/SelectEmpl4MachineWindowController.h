#pragma once
// The window that picks the worker or the engineer of one machine: the hired staff of that kind whose level the
// machine asks for, the current one marked, a tap on another attaching him. Its hire button opens the staff shop
// on the kind's tab; the list is rebuilt, keeping its scroll, when the shop closes. The first scroll of the
// window's lifetime brings the current employee to the top.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/widgets/ScrollRect.h"
#include "personnel/ManType.h"
#include "ui/WindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

class MachineState;
class ManState;

class SelectEmpl4MachineWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "SelectEmpl4MachineWindow";

    engine::Handle<WindowContentScrollVController> scrollVController;
    // The place the list panel is made in on the first show.
    engine::Handle<engine::GameObject> listPlace;
    WindowTabContentScrollV windowTabContentScrollV;
    engine::Handle<engine::ScrollRect> scrollRect;
    bool scrollIsInited = false;
    std::shared_ptr<MachineState> machineState;
    ManType emplType = ManType::Worker;
    engine::Vector2 savedScrollPos;

    static SelectEmpl4MachineWindowController* Instance();
    static void Register();
    static SelectEmpl4MachineWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // Open while the scene has the window and it shows.
    static bool IsShown();

    void Show(std::shared_ptr<MachineState> machine, ManType kind);
    void CloseWindow() override;
    void ShowWindow(int activeTabNum) override;
    void ActivateTab() { InitScrollList(false); }
    void InitScrollList(bool saveScrollPos);
    std::int32_t WorkersLvl() const;
    std::vector<std::shared_ptr<ManState>> EmplList() const;
    std::string MachineStateCurrentEmplId() const;
    std::string_view WindowTabName() const;
    void SelectEmpl4Machine(const std::shared_ptr<ManState>& man);
    void ShowEmplShopWindow();
    void OnScrollingStatusScroll();

private:
    void MakePanel();
};
