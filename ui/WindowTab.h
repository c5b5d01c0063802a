#pragma once
// One tab of a window as the window base sees it: something to switch on and off, with the button the base made
// for it. The tabs themselves and their contents belong to the default windows.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class WindowTab {
public:
    // Ids by which lessons and hints find a tab.
    static constexpr std::string_view ENGINEERS_TABID = "ENGINEERS_TABID";
    static constexpr std::string_view MACHINE_STORE_LIST_TABID = "MACHINE_STORE_LIST_TABID";
    static constexpr std::string_view PREMIUM_PRODUCT_LIST_TABID = "PREMIUM_PRODUCT_LIST_TABID";
    static constexpr std::string_view WORKSHOP_LIST_TABID = "WORKSHOP_LIST_TABID";

    virtual ~WindowTab() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // How far the tab's button stands from its place in the row; the tab content says.
    virtual engine::Vector3 TabButtonOffset() const = 0;

    std::string tabId;
    // Made by WindowController::InitTabs; empty for a window with one tab.
    engine::Handle<engine::GameObject> tabButton;
};
