#pragma once
// A tween of one value read and written through functions: from what the getter gives when the tween begins to
// a fixed end value.
#include <functional>
#include <utility>

#include "engine/tween/Interpolate.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class PropertyTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Begin() override { start_ = getter_(); }
    void Apply(float easedProgress) override { setter_(Interpolate(start_, end_, easedProgress)); }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
