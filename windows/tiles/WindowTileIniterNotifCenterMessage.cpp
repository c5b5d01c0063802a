/*
 * Shows a notification and tracks whether the player has seen it. Init fills the tile from the
 * source object, and Update collects visible unread messages in a map shared by all tiles, which
 * SetAllMessageInScreenIsRead later marks and empties. Following the message marks it read at
 * once, while deleting it also takes it out of the map.
 */
#include "windows/tiles/WindowTileIniterNotifCenterMessage.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "story/NotifCenterDataManager.h"
#include "ui/content/WindowContentScrollController.h"

void WindowTileIniterNotifCenterMessage::SetAllMessageInScreenIsRead() {
    for (const auto& [id, message] : setIsReadMessageDict)
        if (message) message->SetIsRead(true);
    setIsReadMessageDict.clear();
}

void WindowTileIniterNotifCenterMessage::Init() {
    try {
        WindowTileIniter::Init();
        notifCenterMessage = std::dynamic_pointer_cast<NotifCenterMessage>(SourceObject());
        if (!notifCenterMessage) return;
        if (engine::UiImage* icon = headEmplIcon.Get()) icon->SetSprite(notifCenterMessage->HeadEmplIconSprite());
        if (engine::Text* text = messageText.Get()) text->SetText(notifCenterMessage->GetMessage());
        if (engine::GameObject* mark = newMessageIcon.Get()) mark->SetActive(!notifCenterMessage->IsRead());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterNotifCenterMessage.Init() | {0}", error.what()));
    }
}

void WindowTileIniterNotifCenterMessage::Update() {
    const std::shared_ptr<NotifCenterMessage>& message = notifCenterMessage;
    // A message already in the map needs no further visibility test, so each one is recorded once
    // however many frames it stays on screen.
    if (!message || message->IsRead() || setIsReadMessageDict.contains(message->id)) return;
    if (NotifTileIsVisible()) setIsReadMessageDict.emplace(message->id, message);
}

void WindowTileIniterNotifCenterMessage::GoToAction() {
    // The local copy keeps the message alive through its action, even if the tile is rebound or
    // destroyed meanwhile.
    const std::shared_ptr<NotifCenterMessage> message = notifCenterMessage;
    if (!message) return;
    message->RunGoToAction();
    if (!message->IsRead()) {
        message->SetIsRead(true);
        if (engine::GameObject* mark = newMessageIcon.Get()) mark->SetActive(false);
    }
}

void WindowTileIniterNotifCenterMessage::DeleteMessage() {
    const std::shared_ptr<NotifCenterMessage> message = notifCenterMessage;
    if (!message) return;
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->RemoveMessage(message->id);
    // Dropped from the map so that closing the window does not mark a deleted message as read. The
    // local copy keeps it valid until its tile is hidden.
    setIsReadMessageDict.erase(message->id);
    if (::WindowContentScrollController* panel = WindowContentScrollController()) panel->HideTile(message.get());
}
