/*
 * Switches the portrait's object and its canvas on and off together, and sets the canvas order
 * when showing. A missing canvas is tolerated, and then only the object is switched.
 */
#include "story/MainEngineerDialogController.h"

#include "engine/object/GameObject.h"

void MainEngineerDialogController::Show(int sortOrder) {
    GetGameObject().SetActive(true);
    if (engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(true);
        // The canvas must override the sorting for its own order to count.
        own->SetOverrideSorting(true);
        own->SetSortingOrder(sortOrder);
    }
}

void MainEngineerDialogController::Hide() {
    GetGameObject().SetActive(false);
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
}
