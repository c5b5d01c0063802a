/*
 * Describes the promotion button and its countdown label, then wires the built form to the two
 * components that drive it. Register must come before Build, which asks the form builder for the
 * description by Name. Build puts StockButtonController on the button itself to choose its height
 * and StockManager on an object of its own.
 */
#include "windows/hud/PromotionButton.h"

#include <string>

#include "core/lang/LangManager.h"
#include "economy/store/StockManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/ui/RectTransform.h"
#include "windows/hud/StockButtonController.h"
#include "windows/store/StockWindowController.h"

namespace PromotionButton {
namespace {

namespace form = engine::form;

constexpr float ButtonWidth = 180.0f;
constexpr float EdgeGap = 16.0f;
// From the screen's left middle, upwards: above the offer tile, or where the tile stands.
constexpr float AboveTheTile = 210.0f;
constexpr float InTheTilesPlace = 0.0f;

form::WindowDescription Describe(const engine::Theme& theme) {
    form::WindowDescription button;
    button.placement.anchor = {0.0f, 0.5f};
    // StockButtonController starts out as Top and moves the button only on a change, so the form
    // has to open at the upper place. The sign is the reverse of topPos in Build, which is given
    // to the RectTransform.
    button.placement.offset = {EdgeGap, -AboveTheTile};
    button.root = form::Panel({form::Button(LangManager::Translate(StockWindowController::TITLE_LABEL), "buttonBlue")
                                   .Id("stockButton")
                                   .Size(ButtonWidth, theme.SpacingOf("buttonHeight")),
                               form::Label("")
                                   .Id("stockTime")
                                   .Text({"body", "text", true})
                                   .Align(engine::TextAnchor::MiddleCenter)
                                   .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                      .Pad(theme.SpacingOf("gap"))
                      .Gap(theme.SpacingOf("gap"));
    return button;
}

}  // namespace

void Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

StockManager* Build(const engine::Theme& theme, engine::GameObject& canvas, engine::GameObject* offerTile) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    engine::GameObject& root = built->GetGameObject();
    auto& place = root.AddComponent<StockButtonController>();
    place.rectTransform = engine::RectTransform::Of(root);
    place.specOfferTile = offerTile;
    // These replace the controller's default positions; its Update takes only the y of each.
    place.topPos = {EdgeGap, AboveTheTile};
    place.botPos = {EdgeGap, InTheTilesPlace};
    auto& stock = engine::GameObject::Create("StockManager").AddComponent<StockManager>();
    stock.stockButtonGO = root;
    stock.stockButton = built->Get<engine::UIButton>("stockButton");
    stock.timeStateStockButton = built->Get<engine::Text>("stockTime");
    // The window is looked up at the tap, so it need not exist yet when the button is built.
    stock.stockButton->OnClick().AddListener([] {
        if (StockWindowController* window = StockWindowController::Instance()) window->ShowStockWindow();
    });
    // Hiding the root leaves the manager active, since it is not on this object.
    root.SetActive(false);
    return &stock;
}

}  // namespace PromotionButton
