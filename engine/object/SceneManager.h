#pragma once
// Scenes by name. A scene is registered as a builder function that creates its objects; loading runs the builder with
// new objects going to the new scene, and then wakes them (Awake, OnEnable). Loads and unloads take effect at the end
// of the frame, after the deferred destroys, in the order they were asked for; a background load holds back the
// requests made after it until it completes.
// A single load unloads every loaded scene (destroying its objects) and makes the new scene active; an additive load
// keeps them and the active scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/AsyncOperation.h"
#include "engine/object/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void()>;

    // A name registered twice keeps its first builder (logged, false).
    static bool Register(std::string name, Builder builder);

    // False (logged) for a name that is not registered.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (logged) for a name that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // False for a scene that is not loaded, the surviving objects' scene, or the last loaded scene.
    static bool UnloadScene(const Scene& scene);

    static Scene GetActiveScene();
    // False for a scene that is not loaded or the surviving objects' scene.
    static bool SetActiveScene(const Scene& scene);
    // The first loaded scene of that name; not loaded when there is none.
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes in load order, without the surviving objects' scene.
    static int SceneCount();
    static Scene GetSceneAt(int index);

    // Applies the requests that are due; called once at the end of every frame.
    static void ProcessRequests();
    static void Reset();

private:
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::uint32_t unloadId = 0;  // set for an unload
        std::shared_ptr<AsyncOperation> operation;
    };

    static const Builder* FindBuilder(std::string_view name);
    static void Apply(const Request& request);
    static void Load(const std::string& name, LoadSceneMode mode);
    static void Unload(std::uint32_t sceneId);
    // Destroys the scene's objects and forgets the scene.
    static void Close(std::uint32_t sceneId);

    struct Registration {
        std::string name;
        Builder builder;
    };
    static inline std::vector<Registration> builders_;
    static inline std::vector<Request> requests_;
};

// Moves a root object and its children to the scene of surviving objects, which no scene load unloads.
// Children and templates are refused (logged).
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
