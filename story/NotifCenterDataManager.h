#pragma once
// The notification centre's store, saved with the game: the messages by id, newest last until sorted, the next id
// (never reset), and the counters of the factory's events that post messages now and then. The unread count is
// cached and kept by every change of a message's read mark, every message added and every one removed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/Dictionary.h"
#include "engine/serial/Table.h"
#include "story/NotifCenterMessage.h"
#include "story/NotifCenterMessageType.h"

class NotifCenterDataManager final : public engine::serial::Saved {
public:
    using MessageType = NotifCenterMessageType;

    static constexpr std::int32_t MESSAGE_LIMIT = 50;
    static constexpr std::int32_t MAN_EXP_LVL_UP_FACTOR = 10;

    // The player reached the main engineer's window from the newest tutorial message.
    static inline bool isLastEduActionActive = false;
    static void ResetStatics() { isLastEduActionActive = false; }

    // The live game's centre; nullptr without a saved game.
    static NotifCenterDataManager* Instance();

    static bool AllowMultiMessage(MessageType type);
    static bool ForceIsRead(MessageType type);
    static bool IsEduType(MessageType type) { return NotifCenterMessageKinds::IsEduType(type); }

    // Nothing while an unread message of a kind that may not repeat stands; else the message (read for the
    // tutorial's kinds) with the next id, the oldest one going at MESSAGE_LIMIT.
    void AddMessage(MessageType type, std::string_view parm1);
    void ReplaceMessage(MessageType type, std::string_view parm1, bool checkParm);
    // Every message of the kind; with checkParm only those about parm1.
    void RemoveMessageByType(MessageType type, std::string_view parm1, bool checkParm);
    void RemoveMessage(std::int32_t messageId);
    // The id sequence goes on.
    void ClearMessageList();
    // Every unread message of the kind read (with a non-empty parm1 only those about it).
    void SetIsReadByType(MessageType type, std::string_view parm1);
    // The repair messages read once no broken machine waits unrepaired.
    void SetIsReadMachineRepairTime();
    void SetIsRead(std::int32_t messageId);
    void SetUnread(std::int32_t messageId);
    void SetIsRead(MessageType type);
    void SetUnread(MessageType type);

    std::int32_t MessageUnreadCounter();
    void IncUnreadMessageCounter();
    void DecUnreadMessageCounter();

    // Descending SortNum, equal keys in their order: the unread first, newest first within each group.
    void SortMessageList();
    // While the tutorial runs, its newest message is unread again, so the button calls the player back.
    void ActivateLastEduMessage();
    // nullptr unless the tutorial runs.
    std::shared_ptr<NotifCenterMessage> FindLastEduMessage();
    void SetAllEduMessagesIsRead();
    // Every MAN_EXP_LVL_UP_FACTOR-th employee level reached posts EmplHasExpForImprovement.
    void ShowEmplExpLvlUpMessage();
    // The text of that message; empty when there is none.
    std::string GetMessage(std::int32_t messageId) const;
    bool Contains(const NotifCenterMessage& message) const;

    // A damaged save is bounded: unknown kinds dropped, the newest MESSAGE_LIMIT kept, each key its message's id,
    // the id sequence above every id, counters not negative. Each mend is logged.
    void OnDeserialized() override;

    engine::Dictionary<std::int32_t, std::shared_ptr<NotifCenterMessage>> messageList;
    std::int32_t messageIdNumSeq = 0;
    std::string lastMachineSpecOffer;
    bool checkMDegradationRate = false;
    std::int32_t emplExpLvlUpCounter = 0;

    static constexpr auto Fields = SAVED_TABLE(NotifCenterDataManager, engine::serial::Saved,
        SAVED_FIELD(NotifCenterDataManager, messageList),
        SAVED_FIELD(NotifCenterDataManager, messageIdNumSeq),
        SAVED_FIELD(NotifCenterDataManager, lastMachineSpecOffer),
        SAVED_FIELD(NotifCenterDataManager, checkMDegradationRate),
        SAVED_FIELD(NotifCenterDataManager, emplExpLvlUpCounter));

private:
    void PostAddMessage(MessageType type);
    bool HasUnread(MessageType type) const;
    void RemoveOldest();

    std::int32_t messageUnreadCounter_ = 0;
    bool messageUnreadCounterInited_ = false;
};
