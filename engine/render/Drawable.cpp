#include "engine/render/Drawable.h"

#include <algorithm>
#include <string>

#include "engine/log/RunGuarded.h"
#include "engine/object/ObjectFind.h"

namespace engine {
namespace {

std::uint64_t nextCreation = 0;

void DrawGuarded(Drawable& drawable, Renderer& renderer) {
    RunGuarded([&] { drawable.Draw(renderer); }, [&] { return "Draw of '" + drawable.GetGameObject().Name() + "'"; });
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
