/*
 * Fills a title and a row of text cells by index; an empty cell handle is skipped without shifting
 * later values, and a standard exception is logged instead of reaching the caller.
 */
#include "windows/stats/StatTableController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/utils/DebugQuor.h"

void StatTableController::Init(const std::string& title, const std::vector<std::string>& values) {
    try {
        if (engine::Text* live = titleText.Get()) live->SetText(title);
        const std::size_t filled = std::min(values.size(), cellArr.size());
        for (std::size_t i = 0; i < filled; ++i)
            if (engine::Text* cell = cellArr[i].Get()) cell->SetText(values[i]);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StatTableController.Init() | {0}", error.what()));
    }
}
