/*
 * Draws a piece's state onto its view without keeping a clock of its own. One helper shows and
 * fills a product's countdown frame, the other fills an icon during production. Both narrow the
 * state by a cast and leave the view alone when it is not a product. The countdown can also be put
 * away for a while, and a flag remembers that it has to come back.
 */
#include "trading/views/TradingItemViewHelper.h"

// With a next time of 10, a state time of 5 gives 0, 7.5 gives 0.5 and 10 gives 1. The first test
// also keeps a zero span out of the division.
float TradingItemViewProductHelper::SecondHalfProgress(double stateTime, double nextStateTime) {
    if (nextStateTime <= 0.0 || stateTime <= nextStateTime / 2.0) return 0.0f;
    return static_cast<float>((stateTime - nextStateTime / 2.0) / (nextStateTime / 2.0));
}

bool TradingItemViewProductHelper::IsRecyclingProgressShown() const {
    const engine::GameObject* frame = recyclingProgress.Get();
    return frame && frame->ActiveSelf();
}

void TradingItemViewProductHelper::UpdateViewByState(TradingItemState& state) {
    auto* product = dynamic_cast<TradingItemStateProduct*>(&state);
    if (!product) return;
    const double next = product->NextStateTime();
    const double time = product->StateTime();
    const float progress = next > 0.0 ? static_cast<float>(time / next) : 0.0f;
    const bool ready = product->ProductState() == TradingItemStateProduct::TradingProductState::Ready;
    engine::GameObject* frame = recyclingProgress.Get();
    // Leaving Ready puts the frame away at any progress, while a Ready product on stock keeps the
    // frame as it was.
    if (frame && !ready) frame->SetActive(false);
    if (frame && ready && progress > 0.5f && !product->OnStock()) frame->SetActive(true);
    // Visibility is read again because the line above may just have switched the frame on.
    if (ready && !product->OnStock() && IsRecyclingProgressShown())
        if (engine::UiImage* fill = recyclingProgressFill.Get()) fill->SetFillAmount(SecondHalfProgress(time, next));
    TradingProductState = product->ProductState();
}

// Clearing the flag as well makes a later ShowRecyclingProgressIfActive do nothing.
void TradingItemViewProductHelper::HideRecyclingProgress() {
    if (engine::GameObject* frame = recyclingProgress.Get()) frame->SetActive(false);
    forceShowRecyclingProgress = false;
}

// Only a frame that was visible sets the flag, so the matching show call cannot bring up a
// countdown that was not there.
void TradingItemViewProductHelper::HideRecyclingProgressIfActive() {
    if (!IsRecyclingProgressShown()) return;
    recyclingProgress->SetActive(false);
    forceShowRecyclingProgress = true;
}

void TradingItemViewProductHelper::ShowRecyclingProgressIfActive() {
    if (!forceShowRecyclingProgress) return;
    if (engine::GameObject* frame = recyclingProgress.Get()) frame->SetActive(true);
    forceShowRecyclingProgress = false;
}

void TradingItemViewSubproductHelper::InitView(TradingItemState& /*state*/) {
    if (engine::UiImage* grey = productIconGrayScaleImage.Get()) grey->SetGrayscale(true);
}

void TradingItemViewSubproductHelper::UpdateViewByState(TradingItemState& state) {
    auto* product = dynamic_cast<TradingItemStateProduct*>(&state);
    // Outside production the icon keeps its last fill.
    if (!product || product->ProductState() != TradingItemStateProduct::TradingProductState::Production) return;
    const double next = product->NextStateTime();
    if (next <= 0.0) return;
    if (engine::UiImage* icon = iconImage.Get()) icon->SetFillAmount(static_cast<float>(product->StateTime() / next));
}
