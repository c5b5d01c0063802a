/*
 * Tints the parent's image on press and returns it on release to the colour read once in Start.
 */
#include "ui/widgets/ButtonClickAreaEnlarger.h"

#include "engine/object/GameObject.h"

void ButtonClickAreaEnlarger::Start() {
    const engine::GameObject* parent = GetGameObject().Parent();
    // Without a parent or an image on it, both pointer handlers do nothing.
    image = parent ? parent->GetComponent<engine::UiImage>() : nullptr;
    if (image) imageDefaultColor = image->Color();
}

void ButtonClickAreaEnlarger::OnPointerDown(engine::PointerEventData&) {
    if (image) image->SetColor(pressedColor);
}

void ButtonClickAreaEnlarger::OnPointerUp(engine::PointerEventData&) {
    if (image) image->SetColor(imageDefaultColor);
}
