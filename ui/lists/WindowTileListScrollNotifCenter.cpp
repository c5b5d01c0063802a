/*
 * Copies the centre's message pointers into a list for the tab, so the messages themselves stay
 * shared with the centre.
 */
#include "ui/lists/WindowTileListScrollNotifCenter.h"

#include "story/NotifCenterDataManager.h"

std::vector<std::shared_ptr<NotifCenterMessage>> WindowTileListScrollNotifCenter::GetList(bool sort) {
    std::vector<std::shared_ptr<NotifCenterMessage>> list;
    NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
    if (!centre) return list;
    // Sorting must precede the copy below, which takes the messages in whatever order the centre
    // holds.
    if (sort) centre->SortMessageList();
    list.reserve(centre->messageList.Count());
    for (const auto& [id, message] : centre->messageList) list.push_back(message);
    return list;
}

void WindowTileListScrollNotifCenter::ClearList() {
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->ClearMessageList();
}
