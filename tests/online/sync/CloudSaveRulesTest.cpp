// The cloud save's two rules over the device's state and the server's summary: when the device's save goes up, and
// when the cloud's is offered. Each row is one case of both rules, so a row shows they never both win.
#include <gtest/gtest.h>

#include <string>

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/time/DateTime.h"
#include "online/sync/CloudSaveManager.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

engine::DateTime Day(int day) { return engine::DateTime(2026, 3, day, 10, 0, 0); }

struct Case {
    const char* what;
    int localDay, localLvl, localExp;
    int cloudDay, cloudLvl, cloudExp;
    const char* lastSavedFor;
    bool forceSave;
    bool uploads, offers;
};

constexpr const char* Me = "player-1";

const Case Cases[] = {
    {"a newer device game goes up whatever its level", 5, 3, 0, 4, 9, 900, "", false, true, false},
    {"an older device game is offered the cloud's", 4, 9, 900, 5, 3, 0, "", false, false, true},
    {"same date, higher device level goes up", 5, 6, 0, 5, 5, 999, "", false, true, false},
    {"same date, the level counts before experience", 5, 5, 999, 5, 6, 0, "", false, false, true},
    {"same date and level, more device experience goes up", 5, 5, 20, 5, 5, 10, "", false, true, false},
    {"same date and level, less device experience is offered", 5, 5, 10, 5, 5, 20, "", false, false, true},
    {"equal saves stay where they are", 5, 5, 10, 5, 5, 10, "", false, false, false},
    {"equal saves go up when forced", 5, 5, 10, 5, 5, 10, "", true, true, false},
    {"a newer save confirmed for me goes up", 6, 5, 10, 5, 5, 10, Me, false, true, false},
    {"a save confirmed for another player never goes up and is offered", 6, 9, 99, 5, 1, 0, "player-2", true,
     false, true},
};

class CloudSaveRulesTest : public joinery::testing::GameTest {};

TEST_F(CloudSaveRulesTest, UploadAndRestoreRules) {
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.what);
        std::shared_ptr<GameDataManager> local = GameDataManager::Create();
        local->gameDateTime = Day(row.localDay);
        local->playerState->SetLvl(row.localLvl);
        local->playerState->SetExperience(row.localExp);
        local->lastSavedDataPlayerId = row.lastSavedFor;
        const CloudSaveManager::CloudSummary cloud{Day(row.cloudDay), row.cloudLvl, row.cloudExp};
        EXPECT_EQ(CloudSaveManager::UploadWins(*local, Me, cloud, row.forceSave), row.uploads);
        EXPECT_EQ(CloudSaveManager::CloudWins(*local, Me, cloud), row.offers);
    }
}

}  // namespace
}  // namespace online::testing
