/*
 * Lays out one leaderboard line and fills it from a row description. Columns describes the parts,
 * Bind finds them in the built form by their ids, and Show then writes a row into them. An id
 * changed in Columns must be changed in Bind too.
 */
#include "online/rating/RatingLineViews.h"

#include <string>

#include "core/Singleton.h"
#include "engine/form/PictureFit.h"
#include "engine/look/FlagArt.h"
#include "engine/look/Theme.h"
#include "online/rating/RatingItemDescription.h"
#include "online/rating/RatingManager.h"
#include "windows/tiles/TileViews.h"

namespace form = engine::form;

form::Part RatingLineViews::Columns(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    return form::Row({form::Label("").Id("position").Width(PositionWidth),
                      form::Picture({}, 1.0f).Id("flag").Size(FlagWidth, FlagHeight),
                      form::Label("").Id("name").Fill(),
                      form::Label("").Id("level").Align(engine::TextAnchor::MiddleCenter).Width(LevelWidth),
                      form::Spacer().Fill(0.0f, 0.0f).Width(LevelRightOffset - ValueWidth - 2 * gap),
                      form::Label("").Id("value").Align(engine::TextAnchor::MiddleCenter).Width(ValueWidth)})
        .Gap(gap)
        .Align(engine::TextAnchor::MiddleLeft)
        .Fill();
}

RatingLineViews RatingLineViews::Bind(form::Form& built) {
    RatingLineViews views;
    views.positionText = built.Get<engine::Text>("position");
    views.flagImage = built.Get<engine::UiImage>("flag");
    views.nameText = built.Get<engine::Text>("name");
    // Names come from the server, so markup in them must be shown as plain characters and not be
    // applied.
    views.nameText->SetSupportRichText(false);
    views.lvlText = built.Get<engine::Text>("level");
    views.ratingValueText = built.Get<engine::Text>("value");
    return views;
}

void RatingLineViews::Show(const RatingItemDescription& line) const {
    TileViews::SetText(positionText, Singleton::Int2Str(line.position, true));
    ShowFlag(flagImage, line.country);
    TileViews::SetText(nameText, line.ratingName);
    // A level of 0 or less means there is none to show, so the cell is left blank instead of
    // reading 0.
    TileViews::SetText(lvlText, line.ratingPlayerLvl > 0 ? Singleton::Int2Str(line.ratingPlayerLvl, true) : std::string());
    TileViews::SetText(ratingValueText, line.RatingValueStr());
}

// An empty sprite name means there is no flag, and the image is then hidden. Visibility is set on
// each call, so a line reused for another country shows its flag again.
void RatingLineViews::ShowFlag(const engine::Handle<engine::UiImage>& image, std::int32_t country) {
    const std::string flag = RatingManager::GetFlagSprite(country);
    if (engine::UiImage* live = image.Get()) {
        if (auto* fit = live->GetGameObject().GetComponent<form::PictureFit>())
            fit->Show(flag, {engine::FlagArt::Width, engine::FlagArt::Height});
    }
    TileViews::SetShown(image, !flag.empty());
}

// Turns the flag on whatever the country is, so when a line is shown again, call Show afterwards
// to hide an empty flag.
void RatingLineViews::SetShown(bool shown) const {
    TileViews::SetShown(positionText, shown);
    TileViews::SetShown(flagImage, shown);
    TileViews::SetShown(nameText, shown);
    TileViews::SetShown(lvlText, shown);
    TileViews::SetShown(ratingValueText, shown);
}
