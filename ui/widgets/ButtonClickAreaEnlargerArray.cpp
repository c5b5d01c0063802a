/*
 * Tints the listed images on press and restores the colours recorded in Start, matching the two
 * lists by index.
 */
#include "ui/widgets/ButtonClickAreaEnlargerArray.h"

void ButtonClickAreaEnlargerArray::Start() {
    imageDefaultColorList.clear();
    // An empty handle still gets an entry, or the later colours would move to the wrong images.
    for (const auto& image : imageList)
        imageDefaultColorList.push_back(image ? image->Color() : engine::Color::White());
}

void ButtonClickAreaEnlargerArray::OnPointerDown(engine::PointerEventData&) {
    for (const auto& image : imageList)
        if (image) image->SetColor(pressedColor);
}

void ButtonClickAreaEnlargerArray::OnPointerUp(engine::PointerEventData&) {
    for (std::size_t i = 0; i < imageList.size() && i < imageDefaultColorList.size(); ++i)
        if (imageList[i]) imageList[i]->SetColor(imageDefaultColorList[i]);
}
