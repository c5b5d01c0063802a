/*
 * Opening the window refreshes toggles, lines and texts from the stored settings and the online
 * services, and clicks pass the player's choice back to them. A sync or sign-in is not awaited in
 * place: its wait lives in flags that Update compares with the sign-in state, while DoTimer counts
 * ticks and ends a wait that lasts too long. SetActiveSyncButton and SetActiveLogInButton change
 * flag, counter and button together, so a wait should start and end through them. Tab clicks go
 * through the window base and come back by PanelTab to ShowPanel, which records the panel for the
 * next opening.
 */
#include "windows/settings/SettingWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/CryptoStr.h"
#include "core/utils/TextFormat.h"
#include "engine/app/DesktopServices.h"
#include "engine/look/EmblemArt.h"
#include "engine/widgets/UiImage.h"
#include "engine/time/Time.h"
#include "online/gs/GSManager.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/server/ServerApi.h"
#include "online/sync/CloudSaveManager.h"
#include "ui/InfoActionDialogController.h"
#include "windows/hud/InfoPanelController.h"

namespace {

// Compares with the object's own active flag first, so a refresh that changes nothing makes no
// SetActive call. A dead handle is skipped.
void ShowIf(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get(); live && live->ActiveSelf() != shown) live->SetActive(shown);
}

// The image is looked up on the button itself and the caption among its children. Either may be
// absent, and the other is still drawn.
void DrawTab(const engine::Handle<engine::UIButton>& button, const SettingWindowController& window, bool selected) {
    engine::UIButton* live = button.Get();
    if (!live) return;
    if (auto* face = live->GetComponent<engine::UiImage>())
        face->SetSprite(selected ? window.tabButtonSelectedSprite : window.tabButtonDefaultSprite);
    if (auto* caption = live->GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->SetColor(selected ? window.tabCaptionSelectedColor : window.tabCaptionDefaultColor);
}

// One panel's tab as the window base sees it: turning to it shows that panel.
class PanelTab final : public WindowTab {
public:
    // The window is held by plain reference, so a tab must not be used after its window is gone.
    PanelTab(SettingWindowController& window, SettingWindowController::Panels panel) : window_(window), panel_(panel) {}
    // Calls ShowPanel and not SelectPanel, which would ask the base to turn to this same tab
    // again.
    void Activate() override { window_.ShowPanel(panel_); }
    // Nothing to undo here: DrawPanels hides the other two panels when the next one is shown.
    void Deactivate() override {}
    engine::Vector3 TabButtonOffset() const override { return {}; }

private:
    SettingWindowController& window_;
    SettingWindowController::Panels panel_;
};

// Update calls this every frame for several texts, so an equal value is dropped before it reaches
// SetText.
void SetTextIfChanged(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* live = text.Get(); live && live->GetText() != value) live->SetText(std::move(value));
}

}  // namespace

SettingWindowController* SettingWindowController::Instance() { return SceneService<SettingWindowController>::Find(); }

void SettingWindowController::ShowWindow(int activeTabNum) {
    (void)activeTabNum;
    // A failed refresh is logged and the window still opens, with whatever InitView had drawn by
    // then.
    try {
        InitView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.InitView() | {0}", error.what()));
    }
    // The enum value doubles as the tab number: with the profile panel kept, the base is asked for
    // tab 1.
    WindowController::ShowWindow(static_cast<int>(currentPanel));
}

// The tabs must be added in the order of the Panels values, because SelectPanel and ShowWindow use
// a panel's number as its tab number.
void SettingWindowController::InitTabs() {
    const std::pair<engine::UIButton*, Panels> tabs[] = {{tabButtonSetting.Get(), Panels::Setting},
                                                          {tabButtonProfile.Get(), Panels::Profile},
                                                          {tabButtonLanguage.Get(), Panels::Language}};
    for (const auto& [button, panel] : tabs) {
        auto tab = std::make_shared<PanelTab>(*this, panel);
        // A missing button still gets its tab, just without a button object; skipping it would
        // shift the numbers of the tabs after it.
        if (button) tab->tabButton = engine::Handle<engine::GameObject>(&button->GetGameObject());
        tabList.push_back(std::move(tab));
    }
}

void SettingWindowController::InitView() {
    DrawPanels();
    SettingManager& settings = SettingManager::Instance();
    // The toggles are set without notifying, since their listeners would write the value just read
    // back into the settings.
    if (engine::Toggle* music = backtrackToggle.Get()) music->SetIsOnWithoutNotify(settings.PlayBacktrack());
    if (engine::Toggle* sounds = otherSoundsToggle.Get()) sounds->SetIsOnWithoutNotify(settings.PlayOtherSounds());
    try {
        // The flag goes to CloudSaveManager::Disable when auto-sync is turned off. It is down here
        // because the toggle is being set by the window and not by the player.
        saveSyncStatusToCloud = false;
        if (engine::Toggle* sync = autoSyncToggle.Get()) sync->SetIsOnWithoutNotify(settings.CloudSaveEnabled());
    } catch (const std::exception&) {
        // Only the toggle's look is at stake.
    }
    // Stands after the catch, so a failed read of the setting can't leave the flag down for later
    // clicks.
    saveSyncStatusToCloud = true;
    const GSManager& manager = GSManager::Instance();
    ShowIf(gameServiceLine, manager.IsAvailable());
    // An empty address means there is no server to ask, and both cloud lines are then hidden
    // together.
    const bool cloudSave = !ServerApi::BuildSavedDataUrl().empty();
    ShowIf(autoSyncLine, cloudSave);
    ShowIf(syncLine, cloudSave);
    ShowIf(promoCodeButton, !ServerApi::BuildRequestUrl(PromocodeWindowController::PROMOCODE_FILE_NAME).empty());
    if (engine::form::PictureFit* icon = playServiceIconImage.Get())
        icon->Show(GSManager::IconSprite(manager.Icon()), {engine::EmblemArt::Size, engine::EmblemArt::Size});
    SetTextIfChanged(gameServiceNameText, manager.GameServiceName());
    InitAppInfo();
}

void SettingWindowController::Update() {
    try {
        // The one sign-in state that the rest of this pass works with, so button, caption and
        // toggle agree within a frame.
        const bool signedIn = GSManager::Instance().CloudIsReady(false);
        SetTextIfChanged(lastSaveText, CloudSaveManager::Instance().GetSyncDateStr(false));
        // The button can be pressed only when signed in with no sync waiting. It is written just
        // when that result differs from what the button has now.
        if (engine::UIButton* sync = syncCloudButton.Get(); sync && sync->Interactable() != (!syncIsWaiting && signedIn))
            sync->SetInteractable(!syncIsWaiting && signedIn);
        const engine::UIButton* syncButton = syncCloudButton.Get();
        // The waiting caption needs a disabled button and a signed-in player. Signed out, the
        // button is disabled too but keeps the plain caption, as no sync is running.
        SetTextIfChanged(syncCloudButtonText,
                         LangManager::Translate(syncButton && !syncButton->Interactable() && signedIn ? SYNC_WAITING_LABEL
                                                                                                     : SYNC_LABEL));
        // A wait ends when the state it waits for arrives: signed in for a sign-in, signed out for
        // a sign-out. The call clears both flags and enables the button, so the caption below is
        // already chosen for the enabled button.
        if ((loginIsWaiting && signedIn) || (signOutIsWaiting && !signedIn)) SetActiveLogInButton(true, false);
        const engine::UIButton* login = userLoginButton.Get();
        SetTextIfChanged(userLoginButtonText,
                         LangManager::Translate(LoginButtonLabel(login && login->Interactable(), signedIn)));
        // Works one way only: losing the sign-in disables the toggle, and EnableAutoSyncToggle is
        // what makes it usable again.
        if (engine::Toggle* sync = autoSyncToggle.Get(); sync && sync->Interactable() && !signedIn)
            sync->SetInteractable(false);
        // QuitGame merely starts the sequence; its time is fed from here, frame by frame.
        quitSequence.Step(engine::Time::DeltaTime());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.Update() | {0}", error.what()));
    }
}

void SettingWindowController::DoTimer() {
    try {
        // The counter moves only while a sync is waiting. With a limit of 30, tick 30 still passes
        // and tick 31 ends the wait.
        if (syncIsWaiting && ++syncDelay > MAX_SYNC_DELAY) {
            // Clears the flag and the counter, so the message below is shown once for a wait and
            // not again on the next tick.
            SetActiveSyncButton(true);
            InfoActionDialogController::ShowMessageStatic(SYNC_TIMEOUT_LABEL);
        }
        // Sign-in and sign-out share one counter, and SetActiveLogInButton restarts it at zero for
        // each of them.
        if ((loginIsWaiting || signOutIsWaiting) && ++loginDelay > MAX_SYNC_DELAY) {
            SetActiveLogInButton(true, false);
            SettingManager::Instance().SetGSLoginProcessIsActive(false);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.DoTimer() | {0}", error.what()));
    }
}

// The copy buttons and the support mail read these texts back from the screen, so they have to be
// filled before either is used.
void SettingWindowController::InitAppInfo() {
    SetTextIfChanged(deviceIdText, TextFormat::Format(DEVICE_ID_FORMAT, SettingManager::DeviceUniqueIdentifier()));
    SetTextIfChanged(applVersionText, TextFormat::Format(VERSION_FORMAT, LangManager::Translate(VERSION_LABEL),
                                                         InfoPanelController::APP_VERSION));
    InitUserIdText();
}

void SettingWindowController::InitUserIdText() {
    try {
        // The id signs the player in, so only its digest is shown.
        const std::string playerId = GSManager::Instance().PlayerId();
        // With no player the line stays at "User ID: " and nothing after it, instead of showing
        // the digest of an empty string.
        SetTextIfChanged(userIdText, TextFormat::Format(USER_ID_FORMAT,
                                                        playerId.empty() ? std::string() : CryptoStr::CreateMD5Str(playerId)));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.InitUserIdText() | {0}", error.what()));
    }
}

// Reads the button's present state, so a caller that changes it has to do so before calling this.
void SettingWindowController::InitUserLogInButtonText() {
    const engine::UIButton* login = userLoginButton.Get();
    SetTextIfChanged(userLoginButtonText, LangManager::Translate(LoginButtonLabel(
                                              login && login->Interactable(), GSManager::Instance().UserIsAuthenticated())));
}

void SettingWindowController::SetActiveLogInButton(bool value, bool signOutIsWaitingValue) {
    // Comes before the caption, which is chosen by whether the button can be pressed.
    if (engine::UIButton* login = userLoginButton.Get()) login->SetInteractable(value);
    if (value)
        InitUserLogInButtonText();
    else
        SetTextIfChanged(userLoginButtonText, std::string(LOGIN_WAITING_TEXT));
    // (false, false) starts a sign-in wait and (true, false) ends both waits. With true as the
    // second value only the sign-out flag is raised, and the sign-in flag stays as it was.
    if (signOutIsWaitingValue) {
        signOutIsWaiting = true;
    } else {
        loginIsWaiting = !value;
        signOutIsWaiting = false;
    }
    loginDelay = 0.0f;
}

// False starts a wait and true ends it. The counter is zeroed both ways, so a new sync gets the
// full time.
void SettingWindowController::SetActiveSyncButton(bool value) {
    if (engine::UIButton* sync = syncCloudButton.Get()) sync->SetInteractable(value);
    SetTextIfChanged(syncCloudButtonText, LangManager::Translate(value ? SYNC_LABEL : SYNC_WAITING_LABEL));
    syncIsWaiting = !value;
    syncDelay = 0.0f;
}

void SettingWindowController::InitSyncToggleView() {
    const bool enabled = SettingManager::Instance().CloudSaveEnabled();
    // Uses SetIsOn and not the silent setter of InitView, hence the comparison: a toggle already
    // showing the stored value is left alone.
    if (engine::Toggle* sync = autoSyncToggle.Get(); sync && sync->IsOn() != enabled) sync->SetIsOn(enabled);
}

void SettingWindowController::EnableAutoSyncToggle(bool value) {
    if (engine::Toggle* sync = autoSyncToggle.Get()) sync->SetInteractable(value);
}

void SettingWindowController::InitGameServiceNameTextStatic() {
    try {
        if (SettingWindowController* window = Instance())
            SetTextIfChanged(window->gameServiceNameText, GSManager::Instance().GameServiceName());
    } catch (const std::exception&) {
        // Only the name's language is at stake.
    }
}

void SettingWindowController::SelectPanel(Panels panel) {
    // With a tab in place the base does the turning, and PanelTab::Activate then calls ShowPanel.
    // Without one the panel is set and drawn directly.
    if (HasTab(static_cast<int>(panel))) {
        ActiveTab(static_cast<int>(panel));
        return;
    }
    currentPanel = panel;
    DrawPanels();
}

// Everything is derived from currentPanel, so one panel and its tab are shown as chosen and the
// other two are not. Set the field before calling.
void SettingWindowController::DrawPanels() {
    ShowIf(settingBackground, currentPanel == Panels::Setting);
    ShowIf(profileBackground, currentPanel == Panels::Profile);
    ShowIf(languageBackground, currentPanel == Panels::Language);
    DrawTab(tabButtonSetting, *this, currentPanel == Panels::Setting);
    DrawTab(tabButtonProfile, *this, currentPanel == Panels::Profile);
    DrawTab(tabButtonLanguage, *this, currentPanel == Panels::Language);
}

void SettingWindowController::BackTrackButtonOnClick(bool value) { SettingManager::Instance().SetPlayBacktrack(value); }

void SettingWindowController::OtherSoundsButtonOnClick(bool value) {
    SettingManager::Instance().SetPlayOtherSounds(value);
}

void SettingWindowController::StartNewGameButtonOnClick() {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    // No dialog means no confirmation, so the new game is not started either.
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(NEW_GAME_LABEL);
    request.leftButtonTxt = LangManager::Translate(NEW_GAME_CONFIRM_LABEL);
    request.rightButtonTxt = LangManager::Translate(NEW_GAME_CANCEL_LABEL);
    // The answer comes later, when the window may be gone, so the action keeps a handle and not a
    // plain pointer. The new game starts even if the window no longer lives.
    request.leftButtonAction = [window = engine::Handle<SettingWindowController>(*this)] {
        try {
            if (SettingWindowController* live = window.Get()) live->CloseWindow();
            if (GameManager* manager = GameManager::Instance()) manager->StartNewGameKeepingOldSaves();
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("SettingWindowController.StartNewGameButtonOnClick() | {0}", error.what()));
        }
    };
    dialog->ShowDialog(std::move(request));
}

void SettingWindowController::AutoSyncButtonOnClick(bool value) {
    try {
        // Only turning off passes saveSyncStatusToCloud on. A turn-off during the sign-out in
        // UserLogInButtonOnClick hands over false, one by the player's tap true.
        if (value)
            CloudSaveManager::Instance().Enable(true);
        else
            CloudSaveManager::Instance().Disable(false, saveSyncStatusToCloud);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.AutoSyncButtonOnClick() | {0}", error.what()));
    }
}

void SettingWindowController::PromoCodeOnclick() {
    if (PromocodeWindowController* window = PromocodeWindowController::Instance()) window->Show();
}

void SettingWindowController::SyncCloudRequest() {
    // Checked before the button is touched, so an offline tap shows the message and starts no
    // wait.
    if (!Zorv::Core::CoreUtils::HasInternet()) {
        InfoActionDialogController::ShowMessageStatic(NO_INTERNET_LABEL);
        return;
    }
    // The wait starts before the request, so an answer that comes at once can end it and is not
    // overwritten afterwards.
    SetActiveSyncButton(false);
    CloudSaveManager& cloud = CloudSaveManager::Instance();
    cloud.SetAllowEnableSyncButton();
    cloud.DoSaveRequest(true, true, nullptr);
}

void SettingWindowController::UserLogInButtonOnClick() {
    GSManager& manager = GSManager::Instance();
    if (!manager.UserIsAuthenticated()) {
        if (!Zorv::Core::CoreUtils::HasInternet()) {
            manager.ShowLoginInternetError();
            return;
        }
        // Set ahead of the sign-in call, so the request is already noted whenever the answer
        // comes.
        manager.hasSyncStatusRequest = true;
        manager.UserLogIn(true);
        return;
    }
    // Lowered for the length of the sign-out, so that auto-sync turned off by it is not passed on
    // as the player's own choice. The flag is raised again after the catch, on failure too.
    saveSyncStatusToCloud = false;
    try {
        manager.UserSignOut();
    } catch (const std::exception&) {
        // The sign-out logs its own failures.
    }
    saveSyncStatusToCloud = true;
}

void SettingWindowController::DeviceIdCopyToClipboard() {
    if (const engine::Text* text = deviceIdText.Get()) Singleton::CopyToClipboard(*text);
}

void SettingWindowController::UserIdCopyToClipboard() {
    if (const engine::Text* text = userIdText.Get()) Singleton::CopyToClipboard(*text);
}

void SettingWindowController::SendSupportEmail() {
    try {
        Singleton::SendSupportEmail(BuildSupportEmailBody());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.SendSupportEmail() | {0}", error.what()));
    }
}

void SettingWindowController::GoToVKOnClick() { OpenLink(DeploymentSettings::Current().socialPageUrl); }

void SettingWindowController::GoToWebSiteOnClick() { OpenLink(DeploymentSettings::Current().webSiteUrl); }

void SettingWindowController::OpenLink(std::string_view url) {
    try {
        engine::DesktopServices::OpenUrl(std::string(url));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingWindowController.OpenLink() | {0}", error.what()));
    }
}

std::string SettingWindowController::BuildSupportEmailBody() const {
    const auto textOf = [](const engine::Handle<engine::Text>& text) {
        const engine::Text* live = text.Get();
        // A text that is gone gives an empty line, and the others keep their places.
        return FormatURL(live ? live->GetText() : std::string());
    };
    const std::string_view line = Singleton::NEXT_LINE_EMAIL_BODY_SYM;
    // The line break goes in as it stands; only the three texts are escaped. It is used four
    // times: twice ahead of the version, then once before each id.
    return fmt::format("{0}{0}{1}{0}{2}{0}{3}", line, textOf(applVersionText), textOf(deviceIdText),
                       textOf(userIdText));
}

std::string SettingWindowController::FormatURL(std::string_view text) {
    std::string escaped = Singleton::MyEscapeURL(text);
    // "a+b+c" becomes "a%20b+c", and the search goes on from the same position to the next plus at
    // 5. The inserted text holds no plus, so the loop ends.
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at))
        escaped.replace(at, 1, "%20");
    return escaped;
}

std::string_view SettingWindowController::LoginButtonLabel(bool interactable, bool signedIn) {
    // A disabled button means a wait is on, so this comes first, whatever the sign-in state. An
    // enabled one offers the opposite of that state.
    if (!interactable) return LOGIN_WAITING_LABEL;
    return signedIn ? LOGOUT_LABEL : LOGIN_LABEL;
}
