#pragma once
// Switches an image between its own colours and grey. The image's shading as first found is its default look.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/widgets/UiImage.h"

class GrayscaleImage : public engine::Behaviour {
public:
    // The image on the object, looked up once; nullptr without one.
    engine::UiImage* Image();
    void SetGrayscale();
    void SetGrayscale(bool value);
    void SetFullColor();
    void ChangeColor();

    bool autoSetGray = false;
    engine::Handle<engine::UiImage> image;
    // Whether the image was grey when first found.
    bool defaultMaterial = false;

protected:
    void Start() override;

private:
    bool lookedUp_ = false;
};
