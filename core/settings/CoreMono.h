#pragma once
// The scene component that carries the build settings.
#include "core/settings/BuildSettings.h"
#include "engine/object/Component.h"

class CoreMono final : public engine::Component {
public:
    // The scene's one, by the scene-service look-up (SceneService.h); nullptr, logged, when there is none.
    static CoreMono* Instance();

    BuildSettings buildSettings;
};
