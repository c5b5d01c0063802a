#pragma once
// One message of the notification centre: its kind, the item, workshop or label it is about (by kind), whether the
// player has read it, and its id. Its text, icon and the place a tap takes the player to are worked out when asked,
// so a message whose item went away shows its bare text.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/serial/Table.h"
#include "story/NotifCenterMessageType.h"
#include "ui/IUIWindowTile.h"

class NotifCenterMessage final : public engine::serial::Saved, public IUIWindowTile {
public:
    using MessageType = NotifCenterMessageType;

    // While unread a message sorts this much above read ones.
    static constexpr std::int32_t UNREAD_SORT_OFFSET = 1000;
    static constexpr std::string_view GO_TO_TITLE_LABEL = "LBLY0109";
    static constexpr std::string_view NO_WORKSHOP_LABEL = "LBLW0025";

    MessageType messageType = MessageType::Edu1;
    std::string parm1;
    // Written through SetIsRead, which keeps the centre's unread count.
    bool isRead = false;
    std::int32_t id = 0;

    NotifCenterMessage() = default;
    NotifCenterMessage(std::int32_t messageId, MessageType type, std::string parameter)
        : messageType(type), parm1(std::move(parameter)), id(messageId) {}

    bool IsRead() const { return isRead; }
    // The centre's unread count follows while the message is in its list.
    void SetIsRead(bool value);
    std::int32_t SortNum() const { return isRead ? id : id + UNREAD_SORT_OFFSET; }
    bool IsEduType() const { return NotifCenterMessageKinds::IsEduType(messageType); }

    // The kind's translated text with its item's name filled in; the bare text when the item is gone.
    std::string GetMessage() const;
    // The sprite of the head employee who sends it: the one of its kind when hired, else the manager's.
    std::string HeadEmplIconSprite() const;
    // Takes the player where the message's cause can be dealt with.
    void RunGoToAction() const;
    void ShowProductInfo() const;
    void ShowMachineInfo() const;

    // In slot order.
    std::shared_ptr<ItemDescription> GetItemDescription() override { return nullptr; }
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return nullptr; }
    bool Visible() override { return true; }

    static constexpr auto Fields = SAVED_TABLE(NotifCenterMessage, engine::serial::Saved,
        SAVED_FIELD(NotifCenterMessage, messageType),
        SAVED_FIELD(NotifCenterMessage, parm1),
        SAVED_FIELD(NotifCenterMessage, isRead),
        SAVED_FIELD(NotifCenterMessage, id));

private:
    void RunKindAction(const NotifCenterMessageKind& kind) const;
};
