#pragma once
// The advert search button of the recruit tile and the staff panel: a finished rewarded advert ends one candidate
// search of the bound kind and level. Clickable in full colour while an advert is ready, grey with its waiting
// marker while none is; the look follows readiness every 0.1 s. Where no advert service is (the desktop) it stays
// grey and says so instead of waiting.
#include <memory>
#include <string_view>

#include "economy/advert/ShowResult.h"
#include "engine/look/Theme.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/widgets/GrayscaleImage.h"

class ManDescription;

class EmplSearchButtonAdvertController final : public engine::Component {
public:
    static constexpr float BUTTON_STATUS_UPDATE_INTERVAL = 0.1f;

    // The entry allows an advert search.
    static bool Offered(const ManDescription& manDescription);

    // The controller on an advert button made by the form builder: its caption is the label, a waiting marker is
    // laid over it, and a tap shows the advert.
    static EmplSearchButtonAdvertController& Attach(engine::UIButton& button, const engine::Theme& theme);
    // The caption of such a button.
    static constexpr std::string_view LABEL = "EMPL_SEARCH_ADVERT";

    // Binds the kind and level and sets the button from the advert readiness at once.
    void Init(const std::shared_ptr<ManDescription>& manDescription);
    // The button's action: an advert when one is ready, the cool-down already passed.
    void ShowAdvert();
    void RewardAdvert(ShowResult result);
    void InitAddButton(bool isActive, bool forceUpdate);

    engine::Handle<engine::UIButton> addButton;
    engine::Handle<GrayscaleImage> grayscaleImageButton;
    engine::Handle<engine::GameObject> labelText;
    engine::Handle<engine::GameObject> preloader;
    engine::Handle<engine::Text> preloaderText;
    bool skipShowDelay = false;
    float buttonStatusUpdateCounter = BUTTON_STATUS_UPDATE_INTERVAL;
    bool currentState = false;
    std::shared_ptr<ManDescription> manDescription;

protected:
    void Update() override;
};
