#pragma once
// The pools of UI copies, by template name, in configuration order; their copies live under the scene object
// "Pool" until handed out. Building the pools again (after a language change, so copies show the new texts)
// destroys every copy made before, wherever it stands: handles to them read empty and BuildCount tells the lists
// that held them to drop their tiles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/ObjectPooling.h"
#include "core/pool/PoolObject.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class PoolManager {
public:
    static constexpr std::string_view POOL_PARENT_NAME = "Pool";
    // Copies made at start per pool; a larger count in the configuration is refused.
    static constexpr std::int32_t MAX_COUNT = 256;

    struct PoolPart {
        // The template's name: the pool's key.
        std::string name;
        // The PoolObject of the template.
        engine::Handle<PoolObject> prefab;
        std::int32_t count = 0;
        std::shared_ptr<ObjectPooling> ferula;
    };

    static void Initialize(std::vector<PoolPart> parts);
    // A free copy from the first pool of that name, at the local position (keeping its own x with savePosX),
    // active; nullptr when there is no such pool.
    static engine::GameObject* GetObject(std::string_view name, engine::Vector3 position, bool savePosX);
    // Raised by every build of the pools.
    static std::uint32_t BuildCount() { return buildCount; }

    static inline std::vector<PoolPart> pools;
    static inline engine::Handle<engine::GameObject> objectsParent;

    // No pools; ResetCoreState calls it.
    static void ResetStatics();

private:
    static void DestroyCopies();

    static inline std::uint32_t buildCount = 0;
};
