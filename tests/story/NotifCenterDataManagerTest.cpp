// The notification centre's store: which messages are added, the unread count, the limit, the order, the texts and
// icons by kind, the tutorial's reminder, a save round trip and the bounds on a damaged save.
#include "story/NotifCenterDataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/utils/TextFormat.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "tests/core/save/GameDataTest.h"

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using Type = NotifCenterDataManager::MessageType;

// Works on the message centre of a game state and checks the list, the ids and the unread count
// after each change. AddMessage takes the next number of a running sequence as the id, which is
// also the key in the list. A new entry can fill the slot of a removed one, so the order of the
// list is not the order of the ids. The tests compare the reported unread count with expected
// numbers and, where messages are pushed out, with a fresh count over the list. The last two tests
// go through the saved form and the repair after loading.
class NotifCenterDataManagerTest : public core::testing::GameDataTest {
protected:
    // Bound once when the fixture is built. A test that replaces the manager inside gameData must
    // not go on using this reference.
    NotifCenterDataManager& centre = *gameData->notifCenterDataManager;

    // The ids come in the order of the list, not sorted, so the tests can check sorting and the
    // reuse of places.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& [id, message] : centre.messageList) ids.push_back(id);
        return ids;
    }
    NotifCenterMessage& Message(std::int32_t id) { return *centre.messageList.At(id); }
    // Counts from the messages themselves, independently of the number the centre reports.
    std::int32_t CountedUnread() const {
        std::int32_t unread = 0;
        for (const auto& [id, message] : centre.messageList) unread += message->IsRead() ? 0 : 1;
        return unread;
    }
};

TEST_F(NotifCenterDataManagerTest, AKindThatMayNotRepeatWaitsForItsUnreadMessageToBeRead) {
    struct Case {
        Type type;
        std::size_t afterTwo;
        std::int32_t unread;
    };
    // A second ProductStoreFull is refused while the first is unread, which gives 1 and 1.
    // WorkshopBuilt may repeat, which gives 2 and 2. The tutorial kinds are stored twice but count
    // as read from the start, so their unread number is 0.
    for (const Case c : {Case{Type::ProductStoreFull, 1, 1}, Case{Type::WorkshopBuilt, 2, 2},
                         Case{Type::Edu1, 2, 0}, Case{Type::Edu14, 2, 0}, Case{Type::HeadEmplPremiumFinished, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        centre.ClearMessageList();
        centre.AddMessage(c.type, "");
        centre.AddMessage(c.type, "");
        EXPECT_EQ(centre.messageList.Count(), c.afterTwo);
        EXPECT_EQ(centre.MessageUnreadCounter(), c.unread);
    }
    centre.ClearMessageList();
    centre.AddMessage(Type::ProductStoreFull, "");
    // Once the first message is read it no longer blocks its kind: the next one is stored beside
    // it, which makes two messages with one unread.
    centre.SetIsReadByType(Type::ProductStoreFull, "");
    centre.AddMessage(Type::ProductStoreFull, "");
    EXPECT_EQ(centre.messageList.Count(), 2u);
    EXPECT_EQ(centre.MessageUnreadCounter(), 1);
}

TEST_F(NotifCenterDataManagerTest, TheFiftyFirstMessageTakesTheSmallestIdReadOrNotAndTheCountFollows) {
    // This fills the list to its limit with ids 0 to 49.
    for (int n = 0; n < NotifCenterDataManager::MESSAGE_LIMIT; ++n) centre.AddMessage(Type::WorkshopBuilt, "1");
    Message(3).SetIsRead(true);
    // After sorting, the place in the list no longer tells the age, so the removals below must go
    // by the id.
    centre.SortMessageList();
    ASSERT_EQ(centre.MessageUnreadCounter(), 49);
    // Id 50 comes in and id 0 goes out. Both are unread, so the count stays at 49 - 1 + 1 = 49.
    centre.AddMessage(Type::NewProductAvailable, "OrderId_1");
    EXPECT_EQ(centre.messageList.Count(), 50u);
    EXPECT_FALSE(centre.messageList.ContainsKey(0));
    EXPECT_EQ(centre.MessageUnreadCounter(), 49);
    EXPECT_EQ(centre.MessageUnreadCounter(), CountedUnread());
    centre.AddMessage(Type::WorkshopBuilt, "1");
    centre.AddMessage(Type::WorkshopBuilt, "1");
    // Ids 1 and 2 went; id 3, the read one, is the oldest now and goes next.
    EXPECT_FALSE(centre.messageList.ContainsKey(2));
    EXPECT_TRUE(centre.messageList.ContainsKey(3));
    // Id 53 pushes out id 3. That one was read, so its removal lowers nothing and the unread count
    // rises from 49 to 50.
    centre.AddMessage(Type::WorkshopBuilt, "1");
    EXPECT_FALSE(centre.messageList.ContainsKey(3));
    EXPECT_EQ(centre.MessageUnreadCounter(), CountedUnread());
}

TEST_F(NotifCenterDataManagerTest, TheUnreadSortFirstWhileIdsLieWithinAThousandAndClearingKeepsTheSequence) {
    centre.messageIdNumSeq = 5;
    centre.AddMessage(Type::ProductStoreFull, "");
    // Moving the sequence on by hand makes a gap of more than a thousand. The unread id 5 then
    // sorts behind the read id 1200, because 1005 is still less than 1200.
    centre.messageIdNumSeq = 1200;
    centre.AddMessage(Type::PaySalaryTime, "");
    Message(1200).SetIsRead(true);
    centre.AddMessage(Type::MachineRepairTime, "");
    centre.SortMessageList();
    // Keys 1005, 1201 (unread) and 1200 (read).
    EXPECT_THAT(Ids(), ElementsAre(1201, 1200, 5));

    centre.ClearMessageList();
    EXPECT_EQ(centre.MessageUnreadCounter(), 0);
    // Ids 1200 and 1201 were used before the list was cleared. The next is 1202, so an old id
    // never comes to mean a new message.
    centre.AddMessage(Type::ProductStoreFull, "");
    EXPECT_THAT(Ids(), ElementsAre(1202));
}

TEST_F(NotifCenterDataManagerTest, MarksReadByKindAndParameterAndChangeNothingWhenNothingIsUnread) {
    centre.AddMessage(Type::WorkshopBuilt, "1");
    centre.AddMessage(Type::WorkshopBuilt, "2");
    centre.AddMessage(Type::PaySalaryTime, "");
    centre.SetIsReadByType(Type::WorkshopBuilt, "2");
    EXPECT_FALSE(Message(0).IsRead());
    EXPECT_TRUE(Message(1).IsRead());
    EXPECT_EQ(centre.MessageUnreadCounter(), 2);
    // Message 0 was added with parameter 1 and is marked by this call too, so here the whole kind
    // is read.
    centre.SetIsReadByType(Type::WorkshopBuilt, "");
    centre.SetIsRead(2);
    ASSERT_EQ(centre.MessageUnreadCounter(), 0);
    // No message has id 99. Neither this call nor the next finds anything to change, and the count
    // must stay at 0 and not go below it.
    centre.SetUnread(99);
    centre.SetIsReadByType(Type::PaySalaryTime, "");
    EXPECT_EQ(centre.MessageUnreadCounter(), 0);
    // The form that takes a kind makes both workshop messages unread again.
    centre.SetUnread(Type::WorkshopBuilt);
    EXPECT_EQ(centre.MessageUnreadCounter(), 2);
    centre.RemoveMessage(0);
    // The second removal finds nothing, so the count falls only once, from 2 to 1.
    centre.RemoveMessage(0);
    EXPECT_EQ(centre.MessageUnreadCounter(), 1);
}

TEST_F(NotifCenterDataManagerTest, ReplacingRemovesTheKindOrOnlyTheSameParameter) {
    centre.AddMessage(Type::EmplAvailableForHire, "Worker0");
    centre.AddMessage(Type::EmplAvailableForHire, "Engineer0");
    // True limits the removal to the same parameter: id 0 goes, and Engineer0 stays as id 1.
    centre.ReplaceMessage(Type::EmplAvailableForHire, "Worker0", true);
    // The new message takes the freed place.
    EXPECT_THAT(Ids(), ElementsAre(2, 1));
    EXPECT_EQ(Message(2).parm1, "Worker0");
    // False removes the whole kind whatever the parameter, so ids 2 and 1 both go and only the new
    // id 3 is left.
    centre.ReplaceMessage(Type::EmplAvailableForHire, "Worker0", false);
    EXPECT_THAT(Ids(), ElementsAre(3));
    EXPECT_EQ(centre.MessageUnreadCounter(), 1);
}

TEST_F(NotifCenterDataManagerTest, EveryTenthEmployeeLevelPostsOneMessage) {
    // The tenth call posts the message and sets the counter back to 0; the nine calls after it
    // bring the counter to 9.
    for (int n = 0; n < 19; ++n) centre.ShowEmplExpLvlUpMessage();
    EXPECT_EQ(centre.messageList.Count(), 1u);
    EXPECT_EQ(centre.emplExpLvlUpCounter, 9);
    centre.ShowEmplExpLvlUpMessage();
    // The second one waits: the first is still unread.
    EXPECT_EQ(centre.messageList.Count(), 1u);
    // The counter starts again even when the message is refused, so the next attempt is ten levels
    // away, not one.
    EXPECT_EQ(centre.emplExpLvlUpCounter, 0);
}

TEST_F(NotifCenterDataManagerTest, AMessageShowsItsKindsTextFilledInOrBareWhenItsItemIsGone) {
    // The filled-in text needs a workshop that exists, so the default game is set up first;
    // parameter 1 stands for the front one in its list.
    gameData->InitDefault();
    const std::string built = LangManager::Translate("LBLW0349");
    EXPECT_EQ(NotifCenterMessage(0, Type::WorkshopBuilt, "1").GetMessage(),
              TextFormat::Format(built, gameData->workshopList.front()->Name()));
    // No workshop matches 77, so the translated text comes back unformatted and the lookup must
    // not fail.
    EXPECT_EQ(NotifCenterMessage(0, Type::WorkshopBuilt, "77").GetMessage(), built);
    EXPECT_EQ(NotifCenterMessage(0, Type::MachineResearchComplete, "NoSuchMachine").GetMessage(),
              LangManager::Translate("LBLW0360"));
    EXPECT_EQ(NotifCenterMessage(0, Type::EmplAvailableForHire, "NoSuchMan").GetMessage(),
              LangManager::Translate("LBLW0362"));
    // Here the parameter is itself a label: it is translated first and then put into the text.
    EXPECT_EQ(NotifCenterMessage(0, Type::HeadEmplPremiumFinished, "LBLW0103").GetMessage(),
              TextFormat::Format(LangManager::Translate("LBLW0365"), LangManager::Translate("LBLW0103")));
    EXPECT_EQ(NotifCenterMessage(0, Type::ProductStoreFull, "").GetMessage(), LangManager::Translate("LBLW0366"));
    EXPECT_EQ(NotifCenterMessage(0, Type::Edu14, "").GetMessage(), LangManager::Translate("LTRG0022"));
}

TEST_F(NotifCenterDataManagerTest, TheIconIsTheHiredHeadOfTheKindsAndElseTheManagers) {
    using H = HeadEmplDescription::HeadEmplType;
    // Each role's icon carries the role's number, so the returned name shows which head was
    // chosen.
    for (std::int32_t role = 0; role < HeadEmplDescription::TYPE_COUNT; ++role)
        HeadEmplDescription::GetInstance(static_cast<H>(role))->SetIconSprite("head" + std::to_string(role));
    const auto icon = [](Type type) { return NotifCenterMessage(0, type, "").HeadEmplIconSprite(); };
    EXPECT_EQ(icon(Type::ProductStoreFull), "head0");
    HeadEmplState::GetState(H::HeadOfWarehouse)->isActive = true;
    HeadEmplState::GetState(H::HeadMechanic)->isActive = true;
    EXPECT_EQ(icon(Type::ProductStoreFull), "head8");
    EXPECT_EQ(icon(Type::MachineRepairTime), "head3");
    // Two heads are active by now, yet neither belongs to this kind, so the icon falls back to
    // head0.
    EXPECT_EQ(icon(Type::PaySalaryTime), "head0");
    EXPECT_EQ(icon(Type::WorkshopBuilt), "head0");
}

TEST_F(NotifCenterDataManagerTest, WhileTheTutorialRunsItsNewestMessageIsUnreadAgain) {
    centre.AddMessage(Type::Edu1, "");
    centre.AddMessage(Type::PaySalaryTime, "");
    centre.AddMessage(Type::Edu3, "");
    // With the tutorial off the call changes nothing: only the salary message is unread.
    gameData->isEducationActive = false;
    centre.ActivateLastEduMessage();
    EXPECT_EQ(centre.MessageUnreadCounter(), 1);
    gameData->isEducationActive = true;
    centre.ActivateLastEduMessage();
    // Of the two tutorial messages only the newer, id 2, is revived. Id 0 stays read, so the count
    // goes from 1 to 2.
    EXPECT_FALSE(Message(2).IsRead());
    EXPECT_TRUE(Message(0).IsRead());
    EXPECT_EQ(centre.MessageUnreadCounter(), 2);
    centre.SetAllEduMessagesIsRead();
    EXPECT_EQ(centre.MessageUnreadCounter(), 1);
}

// Writing and reading use the same registry of classes, so both sides agree on the saved types.
const engine::serial::Registry& SavedClasses() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

TEST_F(NotifCenterDataManagerTest, ASaveRoundTripKeepsTheMessagesTheirMarksAndTheSequence) {
    centre.AddMessage(Type::WorkshopBuilt, "1");
    centre.AddMessage(Type::ProductStoreFull, "");
    centre.AddMessage(Type::Edu2, "");
    Message(0).SetIsRead(true);
    // Removing the middle message leaves ids 0 and 2. The sequence must still come back as 3;
    // taken from the number of messages it would be 2, which is in use.
    centre.RemoveMessage(1);
    centre.emplExpLvlUpCounter = 4;
    centre.checkMDegradationRate = true;
    const auto loaded =
        engine::serial::Read<GameDataManager>(SavedClasses(), engine::serial::Write(SavedClasses(), *gameData));
    // This refers into the loaded state, which has to live as long as the checks below.
    NotifCenterDataManager& read = *loaded->notifCenterDataManager;
    ASSERT_EQ(read.messageList.Count(), 2u);
    EXPECT_TRUE(read.messageList.At(0)->IsRead());
    EXPECT_EQ(read.messageList.At(0)->parm1, "1");
    EXPECT_EQ(read.messageList.At(2)->messageType, Type::Edu2);
    EXPECT_EQ(read.messageIdNumSeq, 3);
    EXPECT_EQ(read.emplExpLvlUpCounter, 4);
    EXPECT_TRUE(read.checkMDegradationRate);
    EXPECT_EQ(read.MessageUnreadCounter(), 0);
}

TEST_F(NotifCenterDataManagerTest, ADamagedSaveIsBoundedSoThatNoNewMessageOverwritesAnOldOne) {
    // Writes into the list directly, past AddMessage, so that the key and the id can disagree and
    // the kind can be one that does not exist.
    const auto put = [this](std::int32_t key, std::int32_t id, Type type) {
        centre.messageList.Add(key, std::make_shared<NotifCenterMessage>(id, type, ""));
    };
    put(0, 0, Type::ProductStoreFull);
    put(1, 7, Type::PaySalaryTime);
    put(2, 2, static_cast<Type>(99));
    // Sixty valid messages, 10 to 69, are ten more than the limit, so 20 is the smallest id that
    // can stay.
    for (std::int32_t id = 10; id < 70; ++id) put(id, id, Type::WorkshopBuilt);
    centre.messageIdNumSeq = 3;
    centre.emplExpLvlUpCounter = -5;
    centre.OnDeserialized();
    EXPECT_EQ(centre.messageList.Count(), 50u);
    EXPECT_FALSE(centre.messageList.ContainsKey(0));
    EXPECT_FALSE(centre.messageList.ContainsKey(7));
    EXPECT_TRUE(centre.messageList.ContainsKey(20));
    for (const auto& [key, message] : centre.messageList) EXPECT_EQ(key, message->id);
    // The saved sequence of 3 lies below ids already in use. It is raised to one past the highest,
    // 69 + 1 = 70, and the next message takes exactly that id.
    EXPECT_EQ(centre.messageIdNumSeq, 70);
    EXPECT_EQ(centre.emplExpLvlUpCounter, 0);
    EXPECT_EQ(centre.MessageUnreadCounter(), 50);
    centre.AddMessage(Type::WorkshopBuilt, "");
    EXPECT_TRUE(centre.messageList.ContainsKey(70));
    EXPECT_EQ(centre.messageList.Count(), 50u);
}

}  // namespace
}  // namespace story::testing
