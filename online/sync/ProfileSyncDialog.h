#pragma once
// The one modal window through which the cloud save and the sign-in talk to the player, with the main engineer
// beside it: the choice between the device's save and a checked cloud copy, the sync error, the request to sign in
// and the sign-in error, each with buttons that run one action and close it. The title's close
// button is its only other way out: the close-the-top-window action leaves it open. A request while it is open is
// dropped.
#include <memory>
#include <optional>
#include <string_view>

#include "core/save/GameDataFromStr.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "story/MainEngineerDialogController.h"
#include "ui/WindowController.h"

namespace engine::form {
class PictureFit;
}

class ProfileSyncDialog final : public WindowController {
public:
    enum class DialogType { SyncType = 0, SyncError = 1, UserLogInRequest = 2, UserLogInError = 3 };

    static constexpr std::string_view Name = "ProfileSyncDialog";
    static constexpr std::string_view SYNC_REQUEST_LABEL = "LBLX0033";
    static constexpr std::string_view SIGN_IN_ERROR_LABEL = "LBLX0035";
    static constexpr std::string_view SYNC_ERROR_LABEL = "LBLY0558";
    static constexpr std::string_view SYNC_ERROR_END_LABEL = "LBLY0559";

    // One save's block of the choice.
    struct SaveBlock {
        engine::Handle<engine::Text> syncDate, levelNum, levelText, agText, auText, rbText;
    };

    DialogType currentDialogType = DialogType::UserLogInRequest;
    // The downloaded pair, held while the choice is open.
    std::shared_ptr<GameDataManager> gameDataManager;
    std::shared_ptr<Match3DataManager> match3DataManager;
    engine::Handle<engine::GameObject> syncTypeInfoPanel;
    engine::Handle<engine::GameObject> syncErrorInfoPanel;
    engine::Handle<engine::GameObject> userLogInRequestInfoPanel;
    engine::Handle<engine::GameObject> userLogInErrorInfoPanel;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> syncErrorText;
    engine::Handle<engine::Text> syncRequestText;
    engine::Handle<engine::Text> signInErrorText;
    engine::Handle<engine::Text> serviceTitle;
    engine::Handle<engine::form::PictureFit> playServicesIconImage;
    engine::Handle<engine::form::PictureFit> cloudServiceIcon;
    engine::Handle<engine::Text> cloudServiceTitle;
    SaveBlock device;
    SaveBlock cloud;
    engine::Handle<MainEngineerDialogController> engineerView;

    static ProfileSyncDialog* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    // Builds the registered dialog, closed, on the canvas; nothing (logged) when it fails.
    static ProfileSyncDialog* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // Nothing while the dialog is open.
    void Show(DialogType type);
    // The choice, holding the checked cloud copy.
    void Show(GameDataFromStr gameDataFromStr);
    // The request, when nobody is signed in.
    void ShowLogInRequest();
    void ShowUserLoginError() { Show(DialogType::UserLogInError); }

    void ShowWindow(int activeTabNum) override;
    void CloseWindow() override;
    bool AllowCloseTopWindow() override { return false; }

    // Restarts the game from the held copy, the device's saves kept aside first; only closes without one.
    void SyncFromCloud();
    // Keeps the device's save: a new game date, uploaded.
    void SyncToCloud();
    void DisableSync();
    void LogInOnClick();
    void LogInLaterOnClick();
    void LogInNotShowOnClick();
    void LoginLetterRequest();
    void LogOffUser();
    void TitleButtonCloseWindow();

private:
    void InitViewByType(DialogType type);
    void InitSyncBlocks();
};
