#pragma once
// One tile of a search grid: its costs from the start and to the end, and its predecessor on the best known route.
#include <cstdint>

struct IsoNode {
    std::int32_t x = 0;
    std::int32_t y = 0;
    float f = 0.0f;
    float g = 0.0f;
    float h = 0.0f;
    bool walkable = true;
    IsoNode* parent = nullptr;
    float costMultiplier = 1.0f;
};
