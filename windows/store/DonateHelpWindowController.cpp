/*
 * Shows the payment help with a text picked by the system version, and keeps the engineer's
 * portrait in step with the window. The text is set once in Start, while the portrait is shown and
 * hidden with each opening and closing.
 */
#include "windows/store/DonateHelpWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/view/UIView.h"

DonateHelpWindowController* DonateHelpWindowController::Instance() {
    return SceneService<DonateHelpWindowController>::Find();
}

std::string_view DonateHelpWindowController::InfoLabel(int systemVersion) {
    // Versions 1 to 5 get the old-system text. 6 and above get the usual one, and so does 0, as an
    // unknown version is no proof of an old system.
    return systemVersion > 0 && systemVersion < OLD_SYSTEM_VERSION ? OLD_SYSTEM_INFO_LABEL : INFO_LABEL;
}

void DonateHelpWindowController::Start() {
    WindowController::Start();
    if (engine::Text* info = androidInfoText.Get())
        info->SetText(LangManager::Translate(InfoLabel(Singleton::GetAndroidVersion())));
}

void DonateHelpWindowController::ShowWindow(int activeTabNum) {
    WindowController::ShowWindow(activeTabNum);
    // The portrait takes its sorting order from the window's canvas, so it is shown after the
    // window itself.
    if (engine::UIView* view = UIViewWindow())
        if (MainEngineerDialogController* engineer = engineerView.Get())
            engineer->Show(view->GetCanvas().SortingOrder());
}

void DonateHelpWindowController::CloseWindow() {
    if (MainEngineerDialogController* engineer = engineerView.Get()) engineer->Hide();
    WindowController::CloseWindow();
}

void DonateHelpWindowController::EmailButtonOnClick() {
    try {
        CloseWindow();
        Singleton::SendSupportEmail("");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateHelpWindowController.EmailButtonOnClick() | {0}", error.what()));
    }
}
