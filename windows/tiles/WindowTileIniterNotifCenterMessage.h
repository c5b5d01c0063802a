#pragma once
// One message of the notification centre: the sender's picture, the text, the new mark while unread, the tap that
// goes where the message points and the delete button. A message seen on screen is read once the window closes,
// so its new mark stays while the player looks at it.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "story/NotifCenterMessage.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterNotifCenterMessage final : public WindowTileIniter {
public:
    engine::Handle<engine::UiImage> headEmplIcon;
    engine::Handle<engine::GameObject> newMessageIcon;
    engine::Handle<engine::Text> messageText;
    std::shared_ptr<NotifCenterMessage> notifCenterMessage;

    // The unread messages seen on screen since the window opened, by id.
    static inline std::map<std::int32_t, std::shared_ptr<NotifCenterMessage>> setIsReadMessageDict;
    static void ResetStatics() { setIsReadMessageDict.clear(); }
    // Every message seen is read; the notification window calls it as it closes.
    static void SetAllMessageInScreenIsRead();

    bool NeedCheckItemDescription() override { return false; }
    void Init() override;
    void Update() override;
    void GoToAction();
    void DeleteMessage();
};
