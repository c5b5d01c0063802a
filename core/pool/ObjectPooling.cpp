/*
 * Keeps a growing list of copies of one template and tells a free copy by its inactive state
 * alone. Initialize must come first, since GetObject grows the list from the sample and parent
 * recorded there. GetObject returns the copy still inactive, so the caller has to activate it
 * before asking for another.
 */
#include "core/pool/ObjectPooling.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/object/Prefabs.h"

void ObjectPooling::Initialize(int count, PoolObject& sample, engine::GameObject* parent) {
    // Only forgets the earlier copies; destroying them is the work of DestroyAll, which must run
    // before this.
    objects.clear();
    sample_ = &sample;
    objectsParent = parent;
    for (int made = 0; made < count; ++made) AddObject(sample, parent);
}

PoolObject* ObjectPooling::GetObject() {
    // Handles of destroyed copies read empty and must go first, as the search below dereferences
    // each one.
    std::erase_if(objects, [](const engine::Handle<PoolObject>& copy) { return !copy; });
    for (const engine::Handle<PoolObject>& copy : objects)
        if (!copy->GetGameObject().ActiveSelf()) return copy.Get();
    PoolObject* sample = sample_.Get();
    return sample ? AddObject(*sample, objectsParent.Get()) : nullptr;
}

PoolObject* ObjectPooling::AddObject(PoolObject& sample, engine::GameObject* parent) {
    const engine::GameObject& original = sample.GetGameObject();
    engine::GameObject* copy = engine::Prefabs::Instantiate(original, parent);
    if (!copy) return nullptr;
    copy->SetName(original.Name());
    PoolObject* pooled = copy->GetComponent<PoolObject>();
    if (pooled) objects.emplace_back(pooled);
    copy->SetActive(false);
    return pooled;
}

void ObjectPooling::DestroyAll() {
    GameManager* manager = GameManager::Instance();
    for (const engine::Handle<PoolObject>& copy : objects) {
        if (!copy) continue;
        engine::GameObject* object = &copy->GetGameObject();
        if (manager) manager->RemoveUIGOListItem(object);
        GameManager::DoDestroy(object);
    }
    objects.clear();
}
