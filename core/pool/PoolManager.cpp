/*
 * Builds one ObjectPooling for each usable template and hands out copies by name. Initialize
 * destroys the previous copies, takes over the new parts and fills their lists; GetObject then
 * finds a list, places a copy and activates it. The pools, their common parent and the build
 * counter are static, so they outlive any single caller.
 */
#include "core/pool/PoolManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"

void PoolManager::Initialize(std::vector<PoolPart> parts) {
    try {
        // Must run while pools still holds the old lists, since only they know the copies that
        // have left the parent.
        DestroyCopies();
        pools = std::move(parts);
        if (!objectsParent) objectsParent = &engine::GameObject::Create(std::string(POOL_PARENT_NAME));
        for (PoolPart& part : pools) {
            // Cleared before the checks, so that a part skipped below has no list and GetObject
            // returns nullptr for it.
            part.ferula.reset();
            PoolObject* prefab = part.prefab.Get();
            if (!prefab) continue;
            // 256 is accepted, 257 and -1 are refused; 0 gives an empty list that grows at the
            // first request.
            if (part.count < 0 || part.count > MAX_COUNT) {
                DebugQuor::LogError(
                    fmt::format("PoolManager.Initialize() | pool {0}: refused {1} copies", part.name, part.count));
                continue;
            }
            part.ferula = std::make_shared<ObjectPooling>();
            part.ferula->Initialize(part.count, *prefab, objectsParent.Get());
        }
        ++buildCount;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PoolManager.Initialize() | {0}", error.what()));
    }
}

engine::GameObject* PoolManager::GetObject(std::string_view name, engine::Vector3 position, bool savePosX) {
    try {
        const auto part = std::ranges::find(pools, name, &PoolPart::name);
        if (part == pools.end() || !part->ferula) return nullptr;
        PoolObject* pooled = part->ferula->GetObject();
        if (!pooled) return nullptr;
        engine::GameObject& copy = pooled->GetGameObject();
        // With savePosX, a request for (100, 20, 0) on a copy standing at x = 35 places it at (35,
        // 20, 0).
        if (savePosX) position.x = copy.GetTransform().LocalPosition().x;
        copy.GetTransform().SetLocalPosition(position);
        // Activation is what marks the copy as taken; until then the list would hand it out again.
        copy.SetActive(true);
        return &copy;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PoolManager.GetObject() | {0}", error.what()));
        return nullptr;
    }
}

void PoolManager::DestroyCopies() {
    for (PoolPart& part : pools)
        if (part.ferula) part.ferula->DestroyAll();
    engine::GameObject* parent = objectsParent.Get();
    if (!parent) return;
    GameManager* manager = GameManager::Instance();
    // Goes through its own copy of the child list, so that destroying a child cannot disturb the
    // loop.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(parent->Children())) {
        if (manager) manager->RemoveUIGOListItem(child);
        GameManager::DoDestroy(child);
    }
}

void PoolManager::ResetStatics() {
    pools.clear();
    objectsParent = {};
    buildCount = 0;
}
