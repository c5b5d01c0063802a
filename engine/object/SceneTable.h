#pragma once
// The loaded scenes, which one is active, and where new objects go. Scene ids are never reused, so a Scene value
// of an unloaded scene stays unloaded. The world starts with one empty scene, "Untitled", so objects always have a
// home; objects kept with DontDestroyOnLoad live in a scene of their own that is always loaded.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneTable {
public:
    static constexpr std::uint32_t kNoScene = 0;
    static constexpr std::uint32_t kPersistentScene = 1;

    struct Record {
        std::uint32_t id;
        std::string name;
    };

    static std::uint32_t Add(std::string name);
    static void Remove(std::uint32_t id);
    static bool IsLoaded(std::uint32_t id);
    // Empty for a scene that is not loaded.
    static const std::string& NameOf(std::uint32_t id);
    // In load order, without the persistent scene.
    static const std::vector<Record>& Loaded() { return loaded_; }

    static std::uint32_t Active() { return active_; }
    static void SetActive(std::uint32_t id) { active_ = id; }

    // The scene that GameObject::Create puts root objects in: the innermost target scope, else the active scene.
    static std::uint32_t CreationTarget() { return targets_.empty() ? active_ : targets_.back(); }

    class TargetScope {
    public:
        explicit TargetScope(std::uint32_t sceneId) { targets_.push_back(sceneId); }
        ~TargetScope() { targets_.pop_back(); }
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;
    };

    static void Reset();

private:
    static constexpr std::uint32_t kFirstSceneId = 2;

    static inline std::vector<Record> loaded_{{kFirstSceneId, "Untitled"}};
    static inline std::uint32_t active_ = kFirstSceneId;
    static inline std::uint32_t nextId_ = kFirstSceneId + 1;
    static inline std::vector<std::uint32_t> targets_;
};

}  // namespace engine
