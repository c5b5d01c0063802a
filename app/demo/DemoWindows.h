#pragma once
// The demo's window descriptions, registered by name: the workshop window, the purchase dialog and the heads-up
// display. Called before the demo builds them and by the test that checks every registered window.
namespace joinery::demo {

void RegisterDemoWindows();

}  // namespace joinery::demo
