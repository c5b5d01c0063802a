#pragma once
// The one container of every catalogue entry made, in the order they were made: saved records find their entry
// here by item id, and a language change translates every entry through it.
#include <memory>

#include "factory/ItemRepository.h"

class AllItemsRepository final : public ItemRepository {
public:
    static AllItemsRepository& Instance();
    // A fresh empty container on the next use, as at start-up; ResetFactoryState calls it.
    static void ResetStatics();

    void Add(std::shared_ptr<ItemDescription> entry);
    void Remove(const ItemDescription* entry);
    bool Contains(const ItemDescription* entry) const;
};
