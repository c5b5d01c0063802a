/*
 * Orders the end-of-frame and reset steps so that later ones deal with what hooks in earlier ones
 * left behind.
 */
#include "engine/object/ObjectWorld.h"

#include "engine/object/Destruction.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Prefabs.h"
#include "engine/object/SceneManager.h"

namespace engine {

void ObjectWorld::EndFrame() {
    Destruction::FlushMarked();
    SceneManager::ProcessRequests();
    // Destroys what hooks marked while scenes were loading or unloading, before memory is freed.
    Destruction::FlushMarked();
    Destruction::CollectGarbage();
}

void ObjectWorld::Reset() {
    Destruction::DestroyEverything();
    Lifecycle::Reset();
    SceneManager::Reset();
    Prefabs::Reset();
}

}  // namespace engine
