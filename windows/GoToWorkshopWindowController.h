#pragma once
// The list of the player's workshops: a tile per saved workshop, scrolled to the current one (again on the first
// scroll of the window's life), and the button that opens the workshop shop while fewer than MAX_WORKSHOP_QTY
// workshops exist.
#include <cstdint>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/WindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

class GoToWorkshopWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "GoToWorkshopWindow";
    static constexpr std::int32_t MAX_WORKSHOP_QTY = 100;

    engine::Handle<WindowContentScrollVController> scrollVController;
    // The place the list panel is made in on the first show.
    engine::Handle<engine::GameObject> listPlace;
    engine::Handle<engine::UIButton> buyWorkshopButton;
    WindowTabContentScrollV windowTabContentScrollV;
    bool scrollListIsIniter = false;
    engine::Handle<engine::ScrollRect> scrollRect;
    bool scrollIsInited = false;

    static GoToWorkshopWindowController* Instance();
    static void Register();
    static GoToWorkshopWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    static bool IsShown();
    // The buy button's rule: shown while fewer than MAX_WORKSHOP_QTY workshops exist.
    static bool BuyButtonShown(std::size_t workshops) { return workshops < MAX_WORKSHOP_QTY; }
    // The open window decides again on its buy button.
    static void InitBuyButton();

    void ShowGoToWorkshopWindow() { ShowWindow(0); }
    void ShowWindow(int activeTabNum) override;
    // The new-workshop lesson pulses the buy button.
    void InitEduView() override;
    void ActivateTab() {
        InitScrollList();
        InitBuyButtonInteractable();
    }
    void InitScrollList();
    void InitBuyButtonInteractable();
    // The current workshop's place in the saved list; 0 when it is not there.
    static int GetCurrentScrollPosition();
    void OnScrollingStatusScroll();
    void BuyWorkshop();

private:
    void MakePanel();
};
