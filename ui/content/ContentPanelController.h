#pragma once
// The base of a tab's own content panel, which the tab's info panel makes beside its list (DefaultInfoPanelController)
// and asks to redraw each time the tab shows.
#include "engine/routine/Behaviour.h"

class ContentPanelController : public engine::Behaviour {
public:
    virtual void UpdateInfo() {}
};
