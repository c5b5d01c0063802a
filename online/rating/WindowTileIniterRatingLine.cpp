#include "online/rating/WindowTileIniterRatingLine.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/Part.h"
#include "engine/form/PictureFit.h"
#include "engine/look/FlagArt.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "online/rating/RatingItemDescription.h"
#include "online/rating/RatingManager.h"
#include "windows/tiles/TileViews.h"

namespace {

namespace form = engine::form;

constexpr float PositionWidth = 90.0f;
constexpr float FlagWidth = 48.0f;
constexpr float FlagHeight = 32.0f;
constexpr float LevelWidth = 70.0f;
constexpr float ValueWidth = 170.0f;
constexpr float FrameWidth = 3.0f;

// A red strip along one edge of the row.
engine::GameObject& RedLine(engine::GameObject& root, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 size, engine::Color color) {
    engine::RectTransform& rect = engine::RectTransform::Create("RedLine", &root);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2});
    rect.SetSizeDelta(size);
    rect.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    rect.GetGameObject().AddComponent<engine::UiImage>().SetColor(color);
    return rect.GetGameObject();
}

}  // namespace

void WindowTileIniterRatingLine::Register(const engine::Theme& theme) {
    if (engine::Prefabs::Contains(RatingItemDescription::TILE_TEMPLATE)) return;
    engine::Prefabs::Register(std::string(RatingItemDescription::TILE_TEMPLATE), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        const form::Part body = form::Row({form::Label("").Id("position").Width(PositionWidth),
                                           form::Picture({}, 1.0f).Id("flag").Size(FlagWidth, FlagHeight),
                                           form::Label("").Id("name").Fill(),
                                           form::Label("").Id("level").Align(engine::TextAnchor::MiddleCenter)
                                               .Width(LevelWidth),
                                           form::Label("").Id("value").Align(engine::TextAnchor::MiddleRight)
                                               .Width(ValueWidth)})
                                    .Gap(gap)
                                    .Align(engine::TextAnchor::MiddleLeft)
                                    .Fill()
                                    .Pad(theme.SpacingOf("padding") / 2);
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& tile = root.AddComponent<WindowTileIniterRatingLine>();
        tile.positionText = built.Get<engine::Text>("position");
        tile.nameText = built.Get<engine::Text>("name");
        // Names come from other players: shown as they are, never as markup.
        tile.nameText->SetSupportRichText(false);
        tile.lvlText = built.Get<engine::Text>("level");
        tile.ratingValueText = built.Get<engine::Text>("value");
        tile.flagImage = built.Get<engine::UiImage>("flag");
        const engine::Color red = theme.ColorOf("buttonRed");
        tile.redLineGO = {&RedLine(root, {0, 1}, {1, 1}, {0, FrameWidth}, red),
                          &RedLine(root, {0, 0}, {1, 0}, {0, FrameWidth}, red),
                          &RedLine(root, {0, 0}, {0, 1}, {FrameWidth, 0}, red),
                          &RedLine(root, {1, 0}, {1, 1}, {FrameWidth, 0}, red)};
    });
}

void WindowTileIniterRatingLine::Init() {
    try {
        WindowTileIniter::Init();
        const auto line = std::dynamic_pointer_cast<RatingItemDescription>(SourceObject());
        if (!line) return;
        TileViews::SetText(positionText, Singleton::Int2Str(line->position, true));
        const std::string flag = RatingManager::GetFlagSprite(line->country);
        if (engine::UiImage* image = flagImage.Get()) {
            if (auto* fit = image->GetGameObject().GetComponent<engine::form::PictureFit>())
                fit->Show(flag, {engine::FlagArt::Width, engine::FlagArt::Height});
        }
        TileViews::SetShown(flagImage, !flag.empty());
        TileViews::SetText(nameText, line->ratingName);
        TileViews::SetText(lvlText, line->ratingPlayerLvl > 0 ? std::to_string(line->ratingPlayerLvl) : std::string());
        TileViews::SetText(ratingValueText, line->RatingValueStr());
        for (const auto& frame : redLineGO) TileViews::SetShown(frame, line->isCurrentPlayer);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterRatingLine.Init() | {0}", error.what()));
    }
}
