/*
 * Draws one day's tile from the reward day, the doubling and the saved reward state. While
 * drawing, an active tile also writes its currency's flight type and a handle to itself into
 * static fields of the window's controller, so the order in which tiles are updated decides which
 * one stays there.
 */
#include "windows/reward/WindowTileIniterEveryDayReward.h"

#include "core/Singleton.h"
#include "economy/reward/EveryDayRewardState.h"
#include "windows/UIManager.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"

void WindowTileIniterEveryDayReward::UpdateView(std::int32_t rewardDay, bool doubled) {
    // The initial -1 lets the first call through for a real day. Skipping also skips the static
    // fields below, and a change in the saved state alone doesn't cause a redraw.
    if (rewardDay == currentRewardDay && doubled == isDubleReward) return;
    currentRewardDay = rewardDay;
    isDubleReward = doubled;
    // With reward day 5 doubled, tile 5 shows twice its value and tiles 4 and 6 show theirs once.
    const std::int32_t factor = doubled && dayNum == rewardDay ? 2 : 1;
    if (engine::Text* text = dayNumText.Get()) text->SetText(std::to_string(dayNum));
    const EveryDayRewardState* state = EveryDayRewardState::Current();
    // Without a current state the tile is drawn as inactive.
    const bool active = state && state->IsActiveLvl(dayNum);
    if (engine::Text* text = rewardAmountText.Get())
        text->SetText(Singleton::Int2Str(factor * EveryDayRewardState::GetRewardValueByDayNum(dayNum), true));
    if (engine::GameObject* mark = currentDayMarkImage.Get()) mark->SetActive(dayNum == rewardDay);
    engine::Color amountColor = agTextColor;
    UIManager::RewardAnimationType flight = UIManager::RewardAnimationType::Ag;
    switch (EveryDayRewardState::GetRewardCurrency(dayNum)) {
        case Currency::RUB: break;
        case Currency::Gold:
            amountColor = auTextColor;
            flight = UIManager::RewardAnimationType::Au;
            break;
        case Currency::Rb:
            amountColor = rbTextColor;
            flight = UIManager::RewardAnimationType::Rb;
            break;
    }
    if (engine::Text* text = rewardAmountText.Get()) text->SetColor(amountColor);
    if (engine::UiImage* image = backgroundMainImage.Get())
        image->SetColor(active ? backgroundMainActiveColor : backgroundMainInactiveColor);
    if (engine::UiImage* image = backgroundRewardImage.Get())
        image->SetColor(active ? backgroundRewardActiveColor : backgroundRewardInactiveColor);
    if (engine::Text* text = dayLabelText.Get()) text->SetColor(active ? dayLabelActiveColor : dayLabelInactiveColor);
    if (engine::Text* text = dayNumText.Get()) text->SetColor(active ? dayNumActiveColor : dayNumInactiveColor);
    // Several tiles may be active; the last one redrawn overwrites the others' values.
    if (active) {
        MEMessageEveryDayRewardController::rewardAnimationType = flight;
        MEMessageEveryDayRewardController::activeTile = engine::Handle(this);
    }
}
