#pragma once
// The main screen's production speed-up button: the stock's time left while it lasts, a sticker while it is empty.
// Shown only outside the tutorial; the tick keeps it current. A tap opens the speed-up panel.
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class ProductionSpeedUpUIButtonController : public engine::Behaviour {
public:
    static constexpr std::string_view Name = "ProductionSpeedUpButton";
    static constexpr std::string_view STICKER_LABEL = "LBLH0019";

    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> sticker;
    engine::Handle<engine::GameObject> timerGO;

    static ProductionSpeedUpUIButtonController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static ProductionSpeedUpUIButtonController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void SetActive(bool active);
    // Each tick.
    void Process();
    void UpdateView();
};
