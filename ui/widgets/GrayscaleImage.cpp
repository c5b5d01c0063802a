/*
 * Turns an image's grey shading on and off; each switch goes through Image(), which records the
 * original shading before anything changes it.
 */
#include "ui/widgets/GrayscaleImage.h"

engine::UiImage* GrayscaleImage::Image() {
    if (!lookedUp_) {
        image = GetComponent<engine::UiImage>();
        if (image) defaultMaterial = image->Grayscale();
        // Set even when no image was found, so the search is not repeated.
        lookedUp_ = true;
    }
    return image.Get();
}

void GrayscaleImage::Start() {
    Image();
    if (autoSetGray) SetGrayscale();
}

void GrayscaleImage::SetGrayscale() {
    if (engine::UiImage* shown = Image()) shown->SetGrayscale(true);
}

void GrayscaleImage::SetGrayscale(bool value) {
    if (value)
        SetGrayscale();
    else
        SetFullColor();
}

// An image that was grey when found stays grey here.
void GrayscaleImage::SetFullColor() {
    if (engine::UiImage* shown = Image()) shown->SetGrayscale(defaultMaterial);
}

void GrayscaleImage::ChangeColor() {
    engine::UiImage* shown = Image();
    if (!shown) return;
    if (shown->Grayscale())
        SetFullColor();
    else
        SetGrayscale();
}
