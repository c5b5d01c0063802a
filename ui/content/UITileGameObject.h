#pragma once
// A list panel's record of one live tile: the object, its filler, its entry and the entry's position among the
// panel's visible entries.
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "ui/IUIWindowTile.h"
#include "ui/WindowTileIniter.h"

struct UITileGameObject {
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<WindowTileIniter> windowTileIniter;
    std::shared_ptr<IUIWindowTile> uiWindowTile;
    int index = 0;
};
