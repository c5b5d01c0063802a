#pragma once
// The entries of one list tab. A kind refills itself from its source in SortList, which the list panel calls before
// every rebuild; a plain model is filled once by its window and never refills. Models share their entries and own
// nothing else.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "ui/IUIWindowTile.h"

class WindowTileListScroll {
public:
    using Entry = std::shared_ptr<IUIWindowTile>;

    WindowTileListScroll() = default;
    WindowTileListScroll(const WindowTileListScroll&) = delete;
    WindowTileListScroll& operator=(const WindowTileListScroll&) = delete;
    virtual ~WindowTileListScroll() = default;

    // Refills or re-sorts from the source; the base has none.
    virtual void SortList() {}

    // The given entries in their order, none filtered out (the list panel filters by visibility).
    template <class T>
        requires std::is_convertible_v<std::shared_ptr<T>, Entry>
    void InitFromList(const std::vector<std::shared_ptr<T>>& list) {
        entries_.clear();
        entries_.reserve(list.size());
        for (const auto& element : list) entries_.push_back(element);
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    const Entry& operator[](int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    void Add(Entry entry) { entries_.push_back(std::move(entry)); }
    // The first position holding this very entry; -1 when none does.
    int IndexOf(const IUIWindowTile* entry) const;
    // False when the entry is not there.
    bool Remove(const IUIWindowTile* entry);
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The items in rows of `perRow` slots, in order; the slots after the last item stay empty.
    template <class T>
    static std::vector<std::vector<std::shared_ptr<T>>> RowsOf(const std::vector<std::shared_ptr<T>>& items,
                                                             std::size_t perRow) {
        std::vector<std::vector<std::shared_ptr<T>>> rows((items.size() + perRow - 1) / perRow,
                                                         std::vector<std::shared_ptr<T>>(perRow));
        for (std::size_t i = 0; i < items.size(); ++i) rows[i / perRow][i % perRow] = items[i];
        return rows;
    }

private:
    std::vector<Entry> entries_;
};
