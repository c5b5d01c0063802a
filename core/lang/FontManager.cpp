#include "core/lang/FontManager.h"

#include "core/utils/SceneService.h"
#include "engine/object/GameObject.h"

FontManager* FontManager::Instance() { return SceneService<FontManager>::Find(); }

void FontManager::Awake() { engine::DontDestroyOnLoad(GetGameObject().Root()); }
