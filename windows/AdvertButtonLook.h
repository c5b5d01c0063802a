#pragma once
// The look every rewarded-advert button shares: clickable in full colour with its caption while an advert is ready,
// grey with a waiting marker over it while none is. Where no advert service is (the desktop) the marker says so
// instead of waiting for ever.
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/widgets/GrayscaleImage.h"

namespace AdvertButtonLook {

// The marker laid over the button, hidden; its text.
engine::Text& AddWaitingMarker(engine::GameObject& button, const engine::Theme& theme);
// Missing parts are skipped.
void Show(bool ready, engine::UIButton* button, GrayscaleImage* gray, engine::GameObject* caption,
          engine::Text* marker);

}  // namespace AdvertButtonLook
