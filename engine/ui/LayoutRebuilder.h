#pragma once
// Runs the layout controllers (see LayoutController.h). The UI runs every one each frame; code that changed a
// layout and needs its sizes at once rebuilds the part under one rectangle.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildAll();
    // The controllers on the rectangle's object and below it.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
