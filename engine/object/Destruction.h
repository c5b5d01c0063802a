#pragma once
// Destroying game objects and components. Destroy only marks the target; the world destroys it at the end of the
// frame, after LateUpdate. Destroying runs OnDisable (when running) and then OnDestroy (when awake) on every
// component of the object and its children, parents first; from then on handles to any of them read as empty.
// The memory itself is kept until the end of the frame so that code still on the stack stays valid.
#include <memory>
#include <vector>

#include "engine/object/Handle.h"

namespace engine {

class Component;
class GameObject;

// nullptr and already destroyed targets are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once, hooks included; for tests and tools.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

class Destruction {
public:
    static void Mark(GameObject& object);
    static void Mark(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    // Destroys what was marked, including what gets marked meanwhile.
    static void FlushMarked();
    // Every object, templates and surviving objects included.
    static void DestroyEverything();
    // Frees the memory of destroyed objects and closes the gaps they left; only between walks.
    static void CollectGarbage();

private:
    // One of the two is set.
    struct MarkedTarget {
        Handle<GameObject> object;
        Handle<Component> component;
    };

    static void RunDestroyHooks(GameObject& root);
    static void CollectDue(GameObject& object, std::vector<Handle<Component>>& due);
    static void Release(GameObject& object);

    static inline std::vector<MarkedTarget> marked_;
    static inline std::vector<std::unique_ptr<Object>> graveyard_;
    static inline std::vector<Handle<GameObject>> withGaps_;
};

}  // namespace engine
