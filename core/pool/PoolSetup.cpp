/*
 * Hands the scene's pool list to PoolManager after naming each part with a live prefab after that
 * prefab's object.
 */
#include "core/pool/PoolSetup.h"

#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"

PoolSetup* PoolSetup::Instance() { return SceneService<PoolSetup>::Find(); }

void PoolSetup::Initialize() {
    try {
        for (PoolManager::PoolPart& part : pools)
            if (const PoolObject* prefab = part.prefab.Get()) part.name = prefab->GetGameObject().Name();
        // Passes a copy, so the configuration stays here for the next build.
        PoolManager::Initialize(pools);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PoolSetup.Initialize() | {0}", error.what()));
    }
}
