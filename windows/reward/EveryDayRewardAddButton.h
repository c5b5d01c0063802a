#pragma once
// An advert button that doubles a reward: clickable in full colour while an advert is ready, grey and not
// clickable while none is. The look follows readiness every 0.1 s.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/widgets/GrayscaleImage.h"

class EveryDayRewardAddButton final : public engine::Component {
public:
    static constexpr float BUTTON_STATUS_UPDATE_INTERVAL = 0.1f;

    void InitAddButton(bool ready);
    // The look is worked out anew at the next update.
    void Restart() { isInited = false; }

    bool usePreloader = true;
    engine::Handle<engine::UIButton> addButton;
    engine::Handle<GrayscaleImage> grayscaleImageButton;
    engine::Handle<engine::Text> x2Text;
    engine::Color colorTextActive = engine::Color::White();
    engine::Color colorTextLoad = engine::Color::White();
    bool isInited = false;
    float buttonStatusUpdateCounter = BUTTON_STATUS_UPDATE_INTERVAL;
    bool adButtonIsReady = true;
    bool useUpdate = true;
    bool skipShowDelay = true;

protected:
    void Update() override;
};
