// Every load tidies the staff standing outside the workshops: empty entries leave the list and nobody in it is
// still walking, so no figure is spawned for a path that no longer exists.
#include <gtest/gtest.h>

#include <memory>

#include "factory/SceneObjectState.h"
#include "personnel/ManState.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

using WorkersOutsideTidyTest = SaveFolderTest;

TEST_F(WorkersOutsideTidyTest, EmptyEntriesGoAndNobodyOutsideIsInTransit) {
    const auto state = GameDataManager::Create();
    state->currentVersion = GameDataManager::VERSION_4;
    const auto walking = SceneObjectState::Create<ManState>("Worker0", ManType::Worker, 0, "Ivan");
    walking->inTransit = true;
    const auto standing = SceneObjectState::Create<ManState>("Repairer2", ManType::Repairer, 2, "Oleg");
    state->workersOutsideList = {nullptr, walking, nullptr, standing};
    SaveFile::WriteAll(MainFile(), engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *state));

    gameData->Load();

    ASSERT_EQ(gameData->workersOutsideList.size(), 2u);
    EXPECT_EQ(gameData->workersOutsideList[0]->sceneObjectId, walking->sceneObjectId);
    EXPECT_EQ(gameData->workersOutsideList[1]->name, "Oleg");
    for (const auto& man : gameData->workersOutsideList) EXPECT_FALSE(man->inTransit);
}

}  // namespace
}  // namespace core::testing
