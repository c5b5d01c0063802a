#include "engine/render/Drawable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/RunGuarded.h"
#include "engine/object/Handle.h"

namespace engine {
namespace {

std::uint64_t nextCreation = 0;

// Every drawable made, kept in drawing order between frames: a frame re-sorts only when an order changed, and
// never scans the world for them.
std::vector<Handle<Drawable>>& DrawList() {
    static std::vector<Handle<Drawable>> list;
    return list;
}

bool InOrder(const Handle<Drawable>& a, const Handle<Drawable>& b) { return Drawable::DrawsBefore(*a, *b); }

void DrawGuarded(Drawable& drawable, Renderer& renderer) {
    RunGuarded([&] { drawable.Draw(renderer); }, [&] { return "Draw of '" + drawable.GetGameObject().Name() + "'"; });
}

}  // namespace

Drawable::Drawable() : creation_(nextCreation++) { DrawList().emplace_back(this); }

void Drawable::DrawAll(Renderer& renderer) {
    std::vector<Handle<Drawable>>& list = DrawList();
    std::erase_if(list, [](const Handle<Drawable>& drawable) { return !drawable; });
    if (!std::is_sorted(list.begin(), list.end(), InOrder)) std::sort(list.begin(), list.end(), InOrder);
    // By index, the count taken once: a drawable made while drawing joins the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Drawable* drawable = list[i].Get(); drawable && drawable->IsActiveAndEnabled())
            DrawGuarded(*drawable, renderer);
}

}  // namespace engine
