/*
 * Builds the level-up row's picture tile and fills it from the entry's description.
 * RegisterTemplate stores a builder that creates the size, background, picture and tap listener;
 * when a tile made from it is initialised, Init puts the entry's icon into the picture. A tap
 * leads through the tile's handle to the entry's own card.
 */
#include "windows/tiles/WindowTileIniterNewLvlInfo.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "engine/form/Form.h"
#include "engine/look/Theme.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "factory/ItemDescription.h"
#include "windows/tiles/TileViews.h"

namespace form = engine::form;

void WindowTileIniterNewLvlInfo::Init() {
    WindowTileIniter::Init();
    try {
        // Without a description or a picture the tile is left as built.
        if (itemDescription && productIcon) SetSpriteImage(*productIcon, itemDescription->IconSprite(), 1.0f);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterNewLvlInfo.Init() | {0}", error.what()));
    }
}

void WindowTileIniterNewLvlInfo::ShowMainEngineerMessage(bool visibleBuyButtons) {
    try {
        if (itemDescription) itemDescription->ShowMainEngineerMessage(visibleBuyButtons, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterNewLvlInfo.ShowMainEngineerMessage() | {0}", error.what()));
    }
}

void WindowTileIniterNewLvlInfo::RegisterTemplate(const engine::Theme& theme) {
    // A template that is already registered is kept, so repeated calls change nothing, even with a
    // different theme.
    if (engine::Prefabs::Contains(TEMPLATE)) return;
    // The builder captures a copy of the theme because it may run after the caller's reference has
    // ended.
    engine::Prefabs::Register(std::string(TEMPLATE), [theme](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetSizeDelta({TILE_SIZE, TILE_SIZE});
        // The window's row lays its tiles out side by side at this size.
        auto& element = root.AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(TILE_SIZE);
        element.SetPreferredHeight(TILE_SIZE);
        root.AddComponent<engine::UiImage>().SetColor({1, 1, 1, 0.2f});
        const form::Form& body =
            TileViews::BuildBody(theme, form::Column({form::Picture({}, 0.9f).Id("icon").Fill()}).Fill(), root);
        auto& tile = root.AddComponent<WindowTileIniterNewLvlInfo>();
        // The lookup uses the id given to the picture in the form above, so both must change
        // together.
        engine::UiImage& picture = body.Get<engine::UiImage>("icon");
        tile.productIcon = picture;
        picture.SetRaycastTarget(true);
        // The button sits on the picture itself. Its listener holds a handle, so a tap after the
        // tile is gone is ignored, and it asks for the card without buy buttons.
        picture.GetGameObject().AddComponent<engine::UIButton>().OnClick().AddListener(
            [handle = engine::Handle(&tile)] {
                if (WindowTileIniterNewLvlInfo* live = handle.Get()) live->ShowMainEngineerMessage(false);
            });
    });
}
