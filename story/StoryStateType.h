#pragma once
// A story-state class as the registry knows it: its saved name (the registry key), how to make one, and whether it
// is a triggered lesson. Of<T>() describes a class; abstract classes describe themselves with nothing to make.
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/serial/Registry.h"

class StoryState;
class StoryStateEduTrigger;

struct StoryStateType {
    std::string_view name;
    std::shared_ptr<StoryState> (*construct)() = nullptr;
    bool isEduTrigger = false;
    void (*registerSaved)(engine::serial::Registry& registry) = nullptr;

    template <class T>
    static StoryStateType Of() {
        static_assert(std::is_base_of_v<StoryState, T>, "story-state types derive from StoryState");
        StoryStateType type;
        type.name = T::Fields.name;
        if constexpr (!std::is_abstract_v<T>)
            type.construct = [] { return std::shared_ptr<StoryState>(std::make_shared<T>()); };
        type.isEduTrigger = std::is_base_of_v<StoryStateEduTrigger, T>;
        type.registerSaved = [](engine::serial::Registry& registry) { registry.Register<T>(); };
        return type;
    }

    friend bool operator==(const StoryStateType& a, const StoryStateType& b) { return a.name == b.name; }
};
