#pragma once
// A surface the UI is drawn on, overlaid on the screen. A root canvas covers the whole screen: its rectangle is the
// screen size divided by its scale factor (see CanvasScaler), so children are laid out in reference units.
// A canvas under another canvas draws with its parent unless it overrides sorting; then it draws, and takes
// pointer events, by its own sorting order. Higher orders are on top; of equal orders the canvas that became
// active first is below.
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas final : public Component {
public:
    Canvas();

    RenderMode GetRenderMode() const { return RenderMode::ScreenSpaceOverlay; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }

    // No canvas above it.
    bool IsRootCanvas() const;
    // The canvas that this one draws with: itself when root or overriding sorting, else its parent's.
    Canvas& SortingCanvas();
    // The order that decides which canvas is on top: the sorting canvas's sorting order.
    int RenderOrder() { return SortingCanvas().sortingOrder_; }

    // World units per reference unit; set by a CanvasScaler on the root canvas, 1 without one.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Sizes and places a root canvas over the screen (UiScreen); nested canvases are left to their rectangles.
    void FitToScreen();

    // Every canvas that is active and enabled, in the order they became so.
    static const std::vector<Canvas*>& ActiveCanvases() { return active_; }
    // Ties between equal sorting orders: the canvas that became active first is below.
    std::uint64_t ActivationSerial() const { return activationSerial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* ParentCanvas() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    std::uint64_t activationSerial_ = 0;

    static inline std::vector<Canvas*> active_;
    static inline std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
