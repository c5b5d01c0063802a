#include "online/OnlineState.h"

#include "online/cloud/QuorCloud.h"

void ResetOnlineState() { QuorCloud::ResetStatics(); }
