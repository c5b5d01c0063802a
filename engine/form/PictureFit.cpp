/*
 * Fits a sprite's rectangle into a share of its parent's, again whenever the sprite or the share
 * is set and in both layout callbacks.
 */
#include "engine/form/PictureFit.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"

namespace engine::form {

void PictureFit::Show(std::string sprite, PixelSize pixels) {
    // Fit divides by both sizes, so neither may be 0.
    pixels_ = pixels.width > 0 && pixels.height > 0 ? pixels : PixelSize{1, 1};
    if (auto* image = GetComponent<UiImage>()) image->SetSprite(std::move(sprite));
    Fit();
}

void PictureFit::SetShare(float share) {
    share_ = std::clamp(share, 0.0f, 1.0f);
    Fit();
}

void PictureFit::Fit() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* frame = rect.ParentRect();
    if (!frame) return;
    const Vector2 room = frame->Size() * share_;
    const auto width = static_cast<float>(pixels_.width), height = static_cast<float>(pixels_.height);
    // The tighter axis decides: a 200 x 100 sprite in a room of 100 x 100 gets min(0.5, 1) = 0.5
    // and becomes 100 x 50.
    const float scale = std::min(room.x / width, room.y / height);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width * scale, height * scale});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace engine::form
