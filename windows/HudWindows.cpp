#include "windows/HudWindows.h"

#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"
#include "windows/machine/WindowMachineStateController.h"

namespace HudWindows {

void Register() {
    InfoPanelController::Register();
    MoneyPanelController::Register();
    BotButtonsController::Register();
    ProductionSpeedUpUIButtonController::Register();
    NewLevelInfoController::Register();
    WindowMachineStateController::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    InfoPanelController::Build(theme, canvas);
    hub.mainMoneyPanelController = MoneyPanelController::Build(theme, canvas);
    BotButtonsController::Build(theme, canvas);
    ProductionSpeedUpUIButtonController::Build(theme, canvas);
    NewLevelInfoController::Build(theme, canvas);
    WindowMachineStateController::Build(theme, canvas);
}

}  // namespace HudWindows
