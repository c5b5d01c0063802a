/*
 * Keeps one lazily made catalogue container behind Instance and compares entries by address, so
 * two equal descriptions still count as different. Null entries are ignored on adding.
 */
#include "factory/AllItemsRepository.h"

#include <algorithm>

#include "factory/ItemDescription.h"

namespace {

std::unique_ptr<AllItemsRepository>& Shared() {
    static std::unique_ptr<AllItemsRepository> instance;
    return instance;
}

}  // namespace

AllItemsRepository& AllItemsRepository::Instance() {
    if (!Shared()) Shared() = std::make_unique<AllItemsRepository>();
    return *Shared();
}

// References obtained from Instance dangle after this call; fetch the container again instead of
// keeping it.
void AllItemsRepository::ResetStatics() { Shared().reset(); }

void AllItemsRepository::Add(std::shared_ptr<ItemDescription> entry) {
    if (entry) itemList.push_back(std::move(entry));
}

void AllItemsRepository::Remove(const ItemDescription* entry) {
    std::erase_if(itemList, [entry](const auto& kept) { return kept.get() == entry; });
}

bool AllItemsRepository::Contains(const ItemDescription* entry) const {
    return std::ranges::any_of(itemList, [entry](const auto& kept) { return kept.get() == entry; });
}
