/*
 * Keeps the notification centre's messages in a list keyed by message id, together with a counter
 * of the unread ones. AddMessage gives out rising ids, and the trimming and the repair after
 * loading both take a lower id to be older. The order of the list is a separate matter, set by
 * SortMessageList for display and for finding the latest lesson. The unread counter is worked out
 * on first use and then adjusted, so code that changes the list has to mind when that first count
 * happens.
 */
#include "story/NotifCenterDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "story/StoryStateEdu.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"

// The saved game owns the object; the pointer is null when there is no game and should not be
// kept.
NotifCenterDataManager* NotifCenterDataManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->notifCenterDataManager.get() : nullptr;
}

// A type without an entry in the table counts as single.
bool NotifCenterDataManager::AllowMultiMessage(MessageType type) {
    const NotifCenterMessageKind* kind = NotifCenterMessageKinds::Of(type);
    return kind && kind->multi;
}

bool NotifCenterDataManager::ForceIsRead(MessageType type) {
    const NotifCenterMessageKind* kind = NotifCenterMessageKinds::Of(type);
    return kind && kind->read;
}

bool NotifCenterDataManager::HasUnread(MessageType type) const {
    return std::ranges::any_of(messageList, [type](const auto& entry) {
        return entry.second && entry.second->messageType == type && !entry.second->IsRead();
    });
}

// For a single kind, one unread message blocks another of its type, even with a different parm1; a
// read one does not. Kinds marked as read in the table enter the list without touching the counter
// or the button.
void NotifCenterDataManager::AddMessage(MessageType type, std::string_view parm1) {
    try {
        if (!AllowMultiMessage(type) && HasUnread(type)) return;
        auto message = std::make_shared<NotifCenterMessage>(messageIdNumSeq, type, std::string(parm1));
        message->isRead = ForceIsRead(type);
        if (!message->IsRead()) {
            // Counted before the message joins the list. If this is the first use of the counter,
            // two unread messages give 2 and then 3; with the new one already in the list, the
            // first count would be 3 and the result 4.
            IncUnreadMessageCounter();
            if (UIManager* hub = UIManager::Instance()) hub->ShowNotifCenterButtonAnimation();
        }
        // Makes room beforehand, so the list does not grow past MESSAGE_LIMIT.
        if (static_cast<std::int32_t>(messageList.Count()) >= MESSAGE_LIMIT) RemoveOldest();
        messageList.Add(message->id, message);
        // Raised only after the message is in, so the next id stays above those given out so far.
        ++messageIdNumSeq;
        PostAddMessage(type);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NotifCenterDataManager.AddMessage() | {0}", error.what()));
    }
}

// Runs for messages that arrive already read, too.
void NotifCenterDataManager::PostAddMessage(MessageType type) {
    if (type == MessageType::ImproveReliabilityAndResourceTime) checkMDegradationRate = true;
}

// Looks for the lowest id, not the first entry, because sorting changes the list's order. With an
// empty list the id stays at the maximum, which RemoveMessage does not find and ignores.
void NotifCenterDataManager::RemoveOldest() {
    std::int32_t oldest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [messageId, message] : messageList) oldest = std::min(oldest, messageId);
    RemoveMessage(oldest);
}

void NotifCenterDataManager::ReplaceMessage(MessageType type, std::string_view parm1, bool checkParm) {
    try {
        // The old message goes first, since an unread one of a single kind would make AddMessage
        // refuse the new one.
        RemoveMessageByType(type, parm1, checkParm);
        AddMessage(type, parm1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NotifCenterDataManager.ReplaceMessage() | {0}", error.what()));
    }
}

void NotifCenterDataManager::RemoveMessageByType(MessageType type, std::string_view parm1, bool checkParm) {
    // The ids are gathered first, because removing entries inside the loop would change the list
    // being walked.
    std::vector<std::int32_t> removed;
    for (const auto& [messageId, message] : messageList)
        if (message && message->messageType == type && (!checkParm || message->parm1 == parm1))
            removed.push_back(messageId);
    for (const std::int32_t messageId : removed) RemoveMessage(messageId);
}

void NotifCenterDataManager::RemoveMessage(std::int32_t messageId) {
    std::shared_ptr<NotifCenterMessage> message;
    if (!messageList.TryGetValue(messageId, message)) return;
    const bool wasUnread = message && !message->IsRead();
    messageList.Remove(messageId);
    if (wasUnread) DecUnreadMessageCounter();
}

void NotifCenterDataManager::ClearMessageList() {
    messageList.Clear();
    messageUnreadCounter_ = 0;
    // An empty list has nothing unread, so zero counts as worked out and no recount is needed.
    messageUnreadCounterInited_ = true;
}

// An empty parm1 matches every message of the type; otherwise parm1 must be equal. When nothing is
// unread the list is not walked.
void NotifCenterDataManager::SetIsReadByType(MessageType type, std::string_view parm1) {
    try {
        if (MessageUnreadCounter() <= 0) return;
        for (const auto& [messageId, message] : messageList)
            if (message && message->messageType == type && !message->IsRead() &&
                (parm1.empty() || message->parm1 == parm1))
                message->SetIsRead(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(error.what());
    }
}

void NotifCenterDataManager::SetIsReadMachineRepairTime() {
    try {
        // The repair messages stay unread until the last broken machine is taken care of, and then
        // all go together.
        if (BotButtonsController::CountBrokenMachinesNotRepaired() <= 0)
            SetIsReadByType(MessageType::MachineRepairTime, "");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NotifCenterDataManager.SetIsReadMachineRepairTime() | {0}", error.what()));
    }
}

void NotifCenterDataManager::SetIsRead(std::int32_t messageId) {
    std::shared_ptr<NotifCenterMessage> message;
    if (messageList.TryGetValue(messageId, message) && message) message->SetIsRead(true);
}

void NotifCenterDataManager::SetUnread(std::int32_t messageId) {
    std::shared_ptr<NotifCenterMessage> message;
    if (messageList.TryGetValue(messageId, message) && message) message->SetIsRead(false);
}

// Goes through all messages of the type, whatever their parm1 and without looking at the counter
// first.
void NotifCenterDataManager::SetIsRead(MessageType type) {
    for (const auto& [messageId, message] : messageList)
        if (message && message->messageType == type) message->SetIsRead(true);
}

void NotifCenterDataManager::SetUnread(MessageType type) {
    for (const auto& [messageId, message] : messageList)
        if (message && message->messageType == type) message->SetIsRead(false);
}

// Counts the list once and keeps the result; OnDeserialized makes the next call count again.
std::int32_t NotifCenterDataManager::MessageUnreadCounter() {
    if (!messageUnreadCounterInited_) {
        messageUnreadCounter_ = static_cast<std::int32_t>(std::ranges::count_if(
            messageList, [](const auto& entry) { return entry.second && !entry.second->IsRead(); }));
        messageUnreadCounterInited_ = true;
    }
    return messageUnreadCounter_;
}

void NotifCenterDataManager::IncUnreadMessageCounter() {
    // Called only to have the first count done; without it, that later count would overwrite the
    // increment.
    MessageUnreadCounter();
    ++messageUnreadCounter_;
}

void NotifCenterDataManager::DecUnreadMessageCounter() {
    MessageUnreadCounter();
    if (messageUnreadCounter_ > 0) --messageUnreadCounter_;
}

// Rebuilds the list with the highest SortNum first; equal ones keep their order. This relies on
// the dictionary being walked in the order of insertion. Empty entries sort last and are then left
// out. The vector shares ownership of the messages, so they survive the Clear.
void NotifCenterDataManager::SortMessageList() {
    std::vector<std::shared_ptr<NotifCenterMessage>> sorted;
    sorted.reserve(messageList.Count());
    for (const auto& [messageId, message] : messageList) sorted.push_back(message);
    std::ranges::stable_sort(sorted, std::ranges::greater{}, [](const std::shared_ptr<NotifCenterMessage>& message) {
        return message ? message->SortNum() : std::numeric_limits<std::int32_t>::min();
    });
    messageList.Clear();
    for (const auto& message : sorted)
        if (message) messageList.Add(message->id, message);
}

// Sorts the list itself as a side effect, so the first lesson found is the one with the highest
// SortNum. Gives nothing while no lesson is active.
std::shared_ptr<NotifCenterMessage> NotifCenterDataManager::FindLastEduMessage() {
    if (!StoryStateEdu::IsEduActive()) return nullptr;
    SortMessageList();
    for (const auto& [messageId, message] : messageList)
        if (message && message->IsEduType()) return message;
    return nullptr;
}

void NotifCenterDataManager::ActivateLastEduMessage() {
    try {
        // Activating means marking the message unread again, so that it draws attention.
        if (const std::shared_ptr<NotifCenterMessage> last = FindLastEduMessage()) last->SetIsRead(false);
    } catch (const std::exception&) {
        // A tutorial reminder is not worth a failure.
    }
}

void NotifCenterDataManager::SetAllEduMessagesIsRead() {
    for (const auto& [messageId, message] : messageList)
        if (message && message->IsEduType()) message->SetIsRead(true);
}

// Only every MAN_EXP_LVL_UP_FACTOR-th call asks for a message. The count starts again from 0 even
// when AddMessage refuses because one is still unread.
void NotifCenterDataManager::ShowEmplExpLvlUpMessage() {
    ++emplExpLvlUpCounter;
    if (emplExpLvlUpCounter < MAN_EXP_LVL_UP_FACTOR) return;
    AddMessage(MessageType::EmplHasExpForImprovement, "");
    emplExpLvlUpCounter = 0;
}

std::string NotifCenterDataManager::GetMessage(std::int32_t messageId) const {
    std::shared_ptr<NotifCenterMessage> message;
    return messageList.TryGetValue(messageId, message) && message ? message->GetMessage() : std::string();
}

bool NotifCenterDataManager::Contains(const NotifCenterMessage& message) const {
    std::shared_ptr<NotifCenterMessage> held;
    // Compares the object, not its contents: a copy, or another message held under the same id,
    // does not count.
    return messageList.TryGetValue(message.id, held) && held.get() == &message;
}

// Brings a loaded list back to the rules the other methods rely on: known kinds only, each message
// under its own id, no more than MESSAGE_LIMIT of them, and the next id above them all. A message
// 7 stored under key 5 is kept as 7.
void NotifCenterDataManager::OnDeserialized() {
    std::vector<std::shared_ptr<NotifCenterMessage>> kept;
    for (const auto& [key, message] : messageList) {
        if (!message || !NotifCenterMessageKinds::IsKnown(message->messageType)) {
            DebugQuor::LogWarning(fmt::format(
                "NotifCenterDataManager.messageList: the entry {0} holds no message of a known kind; dropped", key));
            continue;
        }
        if (message->id != key)
            DebugQuor::LogWarning(fmt::format(
                "NotifCenterDataManager.messageList: the entry {0} holds the message {1}; kept under its id", key,
                message->id));
        kept.push_back(message);
    }
    // The newest of each id, then the newest MESSAGE_LIMIT, in their order.
    std::ranges::stable_sort(kept, {}, &NotifCenterMessage::id);
    const auto [first, last] = std::ranges::unique(kept, {}, &NotifCenterMessage::id);
    if (first != last)
        DebugQuor::LogWarning("NotifCenterDataManager.messageList: messages of one id more than once; one kept");
    kept.erase(first, last);
    if (kept.size() > static_cast<std::size_t>(MESSAGE_LIMIT)) {
        DebugQuor::LogWarning(fmt::format("NotifCenterDataManager.messageList: {0} messages; the newest {1} kept",
                                          kept.size(), MESSAGE_LIMIT));
        // Sorted by rising id, so the oldest stand at the front: three over the limit means the
        // three lowest ids go.
        kept.erase(kept.begin(), kept.end() - MESSAGE_LIMIT);
    }
    // The saved display order is noted before the list is cleared, since kept is now sorted by id.
    // It may name messages dropped above; the lookup below skips those.
    std::vector<std::int32_t> order;
    for (const auto& [key, message] : messageList)
        if (message) order.push_back(message->id);
    messageList.Clear();
    for (const std::int32_t messageId : order) {
        // The binary search needs kept sorted by id, as it is from the sort above.
        const auto found = std::ranges::lower_bound(kept, messageId, {}, &NotifCenterMessage::id);
        if (found != kept.end() && (*found)->id == messageId && !messageList.ContainsKey(messageId))
            messageList.Add(messageId, *found);
    }
    // The last kept message has the highest id. With 41 there, a saved 40 becomes 42, while a
    // saved 100 stays; a lower number would give out an id already in use.
    const std::int32_t next = kept.empty() ? 0 : kept.back()->id + 1;
    if (messageIdNumSeq < next) {
        DebugQuor::LogWarning(fmt::format(
            "NotifCenterDataManager.messageIdNumSeq: the saved {0} is not above every id; read as {1}",
            messageIdNumSeq, next));
        messageIdNumSeq = next;
    }
    // Kept below the factor, as ShowEmplExpLvlUpMessage leaves it after each call.
    LoadedValue::Clamp("NotifCenterDataManager.emplExpLvlUpCounter", emplExpLvlUpCounter, 0,
                       MAN_EXP_LVL_UP_FACTOR - 1);
    messageUnreadCounterInited_ = false;
}
