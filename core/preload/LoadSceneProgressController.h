#pragma once
// On the cloud-restore loading window: lets the window's own progress close it at once, before its time runs out.
#include "core/preload/LoadScenePreloaderController.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class LoadSceneProgressController final : public engine::Component {
public:
    // Closes the loading window now; nothing when it is gone.
    void HidePreloader();

    engine::Handle<LoadScenePreloaderController> preloaderController;
};
