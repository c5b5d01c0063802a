#pragma once
// The saved workshops in their saved order.
#include <memory>
#include <vector>

#include "factory/WorkshopState.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollWorkshopList final : public WindowTileListScroll {
public:
    // None without a saved game.
    static std::vector<std::shared_ptr<WorkshopState>> StateList();
    void SortList() override { InitFromList(StateList()); }
};
