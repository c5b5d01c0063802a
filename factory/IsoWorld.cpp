#include "factory/IsoWorld.h"

#include <cmath>

#include "core/Singleton.h"

namespace {

constexpr float ToRad(float degrees) { return degrees * 3.1415927f / 180.0f; }

}  // namespace

IsoAngles::IsoAngles(float x, float y, float z)
    : xDeg(x), yDeg(y), zDeg(z), xRad(ToRad(x)), yRad(ToRad(y)), zRad(ToRad(z)) {}

IsoCashe::IsoCashe(const IsoAngles& angles)
    : cosY(std::cos(angles.yRad)),
      sinY(std::sin(angles.yRad)),
      minusCosY(std::cos(-angles.yRad)),
      minusSinY(std::sin(-angles.yRad)) {}

engine::Vector3 IsoWorld::ToScreenFromIso(float x, float y, float /*z*/) const {
    return {(cache.cosY * x - cache.sinY * y) / ISO_FACTOR_DEFAULT,
            (cache.cosY * y + cache.sinY * x) * ISO_Y_FACTOR / ISO_FACTOR_DEFAULT, Singleton::DefaultZValue};
}

engine::Vector3 IsoWorld::FromScreenToIso(engine::Vector3 screenPos) const {
    const float a = screenPos.x * ISO_FACTOR_DEFAULT;
    const float b = screenPos.y * ISO_FACTOR_DEFAULT / ISO_Y_FACTOR;
    return {a * cache.minusCosY - b * cache.minusSinY, b * cache.minusCosY + a * cache.minusSinY, 0.0f};
}
