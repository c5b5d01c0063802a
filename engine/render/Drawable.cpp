#include "engine/render/Drawable.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/ObjectFind.h"

namespace engine {
namespace {

std::uint64_t nextCreation = 0;

void DrawGuarded(Drawable& drawable, Renderer& renderer) {
    try {
        drawable.Draw(renderer);
    } catch (const std::exception& error) {
        Log::Error("Draw of '" + drawable.GetGameObject().Name() + "' threw: " + error.what());
    } catch (...) {
        Log::Error("Draw of '" + drawable.GetGameObject().Name() + "' threw");
    }
}

}  // namespace

Drawable::Drawable() : creation_(nextCreation++) {}

void Drawable::DrawAll(Renderer& renderer) {
    std::vector<Drawable*> drawables = FindObjectsOfType<Drawable>();
    std::erase_if(drawables, [](const Drawable* drawable) { return !drawable->IsActiveAndEnabled(); });
    std::sort(drawables.begin(), drawables.end(),
              [](const Drawable* a, const Drawable* b) { return DrawsBefore(*a, *b); });
    for (Drawable* drawable : drawables) DrawGuarded(*drawable, renderer);
}

}  // namespace engine
