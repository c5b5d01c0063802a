#include "windows/WindowsState.h"

#include "windows/UIManager.h"

void ResetWindowsState() { UIManager::ResetStatics(); }
