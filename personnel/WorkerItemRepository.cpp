/*
 * Holds the four worker levels as a constant table and hands it to ManItemRepository together with
 * the Worker kind.
 */
#include "personnel/WorkerItemRepository.h"

#include "personnel/ManDescription.h"

namespace {

// Shared by all four rows: a worker's level does not change his repair speed, unlike a repairer's.
constexpr float Speed = ManDescription::REPAIR_SPEED_LVL_0;

// Level 3 is hired for Gold from level 2 on, before levels 1 and 2 open.
constexpr ManItemRepository::Levels Workers{{
    {"LBLY0532", Currency::RUB, 500.0f, 0, 0.7f, 0.15f, 864000.0f, 6, 600, 50, true, Speed, {}},
    {"LBLY0533", Currency::RUB, 1000.0f, 10, 0.8f, 0.1f, 1728000.0f, 2, 3600, 250, false, Speed, {}},
    {"LBLY0534", Currency::RUB, 5000.0f, 20, 0.9f, 0.05f, 3.456e7f, 1, 10800, 500, false, Speed, {}},
    {"LBLY0535", Currency::Gold, 5.0f, 2, 1.1f, 0.0f, 3.456e7f, 5, 600, 10, false, Speed, {}},
}};

}  // namespace

WorkerItemRepository::WorkerItemRepository() : ManItemRepository(ManType::Worker, Workers) {}
