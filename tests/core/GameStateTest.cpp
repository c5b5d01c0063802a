// ResetGameState puts every static of the game back to its start-up value: each case changes one the way a run
// would, and its check fails when the reset forgets it. The log file and the scene-service misses have their own
// tests (DebugQuorTest, SceneServiceTest).
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/server/ServerAddress.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigService.h"
#include "core/settings/SettingManager.h"
#include "core/tick/ThreadManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/ProfilerSimp.h"
#include "core/utils/Random.h"
#include "engine/object/GameObject.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using Zorv::Core::CoreUtils;

// One row of the table below: change alters a static, isBack tells after the reset whether it has
// its start value. The name is printed on failure, since all the rows share one EXPECT.
struct Static {
    const char* name;
    std::function<void()> change;
    std::function<bool()> isBack;
};

class GameStateTest : public joinery::testing::GameTest {
protected:
    // Takes four numbers from a range of about 2^30, so two unrelated sequences practically never
    // agree in all of them.
    std::array<std::int32_t, 4> Draws() {
        std::array<std::int32_t, 4> draws{};
        for (std::int32_t& draw : draws) draw = Random::Range(0, 1 << 30);
        return draws;
    }

    // The counters are fields because the subscribed and queued lambdas reach them through this.
    // They stay 0 unless such a lambda survives the reset and is called.
    int raised = 0;
    int ran = 0;
    std::array<std::int32_t, 4> seededDraws{};
};

TEST_F(GameStateTest, EveryStaticIsBackAtItsStartValue) {
    const std::vector<Static> statics{
        {"Singleton's rates and flags",
         [] {
             // Each value differs from the one expected after the reset, for example 1 against 100
             // for currencyRate. A value equal to its default would prove nothing.
             Singleton::currencyRate = 1.0f;
             Singleton::currencyRateOrig = 2.0f;
             Singleton::currencyRateRbAu = 3.0f;
             Singleton::appBranch = AppBranch::UDP;
             Singleton::isStartNewGame = true;
             Singleton::match3OpenLevel = 7;
         },
         [] {
             return Singleton::currencyRate == 100.0f && Singleton::currencyRateOrig == 1000.0f &&
                    Singleton::currencyRateRbAu == 10.0f && Singleton::appBranch == AppBranch::Main &&
                    !Singleton::isStartNewGame && Singleton::match3OpenLevel == 0;
         }},
        {"the shared Singleton",
         [] {
             // Both halves ask for Instance() anew and keep no reference across the reset, so the
             // check also holds if the reset replaces the object.
             Singleton& locator = Singleton::Instance();
             locator.camIsMoveble = false;
             locator.animationEnabled = false;
             locator.forceDisableAnimation = true;
             locator.gameDataManager = GameDataManager::Create();
             // One changed threshold is enough to show whether the experience table is restored;
             // its first entry starts at 26.
             locator.expLvlValues[0] = 1;
         },
         [] {
             const Singleton& locator = Singleton::Instance();
             return locator.camIsMoveble && locator.animationEnabled && !locator.forceDisableAnimation &&
                    !locator.gameDataManager && locator.expLvlValues[0] == 26;
         }},
        {"the save guard", [] { GameManager::canSave = false; }, [] { return GameManager::canSave; }},
        {"the save directories",
         [] {
             AbstractDataSaveManager::persistentDataPath = "/chosen/save";
             GameDataManager::nativePathStored = "/chosen/files";
         },
         [] { return AbstractDataSaveManager::persistentDataPath.empty() && GameDataManager::nativePathStored.empty(); }},
        {"the experience event's subscribers",
         [this] { PlayerState::OnAddExp.Subscribe([this](PlayerState&, const EventArgsCommon&) { ++raised; }); },
         [this] {
             // Raising the event is how leftover subscribers are found: the one added above would
             // count up raised, and an empty list leaves it at 0.
             PlayerState::OnAddExp.Raise(*PlayerState::Create(), EventArgsCommon::Construct());
             return raised == 0;
         }},
        {"the prepared leaderboard identity", [] { SettingManager::NewRatingGuidTmp(); },
         [] {
             // The prepared identity is not read directly. Saving it copies whatever is still
             // prepared into the stored one, which stays empty only if the reset dropped it.
             SettingManager::SaveRatingGuidTmp();
             return SettingManager::RatingGuid().empty();
         }},
        {"the shared language manager", [] { LangManager::Instance(); }, [] { return !LangManager::IsInitialized(); }},
        {"the shared remote-configuration service", [] { RemoteConfigService::Instance().SetCustomUserID("device"); },
         [] { return RemoteConfigService::Instance().CustomUserId().empty(); }},
        {"the deployment settings in force",
         [] {
             // A copy with another address is installed, so the check only asks that this address
             // is gone and does not depend on what the default one is.
             DeploymentSettings settings;
             settings.supportEmail = "changed@joinery.test";
             DeploymentSettings::Install(settings);
         },
         [] { return DeploymentSettings::Current().supportEmail != "changed@joinery.test"; }},
        {"the unusable server address already reported", [] { ServerAddress::Join("", "message.php"); },
         [this] {
             // An unusable address is logged once and then kept quiet. Measured after the reset,
             // the same call has to add exactly one line again; a remembered report would add
             // none.
             const std::size_t before = log.entries.size();
             ServerAddress::Join("", "message.php");
             return log.entries.size() == before + 1;
         }},
        {"the queue of posted actions", [this] { ThreadManager::AddAction([this] { ++ran; }); },
         [this] {
             // Queued actions run when a ThreadManager gets a frame. The component is created only
             // here, after the reset, so an action still queued would run in this Step and count
             // up ran.
             engine::GameObject::Create("threads").AddComponent<ThreadManager>();
             Step();
             return ran == 0;
         }},
        {"the API level looked up", [] { CoreUtils::androidApilVL = "28"; },
         [] { return CoreUtils::androidApilVL == CoreUtils::ANDROID_API_LVL_NOT_INITIALIZED_VALUE; }},
        {"the stopwatch", [] { ProfilerSimp::Start(); },
         [] { return ProfilerSimp::startDateTime == engine::DateTime(); }},
        {"the seeded random numbers",
         [this] {
             // Seeding twice rewinds the generator to the start of the recorded numbers. Without
             // the second call the sequence would already have moved on, and the check would pass
             // even with no reset at all.
             Random::InitState(5);
             seededDraws = Draws();
             Random::InitState(5);
         },
         [this] { return Draws() != seededDraws; }},
    };
    // The reset follows each change, not the whole batch, so a failure points at one row. Some
    // checks touch statics themselves, such as creating the shared instance again, and the next
    // round's reset clears that too. EXPECT lets the remaining rows run after a failure.
    for (const Static& item : statics) {
        item.change();
        ResetGameState();
        EXPECT_TRUE(item.isBack()) << item.name;
    }
}

}  // namespace
}  // namespace core::testing
