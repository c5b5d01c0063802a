#include "windows/HeadEmplImprovementDescriptionController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "personnel/HeadEmplDescription.h"
#include "windows/tiles/TileViews.h"

void HeadEmplImprovementDescriptionController::Init(const std::shared_ptr<HeadEmplDescription>& headEmplDescription) {
    headEmplDescription_ = headEmplDescription;
    currentImproveDescriptionNum = 0;
    InitView();
}

void HeadEmplImprovementDescriptionController::NextDescription() {
    if (!headEmplDescription_) return;
    // The role has the last word on the number, so whatever it answers for a step past the last
    // line is what gets stored and drawn.
    currentImproveDescriptionNum = headEmplDescription_->ValidateImprovementDescriptionNum(currentImproveDescriptionNum + 1);
    InitView();
}

void HeadEmplImprovementDescriptionController::PreDescription() {
    if (!headEmplDescription_) return;
    currentImproveDescriptionNum = headEmplDescription_->ValidateImprovementDescriptionNum(currentImproveDescriptionNum - 1);
    InitView();
}

void HeadEmplImprovementDescriptionController::InitView() {
    try {
        if (!headEmplDescription_) return;
        HeadEmplDescription& role = *headEmplDescription_;
        HeadEmplImprovementDescription line = role.GetImprovementDescription(currentImproveDescriptionNum);
        TileViews::SetShown(leftArrowButton, currentImproveDescriptionNum > role.MinImprovementDescriptionNum());
        TileViews::SetShown(rightArrowButton, currentImproveDescriptionNum < role.MaxImprovementDescriptionNum());
        TileViews::SetText(currentValueText, line.CurrentValueStr());
        TileViews::SetText(nextValueText, line.NextValueStr());
        // At LEVEL_MAX there is no further improvement to show, so the next value and its label
        // are both hidden.
        const bool belowTop = role.StateLevel() < HeadEmplDescription::LEVEL_MAX;
        TileViews::SetShown(nextValueText, belowTop);
        TileViews::SetShown(nextValueLabelText, belowTop);
        TileViews::SetText(labelText, line.ImprovementLabel);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplImprovementDescriptionController.InitView() | {0}", error.what()));
    }
}
