#pragma once
// A value that names one loaded scene; it reads as not loaded once that scene is unloaded. A default Scene, and the
// scene of a template object, is never loaded.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;

    bool IsLoaded() const;
    // Empty when not loaded; "DontDestroyOnLoad" for the scene of surviving objects.
    const std::string& Name() const;
    // Its root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    friend class GameObject;
    friend class SceneManager;

    explicit Scene(std::uint32_t id) : id_(id) {}

    std::uint32_t id_ = 0;
};

}  // namespace engine
