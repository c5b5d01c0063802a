/*
 * Turns an advert's result into the yes or no a paying button acts on, logging each known result
 * and showing the player a message for the two that do not pay.
 */
#include "economy/advert/AdvertOutcome.h"

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"
#include "ui/InfoActionDialogController.h"

bool AdvertOutcome::Finished(ShowResult result, std::string_view handler) {
    switch (result) {
        case ShowResult::Failed:
            DebugQuor::Log(fmt::format("The ad failed to be shown {0}.", handler));
            InfoActionDialogController::ShowMessageStatic(AdvertManager::NOT_READY_LABEL);
            return false;
        case ShowResult::Skipped:
            DebugQuor::Log(fmt::format("The ad was skipped before reaching the end {0}.", handler));
            InfoActionDialogController::ShowMessageStatic(SKIPPED_LABEL);
            return false;
        case ShowResult::Finished:
            DebugQuor::Log(fmt::format("The ad was successfully shown {0}.", handler));
            return true;
    }
    // Reached only by a value outside the three enumerators, which pays nothing and shows no
    // message.
    return false;
}
