#include "online/OnlineState.h"

#include "online/cloud/QuorCloud.h"
#include "online/gs/GSManager.h"
#include "online/sync/CloudSaveManager.h"

void ResetOnlineState() {
    GSManager::ResetStatics();
    CloudSaveManager::ResetStatics();
    QuorCloud::ResetStatics();
}
