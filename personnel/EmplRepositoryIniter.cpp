/*
 * Fills the service locator with the worker, engineer and repairer repositories, each only where
 * none is set, and then rebuilds emplAllList from their entries. The hiring pool walks that list
 * for its bulk changes and looks its keys up through it, so it finds no entries before this has
 * run.
 */
#include "personnel/EmplRepositoryIniter.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "personnel/EngineerItemRepository.h"
#include "personnel/ManDescription.h"
#include "personnel/RepairerItemRepository.h"
#include "personnel/WorkerItemRepository.h"

EmplRepositoryIniter* EmplRepositoryIniter::Instance() { return SceneService<EmplRepositoryIniter>::Find(); }

void EmplRepositoryIniter::InitRepositories() {
    try {
        Singleton& locator = Singleton::Instance();
        if (!locator.workerItemRepository) locator.workerItemRepository = std::make_shared<WorkerItemRepository>();
        if (!locator.engineerItemRepository)
            locator.engineerItemRepository = std::make_shared<EngineerItemRepository>();
        if (!locator.repairerItemRepository)
            locator.repairerItemRepository = std::make_shared<RepairerItemRepository>();
        // Emptied because the loop below appends: without this a second run would list each entry
        // twice, and AddAvailableQtyAllTypes would add to each pool count twice.
        locator.emplAllList.clear();
        for (const ItemRepository* repository :
             {static_cast<const ItemRepository*>(locator.workerItemRepository.get()),
              static_cast<const ItemRepository*>(locator.engineerItemRepository.get()),
              static_cast<const ItemRepository*>(locator.repairerItemRepository.get())})
            for (const auto& entry : repository->itemList)
                locator.emplAllList.push_back(std::static_pointer_cast<ManDescription>(entry));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplRepositoryIniter.InitRepositories() | {0}", error.what()));
    }
}
