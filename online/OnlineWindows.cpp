/*
 * Forwards two set-up steps, registering and building, to the online windows, and keeps no state
 * of its own. Building also registers two rating templates that have no window built here, and
 * hands one of them to the UI hub.
 */
#include "online/OnlineWindows.h"

#include "engine/object/Prefabs.h"
#include "online/cloud/QuorCloudWindowController.h"
#include "online/news/NewsUpdateWindowController.h"
#include "online/news/NewsWindowController.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/rating/RatingNameEditWindow.h"
#include "online/rating/WindowContentRatingStats.h"
#include "online/rating/WindowTileIniterRatingLine.h"
#include "online/review/FeedbackController.h"
#include "online/sync/ProfileSyncDialog.h"
#include "windows/UIManager.h"

namespace OnlineWindows {

void Register() {
    QuorCloudWindowController::Register();
    ProfileSyncDialog::Register();
    PromocodeWindowController::Register();
    RatingNameEditWindow::Register();
    FeedbackController::Register();
    NewsUpdateWindowController::Register();
    NewsWindowController::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    QuorCloudWindowController::Build(theme, canvas);
    ProfileSyncDialog::Build(theme, canvas);
    PromocodeWindowController::Build(theme, canvas);
    RatingNameEditWindow::Build(theme, canvas);
    FeedbackController::Build(theme, canvas);
    NewsUpdateWindowController::Build(theme, canvas);
    NewsWindowController::Build(theme, canvas);
    // These two take only the theme and no canvas: they register templates instead of placing a
    // window.
    WindowTileIniterRatingLine::Register(theme);
    WindowContentRatingStats::Register(theme);
    // The template is looked up by name, so this has to follow its registration above. Without a
    // hub the template stays registered, but no tab prefab is assigned.
    if (UIManager* hub = UIManager::Instance())
        hub->prefabRatingStatsWindowTab = engine::Handle(engine::Prefabs::Template(WindowContentRatingStats::TEMPLATE));
}

}  // namespace OnlineWindows
