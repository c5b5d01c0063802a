/*
 * Turns the staff counts into texts and bars. UpdateInfo is the whole pass; Start runs it once and
 * then freezes the bars' capacity. That capacity is measured from the background before the bars
 * are drawn, because their widths are scaled by it. Workers and engineers get a two-part bar,
 * hired and difference, while repairers are compared with nothing and get a single part. An
 * exception ends the pass and is logged, so whatever was not yet written keeps its former look.
 */
#include "windows/EmplInfoContentPanelController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/widgets/UiImage.h"
#include "personnel/HRManager.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

namespace {

void SetWidth(engine::RectTransform* rect, float width) {
    if (!rect) return;
    const engine::Vector2 size = rect->SizeDelta();
    // Writes only on a real change and keeps the height.
    if (size.x != width) rect->SetSizeDelta({width, size.y});
}

void SetLeft(engine::RectTransform* rect, float x) {
    if (!rect) return;
    const engine::Vector2 at = rect->AnchoredPosition();
    if (at.x != x) rect->SetAnchoredPosition({x, at.y});
}

void Paint(engine::RectTransform* rect, engine::Color color) {
    if (auto* image = rect ? rect->GetComponent<engine::UiImage>() : nullptr) image->SetColor(color);
}

}  // namespace

EmplInfoContentPanelController::BarWidths EmplInfoContentPanelController::BarWidthsFor(std::int32_t hired,
                                                                                       std::int32_t needed, float unit,
                                                                                       std::int32_t capacity) {
    const std::int32_t difference = std::abs(hired - needed);
    // With too few hired this equals the needed number: 10 of 14 gives 14. With too many, the
    // surplus is added on top of the hired: 10 of 7 gives 13.
    const std::int32_t total = hired + difference;
    const auto h = static_cast<float>(hired);
    const auto d = static_cast<float>(difference);
    const auto D = static_cast<float>(capacity);
    BarWidths widths;
    // The bar fits at full scale: 10 of 14 with unit 15 and capacity 18 gives 150 and 60.
    if (total < capacity) {
        // With nobody hired the main part still gets one unit.
        widths.main = hired == 0 ? unit : unit * h;
        widths.add = unit * d;
        return widths;
    }
    // From here on the two parts share the full length, capacity times unit, in proportion. 20 of
    // 30 with unit 15 and capacity 18 gives 10 / 30 * 270 = 90 here and 180 for the main part.
    widths.add = difference == 0 ? 0.0f : d / static_cast<float>(total) * D * unit;
    // Neither part that counts may shrink below one unit; the other gives up the room, so the sum
    // stays at the full length. For 1 of 40 the main part would be 6.75, so it becomes 15 and the
    // rest 255. For 40 of 41 the difference would be about 6.6, so the else branch gives 255 and
    // 15.
    if (hired == needed || widths.add >= unit) {
        widths.main = hired == 0 ? 0.0f : h / static_cast<float>(total) * D * unit;
        if (widths.main < unit) {
            widths.main = unit;
            widths.add = unit * (D - 1.0f);
        }
    } else {
        // A difference narrower than one unit still shows one.
        widths.main = unit * (D - 1.0f);
        widths.add = unit;
    }
    return widths;
}

std::string EmplInfoContentPanelController::CountText(std::int32_t hired, std::int32_t needed) {
    if (hired == needed) return std::to_string(hired);
    return fmt::format("{0} ({1} {2})", hired, LangManager::Translate(hired > needed ? PROFICIT_LABEL : DEFICIT_LABEL),
                       std::abs(hired - needed));
}

void EmplInfoContentPanelController::Start() {
    // Must come before the flag is set, since MeasureCapacity does nothing once it is. Later
    // updates then keep the capacity, even if the background changes its width.
    UpdateInfo();
    constIsCalculated = true;
}

void EmplInfoContentPanelController::MeasureCapacity() {
    // The unit length is a divisor below, so zero or less is turned away.
    if (constIsCalculated || lineLengthPerOne <= 0.0f) return;
    const engine::RectTransform* background = emplGraphBackgroundImage.Get();
    if (!background) return;
    // Whole units only: a background 344 wide gives (344 - 44) / 15 = 20.
    const auto units = static_cast<std::int32_t>(std::floor((background->Rect().width - GRAPH_SPACE_OFFSET) /
                                                            lineLengthPerOne));
    // A background not laid out yet measures nothing.
    if (units >= 1) graphXLineDefault = units;
}

void EmplInfoContentPanelController::WriteCount(const engine::Handle<engine::Text>& text, std::int32_t hired,
                                                std::int32_t needed) {
    engine::Text* shown = text.Get();
    if (!shown) return;
    SetText(shown, CountText(hired, needed));
    shown->SetColor(hired == needed ? defaultTextColor : hired > needed ? proficitTextColor : deficitTextColor);
}

void EmplInfoContentPanelController::DrawBar(std::int32_t hired, std::int32_t needed,
                                             const engine::Handle<engine::RectTransform>& main,
                                             const engine::Handle<engine::RectTransform>& add,
                                             const engine::Handle<engine::Text>& mainText,
                                             const engine::Handle<engine::Text>& addText) {
    const BarWidths widths = BarWidthsFor(hired, needed, lineLengthPerOne, graphXLineDefault);
    SetWidth(main.Get(), widths.main);
    SetWidth(add.Get(), widths.add);
    // The difference part stands right after the hired part.
    SetLeft(add.Get(), widths.main);
    // Equal numbers also take the surplus colour, which doesn't show because the part then has no
    // width.
    Paint(add.Get(), hired < needed ? deficitTextColor : proficitTextColor);
    SetText(mainText, std::to_string(hired));
    SetShown(addText, hired != needed);
    // The format writes the sign for both directions, such as +3 or -4.
    if (hired != needed) SetText(addText, fmt::format("{0:+}", hired - needed));
}

void EmplInfoContentPanelController::UpdateInfo() {
    try {
        const std::int32_t workers = HRManager::CalcAllEmpl(true, ManType::Worker);
        const std::int32_t workersNeeded = HRManager::CalcNeedWorkers();
        const std::int32_t engineers = HRManager::CalcAllEmpl(true, ManType::Engineer);
        const std::int32_t engineersNeeded = HRManager::CalcNeedEngineers();
        const std::int32_t repairers = HRManager::CalcAllEmpl(true, ManType::Repairer);
        WriteCount(workersText, workers, workersNeeded);
        WriteCount(engineersText, engineers, engineersNeeded);
        SetText(repairersText, std::to_string(repairers));
        // Has to precede the bars, which read the capacity it may change.
        MeasureCapacity();
        DrawBar(workers, workersNeeded, graphLineWorkersMain, graphLineWorkersAdd, graphWorkersMainText,
                graphWorkersAddText);
        DrawBar(engineers, engineersNeeded, graphLineEngineersMain, graphLineEngineersAdd, graphEngineersMainText,
                graphEngineersAddText);
        // No repairers still draw one unit, and more than the capacity draw a full bar; the text
        // beside it gives the true count. The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp doesn't allow.
        SetWidth(graphLineRepairersMain.Get(),
                 lineLengthPerOne * static_cast<float>(std::clamp(repairers, 1, std::max(graphXLineDefault, 1))));
        SetText(graphRepairersMainText, std::to_string(repairers));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EmplInfoContentPanelController.UpdateInfo() | {0}", error.what()));
    }
}
