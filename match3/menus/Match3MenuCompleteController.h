#pragma once
// The win menu's rewards: each currency the win paid (RUB from one star, Gold from two, Rb from three) with what
// the last win and its advert repeat paid in all, and the advert offer that pays the win again.
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class Match3AdvertOffer;

class Match3MenuCompleteController final : public engine::Behaviour {
public:
    engine::Handle<engine::Text> rewardTextAg;
    engine::Handle<engine::Text> rewardTextAu;
    engine::Handle<engine::Text> rewardTextRb;
    engine::Handle<engine::Text> adverrtFactorText;
    // The x2 offer, shown only where an advert service is and the win paid something.
    engine::Handle<Match3AdvertOffer> rewardAdvert;

    // The offer pays the win's rewards again and refreshes the texts.
    void SetAdvert(Match3AdvertOffer& offer);
    void InitView();
    void ShowAdvert();

protected:
    void OnEnable() override;
};
