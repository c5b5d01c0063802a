#pragma once
// The world's frame and its reset.
namespace engine {

// Once per frame, after Time::BeginFrame: Start for components that are due, Update, the routines whose wait is
// over, LateUpdate, then the end of the frame: deferred destroys, scene loads and unloads, freeing memory.
void StepWorld();

// Back to an empty world, for tests: stops every routine, destroys every object (their hooks run), template and
// scene, forgets every registered scene and template, and resets frame time.
void ResetWorld();

}  // namespace engine
