#include "personnel/EngineerItemRepository.h"

#include "personnel/ManDescription.h"

namespace {

constexpr float Speed = ManDescription::REPAIR_SPEED_LVL_0;
// The tile's comment line on what an engineer does.
constexpr std::string_view Comment = "LBLW0409";

// Engineers take defects away, so theirs are negative.
constexpr ManItemRepository::Levels Engineers{{
    {"LBLY0493", Currency::RUB, 2000.0f, 0, 1.0f, -0.1f, 1296000.0f, 3, 1200, 100, true, Speed, Comment},
    {"LBLY0494", Currency::RUB, 5000.0f, 10, 1.1f, -0.3f, 2592000.0f, 1, 3600, 300, false, Speed, Comment},
    {"LBLY0495", Currency::RUB, 20000.0f, 20, 1.2f, -0.5f, 5184000.0f, 1, 10800, 600, false, Speed, Comment},
    {"LBLY0496", Currency::Gold, 10.0f, 2, 1.4f, -0.8f, 5184000.0f, 5, 1200, 10, false, Speed, Comment},
}};

}  // namespace

EngineerItemRepository::EngineerItemRepository() : ManItemRepository(ManType::Engineer, Engineers) {}
