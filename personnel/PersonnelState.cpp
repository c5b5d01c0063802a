/*
 * Resets the personnel by handing the call on to HeadEmplDescription's own reset.
 */
#include "personnel/PersonnelState.h"

#include "personnel/HeadEmplDescription.h"

void ResetPersonnelState() { HeadEmplDescription::ResetStatics(); }
