/*
 * Stores the window and the tab content before calling InitEduView, so an override can already
 * read both.
 */
#include "ui/content/WindowContentController.h"

#include "ui/WindowController.h"

void WindowContentController::Init(::WindowController* window, ::WindowTabContent* tabContent) {
    windowController_ = engine::Handle(window);
    windowTabContent_ = tabContent;
    InitEduView();
}
