#pragma once
// The task kinds in catalogue order: the order a period's generation walks them and equal tiles show in the window.
// Each entry names its class (the save key), makes a fresh task and registers the class for saves.
#include <memory>
#include <span>
#include <string_view>

#include "engine/serial/Registry.h"
#include "story/tasks/PlayerTaskState.h"

struct PlayerTaskKind {
    std::string_view name;
    PlayerTaskState::TaskType period;
    std::shared_ptr<PlayerTaskState> (*construct)();
    void (*registerSaved)(engine::serial::Registry& registry);
};

class PlayerTaskCatalogue {
public:
    static std::span<const PlayerTaskKind> Kinds();
    static const PlayerTaskKind* Find(std::string_view name);
    static void RegisterSaved(engine::serial::Registry& registry);
};
