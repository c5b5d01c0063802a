#pragma once
// Every owned machine: those in the workshops, then the stored ones.
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollMachineList final : public WindowTileListScroll {
public:
    void SortList() override;
};
