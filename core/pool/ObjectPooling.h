#pragma once
// The copies of one pooled template, in the order they were made. The first inactive copy is handed out; when every
// copy is busy the pool grows by one. Copies that were destroyed elsewhere (with the panel they stood in) drop out.
#include <vector>

#include "core/pool/PoolObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class ObjectPooling {
public:
    // A new list of `count` copies of the sample (a template's PoolObject) under the parent.
    void Initialize(int count, PoolObject& sample, engine::GameObject* parent);
    // nullptr when no copy can be made.
    PoolObject* GetObject();
    // A copy named exactly as the sample, under the parent, inactive, at the end of the list.
    PoolObject* AddObject(PoolObject& sample, engine::GameObject* parent);
    // Destroys every copy still alive, wherever it stands now; the list starts empty again.
    void DestroyAll();

    std::vector<engine::Handle<PoolObject>> objects;
    engine::Handle<engine::GameObject> objectsParent;

private:
    engine::Handle<PoolObject> sample_;
};
