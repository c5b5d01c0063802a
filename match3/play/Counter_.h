#pragma once
// A number of the level on screen; what it shows is chosen by the name of its object ("Score", "Limit",
// "TargetIngr1", ...). The limit turns to the alarm colour when moves or seconds run low, with its sound.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class LevelManager;

class Counter_ final : public engine::Behaviour {
public:
    // Moves below this are low; seconds at or below the other.
    static constexpr std::int32_t LOW_MOVES = 6;
    static constexpr std::int32_t LOW_SECONDS = 30;
    static constexpr double TIME_OUT_REPEAT = 30.0;
    static constexpr float TIME_SCALE = 0.68f;

    // The text this object shows now, by its name; none for a name it does not know.
    std::optional<std::string> TextFor(const LevelManager& level);

    engine::Handle<engine::Text> txt;
    double lastTime = -1.0;
    bool alert = false;
    engine::Color normalColorText = engine::Color::White();
    engine::Color alarmColorText{1.0f, 0.25f, 0.2f, 1.0f};
    bool alarmShown = false;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string Limit(const LevelManager& level);
};
