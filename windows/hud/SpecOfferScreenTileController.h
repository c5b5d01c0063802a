/*
 * Declares the tile as a component on its own form, with handles to the built controls and a share
 * of the offer being shown. ShowTile and HideTile bracket the time in which offerState is set.
 */
#pragma once
// The main screen's special-offer tile: the offered model's icon and the offer's countdown; a tap opens the offer.
#include <memory>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

class SpecOfferState;

class SpecOfferScreenTileController : public engine::Behaviour {
public:
    static constexpr std::string_view Name = "SpecOfferScreenTile";

    engine::Handle<engine::UiImage> OfferIconImage;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::UIButton> button;
    // Held from ShowTile until HideTile or a later ShowTile, so the offer's state outlives its
    // other owners while the tile shows it.
    std::shared_ptr<SpecOfferState> offerState;

    static SpecOfferScreenTileController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static SpecOfferScreenTileController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    void ShowTile(const std::shared_ptr<SpecOfferState>& state);
    void HideTile();
    void UpdateTimeText();
    void ShowOfferWindow();
};
