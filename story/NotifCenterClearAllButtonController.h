#pragma once
// The centre's clear-all button, which may be pressed only while there is something to clear.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/view/UIButton.h"

class NotifCenterClearAllButtonController final : public engine::Behaviour {
public:
    engine::Handle<engine::UIButton> clearAllMessagesButton;

protected:
    void Update() override;
};
