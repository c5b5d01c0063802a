#pragma once
// The main engineer's portrait, drawn on a canvas of its own so that it sits on the layer of the window it speaks
// in. The message window, the donation help and the profile-sync dialog all show it.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/Canvas.h"

class MainEngineerDialogController : public engine::Behaviour {
public:
    // The portrait's own canvas; it takes the portrait's taps as well.
    engine::Handle<engine::Canvas> canvas;

    // Shown on the canvas order `sortOrder`.
    void Show(int sortOrder);
    void Hide();
};
