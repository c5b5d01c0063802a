/*
 * Ties each window's name to the function that describes it, since the dialog and the heads-up
 * display are built by name alone.
 */
#include "app/demo/DemoWindows.h"

#include "app/demo/ConfirmDialog.h"
#include "app/demo/Hud.h"
#include "app/demo/WorkshopWindow.h"
#include "engine/form/WindowDescriptions.h"

namespace joinery::demo {

void RegisterDemoWindows() {
    using engine::form::WindowDescriptions;
    WindowDescriptions::Register(WorkshopWindow::Title, &WorkshopWindow::Describe);
    WindowDescriptions::Register(ConfirmDialog::Name, &ConfirmDialog::Describe);
    WindowDescriptions::Register(Hud::Name, &Hud::Describe);
}

}  // namespace joinery::demo
