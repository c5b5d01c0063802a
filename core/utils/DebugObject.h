#pragma once
// A scene component without behaviour, kept to mark objects in the scene.
#include "engine/object/Component.h"

class DebugObject final : public engine::Component {};
