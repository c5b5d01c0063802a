/*
 * Keeps the list of active canvases, finds the canvas that a nested one sorts with, and stretches
 * a root canvas over the screen. FitToScreen reads the stored scale factor, so a new factor shows
 * only once it runs again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

Canvas::Canvas() { RectTransform::Require(GetGameObject()); }

Canvas* Canvas::ParentCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas& Canvas::SortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        Canvas* parent = canvas->ParentCanvas();
        if (!parent) break;
        canvas = parent;
    }
    return *canvas;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors are dropped, so FitToScreen divides by a positive number.
    if (factor > 0.0f) scaleFactor_ = factor;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    const PixelSize screen = UiScreen::Size();
    const Vector2 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    RectTransform& rect = RectTransform::Require(GetGameObject());
    GetTransform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    GetTransform().SetLocalRotationZ(0.0f);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // At 3840x2160 with a factor of 2 this gives 1920x1080, which the local scale of 2 brings back
    // to full size.
    rect.SetSizeDelta(screenSize * (1.0f / scaleFactor_));
    rect.SetAnchoredPosition(screenSize * 0.5f);
}

void Canvas::OnEnable() {
    activationSerial_ = ++nextSerial_;
    active_.push_back(this);
}

void Canvas::OnDisable() { std::erase(active_, this); }

}  // namespace engine
