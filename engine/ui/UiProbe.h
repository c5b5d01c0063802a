#pragma once
// What tests see of the UI and how they touch it, as a player would. Objects are found by name or by path from a
// root ("Canvas/Window/Title"); reads report what shows on screen; gestures go through the EventSystem exactly as
// the mouse does, one frame between their steps when a frame stepper is given.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class GameObject;

class UiProbe {
public:
    // How gestures reach the game. By default input goes straight to EventSystem::Current and no frame runs.
    struct Driver {
        std::function<void(const PointerInput&)> send;
        std::function<void()> stepFrame;
    };

    UiProbe();
    explicit UiProbe(Driver driver);

    // A path with '/' walks children from a root object of a loaded scene; a plain name finds the first object of
    // that name in creation order. Inactive objects are found too.
    static GameObject* Find(std::string_view nameOrPath);

    // Each read below takes the object or a path; a path that finds nothing fails the read (nothing / false).
    static bool IsActive(std::string_view path);
    // Active, and every interactable control on it and above it says yes.
    static bool IsInteractable(std::string_view path);
    static bool IsInteractable(const GameObject& object);
    // The text of the first text component at or under the object.
    static std::optional<std::string> Text(std::string_view path);
    static std::optional<std::string> Text(const GameObject& object);
    static std::optional<std::string> Sprite(std::string_view path);
    static std::optional<float> Fill(std::string_view path);
    // The colour the object's graphic shows in: its colour times the tint of a control's state.
    static std::optional<Color> ColorOf(std::string_view path);
    static std::optional<Rect> ScreenRect(std::string_view path);
    static std::optional<Rect> ScreenRect(const GameObject& object);

    // Press and release at the centre of the object's screen rectangle. False when it cannot be found or is not
    // active.
    bool Tap(std::string_view path);
    bool Tap(const GameObject& object);
    // Press at `from`, move in `steps` even steps (a frame each) to `to`, release there; screen pixels.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    // A drag that starts at the centre of the object, moving by `offset` pixels.
    bool Drag(std::string_view path, Vector2 offset, int steps = 5);
    bool Drag(const GameObject& object, Vector2 offset, int steps = 5);
    // A wheel turn over the centre of the object.
    bool Scroll(std::string_view path, Vector2 delta);
    bool Scroll(const GameObject& object, Vector2 delta);

private:
    void Send(const PointerInput& input);
    void Step();

    Driver driver_;
};

}  // namespace engine
