/*
 * Registers and builds the screen's standing parts, such as the info and money panels, the bottom
 * buttons and the offer tile, and connects them to the UIManager. Register files the parts'
 * descriptions and comes before Build. Build creates the panels first, then stores their icons,
 * texts and buttons in the hub, which uses them as animation targets and controls. A panel that
 * could not be built is skipped in this wiring, and the rest is still connected.
 */
#include "windows/HudWindows.h"

#include <string>

#include "engine/form/ThemedUi.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "factory/MachineImprovementDescription.h"
#include "factory/RewardContentController.h"
#include "ui/UIIconRepository.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"
#include "windows/hud/PromotionButton.h"
#include "windows/hud/SpecOfferScreenTileController.h"
#include "windows/machine/WindowMachineStateController.h"

namespace HudWindows {
namespace {

// Over the whole screen and drawing nothing of its own, so taps pass through it. Its own canvas sorts it over the
// bars (order 0) and under every window the stack opens.
constexpr float GoToImprovementSize = 72.0f;
constexpr float GoToImprovementEdge = 16.0f;
// Clear of the top bar.
constexpr float GoToImprovementDrop = 120.0f;

// Creates a layer for elements that must lie above the bars and returns its object for the hub to
// keep.
engine::GameObject& BuildTopLayer(engine::GameObject& canvas) {
    engine::RectTransform& layer = engine::RectTransform::Create(std::string(TopLayerName), &canvas);
    // Anchors in opposite corners and a size delta of zero make the layer exactly as large as its
    // parent, also after a resize.
    layer.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer.SetSizeDelta({0.0f, 0.0f});
    auto& sorting = layer.GetGameObject().AddComponent<engine::Canvas>();
    // The override makes this nested canvas follow its own order, set next, instead of its
    // parent's.
    sorting.SetOverrideSorting(true);
    sorting.SetSortingOrder(TopLayerOrder);
    return layer.GetGameObject();
}

// Under the top bar's left end, hidden until the improvement hint marks machines of another workshop.
engine::UIButton& BuildGoToImprovementButton(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    engine::RectTransform& rect = engine::RectTransform::Create("GoToWorkshopMachineImprovement", &canvas);
    // Anchor and pivot are both the top left corner, so the position below is measured from there
    // at any screen size.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({GoToImprovementSize, GoToImprovementSize});
    // Y grows upwards, so the drop is negated. The button covers 16 to 88 across and 120 to 192
    // down from the corner.
    rect.SetAnchoredPosition({GoToImprovementEdge, -GoToImprovementDrop});
    engine::UIButton& button = engine::form::ThemedUi(theme).IconButton(rect.GetGameObject(), engine::IconKind::Pointer,
                                                                         "buttonGreen");
    // The button is made with the pointer icon, which stays when there is no icon repository.
    // Otherwise the image named "Icon" is replaced, and the name check keeps the button's face
    // unchanged.
    if (const UIIconRepository* icons = UIIconRepository::Instance())
        for (engine::UiImage* image : rect.GetGameObject().GetComponentsInChildren<engine::UiImage>(true))
            if (image->GetGameObject().Name() == "Icon")
                image->SetSprite(icons->GetMachineImproveIcon(MachineImprovementDescription::ImprovementType::Performance));
    // A handle is captured, so a tap after the hub is gone does nothing.
    button.OnClick().AddListener([handle = engine::Handle(&hub)] {
        if (UIManager* live = handle.Get()) live->GoToWorkshopMachineImprovement();
    });
    rect.GetGameObject().SetActive(false);
    return button;
}

}  // namespace

void Register() {
    InfoPanelController::Register();
    MoneyPanelController::Register();
    BotButtonsController::Register();
    ProductionSpeedUpUIButtonController::Register();
    SpecOfferScreenTileController::Register();
    PromotionButton::Register();
    NewLevelInfoController::Register();
    WindowMachineStateController::Register();
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    InfoPanelController* info = InfoPanelController::Build(theme, canvas);
    MoneyPanelController* money = MoneyPanelController::Build(theme, canvas);
    hub.mainMoneyPanelController = money;
    BotButtonsController::Build(theme, canvas);
    ProductionSpeedUpUIButtonController::Build(theme, canvas);
    SpecOfferScreenTileController* offerTile = SpecOfferScreenTileController::Build(theme, canvas);
    // Needs the offer tile's object, so the tile is built first. Null is passed when there is no
    // tile.
    PromotionButton::Build(theme, canvas, offerTile ? &offerTile->GetGameObject() : nullptr);
    hub.goToWorkshopMachineImprovementButton = BuildGoToImprovementButton(theme, canvas, hub);
    hub.topUIElementsGO = BuildTopLayer(canvas);
    // The hub's experience, staff, workshop and statistics fields are filled from this panel, so
    // they are left alone without it.
    if (info) {
        hub.targetAnimationXp = info->expBar;
        if (engine::Text* staff = info->emplInfoText.Get()) {
            // The counter's button face blinks, not its number.
            auto* face = staff->GetGameObject().GetComponentInParent<engine::UIButton>();
            // When the counter has no button around it, the blink goes on the text's own object
            // instead.
            auto& blink = (face ? face->GetGameObject() : staff->GetGameObject()).AddComponent<ColorBlink>();
            blink.InitAsAlarm();
            // Prepared as an alarm but switched off, so nothing blinks until it is activated
            // through the handle stored below.
            blink.Activate(false);
            hub.colorBlinkEmplInfo = engine::Handle(&blink);
        }
        // Climbs from the name to the button around it, because the hub keeps the whole panel and
        // not just its text.
        if (engine::Text* workshop = info->workshopNameText.Get())
            if (auto* button = workshop->GetGameObject().GetComponentInParent<engine::UIButton>())
                hub.workshopPanelGO = button->GetGameObject();
        // The experience text is the panel's lower line.
        if (engine::Text* exp = info->expText.Get()) hub.expInfoPanelBorderBotLineGO = exp->GetGameObject();
        hub.statsButton = info->statsButton;
        // The hub gets the button above in any case, and the listener is added just when the
        // handle holds one.
        if (engine::UIButton* stats = info->statsButton.Get())
            stats->OnClick().AddListener([handle = engine::Handle(&hub)] {
                if (UIManager* live = handle.Get())
                    live->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::PlayersTarget));
            });
    }
    if (money) {
        hub.targetAnimationAg = money->rubIcon;
        hub.targetAnimationAu = money->goldIcon;
        hub.targetAnimationRb = money->rbIcon;
        // The same icon is both the target of the animation and the object the hub keeps for this
        // part of the money panel.
        hub.moneyPanelRbGO = money->rbIcon;
    }
    RewardContentController::RegisterTemplate(theme);
    NewLevelInfoController::Build(theme, canvas);
    WindowMachineStateController::Build(theme, canvas);
}

}  // namespace HudWindows
