/*
 * Shows a button under the money counters with the remaining production speed-up time, or a
 * caption when there is none. Build creates it hidden and binds its parts; Process then decides
 * whether it is visible and has UpdateView refresh it from ProductionSpeedUpManager. The view has
 * to be refreshed by calling Process, as the button has no update of its own here. A tap opens the
 * speed-up message of the entity info window.
 */
#include "windows/hud/ProductionSpeedUpUIButtonController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/look/SpriteName.h"
#include "engine/widgets/UiImage.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/view/UIButton.h"
#include "factory/ProductionSpeedUpManager.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/UIManager.h"

namespace {

namespace form = engine::form;

constexpr float ButtonWidth = 150.0f;
constexpr float IconSize = 40.0f;
constexpr float EdgeGap = 16.0f;
// Below the money counters.
constexpr float Drop = 110.0f;

}  // namespace

ProductionSpeedUpUIButtonController* ProductionSpeedUpUIButtonController::Instance() {
    return SceneService<ProductionSpeedUpUIButtonController>::Find();
}

form::WindowDescription ProductionSpeedUpUIButtonController::Describe(const engine::Theme& theme) {
    form::WindowDescription button;
    button.placement.anchor = {1.0f, 0.0f};
    button.placement.offset = {-EdgeGap, Drop};
    const float height = theme.SpacingOf("buttonHeight");
    const auto text = [&](std::string caption, std::string id) {
        return form::Label(std::move(caption)).Id(std::move(id)).Text({"body", "text", true}).Align(
            engine::TextAnchor::MiddleCenter).Size(ButtonWidth, height);
    };
    // The speed-up's arrow says what the time is of.
    button.root = form::Panel({form::Row({form::Picture({}, 1.0f).Id("icon").Size(IconSize, IconSize),
                                          text(LangManager::Translate(STICKER_LABEL), "sticker"), text("", "timer")})
                                   .Gap(theme.SpacingOf("gap"))
                                   .Align(engine::TextAnchor::MiddleLeft)})
                      .Pad(theme.SpacingOf("gap"));
    return button;
}

void ProductionSpeedUpUIButtonController::Register() {
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

ProductionSpeedUpUIButtonController* ProductionSpeedUpUIButtonController::Build(const engine::Theme& theme,
                                                                                engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& button = built->GetGameObject().AddComponent<ProductionSpeedUpUIButtonController>();
    button.timerText = built->Get<engine::Text>("timer");
    button.timerGO = built->GetObject("timer");
    button.sticker = built->GetObject("sticker");
    const std::string arrow = engine::SpriteName::Emblem(engine::EmblemSymbol::Arrow, theme.ColorOf("buttonGreen"));
    engine::UiImage& icon = built->Get<engine::UiImage>("icon");
    // If the icon carries a PictureFit, the arrow goes through it; otherwise the sprite is set on
    // the image directly.
    if (auto* fit = icon.GetComponent<form::PictureFit>())
        fit->Show(arrow, {});
    else
        icon.SetSprite(arrow);
    built->GetGameObject().AddComponent<engine::UIButton>().OnClick().AddListener([] {
        if (EntityInfoWindowController* window = EntityInfoWindowController::Instance())
            window->ShowMessageProductionSpeedUp();
    });
    // Stays hidden until Process finds loaded game data with education off, so the unfilled timer
    // is not seen before then.
    built->GetGameObject().SetActive(false);
    return &button;
}

// Compares first, so repeated calls with the same state don't switch the object again.
void ProductionSpeedUpUIButtonController::SetActive(bool active) {
    if (GetGameObject().ActiveSelf() != active) GetGameObject().SetActive(active);
}

void ProductionSpeedUpUIButtonController::Process() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        // Without game data the button keeps the state it had.
        if (!gameData) return;
        SetActive(!gameData->isEducationActive);
        // While education is active the button is hidden and its contents are left as they were;
        // the first call after it ends shows the button and refreshes it in the same pass.
        if (!gameData->isEducationActive) UpdateView();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductionSpeedUpUIButtonController.Process() | {0}", error.what()));
    }
}

void ProductionSpeedUpUIButtonController::UpdateView() {
    const float stock = ProductionSpeedUpManager::GetSpeedUpTime();
    // The two conditions are exact opposites, so a stock of exactly 0 shows the caption and
    // anything above it shows the time.
    if (engine::GameObject* timer = timerGO.Get()) timer->SetActive(stock > 0.0f);
    if (engine::GameObject* empty = sticker.Get()) empty->SetActive(stock <= 0.0f);
    if (stock <= 0.0f) return;
    // The stock is rounded to the nearest whole number before formatting, so 89.6 is shown as 90.
    const std::string text = UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(std::lround(stock)), false);
    // The text is replaced only when it differs, since several calls can fall within the same
    // rounded value.
    if (engine::Text* live = timerText.Get(); live && live->GetText() != text) live->SetText(text);
}
