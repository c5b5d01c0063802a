/*
 * Lists the player's titles in a scrolling panel and keeps the current one in view. Register has
 * to run before Build, because Build looks the window up by the name stored there and Register
 * also provides the row template. Build leaves the window hidden and without a list. ShowWindow
 * makes the panel on first need, runs the base show, fills the panel through InitScrollList and
 * then hooks the scroll callback. The panel and the tile list are kept between shows, while the
 * scroll position is set again on each show.
 */
#include "windows/status/PlayerStatusWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/PlayerStatusDescription.h"
#include "economy/PlayerStatusManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/Prefabs.h"
#include "ui/UiWindows.h"
#include "ui/content/ListPanelHost.h"
#include "ui/lists/WindowTileListScroll.h"
#include "ui/widgets/GrayscaleImage.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterPlayerStatus.h"

namespace {

namespace form = engine::form;

constexpr float RowHeight = 110.0f;
constexpr float NameWidth = 420.0f;
constexpr float BarWidth = 360.0f;
constexpr float BarHeight = 18.0f;
constexpr float StarSize = 40.0f;

// The "list" spacer is only a reserved place: Build stores its object in listPlace and MakePanel
// later puts the scroll panel there. Renaming an id here means changing the lookup in Build too.
form::WindowDescription Describe(const engine::Theme& theme) {
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.placement.fillWidth = true;
    window.placement.fillHeight = true;
    window.placement.margin = UiWindows::DefaultWindowMargin;
    window.root = form::Panel({UiWindows::TitleRow(theme), form::Spacer().Id("list")})
                      .Fill()
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(theme.SpacingOf("gap"));
    return window;
}

// The builder lambda runs later, when a tile is made, and holds the theme by reference, so the
// theme has to outlive the registered template.
void RegisterTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(PlayerStatusDescription::TILE_TEMPLATE), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        // The icon is a square that leaves one gap above and one below it in the row: with a gap
        // of 10 it would be 110 - 2 * 10 = 90 high.
        const float icon = RowHeight - 2 * gap;
        const form::Part body =
            form::Row({form::Picture({}, 1.0f).Id("icon").Size(icon, icon),
                       form::Label("").Id("name").Text({"body", "text", true}).Width(NameWidth),
                       form::Column({form::Progress(0.0f).Id("progress").Size(BarWidth, BarHeight)}).Id("progressBack"),
                       form::Spacer().FillWidth(),
                       form::Icon(engine::IconKind::Xp).Id("star").Size(StarSize, StarSize)})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill()
                .Pad(theme.SpacingOf("padding"));
        form::Form& built = TileViews::BuildBody(theme, body, root);
        // The tile component gets its parts by the ids given in the row above, so ids and lookups
        // have to change together. The two text colours are copied from the theme here, once per
        // tile.
        auto& tile = root.AddComponent<WindowTileIniterPlayerStatus>();
        tile.iconImage = built.Get<engine::UiImage>("icon");
        tile.statusNameText = built.Get<engine::Text>("name");
        tile.progressBackgroundImage = built.GetObject("progressBack");
        tile.progressFullImage = built.GetObject("progress");
        tile.starImage = built.GetObject("star");
        tile.enabledTextColor = theme.ColorOf("text");
        tile.disabledTextColor = theme.ColorOf("textMuted");
        // The picture may consist of several images, so each one under "icon" gets its own
        // GrayscaleImage. The true argument takes in inactive ones as well.
        for (engine::UiImage* image : built.GetObject("icon").GetComponentsInChildren<engine::UiImage>(true))
            image->GetGameObject().AddComponent<GrayscaleImage>();
    });
}

}  // namespace

PlayerStatusWindowController* PlayerStatusWindowController::Instance() {
    return SceneService<PlayerStatusWindowController>::Find();
}

void PlayerStatusWindowController::Register(const engine::Theme& theme) {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
    // The template is shared by name, so a second call leaves the one already registered in place.
    if (!engine::Prefabs::Contains(PlayerStatusDescription::TILE_TEMPLATE)) RegisterTile(theme);
}

PlayerStatusWindowController* PlayerStatusWindowController::Build(const engine::Theme& theme,
                                                                  engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    // Without a built form there is nothing to attach the controller to, and the caller has to
    // expect nullptr.
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<PlayerStatusWindowController>();
    built->Get<engine::Text>("title").SetText(LangManager::Translate(TITLE_LABEL));
    window.listPlace = engine::Handle(&built->GetObject("list"));
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
    return &window;
}

void PlayerStatusWindowController::ShowPlayerStatusWindow() {
    if (PlayerStatusWindowController* window = Instance()) window->ShowWindow(0);
}

void PlayerStatusWindowController::MakePanel() {
    // The panel is made once and reused while its handle is live. If making it fails, the handle
    // stays empty and the next show tries again.
    if (scrollVlow) return;
    if (WindowContentScrollVController* made = ListPanelHost::MakeVerticalPanel(listPlace.Get(), "PlayerStatusWindowController"))
        scrollVlow = engine::Handle(made);
}

void PlayerStatusWindowController::ShowWindow(int activeTabNum) {
    try {
        MakePanel();
        // The tile offset is handed over before InitScrollList gives the panel its content.
        if (WindowContentScrollVController* panel = scrollVlow.Get()) panel->tileOffetY = tileOffsetY;
        WindowController::ShowWindow(activeTabNum);
        ActivateStatusTab();
        if (InfoPanelController* hud = InfoPanelController::Instance()) hud->PlayerStatusTextAnimationEnable(false);
        // The callback holds a handle instead of this, so a scroll reported after the window is
        // gone does nothing.
        ListPanelHost::FollowScroll(scrollVlow.Get(), scrollRectStatus, [handle = engine::Handle(this)] {
            if (PlayerStatusWindowController* live = handle.Get()) live->OnScrollingStatusScroll();
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerStatusWindowController.ShowWindow() | {0}", error.what()));
    }
}

void PlayerStatusWindowController::InitScrollList() {
    try {
        // The tile list is built on the first show only. The flag is set after the list has been
        // stored, so an exception while building leaves it false and the next show builds again.
        if (!statusScrollListIsIniter) {
            auto list = std::make_unique<WindowTileListScroll>();
            list->InitFromList(PlayerStatusManager::Instance().PlayerStatusList());
            windowTabContentScrollV.scrollItemList = std::move(list);
            statusScrollListIsIniter = true;
        }
        // The tiles are kept between shows, so this flag asks for them to be set up anew, and it
        // has to be set before Init receives the content.
        windowTabContentScrollV.needReinit = true;
        WindowContentScrollVController* panel = scrollVlow.Get();
        if (!panel) return;
        panel->Init(this, &windowTabContentScrollV);
        // The numeric value of the current status is used as the scroll position, so the list has
        // to keep the order of the status values.
        panel->SetScrollPosition(static_cast<int>(PlayerStatusManager::Instance().CurrentStatus()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerStatusWindowController.InitScrollList() | {0}", error.what()));
    }
}

void PlayerStatusWindowController::OnScrollingStatusScroll() {
    try {
        engine::ScrollRect* scroll = scrollRectStatus.Get();
        WindowContentScrollVController* panel = scrollVlow.Get();
        // This works once in the window's life, as the flag is never cleared. A call that comes
        // before the scroll or the panel exists returns without using up that one time.
        if (scrollStatusIsInited || !scroll || !panel) return;
        // Movement is stopped first, otherwise the remaining speed of the scroll could carry the
        // list away from the position set below.
        scroll->StopMovement();
        // The flag goes up before the position changes, so if that change raises the scroll
        // callback again, the nested call returns at once.
        scrollStatusIsInited = true;
        panel->SetScrollPosition(static_cast<int>(PlayerStatusManager::Instance().CurrentStatus()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayerStatusWindowController.OnScrollingStatusScroll() | {0}", error.what()));
    }
}
