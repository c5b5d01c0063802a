/*
 * Builds the row template for a leaderboard list and fills a row from its list entry. Register
 * stores a builder that creates the columns, binds them to the tile's line and adds four red
 * strips as a frame. Init later reads the entry, hands it to the line and shows or hides the
 * strips.
 */
#include "online/rating/WindowTileIniterRatingLine.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/Part.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "online/rating/RatingItemDescription.h"
#include "windows/tiles/TileViews.h"

namespace {

namespace form = engine::form;

constexpr float FrameWidth = 3.0f;

// A red strip along one edge of the row.
engine::GameObject& RedLine(engine::GameObject& root, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 size, engine::Color color) {
    engine::RectTransform& rect = engine::RectTransform::Create("RedLine", &root);
    rect.SetAnchors(anchorMin, anchorMax);
    // The pivot is the middle of the anchors, which keeps the strip inside the row. For the top
    // edge, anchors (0,1) and (1,1) give the pivot (0.5,1), so the strip hangs down from the edge
    // instead of straddling it.
    rect.SetPivot({(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2});
    rect.SetSizeDelta(size);
    // Keeps the strip out of any layout on the row, which would otherwise place it like a column
    // and move the real ones.
    rect.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    rect.GetGameObject().AddComponent<engine::UiImage>().SetColor(color);
    return rect.GetGameObject();
}

}  // namespace

void WindowTileIniterRatingLine::Register(const engine::Theme& theme) {
    if (engine::Prefabs::Contains(RatingItemDescription::TILE_TEMPLATE)) return;
    engine::Prefabs::Register(std::string(RatingItemDescription::TILE_TEMPLATE), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const form::Part body = RatingLineViews::Columns(theme).Pad(
            engine::RectOffset{0, 0, theme.SpacingOf("padding") / 2, theme.SpacingOf("padding") / 2});
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& tile = root.AddComponent<WindowTileIniterRatingLine>();
        tile.line = RatingLineViews::Bind(built);
        const engine::Color red = theme.ColorOf("buttonRed");
        // A size of 0 along the edge means the full length between the anchors: {0, 3} is a strip
        // as wide as the row and 3 high, {3, 0} one as high as the row and 3 wide.
        tile.redLineGO = {&RedLine(root, {0, 1}, {1, 1}, {0, FrameWidth}, red),
                          &RedLine(root, {0, 0}, {1, 0}, {0, FrameWidth}, red),
                          &RedLine(root, {0, 0}, {0, 1}, {FrameWidth, 0}, red),
                          &RedLine(root, {1, 0}, {1, 1}, {FrameWidth, 0}, red)};
    });
}

void WindowTileIniterRatingLine::Init() {
    try {
        WindowTileIniter::Init();
        // The cast gives null when there is no entry or it is of another type; the row then stays
        // as it was.
        const auto entry = std::dynamic_pointer_cast<RatingItemDescription>(SourceObject());
        if (!entry) return;
        line.Show(*entry);
        // Set for every entry, hidden as well as shown, so that a row filled again with another
        // player's entry loses the frame.
        for (const auto& frame : redLineGO) TileViews::SetShown(frame, entry->isCurrentPlayer);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterRatingLine.Init() | {0}", error.what()));
    }
}
