/*
 * Builds the shared catalogues of machines, staff, products, research and workshops and leaves
 * them in the service locator, where the rest of the game finds them. Each slot is tested on its
 * own, so a repeated call builds just what is still absent.
 */
#include "factory/MachineRepositoryIniter.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineItemRepository.h"
#include "factory/ResearchItemRepository.h"
#include "factory/WorkshopItemRepository.h"
#include "personnel/EmplRepositoryIniter.h"

MachineRepositoryIniter* MachineRepositoryIniter::Instance() { return SceneService<MachineRepositoryIniter>::Find(); }

void MachineRepositoryIniter::InitRepositories() {
    try {
        Singleton& locator = Singleton::Instance();
        if (!locator.machineItemRepository) locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        // The product table names machine models and staff entries, so both catalogues come first.
        if (locator.emplAllList.empty())
            if (EmplRepositoryIniter* staff = EmplRepositoryIniter::Instance()) staff->InitRepositories();
        if (!locator.orderItemRepository) locator.orderItemRepository = std::make_shared<OrderItemRepository>();
        // Tested apart from the product catalogue, so that one being present does not keep the
        // other from being built.
        if (!locator.researchItemRepository)
            locator.researchItemRepository = std::make_shared<ResearchItemRepository>();
        if (!locator.workshopItemRepository)
            locator.workshopItemRepository = std::make_shared<WorkshopItemRepository>();
    } catch (const std::exception& error) {
        // Catalogues built before the failure stay in the locator, and a later call carries on
        // with the empty slots.
        DebugQuor::LogError(fmt::format("MachineRepositoryIniter.InitRepositories() | {0}", error.what()));
    }
}
