/*
 * Queues scene loads and unloads and applies them later in one place. The public calls check a
 * request and append it to requests_; ProcessRequests takes the due ones in order and passes each
 * to Load or Unload, and both remove scenes through Close. Builders are looked up by name again
 * when a load is applied. The set of loaded scenes and the active one are kept in SceneTable, not
 * here.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneTable.h"

namespace engine {

bool SceneManager::Register(std::string name, Builder builder) {
    if (FindBuilder(name)) {
        Log::Error("Scene '" + name + "' is already registered");
        return false;
    }
    builders_.push_back({std::move(name), std::move(builder)});
    return true;
}

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    for (const Registration& registration : builders_)
        if (registration.name == name) return &registration.builder;
    return nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    requests_.push_back({std::string(name), mode, 0, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    requests_.push_back({std::string(name), mode, 0, operation});
    return operation;
}

bool SceneManager::UnloadScene(const Scene& scene) {
    // Counts scenes as they are now, not as queued requests will leave them. With two scenes
    // loaded, an unload of each is accepted; the second is then turned down in Unload.
    if (!scene.IsLoaded() || scene.id_ == SceneTable::kPersistentScene || SceneTable::Loaded().size() <= 1)
        return false;
    requests_.push_back({{}, LoadSceneMode::Single, scene.id_, nullptr});
    return true;
}

Scene SceneManager::GetActiveScene() { return Scene(SceneTable::Active()); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!scene.IsLoaded() || scene.id_ == SceneTable::kPersistentScene) return false;
    SceneTable::SetActive(scene.id_);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // The persistent scene is not in this list, so it can't be found by name here.
    for (const auto& record : SceneTable::Loaded())
        if (record.name == name) return Scene(record.id);
    return Scene();
}

int SceneManager::SceneCount() { return static_cast<int>(SceneTable::Loaded().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = SceneTable::Loaded();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<std::size_t>(index)].id);
}

void SceneManager::ProcessRequests() {
    // Requests made by the hooks of a scene built here wait for the next frame.
    const std::size_t due = requests_.size();
    std::size_t applied = 0;
    for (; applied < due; ++applied) {
        // A background load that isn't ready stops the whole queue. With A, background B, C due, A
        // is applied and erased, while B and C stay for the next frame.
        if (requests_[applied].operation && !requests_[applied].operation->Step()) break;
        // Moved out first, because hooks run by Apply may add requests and reallocate the vector.
        const Request request = std::move(requests_[applied]);
        Apply(request);
        // Comes after Apply, so the operation completes only once the scene has been built.
        if (request.operation) request.operation->Complete();
    }
    // Erases just the applied front part; requests added meanwhile sit behind it and are kept.
    requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void SceneManager::Apply(const Request& request) {
    if (request.unloadId != 0) {
        Unload(request.unloadId);
        return;
    }
    Load(request.name, request.mode);
}

void SceneManager::Unload(std::uint32_t sceneId) {
    // An earlier request in the queue may already have closed this scene.
    if (!SceneTable::IsLoaded(sceneId)) return;
    if (SceneTable::Loaded().size() <= 1) {
        Log::Warning("The last loaded scene '" + SceneTable::NameOf(sceneId) + "' stays loaded");
        return;
    }
    Close(sceneId);
}

void SceneManager::Close(std::uint32_t sceneId) {
    // The roots come as a separate list, so hooks that create objects don't disturb this loop. The
    // scene is removed afterwards, since an unloaded scene reports no roots.
    for (GameObject* root : Scene(sceneId).GetRootGameObjects()) Destruction::DestroyNow(*root);
    SceneTable::Remove(sceneId);
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    const Builder* builder = FindBuilder(name);
    if (!builder) return;
    if (mode == LoadSceneMode::Single) {
        // A copy, because Close removes records from the table. Calling Close directly also passes
        // by the last-scene rule in Unload: with scenes 2 and 3 loaded both go, and the new scene
        // is then added and made active.
        const auto unloading = SceneTable::Loaded();
        for (const auto& record : unloading) Close(record.id);
    }
    const std::uint32_t sceneId = SceneTable::Add(name);
    if (mode == LoadSceneMode::Single) SceneTable::SetActive(sceneId);

    // Scopes end in reverse order: the creation target is dropped first, then the held hooks run.
    // Root objects made in Awake therefore go to the active scene, which for an additive load is
    // not the new one.
    Lifecycle::BuildScope build;
    SceneTable::TargetScope target(sceneId);
    try {
        (*builder)();
    } catch (const std::exception& error) {
        // The scene stays loaded with whatever was built before the exception, and those objects
        // still wake.
        Log::Error("Building scene '" + name + "' failed: " + error.what());
    }
}

void SceneManager::Reset() {
    builders_.clear();
    requests_.clear();
    SceneTable::Reset();
}

void DontDestroyOnLoad(GameObject& object) {
    // The scene is set for a whole tree, so moving a child alone would separate it from its
    // parent's scene.
    if (object.Parent()) {
        Log::Warning("DontDestroyOnLoad: '" + object.Name() + "' is not a root object");
        return;
    }
    if (object.sceneId_ == SceneTable::kNoScene) {
        Log::Warning("DontDestroyOnLoad: '" + object.Name() + "' is a template");
        return;
    }
    object.SetSceneTree(SceneTable::kPersistentScene);
}

}  // namespace engine
