#pragma once
// The settings window: three panels chosen by three tab buttons. Settings: music and sound, the cloud save's
// auto-sync, a new game, quitting. Profile: the last sync with the sync button, the device id and the user id with
// their copy buttons, the version, the support mail and the two outside links (each shown only while the deployment
// names its address), and the game service with its sign-in button while the service can be had. The cloud save's
// lines show only with a server address requests may go to. Language: one button per language that has texts of its
// own. The panel shown is kept between openings. The promo-code button shows only with a server address too.
#include <string>
#include <string_view>

#include "engine/form/PictureFit.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Toggle.h"
#include "ui/WindowController.h"
#include "windows/settings/QuitSequence.h"

class SettingWindowController final : public WindowController {
public:
    enum class Panels { Setting = 0, Profile = 1, Language = 2 };

    static constexpr int MAX_SYNC_DELAY = 30;
    // Used as they stand: the ids are the same in every language.
    static constexpr std::string_view DEVICE_ID_FORMAT = "Device ID: {0}";
    static constexpr std::string_view USER_ID_FORMAT = "User ID: {0}";
    static constexpr std::string_view VERSION_FORMAT = "{0} {1}";
    static constexpr std::string_view LOGIN_WAITING_TEXT = "Авторизация...";
    static constexpr std::string_view NEW_GAME_LABEL = "LBLY0567";
    static constexpr std::string_view NEW_GAME_CONFIRM_LABEL = "LBLY0568";
    static constexpr std::string_view NEW_GAME_CANCEL_LABEL = "LBLY0303";
    static constexpr std::string_view VERSION_LABEL = "LBLY0569";
    static constexpr std::string_view LOGIN_LABEL = "LBLY0570";
    static constexpr std::string_view LOGIN_WAITING_LABEL = "LBLY0571";
    static constexpr std::string_view LOGOUT_LABEL = "LBLY0572";
    static constexpr std::string_view SYNC_LABEL = "LBLY0574";
    static constexpr std::string_view SYNC_WAITING_LABEL = "LBLY0575";
    static constexpr std::string_view SYNC_TIMEOUT_LABEL = "LBLY0576";
    static constexpr std::string_view NO_INTERNET_LABEL = "LBLY0573";

    Panels currentPanel = Panels::Setting;
    bool syncIsWaiting = false;
    float syncDelay = 0.0f;
    bool loginIsWaiting = false;
    bool signOutIsWaiting = false;
    float loginDelay = 0.0f;
    bool saveSyncStatusToCloud = true;
    QuitSequence quitSequence;

    engine::Handle<engine::Toggle> backtrackToggle;
    engine::Handle<engine::Toggle> otherSoundsToggle;
    engine::Handle<engine::Toggle> autoSyncToggle;
    engine::Handle<engine::UIButton> tabButtonSetting;
    engine::Handle<engine::UIButton> tabButtonProfile;
    engine::Handle<engine::UIButton> tabButtonLanguage;
    std::string tabButtonDefaultSprite;
    std::string tabButtonSelectedSprite;
    // The tab captions' colours on the two images.
    engine::Color tabCaptionDefaultColor;
    engine::Color tabCaptionSelectedColor;
    engine::Handle<engine::GameObject> settingBackground;
    engine::Handle<engine::GameObject> profileBackground;
    engine::Handle<engine::GameObject> languageBackground;
    engine::Handle<engine::UIButton> syncCloudButton;
    engine::Handle<engine::Text> syncCloudButtonText;
    engine::Handle<engine::UIButton> userLoginButton;
    engine::Handle<engine::Text> userLoginButtonText;
    engine::Handle<engine::Text> lastSaveText;
    engine::Handle<engine::Text> deviceIdText;
    engine::Handle<engine::Text> applVersionText;
    engine::Handle<engine::Text> userIdText;
    engine::Handle<engine::Text> gameServiceNameText;
    engine::Handle<engine::form::PictureFit> playServiceIconImage;
    // The service's icon, name and sign-in button.
    engine::Handle<engine::GameObject> gameServiceLine;
    // The cloud save's lines, shown only with a server address requests may go to.
    engine::Handle<engine::GameObject> autoSyncLine;
    engine::Handle<engine::GameObject> syncLine;
    engine::Handle<engine::GameObject> promoCodeButton;
    engine::Handle<engine::UIButton> socialPageButton;
    engine::Handle<engine::UIButton> webSiteButton;

    // The scene's window, by the scene-service look-up.
    static SettingWindowController* Instance();

    void Show() { ShowWindow(0); }
    // The panel is the one kept, whatever tab is asked for.
    void ShowWindow(int activeTabNum) override;
    // The one-second tick: the time-outs of a sync and a sign-in that never answer.
    void DoTimer();
    // The device id, version and user id texts.
    void InitAppInfo();
    void InitUserIdText();
    void InitUserLogInButtonText();
    void SetActiveLogInButton(bool value, bool signOutIsWaitingValue);
    void SetActiveSyncButton(bool value);
    void InitSyncToggleView();
    void EnableAutoSyncToggle(bool value);
    void SetSyncIsWaiting(bool value) { syncIsWaiting = value; }
    // The service name, also while the window is hidden; a failure is swallowed.
    static void InitGameServiceNameTextStatic();

    // The panel its tab turned to, drawn with the tab buttons' images.
    void ShowPanel(Panels panel) {
        currentPanel = panel;
        DrawPanels();
    }
    void ClickTabButtonSetting() { SelectPanel(Panels::Setting); }
    void ClickTabButtonProfile() { SelectPanel(Panels::Profile); }
    void ClickTabButtonLanguage() { SelectPanel(Panels::Language); }
    void BackTrackButtonOnClick(bool value);
    void OtherSoundsButtonOnClick(bool value);
    void StartNewGameButtonOnClick();
    void QuitGame() { quitSequence.Start(); }
    // Signs in (offline: the service's internet error) or out.
    void UserLogInButtonOnClick();
    void AutoSyncButtonOnClick(bool value);
    // Syncs now, the button waiting for the answer.
    void SyncCloudRequest();
    void DeviceIdCopyToClipboard();
    void UserIdCopyToClipboard();
    void SendSupportEmail();
    void PromoCodeOnclick();
    void GoToVKOnClick();
    void GoToWebSiteOnClick();

    // The mail's body: two line breaks, then the version, device id and user id texts on lines of their own.
    std::string BuildSupportEmailBody() const;
    // URL escaping with every blank as "%20", never "+".
    static std::string FormatURL(std::string_view text);
    // The sign-in button's caption by its state.
    static std::string_view LoginButtonLabel(bool interactable, bool signedIn);

protected:
    // Its tab buttons are its own, none made from the shared template: a tab per panel, for the window base.
    void InitTabs() override;
    void Update() override;

private:
    void InitView();
    void SelectPanel(Panels panel);
    void DrawPanels();
    static void OpenLink(std::string_view url);
};
