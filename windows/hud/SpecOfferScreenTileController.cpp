/*
 * Builds the special-offer tile and keeps its picture and countdown in step with one
 * SpecOfferState. ShowTile takes the state and reveals the tile, UpdateTimeText rewrites the
 * countdown from it, a tap passes it on to the offer window, and HideTile drops it. Register has
 * to run before Build, which finds the description by Name. Showing and opening log their
 * exceptions instead of letting them reach the caller.
 */
#include "windows/hud/SpecOfferScreenTileController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/offers/SpecOfferState.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "factory/ItemDescription.h"
#include "windows/UIManager.h"
#include "windows/store/SpecOfferWindowController.h"

namespace {

namespace form = engine::form;

constexpr float TileWidth = 180.0f;
constexpr float IconSize = 96.0f;
constexpr float EdgeGap = 16.0f;

}  // namespace

SpecOfferScreenTileController* SpecOfferScreenTileController::Instance() {
    return SceneService<SpecOfferScreenTileController>::Find();
}

form::WindowDescription SpecOfferScreenTileController::Describe(const engine::Theme& theme) {
    form::WindowDescription tile;
    tile.placement.anchor = {0.0f, 0.5f};
    tile.placement.offset = {EdgeGap, 0.0f};
    // The caption, the icon and the button stand in one column. The button is described without
    // text because the countdown is written on it later.
    tile.root = form::Panel({form::Label(LangManager::Translate(SpecOfferWindowController::TITLE_LABEL))
                                 .Id("offerCaption")
                                 .Text({"body", "text", true})
                                 .Align(engine::TextAnchor::MiddleCenter)
                                 .Size(TileWidth, theme.SpacingOf("buttonHeight")),
                             form::Row({form::Picture({}, 1.0f).Id("offerIcon").Size(IconSize, IconSize)})
                                 .Align(engine::TextAnchor::MiddleCenter)
                                 .FillWidth(),
                             form::Button("", "buttonGreen").Id("offerTile").Size(TileWidth,
                                                                                  theme.SpacingOf("buttonHeight"))})
                    .Pad(theme.SpacingOf("gap"))
                    .Gap(theme.SpacingOf("gap"));
    return tile;
}

void SpecOfferScreenTileController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

SpecOfferScreenTileController* SpecOfferScreenTileController::Build(const engine::Theme& theme,
                                                                    engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    // A failed build gives null, so a caller must check before using the tile.
    if (!built) return nullptr;
    auto& tile = built->GetGameObject().AddComponent<SpecOfferScreenTileController>();
    tile.OfferIconImage = &built->Get<engine::UiImage>("offerIcon");
    tile.button = &built->Get<engine::UIButton>("offerTile");
    tile.timeText = tile.button->GetGameObject().GetComponentInChildren<engine::Text>(true);
    // The listener refers to the component on the form's own root object, the same form that owns
    // the button.
    tile.button->OnClick().AddListener([&tile] { tile.ShowOfferWindow(); });
    // The tile stays hidden until ShowTile is called.
    built->GetGameObject().SetActive(false);
    return &tile;
}

// Takes a share of the state and may be called again with another one to replace it. With a null
// state or no item description the icon stays as it was.
void SpecOfferScreenTileController::ShowTile(const std::shared_ptr<SpecOfferState>& state) {
    try {
        offerState = state;
        const auto entry = state ? state->OfferItemDescription() : nullptr;
        if (engine::UiImage* icon = OfferIconImage.Get(); icon && entry) icon->SetSprite(entry->IconSprite());
        if (engine::UIButton* face = button.Get()) face->SetInteractable(true);
        // Activation comes before UpdateTimeText, which returns at once while the tile is
        // inactive; in the other order the tile would appear with an old or empty countdown.
        if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
        UpdateTimeText();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferScreenTileController.ShowTile() | {0}", error.what()));
    }
}

void SpecOfferScreenTileController::HideTile() {
    // Once the state is gone, UpdateTimeText and ShowOfferWindow both do nothing.
    offerState.reset();
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void SpecOfferScreenTileController::UpdateTimeText() {
    if (!offerState || !GetGameObject().ActiveSelf()) return;
    const std::string text = UIManager::Int2TimeStrWithNoDays(offerState->TimeLeftInt(false), true);
    // The text is set only when it differs, so calls within the same displayed second cost no text
    // change.
    if (engine::Text* live = timeText.Get(); live && live->GetText() != text) live->SetText(text);
}

void SpecOfferScreenTileController::ShowOfferWindow() {
    try {
        if (SpecOfferWindowController* window = SpecOfferWindowController::Instance(); window && offerState)
            window->Show(offerState);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferScreenTileController.ShowOfferWindow() | {0}", error.what()));
    }
}
