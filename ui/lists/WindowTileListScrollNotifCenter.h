#pragma once
// The notification centre's messages, in the centre's order (sorted first when asked).
#include <memory>
#include <vector>

#include "story/NotifCenterMessage.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollNotifCenter final : public WindowTileListScroll {
public:
    // Empty without a centre.
    static std::vector<std::shared_ptr<NotifCenterMessage>> GetList(bool sort);
    // Every message gone; the ids go on.
    static void ClearList();
    void SortList() override { InitFromList(GetList(true)); }
};
