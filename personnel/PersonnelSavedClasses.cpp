/*
 * Passes the five saved classes of the personnel to the registry it is given; a further saved
 * class of the personnel needs its own Register call here.
 */
#include "personnel/PersonnelSavedClasses.h"

#include "personnel/HRDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplState.h"
#include "personnel/ManState.h"
#include "personnel/SalaryLog.h"

void RegisterPersonnelSavedClasses(engine::serial::Registry& registry) {
    registry.Register<ManState>();
    registry.Register<HeadEmplState>();
    registry.Register<HeadEmplDataManager>();
    registry.Register<HRDataManager>();
    registry.Register<SalaryLog>();
}
