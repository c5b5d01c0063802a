#pragma once
// The effect of a bomb or colour-change booster on one cell; its animation's events show the firework and, at its
// end, act on the cell. A missing end event is supplied by the watchdog, with a log line.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "match3/board/Square.h"
#include "match3/meta/BoostType.h"

class BoostAnimation final : public engine::Behaviour {
public:
    static constexpr float CLIP_SECONDS = 0.5f;

    // Plays the effect's clip on the cell.
    void Play(BoostType boostType, Square& cell);
    // The clip's events.
    void ShowEffect();
    void OnFinished(BoostType boostType);

    engine::Handle<Square> square;
    BoostType type = BoostType::None;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMotionFinished(const std::string& motion);
    engine::Routine Watchdog();
    bool finished_ = false;
};
