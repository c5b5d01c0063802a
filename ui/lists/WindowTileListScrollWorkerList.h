#pragma once
// The staff list kinds: hired workers and engineers of one level (-1 for every level), and every hired repairer,
// in the staff service's order.
#include <cstdint>
#include <memory>
#include <vector>

#include "personnel/ManType.h"
#include "ui/lists/WindowTileListScroll.h"

class ManState;

class WindowTileListScrollWorkerList final : public WindowTileListScroll {
public:
    explicit WindowTileListScrollWorkerList(std::int32_t manLevel) : manLevel(manLevel) {}
    static std::vector<std::shared_ptr<ManState>> StateList(std::int32_t manLevel);
    void SortList() override;
    std::int32_t manLevel;
};

class WindowTileListScrollEngineerList final : public WindowTileListScroll {
public:
    explicit WindowTileListScrollEngineerList(std::int32_t manLevel) : manLevel(manLevel) {}
    static std::vector<std::shared_ptr<ManState>> StateList(std::int32_t manLevel);
    void SortList() override;
    std::int32_t manLevel;
};

class WindowTileListScrollRepairerList final : public WindowTileListScroll {
public:
    static std::vector<std::shared_ptr<ManState>> StateList();
    void SortList() override;
};
