#pragma once
// The ten status titles from the top bar's level panel: passed, current with its progress, and to come, scrolled to
// the current title (again on the first scroll of the window's life).
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/WindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

class PlayerStatusWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "PlayerStatusWindow";
    static constexpr std::string_view TITLE_LABEL = "PLAYER_STATUS_TITLE";

    float tileOffsetY = 8.0f;
    engine::Handle<WindowContentScrollVController> scrollVlow;
    // The place the list panel is made in on the first show.
    engine::Handle<engine::GameObject> listPlace;
    WindowTabContentScrollV windowTabContentScrollV;
    bool statusScrollListIsIniter = false;
    engine::Handle<engine::ScrollRect> scrollRectStatus;
    bool scrollStatusIsInited = false;

    static PlayerStatusWindowController* Instance();
    static void Register(const engine::Theme& theme);
    static PlayerStatusWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    static void ShowPlayerStatusWindow();
    void ShowWindow(int activeTabNum) override;
    void ActivateStatusTab() { InitScrollList(); }
    void OnScrollingStatusScroll();

private:
    void InitScrollList();
    void MakePanel();
};
