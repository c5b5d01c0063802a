#include "core/lang/FontManager.h"

#include "core/Singleton.h"
#include "engine/object/Handle.h"

FontManager* FontManager::Instance() {
    static engine::Handle<FontManager> instance;
    if (!instance) instance = Singleton::FindFirstObjectOfType<FontManager>(true, false);
    return instance.Get();
}

void FontManager::Awake() { engine::DontDestroyOnLoad(GetGameObject().Root()); }
