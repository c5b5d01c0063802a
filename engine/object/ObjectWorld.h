#pragma once
// The object world's part of a frame that is not a hook phase, and its reset. The hook phases are in Lifecycle.
namespace engine {

class ObjectWorld {
public:
    // After LateUpdate: destroys what was marked, applies scene loads and unloads, then frees what was destroyed.
    static void EndFrame();
    // Destroys every object (hooks run), template and scene, and forgets every registered scene and template.
    static void Reset();
};

}  // namespace engine
