#include "online/OnlineWindows.h"

#include "online/cloud/QuorCloudWindowController.h"
#include "online/sync/ProfileSyncDialog.h"

namespace OnlineWindows {

void Register() {
    QuorCloudWindowController::Register();
    ProfileSyncDialog::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    QuorCloudWindowController::Build(theme, canvas);
    ProfileSyncDialog::Build(theme, canvas);
}

}  // namespace OnlineWindows
