// Special offers: the stage timer and its catch-up, the rotation of offerable models, the notices, the purchases
// that end an offer early, the products an offer makes available, and what a save brings back.
#include "economy/offers/SpecOfferManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "story/NotifCenterDataManager.h"
#include "tests/economy/OrderTest.h"
#include "windows/hud/SpecOfferScreenTileController.h"

namespace economy::testing {
namespace {

using Stage = SpecOfferManager::SpecOfferStage;
using MessageType = NotifCenterMessageType;

// Each test starts at the level where offers begin, in a freshly initialised stage and with the
// screen tile already built, so stage changes can be checked both on the manager and on the tile.
class SpecOfferManagerTest : public OrderTest {
protected:
    SpecOfferManagerTest() {
        wallet.SetLvl(SpecOfferManager::START_LEVEL);
        SpecOfferScreenTileController::Register();
        tile = SpecOfferScreenTileController::Build(theme, engine::form::FormBuilder::MakeCanvas("Hud"));
        offers.InitStage(true);
    }

    // Process runs once however far the clock jumps, so a long absence has to be worked off inside
    // that single call.
    void Tick(double seconds) {
        clock->AdvanceSeconds(seconds);
        offers.Process();
    }
    // The offerable models in the machine catalogue's order.
    static std::vector<std::string> Offerable() {
        std::vector<std::string> ids;
        for (const auto& entry : Singleton::Instance().machineItemRepository->itemList)
            if (entry->isSpecOffer) ids.push_back(entry->ItemId());
        return ids;
    }
    // Gives the first parameter of each stored message of the type, which for offer notices is the
    // model's id. Comparing the whole list therefore also catches duplicates and notices left over
    // from earlier offers.
    std::vector<std::string> Notices(MessageType type) const {
        std::vector<std::string> found;
        for (const auto& [id, message] : gameData->notifCenterDataManager->messageList)
            if (message->messageType == type) found.push_back(message->parm1);
        return found;
    }
    std::shared_ptr<MachineDescription> Model(const std::string& id) const {
        return Singleton::Instance().machineItemRepository->FindMachine(id, false);
    }

    // Refers into the game data of the base fixture, which is constructed before this member and
    // outlives it.
    SpecOfferManager& offers = *gameData->specOfferManager;
    SpecOfferScreenTileController* tile = nullptr;
};

TEST_F(SpecOfferManagerTest, BelowTheStartLevelTheWaitStandsStillAndAtItTheFirstOfferFollowsTenSecondsLater) {
    // One level too low, over a thousand seconds pass and none of them is credited to the wait;
    // otherwise an offer would appear the moment the level is reached.
    wallet.SetLvl(SpecOfferManager::START_LEVEL - 1);
    Tick(1.0);
    Tick(1000.0);
    EXPECT_EQ(offers.Stage(), Stage::Waiting);
    EXPECT_EQ(offers.ProcessedTime(), 0.0);

    wallet.SetLvl(SpecOfferManager::START_LEVEL);
    // The wait must be exceeded, not just reached: at exactly 10 s the stage is still Waiting, and
    // the eleventh second starts the offer. That is why the other tests open an offer with
    // Tick(11.0).
    Tick(10.0);
    EXPECT_EQ(offers.Stage(), Stage::Waiting);
    Tick(1.0);
    ASSERT_EQ(offers.Stage(), Stage::Active);
    EXPECT_EQ(offers.SpecOfferItemId(), Offerable().front());
    EXPECT_TRUE(tile->GetGameObject().ActiveSelf());
    EXPECT_THAT(Notices(MessageType::BuyPremiumMachine), ::testing::ElementsAre(Offerable().front()));
}

TEST_F(SpecOfferManagerTest, TheModelsRotateInCatalogueOrderAndStartAgainAfterTheLast) {
    const std::vector<std::string> models = Offerable();
    ASSERT_GE(models.size(), 2u);
    std::vector<std::string> offered;
    // The loop makes one turn more than there are models, because only the extra turn shows the
    // wrap. With models A, B and C the offers must be A, B, C, A.
    for (std::size_t n = 0; n <= models.size(); ++n) {
        Tick(11.0);
        ASSERT_EQ(offers.Stage(), Stage::Active);
        offered.push_back(offers.SpecOfferItemId());
        // The offer already stands a second past its start, so a full active time on top carries
        // it beyond its end and into the next wait.
        Tick(SpecOfferManager::TIME_ACTIVE);
        ASSERT_EQ(offers.Stage(), Stage::Waiting);
        EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
    }
    std::vector<std::string> expected = models;
    expected.push_back(models.front());
    EXPECT_EQ(offered, expected);
}

TEST_F(SpecOfferManagerTest, ThreeDaysAwayCatchUpInOneTickAndOnlyTheFinalOfferShowsAndIsAnnounced) {
    Tick(11.0);
    const std::string first = offers.SpecOfferItemId();
    // A round is 10 s of waiting and 86400 s of offer. From 1 s into the first offer, three days
    // lead to 259201 s; less two rounds of 86410 s that leaves 86381 s, so the third offer is
    // still running, shortly before its end.
    Tick(3.0 * 86400.0);
    ASSERT_EQ(offers.Stage(), Stage::Active);
    const std::string final = offers.SpecOfferItemId();
    EXPECT_NE(final, first);
    ASSERT_NE(tile->offerState, nullptr);
    EXPECT_EQ(tile->offerState->offerItemId, final);
    // Exactly one notice may remain: the first offer's has gone, and the offer passed over during
    // the catch-up left none.
    EXPECT_THAT(Notices(MessageType::BuyPremiumMachine), ::testing::ElementsAre(final));
    // The tick that catches up posts no end-soon notice, neither for the offers it passed over nor
    // for the final one, late as that one already is.
    EXPECT_THAT(Notices(MessageType::SpecOfferEndTimeSoon), ::testing::IsEmpty());
    // The catch-up must use up the surplus time; a stage left with more time than its length would
    // still be owed a change.
    EXPECT_LE(offers.ProcessedTime(), offers.TotalTime());
}

// Seventy per cent of 86400 s is 60480 s. The stage is brought to exactly that, where nothing is
// posted yet, and one second more brings the notice.
TEST_F(SpecOfferManagerTest, TheEndSoonNoticeIsPostedOnceAfterSeventyPerCentOfTheDay) {
    Tick(11.0);
    const std::string model = offers.SpecOfferItemId();
    // Active from one second over the wait: the stage stands at 1 s.
    Tick(60480.0 - 1.0);
    EXPECT_THAT(Notices(MessageType::SpecOfferEndTimeSoon), ::testing::IsEmpty());
    Tick(1.0);
    EXPECT_THAT(Notices(MessageType::SpecOfferEndTimeSoon), ::testing::ElementsAre(model));
    // With the message taken away, a later tick must still not post it again. The manager
    // therefore has to remember having posted it and cannot judge by the message list.
    gameData->notifCenterDataManager->RemoveMessageByType(MessageType::SpecOfferEndTimeSoon, "", false);
    Tick(100.0);
    EXPECT_THAT(Notices(MessageType::SpecOfferEndTimeSoon), ::testing::IsEmpty());
}

TEST_F(SpecOfferManagerTest, TheAllowedPurchasesEndTheOfferAtOnceAndTheNextModelFollowsTenSecondsLater) {
    Tick(11.0);
    const std::string first = offers.SpecOfferItemId();
    const std::int32_t allowed = Model(first)->specOfferMaxCount;
    // Stops one short of the allowed count; for a model that allows a single purchase the loop
    // does not run and the count stays 0.
    for (std::int32_t n = 1; n < allowed; ++n) offers.IncCountPurchases();
    EXPECT_EQ(offers.Stage(), Stage::Active);
    EXPECT_EQ(offers.CountPurchases(), allowed - 1);
    // The last allowed purchase changes the stage inside the call itself, without a tick, and
    // clears the count so that the next offer starts from zero.
    offers.IncCountPurchases();
    EXPECT_EQ(offers.Stage(), Stage::Waiting);
    EXPECT_EQ(offers.CountPurchases(), 0);
    EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
    // The wait after an early end starts afresh: the same eleven seconds as at the start bring the
    // next offer, and it is a different model.
    Tick(11.0);
    ASSERT_EQ(offers.Stage(), Stage::Active);
    EXPECT_NE(offers.SpecOfferItemId(), first);
}

TEST_F(SpecOfferManagerTest, TheOfferedModelIsCurrentAndMakesItsSpecialProductVisibleOnlyWhileOffered) {
    Tick(11.0);
    const auto offered = Model(offers.SpecOfferItemId());
    // Set before NewProduct, which takes no model as an argument, so that the product belongs to
    // the offered machine.
    model = offered;
    const auto product = NewProduct(60, 100.0f, 1);
    EXPECT_TRUE(offers.IsCurrentMachine(*offered));
    EXPECT_TRUE(product->IsSpecOfferVisible());
    Tick(SpecOfferManager::TIME_ACTIVE);
    EXPECT_FALSE(offers.IsCurrentMachine(*offered));
    EXPECT_FALSE(product->IsSpecOfferVisible());

    // A manager saved while announcing a model keeps announcing it.
    offers.stage = Stage::ShowOrder;
    offers.nextMachine = offered->ItemId();
    EXPECT_TRUE(offers.IsNextMachine(*offered));
    EXPECT_TRUE(product->IsSpecOfferVisible());
}

TEST_F(SpecOfferManagerTest, WithoutAnOfferableModelEveryOfferFallsBackToWaiting) {
    // The flags are cleared after the stage was initialised, so the choice made when the wait ends
    // must cope with finding no candidate. It returns to Waiting with no offer state instead of
    // going Active without a model.
    for (const auto& entry : Singleton::Instance().machineItemRepository->itemList) entry->isSpecOffer = false;
    Tick(11.0);
    EXPECT_EQ(offers.Stage(), Stage::Waiting);
    EXPECT_EQ(offers.CurOfferState(), nullptr);
    EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
}

// The registry is the one the save manager builds, so a class or field missing from it would show
// up here as well.
const engine::serial::Registry& SavedClasses() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

// Writes the manager to bytes and reads a separate one back, so whatever matches afterwards went
// through the save format.
std::shared_ptr<SpecOfferManager> Reload(const SpecOfferManager& manager) {
    return engine::serial::Read<SpecOfferManager>(SavedClasses(), engine::serial::Write(SavedClasses(), manager));
}

TEST_F(SpecOfferManagerTest, ASaveBringsBackTheActiveOfferWithItsCountAndTime) {
    Tick(11.0);
    // One purchase and 500 further seconds move the count and the time off their starting values;
    // a load that merely began the offer anew would fail the comparisons.
    offers.IncCountPurchases();
    Tick(500.0);
    const auto loaded = Reload(offers);
    ASSERT_NE(loaded->CurOfferState(), nullptr);
    EXPECT_EQ(loaded->Stage(), Stage::Active);
    EXPECT_EQ(loaded->SpecOfferItemId(), offers.SpecOfferItemId());
    EXPECT_EQ(loaded->CountPurchases(), 1);
    EXPECT_EQ(loaded->CurOfferState()->TimeLeftInt(false), offers.TimeLeftInt(false));
    // The rotation queue has to survive too, or the models would come in another order after a
    // load.
    EXPECT_EQ(loaded->specOfferList, offers.specOfferList);
}

// The first values go into the save; those beginning with read are what must come out of it.
struct HostileSave {
    const char* name;
    std::int32_t stage;
    double processedTime;
    std::size_t queueLength;
    Stage readStage;
    double readProcessed;
    std::size_t readQueue;
};

TEST_F(SpecOfferManagerTest, SavedValuesOutsideTheirBoundsAreMended) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Stage 0 is Waiting and 2 is Active; 7 and -1 name no stage and become Waiting with their
    // time kept. A negative time becomes 0. NaN needs a case of its own because every ordered
    // comparison with it is false, so a plain test for less than zero would let it through.
    const HostileSave cases[] = {
        {"no such stage", 7, 5.0, 2, Stage::Waiting, 5.0, 2},
        {"negative stage", -1, 5.0, 2, Stage::Waiting, 5.0, 2},
        {"negative time", 2, -30.0, 2, Stage::Active, 0.0, 2},
        {"time not a number", 2, nan, 2, Stage::Active, 0.0, 2},
        {"a queue past the catalogue", 0, 3.0, 500, Stage::Waiting, 3.0, MachineItemRepository::MODEL_COUNT},
    };
    for (const HostileSave& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        auto saved = SpecOfferManager::Create();
        saved->stage = static_cast<Stage>(hostile.stage);
        saved->processedTime = hostile.processedTime;
        // Wrong in every case, since the total is not to be taken from the save but must match the
        // length of the stage as mended.
        saved->totalTime = -1.0;
        // The queue is limited by length only: two equal entries are both kept, while 500 are cut
        // to the number of models in the catalogue.
        saved->specOfferList.assign(hostile.queueLength, "RP6");
        const auto loaded = Reload(*saved);
        EXPECT_EQ(loaded->Stage(), hostile.readStage);
        EXPECT_EQ(loaded->ProcessedTime(), hostile.readProcessed);
        EXPECT_EQ(loaded->TotalTime(), SpecOfferManager::StageTime(hostile.readStage));
        EXPECT_EQ(loaded->specOfferList.size(), hostile.readQueue);
    }
}

}  // namespace
}  // namespace economy::testing
