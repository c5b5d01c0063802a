#pragma once
// Marks a UI template whose copies come from a pool, and each copy made for it: a copy is free while inactive.
#include "engine/object/Component.h"

class PoolObject : public engine::Component {
public:
    // A copy handed out keeps its own horizontal position instead of the one asked for.
    bool savePosX = false;

    // Deactivates the copy, which frees it.
    void ReturnToPool();
};
