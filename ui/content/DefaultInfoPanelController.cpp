/*
 * Fills the info panel beside a horizontal list. InitFromWindowTabContent chooses by whether the
 * tab names a panel template: without one it shows the default header and text, with one it hides
 * them, makes the panel on first use and redraws it. InitFromItemDescription later replaces just
 * the info text.
 */
#include "ui/content/DefaultInfoPanelController.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/ItemDescription.h"
#include "ui/WindowTabContent.h"

void DefaultInfoPanelController::InitFromItemDescription(const ItemDescription& item) {
    if (engine::Text* text = infoText.Get()) text->SetText(item.ExtendedDescription());
}

// The research panel is optional; with an empty handle nothing happens.
void DefaultInfoPanelController::HideItemInfoPanels() {
    if (engine::GameObject* research = researchInfopanel.Get(); research && research->ActiveSelf())
        research->SetActive(false);
}

void DefaultInfoPanelController::InitFromWindowTabContent(const WindowTabContent& tabContent) {
    try {
        const engine::GameObject* prefab = tabContent.contentPanel.Get();
        engine::GameObject* defaultContent = contentDefault.Get();
        if (!prefab) {
            HideItemInfoPanels();
            if (defaultContent) defaultContent->SetActive(true);
            if (engine::Text* header = headerText.Get()) header->SetText(tabContent.headerTxt);
            if (engine::Text* info = infoText.Get()) info->SetText(tabContent.infoTxt);
            return;
        }
        if (defaultContent) defaultContent->SetActive(false);
        if (!contentPanelInited) {
            // Set before the attempt, so a failed one is logged once and not repeated each time a
            // tab shows.
            contentPanelInited = true;
            GameManager* manager = GameManager::Instance();
            engine::GameObject* parent = contentPanel.Get();
            engine::GameObject* made = manager && parent ? manager->InstantiateUIObject(*prefab) : nullptr;
            if (made) {
                made->SetParent(parent, false);
                contentPanelController = engine::Handle(made->GetComponent<ContentPanelController>());
            } else {
                DebugQuor::LogError("DefaultInfoPanelController.InitFromWindowTabContent() | the panel was not made");
            }
        }
        // Runs on the first showing as well as on later ones; it is skipped if no panel was made
        // or the panel has no such controller.
        if (ContentPanelController* panel = contentPanelController.Get()) panel->UpdateInfo();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DefaultInfoPanelController.InitFromWindowTabContent() | {0}", error.what()));
    }
}
