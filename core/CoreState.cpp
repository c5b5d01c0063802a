/*
 * Puts the core's static state back class by class, each class clearing its own, so that a caller
 * can begin again in the same process without values left by earlier use.
 */
#include "core/CoreState.h"

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/ResourceManager.h"
#include "core/lang/LangManager.h"
#include "core/pool/PoolManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/server/ServerAddress.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigService.h"
#include "core/settings/SettingManager.h"
#include "core/tick/ThreadManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/ProfilerSimp.h"
#include "core/utils/Random.h"
#include "core/utils/SceneService.h"

void ResetCoreState() {
    Singleton::ResetStatics();
    // This sets canSave back to true. A SaveHold still alive at this point would write back the
    // value it found when it ends, so call the reset outside any such hold.
    GameManager::ResetStatics();
    AbstractDataSaveManager::ResetStatics();
    GameDataManager::ResetStatics();
    PlayerState::ResetStatics();
    SettingManager::ResetStatics();
    LangManager::ResetStatics();
    PoolManager::ResetStatics();
    ResourceManager::ResetStatics();
    RemoteConfigService::ResetStatics();
    DeploymentSettings::ResetStatics();
    ServerAddress::ResetStatics();
    ThreadManager::ResetStatics();
    Zorv::Core::CoreUtils::ResetStatics();
    ProfilerSimp::ResetStatics();
    Random::ResetStatics();
    SceneServiceLog::ResetStatics();
    DebugQuor::ResetStatics();
}
