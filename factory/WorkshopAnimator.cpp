/*
 * Paints the four wall groups with the pictures of the current workshop's colour. The first run
 * copies the pictures the scene came with, and every run then chooses for each piece between the
 * colour's picture and that copy. Instance finds the component in the scene and logs when there is
 * none.
 */
#include "factory/WorkshopAnimator.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "factory/WorkshopState.h"

WorkshopAnimator* WorkshopAnimator::Instance() {
    WorkshopAnimator* found = SceneService<WorkshopAnimator>::Find();
    if (!found) DebugQuor::LogError("WorkshopAnimator не найден");
    return found;
}

void WorkshopAnimator::InitWorkshopView() {
    try {
        const auto walls = Walls();
        // Must happen before the first SetSprite: a copy taken later would hold a colour's
        // pictures instead of the scene's. An empty piece still adds an empty string, so index i
        // means the same piece in both lists.
        if (!sceneSpritesKept_) {
            for (std::size_t wall = 0; wall < walls.size(); ++wall)
                for (const auto& piece : *walls[wall])
                    sceneSprites_[wall].push_back(piece ? piece->Sprite() : std::string());
            sceneSpritesKept_ = true;
        }
        const std::shared_ptr<WorkshopState>& workshop = Singleton::Instance().workshopState;
        BundleAssetManager* assets = BundleAssetManager::Instance();
        if (!workshop || !assets) return;
        const std::vector<std::string> sprites = assets->GetWorkshopSprite(workshop->Color());
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            const std::string& sprite = wall < sprites.size() ? sprites[wall] : std::string();
            WallPieces& pieces = *walls[wall];
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                engine::SpriteRenderer* piece = pieces[i].Get();
                if (!piece) continue;
                const std::vector<std::string>& own = sceneSprites_[wall];
                piece->SetSprite(!sprite.empty() ? sprite : (i < own.size() ? own[i] : std::string()));
            }
        }
        // Comes after the repainting, when the pieces have already been given their new pictures.
        assets->UnloadUnusedWorkshopSprite();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopAnimator.InitWorkshopView() | {0}", error.what()));
    }
}

void WorkshopAnimator::HideDoors() {
    doorsIsHiden = true;
    doorsHideTimer = 0.0f;
}
