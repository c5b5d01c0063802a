#pragma once
// The payment help, opened from the store window: what to do when a payment went wrong, with the main engineer's
// portrait and a button that writes to support.
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "story/MainEngineerDialogController.h"
#include "ui/WindowController.h"

class DonateHelpWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "DonateHelpWindow";
    static constexpr std::string_view TITLE_LABEL = "DONATE_HELP_TITLE";
    static constexpr std::string_view EMAIL_BUTTON_LABEL = "DONATE_HELP_EMAIL";
    static constexpr std::string_view INFO_LABEL = "LBLY0538";
    static constexpr std::string_view OLD_SYSTEM_INFO_LABEL = "LBLY0539";
    // Systems below this major version get the old-system text.
    static constexpr int OLD_SYSTEM_VERSION = 6;

    engine::Handle<engine::Text> androidInfoText;
    engine::Handle<MainEngineerDialogController> engineerView;

    static DonateHelpWindowController* Instance();
    // The help text for a major system version; 0 is unknown.
    static std::string_view InfoLabel(int systemVersion);

    void Show() { ShowWindow(0); }
    void ShowWindow(int activeTabNum) override;
    void CloseWindow() override;
    void EmailButtonOnClick();

protected:
    void Start() override;
};
