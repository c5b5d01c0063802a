#pragma once
// Volumes run from silent (0) to full (1); anything else a caller passes is brought into that range.
#include <algorithm>
#include <cmath>

namespace engine {

inline float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
