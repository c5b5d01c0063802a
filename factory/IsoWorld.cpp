/*
 * Turns tile coordinates by the y angle, flattens the vertical axis and scales the result to scene
 * units, or undoes these steps in reverse. IsoCashe holds the sines and cosines, so no call
 * computes them anew. GetIsoScreenCenter finds the scene point at the middle of the view and
 * leaves the rest to IsoOfScreenPoint.
 */
#include "factory/IsoWorld.h"

#include <cmath>
#include <cstdint>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/scene/Camera2D.h"

namespace {

constexpr float ToRad(float degrees) { return degrees * 3.1415927f / 180.0f; }

}  // namespace

IsoAngles::IsoAngles(float x, float y, float z)
    : xDeg(x), yDeg(y), zDeg(z), xRad(ToRad(x)), yRad(ToRad(y)), zRad(ToRad(z)) {}

// The minus pair belongs to the opposite angle and serves the way back from scene to tile.
IsoCashe::IsoCashe(const IsoAngles& angles)
    : cosY(std::cos(angles.yRad)),
      sinY(std::sin(angles.yRad)),
      minusCosY(std::cos(-angles.yRad)),
      minusSinY(std::sin(-angles.yRad)) {}

// At 45 degrees tile (1, 0) lands at about (0.267, 0.154), and tile (1, 1) at about (0, 0.308),
// straight above the origin.
engine::Vector3 IsoWorld::ToScreenFromIso(float x, float y, float /*z*/) const {
    return {(cache.cosY * x - cache.sinY * y) / ISO_FACTOR_DEFAULT,
            (cache.cosY * y + cache.sinY * x) * ISO_Y_FACTOR / ISO_FACTOR_DEFAULT, Singleton::DefaultZValue};
}

// Scaling is undone before the turn: (0.267, 0.154) gives a and b of about 0.707 each, then tile
// (1, 0).
engine::Vector3 IsoWorld::FromScreenToIso(engine::Vector3 screenPos) const {
    const float a = screenPos.x * ISO_FACTOR_DEFAULT;
    const float b = screenPos.y * ISO_FACTOR_DEFAULT / ISO_Y_FACTOR;
    return {a * cache.minusCosY - b * cache.minusSinY, b * cache.minusCosY + a * cache.minusSinY, 0.0f};
}

engine::Vector3 IsoWorld::IsoOfScreenPoint(engine::Vector3 scenePoint, engine::Vector3 objectOffsetZeroTile,
                                           engine::Vector3 objectOffsetInParent, bool roundPos) const {
    // The offsets are in scene units, so they must come off before the conversion to tiles.
    const engine::Vector3 shifted{scenePoint.x - objectOffsetZeroTile.x - objectOffsetInParent.x,
                                  scenePoint.y - objectOffsetZeroTile.y - objectOffsetInParent.y,
                                  scenePoint.z - objectOffsetZeroTile.z - objectOffsetInParent.z};
    engine::Vector3 iso = FromScreenToIso(shifted);
    // The default rounding mode takes halves to the even neighbour.
    if (roundPos) iso = {std::nearbyint(iso.x), std::nearbyint(iso.y), std::nearbyint(iso.z)};
    return iso;
}

engine::Vector3 IsoWorld::GetIsoScreenCenter(engine::Vector3 objectOffsetZeroTile,
                                             engine::Vector3 objectOffsetInParent, bool roundPos) const {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) {
        DebugQuor::LogError("IsoWorld.GetIsoScreenCenter() | no main camera");
        return {};
    }
    const auto width = static_cast<std::int32_t>(camera->PixelWidth());
    const auto height = static_cast<std::int32_t>(camera->PixelHeight());
    engine::Vector3 center = camera->ScreenToWorldPoint(
        {static_cast<float>(width / 2), static_cast<float>(height / 2)});
    center.z = Singleton::DefaultZValue;
    return IsoOfScreenPoint(center, objectOffsetZeroTile, objectOffsetInParent, roundPos);
}
