/*
 * Draws the card of a head employee from the state behind his description, and forwards the taps
 * for details and premium to that description. Init stores the description and draws at once;
 * UpdateView can be called again whenever the state may have changed. Without a description or a
 * state, UpdateView leaves the card as it was and the taps do nothing where the description is
 * missing.
 */
#include "windows/tiles/WindowTileIniterHeadEmpl.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/DurationExtensions.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/ThemedControls.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/tiles/TileViews.h"

// At most one of the two flags is set. A role that is not hired gets neither, even if
// premiumActive is true; a hired one gets the button without a premium and the smile with one.
WindowTileIniterHeadEmpl::PremiumView WindowTileIniterHeadEmpl::PremiumViewFor(bool hired, bool premiumActive) {
    if (!hired) return {};
    return {.payPremiumButton = !premiumActive, .premiumSmile = premiumActive};
}

void WindowTileIniterHeadEmpl::Init(HeadEmplDescription* headEmplDescription) {
    // The raw pointer is turned into shared ownership, so the description lives as long as the
    // card shows it. It must already be owned by a shared_ptr, since shared_from_this throws
    // otherwise, and Init doesn't catch that. Null drops the former description.
    headEmplDescription_ =
        headEmplDescription ? std::static_pointer_cast<HeadEmplDescription>(headEmplDescription->shared_from_this())
                            : nullptr;
    UpdateView();
}

void WindowTileIniterHeadEmpl::UpdateView() {
    try {
        const HeadEmplState* state = headEmplDescription_ ? headEmplDescription_->State() : nullptr;
        if (!state) return;
        if (engine::UiImage* icon = headEmplIconImage.Get()) {
            const std::string sprite = state->GetIconSprite();
            // The sprite is set only on a change, so repeated updates don't assign the same
            // picture again.
            if (icon->Sprite() != sprite) icon->SetSprite(sprite);
        }
        engine::GameObject* bar = levelProgressbar.Get();
        if (bar) engine::form::ThemedControls::SetProgress(*bar, state->LevelPercent());
        TileViews::SetText(emplHeaderTypeText, DurationExtensions::ToDescription(state->Type()));
        // The bar's colour follows the premium alone, while the button and the smile below also
        // depend on whether the role is hired.
        HeadEmplWindowController::PaintBar(bar, state->IsPremiumActive() ? premiumActiveProgressColor
                                                                         : defaultProgressColor,
                                             barRadius);
        const PremiumView premium = PremiumViewFor(state->IsActive(), state->IsPremiumActive());
        TileViews::SetShown(payPremiumButton, premium.payPremiumButton);
        TileViews::SetShown(premiumSmile, premium.premiumSmile);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterHeadEmpl.UpdateView() | {0}", error.what()));
    }
}

void WindowTileIniterHeadEmpl::ShowDetailWindow() {
    if (headEmplDescription_) headEmplDescription_->ShowMainEngineerMessage(true, true);
}

void WindowTileIniterHeadEmpl::PayPremium() {
    if (headEmplDescription_) headEmplDescription_->PayPremium();
}
