#pragma once
// The info panel beside a tab's horizontal list: the tab's own header and text, or, for a tab that names a content
// panel template (WindowTabContent::contentPanel), that panel, made once under contentPanel and redrawn every time a
// tab shows it; later tabs of the same info panel reuse the panel made first.
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/content/ContentPanelController.h"

class ItemDescription;
class WindowTabContent;

class DefaultInfoPanelController : public engine::Behaviour {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> infoText;
    engine::Handle<engine::GameObject> contentDefault;
    engine::Handle<engine::GameObject> contentPanel;
    engine::Handle<engine::GameObject> researchInfopanel;
    engine::Handle<ContentPanelController> contentPanelController;
    bool contentPanelInited = false;

    void InitFromWindowTabContent(const WindowTabContent& tabContent);
    // The entry's description in the info text.
    void InitFromItemDescription(const ItemDescription& item);
    void HideItemInfoPanels();
};
