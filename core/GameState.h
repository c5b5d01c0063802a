#pragma once
// Every mutable static of the game back to its value at start-up, so that nothing one run (or one test) leaves
// behind reaches the next. Each subsystem that keeps statics has one reset of its own, called from here; the
// engine's globals have theirs (engine::ResetWorld and the like), which the caller runs first, since objects
// going in the world's reset may still use the game's services.
void ResetGameState();
