#pragma once
// One tab of a window as the window base sees it: something to switch on and off, with the button the base made
// for it. The tabs themselves and their contents belong to the default windows.
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class WindowTab {
public:
    virtual ~WindowTab() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // How far the tab's button stands from its place in the row; the tab content says.
    virtual engine::Vector3 TabButtonOffset() const = 0;

    std::string tabId;
    // Made by WindowController::InitTabs; empty for a window with one tab.
    engine::Handle<engine::GameObject> tabButton;
};
