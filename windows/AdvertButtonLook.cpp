/*
 * Puts a button into its ready or its waiting look: the marker is made once, hidden, and Show then
 * turns caption and marker opposite ways.
 */
#include "windows/AdvertButtonLook.h"

#include <string>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertManager.h"
#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"

namespace AdvertButtonLook {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    // Compares the object's own flag first, so calling Show repeatedly with the same state doesn't
    // activate anything again.
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

engine::Text& AddWaitingMarker(engine::GameObject& button, const engine::Theme& theme) {
    engine::GameObject& marker = engine::form::ThemedUi::Stretch("preloader", button).GetGameObject();
    engine::Text& text = engine::form::ThemedUi(theme).Label(marker, LangManager::Translate(AdvertManager::WaitingLabel()),
                                                             engine::form::TextLook{"small", "text", false, 10},
                                                             engine::TextAnchor::MiddleCenter);
    marker.SetActive(false);
    return text;
}

void Show(bool ready, engine::UIButton* button, GrayscaleImage* gray, engine::GameObject* caption,
          engine::Text* marker) {
    if (button) button->SetInteractable(ready);
    if (gray) gray->SetGrayscale(!ready);
    SetShown(caption, ready);
    // The rest concerns the marker alone. Its text is written only while it is shown and only when
    // the label differs from the one it holds.
    if (!marker) return;
    SetShown(&marker->GetGameObject(), !ready);
    // The service may come or go (a test binds one): the caption is chosen as the marker shows.
    if (const std::string text = LangManager::Translate(AdvertManager::WaitingLabel()); !ready && marker->GetText() != text)
        marker->SetText(text);
}

}  // namespace AdvertButtonLook
