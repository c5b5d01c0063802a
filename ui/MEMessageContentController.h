#pragma once
// The controller of one panel of the entity info window: it fills the panel from the entry (and the saved state it
// is about) and shows or hides the panel's buy buttons.
#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class ItemDescription;
class SceneObjectState;
class WindowController;

class MEMessageContentController : public engine::Behaviour {
public:
    engine::Handle<WindowController> parentWindow;
    std::int32_t messageNum = 0;

    // In slot order.
    virtual void InitView(const std::shared_ptr<ItemDescription>& item, bool visibleBuyButtons,
                          const std::shared_ptr<SceneObjectState>& sceneObjectState) = 0;
    virtual void PostInitView() {}
    virtual void CloseWindowAction() {}
    virtual void InitEduView() {}
};
