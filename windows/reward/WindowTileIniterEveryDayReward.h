#pragma once
// One day of the daily reward's strip: the day, its amount in its currency's colour (twice it on the current day
// once the doubling was watched), the reached days in the active colours and a mark on the current day.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"

class WindowTileIniterEveryDayReward final : public engine::Component {
public:
    // Redraws only when the day or the doubling differs from what was drawn last.
    void UpdateView(std::int32_t currentRewardDay, bool isDubleReward);

    engine::Handle<engine::Text> dayNumText;
    engine::Handle<engine::Text> dayLabelText;
    engine::Handle<engine::Text> rewardAmountText;
    engine::Handle<engine::GameObject> currentDayMarkImage;
    engine::Handle<engine::UiImage> backgroundMainImage;
    engine::Handle<engine::UiImage> backgroundRewardImage;
    engine::Handle<engine::GameObject> currncyIcon;
    std::int32_t dayNum = 1;

    engine::Color backgroundMainActiveColor;
    engine::Color backgroundMainInactiveColor;
    engine::Color backgroundRewardActiveColor;
    engine::Color backgroundRewardInactiveColor;
    engine::Color dayNumActiveColor;
    engine::Color dayNumInactiveColor;
    engine::Color dayLabelActiveColor;
    engine::Color dayLabelInactiveColor;
    engine::Color agTextColor;
    engine::Color auTextColor;
    engine::Color rbTextColor;

    std::int32_t currentRewardDay = -1;
    bool isDubleReward = false;
};
