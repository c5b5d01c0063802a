/*
 * Passes a UI reset to the window controller, then the info cloud.
 */
#include "ui/UiState.h"

#include "ui/InfoCloudDialog.h"
#include "ui/WindowController.h"

void ResetUiState() {
    WindowController::ResetStatics();
    InfoCloudDialog::ResetStatics();
}
