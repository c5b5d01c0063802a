#pragma once
// The drawer of a window's tab button: the tab's icon at the tab's size, and the face that tells the chosen tab
// from the others. The window base hands it the tab once, when it makes the button; the tab switches the face.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/view/Animator.h"
#include "engine/widgets/UiImage.h"

class WindowTab;

class TabButtonIniter : public engine::Component {
public:
    static constexpr std::string_view RUN_BLINK_TRIGGER = "RunBlink";

    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::UiImage> bgImage;
    std::string tabId;
    engine::Handle<engine::Animator> animator;
    std::string activeSprite;
    std::string inactiveSprite;
    // Our tab row is lower than the sizes the windows ask for: an icon keeps its proportions and is scaled down to
    // this height when it is taller (0: no limit).
    float maxIconHeight = 0.0f;

    // The icon (kept when empty), the tab's id, and the icon's size unless it is (0, 0), which keeps the
    // template's own.
    void Init(const std::string& icon, engine::Vector2 size, std::string_view id);
    virtual void InitView(bool isActive);
    // Nothing in this class: a button of its own kind takes its caption from the tab.
    virtual void InitFromWindowTab(const WindowTab& tab);
    void InitEduView();
    void RunBlinkAnimation();

    bool IsEngineerShopTab() const { return tabId == "ENGINEERS_TABID"; }
    bool IsMaterialShopTab() const { return tabId == "MATERIALSSHOP_TABID"; }
    bool IsPremiumResearchTab() const { return tabId == "PREMIUM_RESEARCH_TABID"; }
    bool IsWorkshopTab() const { return tabId == "WORKSHOP_LIST_TABID"; }
    bool IsMachineResearchTab() const { return tabId == "MACHINES_RESEARCH_LIST_TABID"; }

protected:
    void OnEnable() override { InitEduView(); }
};
