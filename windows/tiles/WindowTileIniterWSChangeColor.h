#pragma once
// One colour the colour window offers: its icon and the gold price of a repaint. Choosing it asks for gold, then
// for a confirmation, then for the coming salaries' leave; the charge goes first and the workshop takes the colour
// only when it went through.
#include <cstdint>
#include <string>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "factory/WSColor.h"

class WindowTileIniterWSChangeColor final : public engine::Behaviour {
public:
    static constexpr std::string_view TRANS_ID = "TR_ID_4";
    static constexpr std::string_view NOT_ENOUGH_GOLD_LABEL = "LBLY0407";
    static constexpr std::string_view CONFIRM_LABEL = "LBLW0021";
    static constexpr std::string_view CONFIRM_FREE_LABEL = "LBLW0243";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";
    static constexpr std::string_view TITLE_LABEL = "LBLY0580";

    engine::Handle<engine::UiImage> wsIconImage;
    engine::Handle<engine::Text> priceText;
    WSColor wsColor = WSColor::Blue;

    void Init(WSColor color);
    void ChangeColorOnClick();
    // The confirmed repaint: charged first, repainted only when the charge went through.
    void Repaint(std::int32_t price);
};
