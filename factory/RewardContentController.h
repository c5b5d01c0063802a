#pragma once
// The fly-out of a machine's collected profit: the pending experience, silver and gold as icons with their amounts,
// put on the UI at the machine's coin and flown from there to the HUD counters. It goes when its first flight ends.
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class RewardContentController : public engine::Behaviour {
public:
    static constexpr std::string_view Name = "RewardContent";

    // The panel put at the coin; the icons, each carrying its amount, lie in it.
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> iconXp;
    engine::Handle<engine::Text> textXp;
    engine::Handle<engine::GameObject> iconAg;
    engine::Handle<engine::Text> textAg;
    engine::Handle<engine::GameObject> iconAu;
    engine::Handle<engine::Text> textAu;

    // The fly-out's template, once; every copy is built with this theme.
    static void RegisterTemplate(const engine::Theme& theme);
    // A fly-out of the amounts from the coin, in the hub's top layer; nothing when no amount is above 0 or the
    // scene lacks the template, the hub's layer or the game manager. A failure is logged.
    static RewardContentController* Show(const engine::GameObject& moneyIcon, float xp, float ag, float au);

    // Puts the panel at the coin's screen point, shows the icons of the amounts above 0 and flies them.
    void SetRewardContent(const engine::GameObject& moneyIcon, float xp, float ag, float au);
    // "+" and the amount's decimal text in digit groups.
    static std::string AmountText(float amount);
};
