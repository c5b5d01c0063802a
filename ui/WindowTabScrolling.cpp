/*
 * Switches a tab's button and panel together. Activate lights the button, makes the panel if there
 * is none, fills it and then shows it; Deactivate only hides it, so the next activation reuses the
 * same panel through the kept handles.
 */
#include "ui/WindowTabScrolling.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "ui/TabButtonIniter.h"
#include "ui/WindowController.h"

WindowTabScrolling::WindowTabScrolling(WindowController& window, std::shared_ptr<WindowTabContent> content)
    : windowTabContent(std::move(content)), window_(&window) {}

void WindowTabScrolling::InitContentTileController(WindowContentController& controller, WindowTabContent& content) {
    controller.Init(window_, &content);
}

void WindowTabScrolling::Activate() {
    // A failure is logged and ends the activation there: if filling the panel throws, the steps
    // that show it and set the title are skipped, though the button is already lit.
    try {
        if (TabButtonIniter* button = ButtonIniter()) button->InitView(true);
        if (!contentTileControl) {
            const engine::GameObject* prefab = windowTabContent->GetBackgroundPrefab();
            GameManager* gameManager = GameManager::Instance();
            // Without a template or a GameManager both handles stay empty, so the next activation
            // tries again.
            if (engine::GameObject* made = prefab && gameManager ? gameManager->InstantiateUIObject(*prefab) : nullptr) {
                engine::GameObject* parent = contentParent.Get();
                made->SetParent(parent ? parent : &window_->GetGameObject(), false);
                contentTileControl = engine::Handle(made);
                contentTileController = engine::Handle(made->GetComponent<WindowContentController>());
            }
        }
        if (WindowContentController* controller = contentTileController.Get())
            InitContentTileController(*controller, *windowTabContent);
        if (engine::GameObject* panel = contentTileControl.Get()) panel->SetActive(true);
        // An empty caption leaves the window's present title standing.
        if (!tabCaption.empty()) window_->SetHeaderText(tabCaption);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTabScrolling.Activate() | {0}", error.what()));
    }
}

void WindowTabScrolling::Deactivate() {
    if (TabButtonIniter* button = ButtonIniter()) button->InitView(false);
    if (engine::GameObject* panel = contentTileControl.Get()) panel->SetActive(false);
}
