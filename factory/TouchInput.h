#pragma once
// Forwards the raw touches on the scene's tap areas to the touched objects as named messages: "OnTouchDown" when
// a finger comes down on one, "OnTouchStay" while it moves or rests there, "OnTouchUp" when it lifts, "OnTouchExit"
// when it is cancelled or has slid off. An object takes them through components implementing IReceiver; one
// without any is passed over. A frame without touches changes nothing, so the lists keep their last content.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/Collider2D.h"

class TouchInput : public engine::Behaviour {
public:
    class IReceiver {
    public:
        virtual ~IReceiver() = default;
        virtual void OnTouchMessage(std::string_view message, std::int32_t argument) = 0;
    };

    static constexpr std::string_view ON_TOUCH_DOWN = "OnTouchDown";
    static constexpr std::string_view ON_TOUCH_UP = "OnTouchUp";
    static constexpr std::string_view ON_TOUCH_STAY = "OnTouchStay";
    static constexpr std::string_view ON_TOUCH_EXIT = "OnTouchExit";

    // Kept from the scene's set-up; every collider counts.
    std::int32_t touchInputMask = 0;
    std::vector<engine::Handle<engine::GameObject>> touchList;
    std::vector<engine::Handle<engine::GameObject>> touchesOld;
    engine::Handle<engine::Collider2D> hit;

protected:
    void Update() override;

private:
    static void Send(engine::GameObject& object, std::string_view message);
};
