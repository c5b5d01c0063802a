/*
 * Draws one status title by comparing its place with the player's current status. Init works out
 * the look once and derives the grey images, the text colour, the star and the progress bar from
 * it. Nothing here follows later changes, so a new status or new progress shows only after Init
 * runs again.
 */
#include "windows/tiles/WindowTileIniterPlayerStatus.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/PlayerStatusDescription.h"
#include "engine/form/ThemedControls.h"
#include "ui/widgets/GrayscaleImage.h"
#include "windows/tiles/TileViews.h"

void WindowTileIniterPlayerStatus::Init() {
    try {
        WindowTileIniter::Init();
        const auto* entry = dynamic_cast<const PlayerStatusDescription*>(itemDescription.get());
        if (!entry) return;
        if (engine::UiImage* icon = iconImage.Get()) icon->SetSprite(entry->IconSprite());
        TileViews::SetText(statusNameText, entry->TileTxt());
        // Hidden before the look is known, because passed and future titles return early below and
        // must not keep a star.
        TileViews::SetShown(starImage, false);
        PlayerStatusManager& statuses = PlayerStatusManager::Instance();
        const auto own = static_cast<std::int32_t>(entry->statusType);
        const auto current = static_cast<std::int32_t>(statuses.CurrentStatus());
        // The order of the enum's values decides: with a current status of 3, a title of 2 is
        // passed, 3 is current and 4 is still to come.
        look_ = own < current ? Look::Passed : own == current ? Look::Current : Look::Future;
        SetGrey(look_ == Look::Future);
        TileViews::SetShown(progressBackgroundImage, look_ == Look::Current);
        if (engine::Text* name = statusNameText.Get())
            name->SetColor(look_ == Look::Future ? disabledTextColor : enabledTextColor);
        if (look_ != Look::Current) return;
        TileViews::SetShown(starImage, true);
        if (engine::GameObject* bar = progressFullImage.Get())
            engine::form::ThemedControls::SetProgress(*bar, statuses.GetProgressFillAmount());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterPlayerStatus.Init() | {0}", error.what()));
    }
}

void WindowTileIniterPlayerStatus::SetGrey(bool grey) {
    // The true argument takes in inactive children, so an image that is shown later already has
    // the right look.
    for (GrayscaleImage* image : GetGameObject().GetComponentsInChildren<GrayscaleImage>(true)) image->SetGrayscale(grey);
}
