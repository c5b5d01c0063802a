#pragma once
// The trading screen inside the workshop scene: the visit's components on one object, the trading data applied to
// them, the views' templates, and the screen's places, buttons and display on the canvas, all hidden until a visit
// starts. Without trading data nothing is built and the main screen's trading button stays hidden.
#include <cstdint>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class TradingGameCurParm;
class TradingGameManager;
class TradingOrderGenerator;

namespace TradingScreen {

inline constexpr std::string_view Name = "TradingScreen";
inline constexpr std::string_view EXIT_LABEL = "LTRGEXIT_EXIT";
// Said while no unlocked product can be traded, so no order will come.
inline constexpr std::string_view NO_PRODUCTS_LABEL = "LTRGNOPRODUCTS";

// How many of each place the screen holds, from the trading data.
struct Places {
    std::int32_t machines = 0;
    std::int32_t stores = 0;
    std::int32_t subproductStores = 0;
    std::int32_t tools = 0;
    std::int32_t orders = 0;
    std::int32_t startButtons = 0;
};

// Every slot level, a place per tool kind, the most orders of any difficulty and a start button for every product
// the current orders may need.
Places PlacesFor(const TradingOrderGenerator& generator, const TradingGameCurParm& parm);
engine::form::WindowDescription Describe(const engine::Theme& theme, const Places& places);
// The screen on the canvas, hidden, with the exit window; nullptr (logged) without trading data.
TradingGameManager* Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace TradingScreen
