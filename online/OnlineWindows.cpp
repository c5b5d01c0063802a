#include "online/OnlineWindows.h"

#include "online/cloud/QuorCloudWindowController.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/rating/RatingNameEditWindow.h"
#include "engine/object/Prefabs.h"
#include "online/rating/WindowContentRatingStats.h"
#include "online/rating/WindowTileIniterRatingLine.h"
#include "online/sync/ProfileSyncDialog.h"
#include "windows/UIManager.h"

namespace OnlineWindows {

void Register() {
    QuorCloudWindowController::Register();
    ProfileSyncDialog::Register();
    PromocodeWindowController::Register();
    RatingNameEditWindow::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    QuorCloudWindowController::Build(theme, canvas);
    ProfileSyncDialog::Build(theme, canvas);
    PromocodeWindowController::Build(theme, canvas);
    RatingNameEditWindow::Build(theme, canvas);
    WindowTileIniterRatingLine::Register(theme);
    WindowContentRatingStats::Register(theme);
    if (UIManager* hub = UIManager::Instance())
        hub->prefabRatingStatsWindowTab = engine::Handle(engine::Prefabs::Template(WindowContentRatingStats::TEMPLATE));
}

}  // namespace OnlineWindows
