#pragma once
// A live saved game with a wallet, the remote settings in the scene and the test doubles of the catalogue: an entry
// kind and a timed record kind with their own prefixes, and a research record whose status a test sets.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/object/GameObject.h"
#include "factory/ItemDescription.h"
#include "factory/ItemResearchState.h"
#include "factory/SceneObjectState.h"
#include "tests/support/GameTest.h"

namespace factory::testing {

class TestEntry : public ItemDescription {
public:
    explicit TestEntry(std::string id, bool useResearch = false)
        : ItemDescription(std::move(id)), useResearch_(useResearch) {}

    std::string ResourcesPath() const override { return "Test/"; }
    bool BuyMethod(Currency /*currency*/) override { return ++bought > 0; }
    void AddShopTileButtonListeners(engine::UIButton& /*button*/, WindowTileIniter* /*tile*/,
                                    Currency /*currency*/) override {}
    bool UseResearch() const override { return useResearch_; }

    int bought = 0;

private:
    bool useResearch_;
};

// A list row that stays out of the all-items catalogue.
class TransientEntry final : public TestEntry {
public:
    using TestEntry::TestEntry;
    void Add2AllItemRepository() override {}
};

class TestRecord : public SceneObjectState {
public:
    std::string_view SceneObjectIdPrefix() const override { return "Machine_"; }
    void Update(double deltaTime, double preProcessedTime) override {
        updates.push_back({deltaTime, preProcessedTime});
    }

    struct Call {
        double delta;
        double pre;
    };
    std::vector<Call> updates;
    std::vector<std::shared_ptr<TestRecord>> children;

    static constexpr auto Fields = SAVED_TABLE(TestRecord, SceneObjectState, SAVED_FIELD(TestRecord, children));
};

// The prefix of the most derived record counts, also while the record is made.
class DerivedTestRecord final : public TestRecord {
public:
    std::string_view SceneObjectIdPrefix() const override { return "MachineStoreCell_"; }
    static constexpr auto Fields = SAVED_TABLE(DerivedTestRecord, TestRecord);
};

class TestResearch final : public ItemResearchState {
public:
    void StartAction() override {}
    void FinishAction() override {}
};

class FactoryTest : public joinery::testing::GameTest {
protected:
    FactoryTest() { Singleton::Instance().gameDataManager = gameData; }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
};

}  // namespace factory::testing
