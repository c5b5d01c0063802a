/*
 * Resolves a name or path to an object, then either reads its components or plays pointer input at
 * the centre of its screen rectangle. The path overloads find the object and hand over to the
 * object overloads where there are any. Reads are static and need no probe; gestures pass through
 * the driver, which takes each input and may run a frame after it.
 */
#include "engine/ui/UiProbe.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IInteractable.h"
#include "engine/ui/ISpriteView.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns views into the caller's text, so they are valid only while that text lives. Empty parts
// are kept: "A//B" gives "A", "" and "B".
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        path.remove_prefix(slash + 1);
    }
}

// Registry slots can be empty, and objects about to be destroyed are passed over, so a replacement
// with the same name is found instead.
GameObject* FindInLoadedScenes(std::string_view name, bool rootsOnly) {
    for (std::size_t slot = 0; slot < ObjectRegistry::SlotCount(); ++slot) {
        GameObject* object = ObjectRegistry::At(slot);
        if (!object || !object->IsInLoadedScene() || object->IsDestroyPending()) continue;
        if (rootsOnly && object->Parent()) continue;
        if (object->Name() == name) return object;
    }
    return nullptr;
}

template <class Interface>
Interface* FirstAtOrBelow(const GameObject& object) {
    return object.GetComponentInChildren<Interface>(true);
}

// The zero fallback is not a usable position; gestures check CanTouch first, so they get here only
// with a rectangle.
Vector2 CentreOf(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->ScreenRect().Center() : Vector2{};
}

bool CanTouch(const GameObject& object) { return object.ActiveInHierarchy() && RectTransform::Of(object); }

}  // namespace

// The event system is looked up at each send rather than captured, so the probe follows whichever
// one is current.
UiProbe::UiProbe()
    : UiProbe(Driver{[](const PointerInput& input) { EventSystem::Current().ProcessPointer(input); }, nullptr}) {}

UiProbe::UiProbe(Driver driver) : driver_(std::move(driver)) {}

GameObject* UiProbe::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) return FindInLoadedScenes(nameOrPath, false);
    const std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // Only the first root of that name is tried: if a later part is missing below it, the search
    // ends with null even when another root shares the name.
    GameObject* object = FindInLoadedScenes(parts.front(), true);
    for (std::size_t i = 1; object && i < parts.size(); ++i) object = object->FindChild(parts[i]);
    return object;
}

bool UiProbe::IsActive(std::string_view path) {
    const GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

bool UiProbe::IsInteractable(std::string_view path) {
    const GameObject* object = Find(path);
    return object && IsInteractable(*object);
}

// An object with no control on it or above it counts as interactable once it is active. One
// refusing control on an ancestor is enough to make everything below it answer false.
bool UiProbe::IsInteractable(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const GameObject* above = &object; above; above = above->Parent())
        for (const IInteractable* control : above->GetComponents<IInteractable>())
            if (!control->IsInteractable()) return false;
    return true;
}

std::optional<std::string> UiProbe::Text(std::string_view path) {
    const GameObject* object = Find(path);
    return object ? Text(*object) : std::nullopt;
}

std::optional<std::string> UiProbe::Text(const GameObject& object) {
    const ITextSource* source = FirstAtOrBelow<ITextSource>(object);
    return source ? std::optional(source->ShownText()) : std::nullopt;
}

// Unlike Text, this looks at the object itself and not at its children; Fill and ColorOf do the
// same.
std::optional<std::string> UiProbe::Sprite(std::string_view path) {
    const GameObject* object = Find(path);
    const ISpriteView* view = object ? object->GetComponent<ISpriteView>() : nullptr;
    return view ? std::optional(view->ShownSprite()) : std::nullopt;
}

std::optional<float> UiProbe::Fill(std::string_view path) {
    const GameObject* object = Find(path);
    const ISpriteView* view = object ? object->GetComponent<ISpriteView>() : nullptr;
    return view ? std::optional(view->ShownFill()) : std::nullopt;
}

std::optional<Color> UiProbe::ColorOf(std::string_view path) {
    const GameObject* object = Find(path);
    const Graphic* graphic = object ? object->GetComponent<Graphic>() : nullptr;
    return graphic ? std::optional(graphic->DrawColor()) : std::nullopt;
}

std::optional<Rect> UiProbe::ScreenRect(std::string_view path) {
    const GameObject* object = Find(path);
    return object ? ScreenRect(*object) : std::nullopt;
}

std::optional<Rect> UiProbe::ScreenRect(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? std::optional(rect->ScreenRect()) : std::nullopt;
}

// The driver's send must hold a function, since calling an empty std::function throws; stepFrame
// may be left empty.
void UiProbe::Send(const PointerInput& input) { driver_.send(input); }

void UiProbe::Step() {
    if (driver_.stepFrame) driver_.stepFrame();
}

bool UiProbe::Tap(std::string_view path) {
    const GameObject* object = Find(path);
    return object && Tap(*object);
}

bool UiProbe::Tap(const GameObject& object) {
    if (!CanTouch(object)) return false;
    // Taken once, before any frame runs: the release lands where the press did even if the object
    // moves, and the object is not touched again after the first Step.
    const Vector2 at = CentreOf(object);
    Send(PointerInput::Move(at));
    Send(PointerInput::Down(at));
    Step();
    Send(PointerInput::Up(at));
    Step();
    // True means the input was sent, not that this object received it.
    return true;
}

void UiProbe::Drag(Vector2 from, Vector2 to, int steps) {
    // Zero or negative steps would skip the moves and release at a point the pointer never
    // travelled to.
    steps = std::max(1, steps);
    Send(PointerInput::Move(from));
    Send(PointerInput::Down(from));
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Each point is computed from the start, so rounding does not add up, and the last
        // fraction is exactly 1. From x = 0 to 100 in 5 steps the moves go to 20, 40, 60, 80 and
        // 100; with the press and the release that makes 7 frames.
        Send(PointerInput::Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
        Step();
    }
    Send(PointerInput::Up(to));
    Step();
}

bool UiProbe::Drag(std::string_view path, Vector2 offset, int steps) {
    const GameObject* object = Find(path);
    return object && Drag(*object, offset, steps);
}

bool UiProbe::Drag(const GameObject& object, Vector2 offset, int steps) {
    if (!CanTouch(object)) return false;
    const Vector2 from = CentreOf(object);
    Drag(from, from + offset, steps);
    return true;
}

bool UiProbe::Scroll(std::string_view path, Vector2 delta) {
    const GameObject* object = Find(path);
    return object && Scroll(*object, delta);
}

bool UiProbe::Scroll(const GameObject& object, Vector2 delta) {
    if (!CanTouch(object)) return false;
    // The position travels with the scroll input itself, so no move is sent first.
    Send(PointerInput::Scroll(CentreOf(object), delta));
    Step();
    return true;
}

}  // namespace engine
