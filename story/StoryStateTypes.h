#pragma once
// The set of story-state classes the game knows, which LoadStoryStates chains and the save registers. A test puts
// a set of its own in force with Use; the binding hands the game's set back when it ends.
#include <vector>

#include "engine/object/ScopedBinding.h"
#include "story/StoryStateType.h"

class StoryStateTypes {
public:
    using Binding = engine::ScopedBinding<StoryStateTypes, const std::vector<StoryStateType>*>;

    // The set in force.
    static const std::vector<StoryStateType>& Known();
    // The game's own classes, abstract bases included.
    static const std::vector<StoryStateType>& Game();
    // The set must outlive the binding.
    [[nodiscard]] static Binding Use(const std::vector<StoryStateType>& types);
    // The game's set in force; ResetStoryState calls it.
    static void ResetStatics() { bound_ = nullptr; }

private:
    friend Binding;
    static void Set(const std::vector<StoryStateType>* types) { bound_ = types; }

    static inline const std::vector<StoryStateType>* bound_ = nullptr;
};
