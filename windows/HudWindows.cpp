#include "windows/HudWindows.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "factory/RewardContentController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"
#include "windows/machine/WindowMachineStateController.h"

namespace HudWindows {
namespace {

// Over the whole screen and drawing nothing of its own, so taps pass through it. Its own canvas sorts it over the
// bars (order 0) and under every window the stack opens.
engine::GameObject& BuildTopLayer(engine::GameObject& canvas) {
    engine::RectTransform& layer = engine::RectTransform::Create(std::string(TopLayerName), &canvas);
    layer.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer.SetSizeDelta({0.0f, 0.0f});
    auto& sorting = layer.GetGameObject().AddComponent<engine::Canvas>();
    sorting.SetOverrideSorting(true);
    sorting.SetSortingOrder(TopLayerOrder);
    return layer.GetGameObject();
}

}  // namespace

void Register() {
    InfoPanelController::Register();
    MoneyPanelController::Register();
    BotButtonsController::Register();
    ProductionSpeedUpUIButtonController::Register();
    NewLevelInfoController::Register();
    WindowMachineStateController::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    InfoPanelController* info = InfoPanelController::Build(theme, canvas);
    MoneyPanelController* money = MoneyPanelController::Build(theme, canvas);
    hub.mainMoneyPanelController = money;
    BotButtonsController::Build(theme, canvas);
    ProductionSpeedUpUIButtonController::Build(theme, canvas);
    hub.topUIElementsGO = BuildTopLayer(canvas);
    if (info) hub.targetAnimationXp = info->expBar;
    if (money) {
        hub.targetAnimationAg = money->rubIcon;
        hub.targetAnimationAu = money->goldIcon;
        hub.targetAnimationRb = money->rbIcon;
    }
    RewardContentController::RegisterTemplate(theme);
    NewLevelInfoController::Build(theme, canvas);
    WindowMachineStateController::Build(theme, canvas);
}

}  // namespace HudWindows
