/*
 * Asks each enabled ILayoutElement on an object for its three sizes along one axis and lets a
 * separate Winner settle each size, so the minimum and the preferred size may come from different
 * components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/ComponentQuery.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The highest priority that offers a value wins; ties take the largest value.
class Winner {
public:
    // A negative value counts as no offer. Offers of 50 at priority 0, then 80 and 60 at priority
    // 1, end at 80; with no offers the value stays 0.
    void Offer(float value, int priority) {
        if (value < 0.0f) return;
        if (priority > priority_) {
            value_ = value;
            priority_ = priority;
        } else if (priority == priority_) {
            value_ = std::max(value_, value);
        }
    }
    float Value() const { return value_; }

private:
    float value_ = 0.0f;
    int priority_ = -1;
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Winner min;
    Winner preferred;
    Winner flexible;
    ForEachEnabled<const ILayoutElement>(rect.GetGameObject(), [&](const ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        if (axis == 0) {
            min.Offer(element.MinWidth(), priority);
            preferred.Offer(element.PreferredWidth(), priority);
            flexible.Offer(element.FlexibleWidth(), priority);
        } else {
            min.Offer(element.MinHeight(), priority);
            preferred.Offer(element.PreferredHeight(), priority);
            flexible.Offer(element.FlexibleHeight(), priority);
        }
    });
    // A minimum of 100 and a preferred size of 80 give 100 for both.
    return {min.Value(), std::max(min.Value(), preferred.Value()), flexible.Value()};
}

}  // namespace engine
