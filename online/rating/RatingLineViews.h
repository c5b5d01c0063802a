#pragma once
// The columns of a leaderboard line, shared by the list's rows and the player's own line under the list: position,
// country flag, name (plain text), level (empty at 0) and value, laid out under the lists' column headers.
#include <cstdint>

#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"

namespace engine {
class Theme;
}

class RatingItemDescription;

struct RatingLineViews {
    // Below the headers of WindowTab::TabContentRating: the name column starts under the first caption, the level
    // and the value stand under theirs at the right edge.
    static constexpr float PositionWidth = 90.0f;
    static constexpr float FlagWidth = 48.0f;
    static constexpr float FlagHeight = 32.0f;
    static constexpr float LevelWidth = 200.0f;
    static constexpr float LevelRightOffset = 400.0f;
    static constexpr float ValueWidth = 295.0f;

    engine::Handle<engine::Text> positionText;
    engine::Handle<engine::UiImage> flagImage;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> lvlText;
    engine::Handle<engine::Text> ratingValueText;

    // The row of columns with the ids "position", "flag", "name", "level" and "value"; no padding at the sides, so
    // the columns meet the headers' edges.
    static engine::form::Part Columns(const engine::Theme& theme);
    // The columns of a built Columns(); names from other players show as they are, never as markup.
    static RatingLineViews Bind(engine::form::Form& built);

    void Show(const RatingItemDescription& line) const;
    // The country's flag in a picture part, which shows only when the country has one.
    static void ShowFlag(const engine::Handle<engine::UiImage>& image, std::int32_t country);
    void SetShown(bool shown) const;
};
