/*
 * Calls the static reset of six online services in turn. A service left out of the list would
 * carry its static values over the reset.
 */
#include "online/OnlineState.h"

#include "online/analytics/FacebookSDKManager.h"
#include "online/cloud/QuorCloud.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "online/gs/GSManager.h"
#include "online/review/FeedbackController.h"
#include "online/sync/CloudSaveManager.h"

void ResetOnlineState() {
    GSManager::ResetStatics();
    CloudSaveManager::ResetStatics();
    QuorCloud::ResetStatics();
    FacebookSDKManager::ResetStatics();
    TarvDiagnostic::ResetStatics();
    FeedbackController::ResetStatics();
}
