#pragma once
// The failed and continue menus' checks: per target of the level a true or a failed mark, and beside a failed mark
// what is left of it (the count still to collect, the blocks left, the first star's score).
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class AnimationManager;
class Match3AdvertOffer;

class MenuFailedController final : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> scoreCheckTrue, scoreCheckFailed;
    engine::Handle<engine::GameObject> starCheckTrue, starCheckFailed;
    engine::Handle<engine::GameObject> ingr1CheckTrue, ingr1CheckFailed;
    engine::Handle<engine::GameObject> ingr2CheckTrue, ingr2CheckFailed;
    engine::Handle<engine::GameObject> singleTargetCheckTrue, singleTargetCheckFailed;
    engine::Handle<engine::Text> ingr1Text, ingr2Text, scoreText, singleTrgetText, starText;
    engine::Handle<engine::Text> continueGamePriceText;
    // What the continue adds: the extra moves' picture on a move level, the extra time's on a time level.
    engine::Handle<engine::GameObject> boostIconBuy;
    std::string spriteBoostMoves;
    std::string spriteBoostTime;
    // The continue for an advert, on the pre-failed menu only.
    bool useAdvertButton = false;
    engine::Handle<Match3AdvertOffer> advert;
    engine::Handle<AnimationManager> animationManagerPrefailed;

    // Which checks fail on the level as it stands.
    struct Failed {
        bool score = false;
        bool star = false;
        bool ingr1 = false;
        bool ingr2 = false;
        bool singleTarget = false;
    };
    static Failed Checks();

    void InitViewCheckIcon();
    void InitViewText();
    // A finished advert continues the level as the Gold continue does.
    void SetAdvert(Match3AdvertOffer& offer, AnimationManager& prefailed);
    void ShowAdvertPrefail();

protected:
    void OnEnable() override;
};
