#pragma once
// The win menu's rewards: each currency the win paid (RUB from one star, Gold from two, Rb from three) with what
// the last win and its advert repeat paid in all.
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class Match3MenuCompleteController final : public engine::Behaviour {
public:
    engine::Handle<engine::Text> rewardTextAg;
    engine::Handle<engine::Text> rewardTextAu;
    engine::Handle<engine::Text> rewardTextRb;
    // The advert offer; no advert network on this platform, so it stays hidden.
    engine::Handle<engine::GameObject> rewardAdvert;

    void InitView();

protected:
    void OnEnable() override { InitView(); }
};
