/*
 * Stores a rectangle's size once and writes it back on request, leaving the saved values in place
 * for further restores.
 */
#include "ui/widgets/ImageDefaultSize.h"

#include "engine/ui/RectTransform.h"

void ImageDefaultSize::SaveSize() {
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (sizeWasSaved || !rect) return;
    xSize = rect->Size().x;
    ySize = rect->Size().y;
    sizeWasSaved = true;
}

void ImageDefaultSize::RestoreSize() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (!sizeWasSaved || !rect || xSize <= 0.0f || ySize <= 0.0f) return;
    // Axis 0 is the width and axis 1 the height.
    rect->SetSizeWithCurrentAnchors(0, xSize);
    rect->SetSizeWithCurrentAnchors(1, ySize);
}
