/*
 * Finds and removes entries by address, so an equal but separate object does not match, and Remove
 * takes out just the first of repeated entries.
 */
#include "ui/lists/WindowTileListScroll.h"

#include <algorithm>

int WindowTileListScroll::IndexOf(const IUIWindowTile* entry) const {
    const auto found = std::ranges::find_if(entries_, [entry](const Entry& held) { return held.get() == entry; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

bool WindowTileListScroll::Remove(const IUIWindowTile* entry) {
    const int index = IndexOf(entry);
    if (index < 0) return false;
    entries_.erase(entries_.begin() + index);
    return true;
}
