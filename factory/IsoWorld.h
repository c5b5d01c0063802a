#pragma once
// The isometric projection of the workshop floor: tiles to scene positions and back. Only the y angle enters it.
#include "engine/math/Vector.h"

struct IsoAngles {
    IsoAngles(float x, float y, float z);

    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float zDeg = 0.0f;
    float xRad = 0.0f;
    float yRad = 0.0f;
    float zRad = 0.0f;
};

struct IsoCashe {
    explicit IsoCashe(const IsoAngles& angles);

    float cosY = 0.0f;
    float sinY = 0.0f;
    float minusCosY = 0.0f;
    float minusSinY = 0.0f;
};

class IsoWorld {
public:
    // Degrees, whatever the names say.
    static constexpr float XRad = -37.0f;
    static constexpr float YRad = 45.0f;
    static constexpr float ISO_Y_FACTOR = 0.577f;
    static constexpr float ISO_FACTOR_DEFAULT = 2.65f;
    static constexpr float SMALL_TITLE_WIDTH = 50.0f;
    static constexpr float SMALL_TITLE_HEIGHT = 30.0f;

    IsoWorld() : angles(XRad, YRad, 0.0f), cache(angles) {}

    // The z argument is not used; the depth is Singleton::DefaultZValue.
    engine::Vector3 ToScreenFromIso(float x, float y, float z) const;
    engine::Vector3 ToScreenFromIso2(engine::Vector2 pos) const { return ToScreenFromIso(pos.x, pos.y, 0.0f); }
    // The tile position (x, y, 0) of a scene position.
    engine::Vector3 FromScreenToIso(engine::Vector3 screenPos) const;
    // The tile under the centre of the main camera, less both offsets, rounded half to even when asked; (0, 0, 0)
    // (logged) without a main camera.
    engine::Vector3 GetIsoScreenCenter(engine::Vector3 objectOffsetZeroTile, engine::Vector3 objectOffsetInParent,
                                       bool roundPos) const;
    // The same for a scene point under the centre.
    engine::Vector3 IsoOfScreenPoint(engine::Vector3 scenePoint, engine::Vector3 objectOffsetZeroTile,
                                     engine::Vector3 objectOffsetInParent, bool roundPos) const;

    IsoAngles angles;
    IsoCashe cache;
};
