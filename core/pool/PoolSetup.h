#pragma once
// The scene's configuration of the UI pools; it builds them when it starts and again on Initialize (after a
// language change).
#include <vector>

#include "core/pool/PoolManager.h"
#include "engine/routine/Behaviour.h"

class PoolSetup : public engine::Behaviour {
public:
    static PoolSetup* Instance();

    // Names each part after its template, then builds the pools.
    void Initialize();

    std::vector<PoolManager::PoolPart> pools;

protected:
    void Start() override { Initialize(); }
};
