/*
 * Gives the rest of the game static ways to open the store window and to show its connection
 * messages, each going through the scene's single instances. The help dialog and failed purchases
 * are passed on to their own controllers.
 */
#include "windows/store/DonateWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/store/DonateManager.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "ui/InfoActionDialogController.h"
#include "windows/store/DonateHelpWindowController.h"

DonateWindowController* DonateWindowController::Instance() { return SceneService<DonateWindowController>::Find(); }

void DonateWindowController::ShowDonateWindow() {
    try {
        DonateWindowController* window = Instance();
        if (!window) return;
        window->ShowWindow(0);
        // The free-coins story trigger is finished only after the window has been shown. Without a
        // window the method returns earlier and the trigger stays as it was.
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>(), false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateWindowController.ShowDonateWindow() | {0}", error.what()));
    }
}

void DonateWindowController::ShowStoreNotRespondMessage() {
    // The store's name is appended after the translated text, so translations need no placeholder
    // for it. Without a dialog in the scene the message is dropped.
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(LangManager::Translate(NOT_RESPOND_LABEL) + " " + DonateManager::StoreName());
}

void DonateWindowController::ShowInternetErrorMessage() {
    InfoActionDialogController::ShowMessageStatic(CONNECTION_WARNING_LABEL);
}

void DonateWindowController::SupportInfoDialog() {
    if (DonateHelpWindowController* help = DonateHelpWindowController::Instance()) help->Show();
}

void DonateWindowController::DonateFailed(std::string_view productId, PurchaseFailureReason reason) {
    DonateManager::Instance().DonateFailed(productId, reason);
}
