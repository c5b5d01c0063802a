// The slot locks by level and in the tutorial, the repository's check, the tutorial's switches without and with a
// loaded game, and the sound player's gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/SettingManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "tests/trading/TradingTest.h"
#include "trading/views/TradingSoundManager.h"

namespace trading::testing {
namespace {

// Sets levels, lesson flags and lists directly on the fixture's objects and reads the outcome
// through static checks, which look up those same objects, so a change takes effect at once. A
// running tutorial overrides the slot locks, and absent game data counts as a finished tutorial.
// Tools waiting for a lesson are looked up on active orders, so an order has to be activated
// before the search. The sound tests bind a silent device that counts the starts of each clip by
// name.
class TradingParmTest : public TradingTest {};

TEST_F(TradingParmTest, SlotsOpenByLevelOnlySlotZeroInTheTutorialAndCountsFollowALevelRise) {
    // Entry i is the level that opens slot i. At level 6 the entries 1 and 5 are met and 10 is
    // not; slot 3 has no entry and stays blocked.
    parm.machineAvailableLvl = {1, 5, 10};
    gameData->playerState->SetLvl(6);
    const std::vector<bool> blocked{false, false, true, true};
    for (std::size_t slot = 0; slot < blocked.size(); ++slot)
        EXPECT_EQ(TradingGameCurParm::IsMachineBlocked(static_cast<std::int32_t>(slot)), blocked[slot]) << slot;
    EXPECT_EQ(TradingGameCurParm::MachineSlotAvailableQty(), 2);
    // The level in the table is itself enough: slot 2 opens at 10, not at 11.
    gameData->playerState->SetLvl(10);
    EXPECT_EQ(TradingGameCurParm::MachineSlotAvailableQty(), 3);
    EXPECT_FALSE(TradingGameCurParm::IsMachineBlocked(2));

    // At level 10 three machine slots are open, so the block on slot 1 below comes from the
    // tutorial alone.
    gameData->isTradingEduDone = false;
    EXPECT_FALSE(TradingGameCurParm::IsMachineBlocked(0));
    EXPECT_TRUE(TradingGameCurParm::IsMachineBlocked(1));
    EXPECT_FALSE(TradingGameCurParm::IsProductStoreBlocked(0));
    EXPECT_TRUE(TradingGameCurParm::IsProductStoreBlocked(1));
    EXPECT_TRUE(TradingGameCurParm::IsSubProductStoreBlocked(1));
    // The counts ignore the tutorial.
    EXPECT_EQ(TradingGameCurParm::MachineSlotAvailableQty(), 3);
}

TEST_F(TradingParmTest, ADuplicatedProductTypeIsLoggedOnceAndLookupsTakeTheFirst) {
    auto first = Product(4);
    repository.tradingItemProducts = {first, Product(5), Product(4)};
    // Drops messages logged during setup so that only those of the check are counted.
    log.entries.clear();
    repository.ValidateRepos();
    // Searches for the part of the message shared by product errors, so an error about type 5
    // would raise the count too.
    const auto errors = std::count_if(log.entries.begin(), log.entries.end(), [](const auto& entry) {
        return entry.message.find("TradingRepository has product error.") != std::string::npos;
    });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("TradingRepository has product error. 4 duplicated"));
    // Compares pointers: both objects have type 4, and the earlier one must be returned.
    EXPECT_EQ(repository.FindProduct(ProductEnum::product4), first);
    // The check reports the duplicate but does not remove it.
    EXPECT_EQ(repository.tradingItemProducts.size(), 3u);
}

TEST_F(TradingParmTest, WithoutALoadedGameTheTutorialIsOffAndEveryLessonDone) {
    // The static checks now find no game data and have to answer without it.
    Singleton::Instance().gameDataManager.reset();
    EXPECT_FALSE(TradingEdu::IsActive());
    EXPECT_TRUE(TradingEdu::CanStartProduction());
    EXPECT_TRUE(TradingEdu::IsTradingEduProductFailedDone());
    for (TradingToolType type : {TradingToolType::Paint, TradingToolType::HandPaint, TradingToolType::Lacquer,
                                 TradingToolType::Furniture})
        EXPECT_TRUE(TradingEdu::IsToolEduDone(type));
    // There is no game data to hold the flag, so switching the tutorial on has no effect.
    TradingEdu::SetIsActive(true);
    EXPECT_FALSE(TradingEdu::IsActive());
}

TEST_F(TradingParmTest, TheToolListKeepsTheFinishingToolsWhoseLessonIsStillToComeAndFindsThemOnOrders) {
    // Of the five calls below two add something: Pack has no lesson to come, Lacquer's is done,
    // and the second Furniture is already listed. The list keeps the order of adding.
    gameData->isTradingEduToolDoneLacquer = true;
    edu.AddToolToEduList(TradingToolType::Pack);
    edu.AddToolToEduList(TradingToolType::Lacquer);
    edu.AddToolToEduList(TradingToolType::Furniture);
    edu.AddToolToEduList(TradingToolType::Paint);
    edu.AddToolToEduList(TradingToolType::Furniture);
    EXPECT_EQ(edu.tradingToolEduList, (std::vector{TradingToolType::Furniture, TradingToolType::Paint}));
    EXPECT_FALSE(TradingEdu::IsToolEduDone(TradingToolType::Paint));
    EXPECT_TRUE(TradingEdu::IsToolEduDone(TradingToolType::Pack));

    Slots(TradingSlotKind::Order, 1);
    Slots(TradingSlotKind::Tool, 2);
    Buttons(1);
    auto chair = Product(9, 8.0, 100, {TradingToolType::Paint});
    // The search below goes through active orders, so the product is found only once this order is
    // in play.
    ASSERT_TRUE(generator.ActivateOrder(Order({{chair, {TradingToolType::Paint}}})));
    EXPECT_EQ(edu.FindEduToolForProduct(*chair), TradingToolType::Paint);
    // Product 10 is on no order, so it has no lesson tool.
    EXPECT_EQ(edu.FindEduToolForProduct(*Product(10)), std::nullopt);
    edu.RemoveToolFromEduList(TradingToolType::Paint);
    // The order still asks for Paint, but a tool off the list no longer counts; Furniture remains
    // for the next check.
    EXPECT_EQ(edu.FindEduToolForProduct(*chair), std::nullopt);
    EXPECT_TRUE(edu.HasToolForEdu());

    gameData->isTradingEduDone = false;
    EXPECT_TRUE(TradingEdu::IsActive());
    // Production is held back while the tutorial runs and no step has released it.
    EXPECT_FALSE(TradingEdu::CanStartProduction());
    TradingEdu::SetIsActive(false);
    EXPECT_TRUE(gameData->isTradingEduDone);
    EXPECT_FALSE(TradingEdu::IsCurrentStep<TradingEduStep>(false));
}

class TradingSoundTest : public TradingTest {
protected:
    // Members are initialized before this body runs, so the device is bound and the manager added
    // when it gets its first frame.
    TradingSoundTest() { Step(); }

    engine::SilentAudio device;
    // Declared after the device so that the binding is destroyed before it, and ahead of the
    // manager so that sounds go to the silent device from the start.
    engine::Audio::Binding audio = engine::Audio::Use(device);
    TradingSoundManager& sound = holder.AddComponent<TradingSoundManager>();
};

TEST_F(TradingSoundTest, EverySoundPlaysOnItsOwnSourceAndNoneWhileEffectsAreOff) {
    // A sound type serves as the index of its clip, so both lists must have the same length.
    ASSERT_EQ(sound.audioClips.size(), TradingSoundManager::SOUND_TYPE_COUNT);
    for (std::size_t type = 0; type < TradingSoundManager::SOUND_TYPE_COUNT; ++type) {
        ASSERT_TRUE(sound.audioClips[type]) << TradingSoundManager::SOUND_TYPE_NAMES[type];
        TradingSoundManager::Play(static_cast<TradingSoundManager::SoundType>(type));
        EXPECT_EQ(device.StartCount(std::string(TradingSoundManager::SOUND_TYPE_NAMES[type])), 1);
    }
    // Two of one kind overlap on one source.
    TradingSoundManager::Play(TradingSoundManager::SoundType::GetReward);
    EXPECT_EQ(device.StartCount("GetReward"), 2);
    // The repeated sound added no source: there is still one per type.
    EXPECT_EQ(sound.GetGameObject().GetComponentsInChildren<engine::AudioSource>().size(),
              TradingSoundManager::SOUND_TYPE_COUNT);

    SettingManager::Instance().SetPlayOtherSounds(false);
    TradingSoundManager::Play(TradingSoundManager::SoundType::NewOrder);
    EXPECT_EQ(device.StartCount("NewOrder"), 1);
    // Switched on again so that the silence checked next can come only from the missing clip.
    SettingManager::Instance().SetPlayOtherSounds(true);
    // A type past the clips set stays silent.
    sound.audioClips.resize(3);
    TradingSoundManager::Play(TradingSoundManager::SoundType::NewOrder);
    // The count is still the single start from the loop above.
    EXPECT_EQ(device.StartCount("NewOrder"), 1);
}

}  // namespace
}  // namespace trading::testing
