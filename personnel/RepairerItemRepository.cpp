/*
 * Holds the four repairer levels as a constant table and hands it to ManItemRepository together
 * with the Repairer kind. Row n takes REPAIR_SPEED_LVL_n, so the rows must stay in level order.
 */
#include "personnel/RepairerItemRepository.h"

#include "personnel/ManDescription.h"

namespace {

// A repairer's efficiency is only shown; his repair speed is what counts.
constexpr ManItemRepository::Levels Repairers{{
    {"LBLY0501", Currency::RUB, 1000.0f, 0, 0.1f, 0.0f, 1296000.0f, 4, 600, 50, true,
     ManDescription::REPAIR_SPEED_LVL_0, {}},
    {"LBLY0502", Currency::RUB, 2000.0f, 10, 0.3f, 0.0f, 2592000.0f, 2, 3600, 250, false,
     ManDescription::REPAIR_SPEED_LVL_1, {}},
    {"LBLY0503", Currency::RUB, 10000.0f, 20, 0.6f, 0.0f, 5184000.0f, 1, 10800, 500, false,
     ManDescription::REPAIR_SPEED_LVL_2, {}},
    {"LBLY0504", Currency::Gold, 7.0f, 2, 1.0f, 0.0f, 5184000.0f, 5, 600, 10, false,
     ManDescription::REPAIR_SPEED_LVL_3, {}},
}};

}  // namespace

// The table has static storage, so it outlives the repository however the base keeps it.
RepairerItemRepository::RepairerItemRepository() : ManItemRepository(ManType::Repairer, Repairers) {}
