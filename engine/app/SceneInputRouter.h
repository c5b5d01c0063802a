#pragma once
// Passes the player's input on to the scene (SceneInput), leaving out what the UI takes: a press that lands on the
// UI stays the UI's until it is released, and a wheel turn over the UI scrolls the UI. The left mouse button acts as
// a finger, real fingers come as themselves (so the mouse a finger drives is left out), and the right and middle
// buttons drag the view.
#include <cstdint>
#include <set>

#include "engine/app/InputEvent.h"

namespace engine {

class SceneInputRouter {
public:
    // Whether the event starts something over the UI: a press or a wheel turn on one of its raycast targets. Asked
    // before the UI handles the event, since handling it may change what lies there.
    static bool StartsOverUi(const InputEvent& event);

    void Route(const InputEvent& event, bool overUi);
    // The window lost the input: presses will not see their release, so they end now.
    void CancelPresses();

private:
    void RouteMouse(const InputEvent& event, bool overUi);
    void RouteFinger(const InputEvent& event, bool overUi);

    bool mouseOnScene_ = false;
    bool viewButtons_[2] = {false, false};  // middle, right
    Vector2 lastViewPoint_;
    std::set<std::int64_t> fingersOnScene_;
};

}  // namespace engine
