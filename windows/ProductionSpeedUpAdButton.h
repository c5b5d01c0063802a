#pragma once
// The advert button of the production speed-up panel: every 0.2 s (the first frame at once) it asks whether a
// rewarded advert may show now, cool-down included, and takes the advert look of that answer when it changed. The
// answer shown is remembered apart from the button's interactable state, which a window's show may put back.
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/widgets/GrayscaleImage.h"

class ProductionSpeedUpAdButton final : public engine::Behaviour {
public:
    static constexpr float BUTTON_STATUS_UPDATE_INTERVAL = 0.2f;

    // The controller on a button made by the form builder, whose caption is the reward text; a waiting marker is
    // laid over it. The tap is the panel's to bind.
    static ProductionSpeedUpAdButton& Attach(engine::UIButton& button, const engine::Theme& theme);

    void InitAdButton(bool isActive);

    engine::Handle<engine::UIButton> adButton;
    engine::Handle<GrayscaleImage> grayscaleImageButton;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::GameObject> preloaderGO;
    engine::Handle<engine::Text> preloaderText;
    bool useUpdate = true;
    float buttonStatusUpdateCounter = BUTTON_STATUS_UPDATE_INTERVAL;
    bool isInited = false;
    bool currentState = false;

protected:
    void Update() override;
};
