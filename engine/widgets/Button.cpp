/*
 * Runs the click listeners, using up the press first even if MayReact then refuses.
 */
#include "engine/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (ConsumePress() && MayReact()) onClick_.Invoke();
}

}  // namespace engine
