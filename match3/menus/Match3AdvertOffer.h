#pragma once
// A rewarded-advert offer on a match-3 menu (the win menu's x2, the pre-failed menu's continue, the shop's booster):
// shown only where an advert service is; every 0.2 s its parts say whether an advert is ready (the enabled icon and
// the free-of-charge caption, or the waiting mark), and a finished advert pays once per showing of the menu.
#include <functional>

#include "economy/advert/ShowResult.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/widgets/GrayscaleImage.h"

class Match3AdvertOffer final : public engine::Behaviour {
public:
    static constexpr float UPDATE_INTERVAL = 0.2f;

    engine::Handle<engine::UIButton> button;
    // What shows and hides with the offer: the button, or a part holding it.
    engine::Handle<engine::GameObject> offer;
    engine::Handle<GrayscaleImage> gray;
    engine::Handle<engine::GameObject> advertEnableIcon;
    engine::Handle<engine::GameObject> advertTextFree;
    engine::Handle<engine::Text> advertLoading;
    bool skipShowDelay = false;
    // What the offer needs besides an advert service (a reward to double, a booster chosen); none: always.
    std::function<bool()> wanted;
    // What a finished advert pays.
    std::function<void()> reward;

    bool advertIsShown = false;
    bool advertIsReady = false;
    float updateCounter = 0.0f;

    // Not yet paid in this showing and an advert ready.
    bool AdvertButtonIsVisible() const { return !advertIsShown && advertIsReady; }
    void ShowAdvert();
    // The menu shows: nothing paid yet, and the parts follow at once.
    void ResetOffer();

protected:
    void Update() override;

private:
    void Refresh();
    void OnResult(ShowResult result);
};
