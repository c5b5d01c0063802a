#pragma once
// Turns descriptions into live objects: one object per part, named by its id (or its kind), sized by a
// LayoutElement from the part's sizes and placed by the layout group of the row or column it lies in, never by
// offsets. The root carries the Form that finds the parts by id.
#include <string>
#include <string_view>

#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace engine::form {

class FormBuilder {
public:
    // Parts nested deeper are left out, and logged.
    static constexpr int MaxDepth = 32;
    // How far the canvas's scale follows the screen's height rather than its width.
    static constexpr float CanvasMatch = 0.5f;

    // The theme must outlive what is built.
    explicit FormBuilder(const Theme& theme) : ui_(theme) {}

    // A root canvas as the windows are made for: over the whole screen, scaled from the 1920 x 1080 reference
    // screen by the screen's width and height alike.
    static GameObject& MakeCanvas(std::string name);

    // The parts under `parent` as one object called `name`; the caller places that root.
    Form& Build(const Part& root, GameObject& parent, std::string name) const;
    // A window on a canvas, placed as described, with its view and, when modal, an overlay beneath.
    Form& Build(const WindowDescription& description, std::string name, GameObject& canvas) const;
    // The registered window of this name; nullptr, logged, when there is none or describing it fails.
    Form* Build(std::string_view name, GameObject& canvas) const;

private:
    void Fill(const Part& part, RectTransform& rect, Form& form, int parent, int depth) const;
    void Paint(const Part& part, GameObject& object) const;
    void PaintBackdrop(const Backdrop& backdrop, GameObject& object) const;
    UIView& MakeOverlay(std::string name, GameObject& canvas, int order) const;

    ThemedUi ui_;
};

}  // namespace engine::form
