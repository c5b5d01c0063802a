#include "personnel/PersonnelSavedClasses.h"

#include "personnel/ManState.h"

void RegisterPersonnelSavedClasses(engine::serial::Registry& registry) { registry.Register<ManState>(); }
