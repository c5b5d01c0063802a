#pragma once
// The scene component that carries the build settings.
#include "core/settings/BuildSettings.h"
#include "engine/object/Component.h"

class CoreMono final : public engine::Component {
public:
    // Found on first use, inactive objects included, and kept until it is destroyed; nullptr when there is none.
    static CoreMono* Instance();

    BuildSettings buildSettings;
};
