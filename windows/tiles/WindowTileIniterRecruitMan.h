#pragma once
// A hire tile: one employee kind at one level with its salary, the candidates at hand and the time to the next.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class EmplSearchButtonAdvertController;

class WindowTileIniterRecruitMan final : public WindowTileIniter {
public:
    static constexpr std::string_view EMPL_LIMIT_LABEL = "LBLW0234";

    engine::Handle<engine::UIButton> recruitButton;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::Text> productDescriptionText;
    engine::Handle<engine::UiImage> productIcon;
    engine::Handle<engine::UiImage> currencyIconImage;
    std::string goldCurrencyIconSprite;
    engine::Handle<engine::Text> priceText;
    engine::Color goldPriceColor;
    engine::Handle<engine::UIButton> searchingButton;
    engine::Handle<engine::Text> availableQtyText;
    engine::Handle<engine::Text> searchingTimeText;
    engine::Color availableQtyTextBlue;
    engine::Color availableQtyTextRed;
    // The hire and the searching rows take the same place: one of them is in the tile's layout.
    engine::Handle<engine::GameObject> recruitGroup;
    engine::Handle<engine::GameObject> searchingGroup;
    // The advert search beside the searching button, which is narrower while it is offered.
    engine::Handle<EmplSearchButtonAdvertController> emplSearchButtonAdvertController;
    float emplSearchButtonWidthDefault = 320.0f;
    float emplSearchButtonWidthShort = 200.0f;

    // "{0}/{1}" of the candidates at hand and the most, or the grouped number alone beyond the most.
    static std::string AvailableQtyText(std::int32_t qty, std::int32_t max);

    void Init() override;
    void Start() override;
    // The candidates change with time: refreshed while the tile is on screen.
    void Update() override {
        if (InScreenV()) UpdateHRInfo();
    }
    void UpdateHRInfo();
};
