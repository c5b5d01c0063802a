/*
 * Answers questions about a scene from its id alone: SceneTable supplies state and name, and root
 * objects are found by walking the registry.
 */
#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/SceneTable.h"

namespace engine {

bool Scene::IsLoaded() const { return SceneTable::IsLoaded(id_); }

const std::string& Scene::Name() const { return SceneTable::NameOf(id_); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Without this, a default Scene would be searched for with id 0, the value of kNoScene.
    if (!IsLoaded()) return roots;
    for (std::size_t slot = 0; slot < ObjectRegistry::SlotCount(); ++slot) {
        GameObject* object = ObjectRegistry::At(slot);
        if (object && !object->Parent() && object->GetScene() == *this) roots.push_back(object);
    }
    return roots;
}

}  // namespace engine
