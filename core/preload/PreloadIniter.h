#pragma once
// Fits the input's drag threshold to the screen's density when the first scene starts, so that a tap on a dense
// screen is not taken for a drag; the trading game switches between the two thresholds kept here. It also gives the
// first scene's texts that no translated label looks after the bold sans face the labels use.
#include <cstdint>
#include <string>

#include "engine/render/Font.h"

#include "engine/routine/Behaviour.h"

class PreloadIniter final : public engine::Behaviour {
public:
    static constexpr std::int32_t MIN_DRAG_THRESHOLD = 5;
    static constexpr std::int32_t MAX_DRAG_THRESHOLD = 50;
    static constexpr std::int32_t DEFAULT_DRAG_THRESHOLD = 10;
    static constexpr float DEFAULT_DPI = 100.0f;
    static constexpr float HIGH_DPI = 300.0f;
    // The threshold of screens up to HIGH_DPI.
    static constexpr std::int32_t LOW_DPI_DRAG_THRESHOLD = 15;

    static PreloadIniter* Instance();

    // The threshold in pixels for a screen of that many dots per inch.
    static std::int32_t DragThresholdFor(float dpi);
    // Keeps the event system's threshold and puts the device's in its place.
    void InitDragThreshold();
    // Every text of the loaded scenes, inactive ones included, but those in the display face or under a translated
    // label, gets androidArialBoldFont.
    void InitFonts();

    // Set in the scene.
    std::string androidArialBoldFont = engine::Font::BoldFamily;
    std::string passionOneFont = engine::Font::DisplayFamily;

    std::int32_t DefaultPixelDragThreshold = DEFAULT_DRAG_THRESHOLD;
    std::int32_t CustomPixelDragThreshold = DEFAULT_DRAG_THRESHOLD;
    bool IsPixelDragThresholdModified = false;

protected:
    void Start() override {
        InitFonts();
        InitDragThreshold();
    }
};
