/*
 * Sums the salaries of HRManager's employees by currency and writes one line for each sum. Start
 * fills the lines at once, then Update counts frame time and calls UpdateInfo again when
 * TIME_DELAY is reached.
 */
#include "windows/SalaryInfoPanelController.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "windows/tiles/TileViews.h"

void SalaryInfoPanelController::Update() {
    timeCounter += engine::Time::DeltaTime();
    if (timeCounter >= TIME_DELAY) UpdateInfo();
}

void SalaryInfoPanelController::UpdateInfo() {
    try {
        rubSalarySum = 0.0f;
        goldSalarySum = 0.0f;
        for (const auto& man : HRManager::GetEmpsList()) {
            const auto entry = man ? man->ManDescription() : nullptr;
            // Employees without a description are left out of both sums.
            if (!entry) continue;
            (entry->salaryCurrency == Currency::Gold ? goldSalarySum : rubSalarySum) +=
                static_cast<float>(entry->SalaryValue());
        }
        const auto line = [](float sum, Currency currency) {
            return fmt::format("{0} {1}", Singleton::Float2StrInt(sum, true), DurationExtensions::ToDescription(currency));
        };
        TileViews::SetText(rubSalaryText, line(rubSalarySum, Currency::RUB));
        TileViews::SetText(goldSalaryText, line(goldSalarySum, Currency::Gold));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SalaryInfoPanelController.UpdateInfo() | {0}", error.what()));
    }
    // Reset outside the try block, so a failed pass also waits the full half second instead of
    // failing and logging on every frame.
    timeCounter = 0.0f;
}
