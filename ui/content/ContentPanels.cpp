#include "ui/content/ContentPanels.h"

#include <string>

#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollHController.h"
#include "ui/content/WindowContentScrollVController.h"

namespace ContentPanels {
namespace {

using engine::form::ThemedUi;

enum class Axis { Vertical, Horizontal };

// The scroll view over the whole panel; its content starts at the top (vertical) or the left (horizontal).
void BuildScrollView(engine::GameObject& root, Axis axis, WindowContentScrollController& panel) {
    // Exactly over the window's content place: a margin would lay the panel over the window's tabs.
    engine::RectTransform& panelRect = engine::RectTransform::Require(root);
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.SetOffsetMin({0, 0});
    panelRect.SetOffsetMax({0, 0});
    engine::RectTransform& view = ThemedUi::Stretch("ScrollView", root);
    engine::RectTransform& viewport = ThemedUi::Stretch("Viewport", view.GetGameObject());
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    // Clear, but a target: drags over the gaps between tiles still scroll.
    viewport.GetGameObject().AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
    engine::RectTransform& content = engine::RectTransform::Create("Content", &viewport.GetGameObject());
    if (axis == Axis::Vertical) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
    }
    content.SetSizeDelta({0, 0});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(axis == Axis::Horizontal);
    scroll.SetVertical(axis == Axis::Vertical);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    panel.scrollView = engine::Handle(&view.GetGameObject());
    panel.scrollPlace = engine::Handle(&content.GetGameObject());
}

void BuildVertical(const engine::Theme& theme, engine::GameObject& root) {
    auto& panel = root.AddComponent<WindowContentScrollVController>();
    BuildScrollView(root, Axis::Vertical, panel);
    panel.initTileColor = true;
    engine::GameObject& preloader = ThemedUi::Stretch("Preloader", root).GetGameObject();
    preloader.SetActive(false);
    panel.preloaderGO = engine::Handle(&preloader);
    engine::GameObject& message = ThemedUi::Stretch("Message", root).GetGameObject();
    panel.messageText =
        engine::Handle(&ThemedUi(theme).Label(message, "", engine::form::TextLook{}, engine::TextAnchor::MiddleCenter));
    message.SetActive(false);
}

}  // namespace

void Register(const engine::Theme& theme) {
    for (const std::string_view name : {WindowTabContentScrollV::BACKGROUND_PREFAB,
                                        WindowTabContentScrollVNoTab::BACKGROUND_PREFAB}) {
        if (engine::Prefabs::Contains(name)) continue;
        engine::Prefabs::Register(std::string(name), [&theme](engine::GameObject& root) { BuildVertical(theme, root); });
    }
    if (!engine::Prefabs::Contains(WindowTabContentScrollH::BACKGROUND_PREFAB))
        engine::Prefabs::Register(std::string(WindowTabContentScrollH::BACKGROUND_PREFAB), [](engine::GameObject& root) {
            BuildScrollView(root, Axis::Horizontal, root.AddComponent<WindowContentScrollHController>());
        });
}

}  // namespace ContentPanels
