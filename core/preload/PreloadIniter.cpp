/*
 * Sets the drag threshold from the screen's density and gives one font to the texts that have no
 * LangTextLabel. Each of the two steps catches its own exceptions, so a failure in the fonts does
 * not keep the threshold from being set.
 */
#include "core/preload/PreloadIniter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/lang/LangTextLabel.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/ObjectFind.h"
#include "engine/scene/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"

PreloadIniter* PreloadIniter::Instance() { return SceneService<PreloadIniter>::Find(); }

std::int32_t PreloadIniter::DragThresholdFor(float dpi) {
    // Written as a negation so that a NaN density also takes the low threshold, as exactly 300
    // does.
    if (!(dpi > HIGH_DPI)) return LOW_DPI_DRAG_THRESHOLD;
    // 420 dpi gives 420 / 100 * 10 = 42 pixels; 640 dpi gives 64, which is cut to 50.
    const auto scaled = static_cast<std::int32_t>(std::lround(dpi / DEFAULT_DPI * DEFAULT_DRAG_THRESHOLD));
    return std::clamp(scaled, MIN_DRAG_THRESHOLD, MAX_DRAG_THRESHOLD);
}

void PreloadIniter::InitFonts() {
    try {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
            // A label chooses its text's font by language, so setting one here would work against
            // it.
            if (text->Font() == passionOneFont || text->GetComponent<LangTextLabel>()) continue;
            if (text->Font() != androidArialBoldFont) text->SetFont(androidArialBoldFont);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PreloadIniter.InitFonts() | {0}", error.what()));
    }
}

void PreloadIniter::InitDragThreshold() {
    try {
        engine::EventSystem& events = engine::EventSystem::Current();
        // Read before the new threshold is set, or the event system's own value would be lost.
        DefaultPixelDragThreshold = static_cast<std::int32_t>(std::lround(events.DragThreshold()));
        CustomPixelDragThreshold = DragThresholdFor(engine::Screen::Dpi());
        events.SetDragThreshold(static_cast<float>(CustomPixelDragThreshold));
        IsPixelDragThresholdModified = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PreloadIniter.Start() | {0}", error.what()));
    }
}
