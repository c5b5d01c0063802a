#pragma once
// A renderer that draws nothing and keeps every command that could show, for headless runs and tests.
//
// Text is measured without fonts, deterministically: each code point advances 0.55 of the size (0.6 bold) and a
// line is 1.2 sizes high. Close enough to DejaVu Sans for layouts to behave as they will on screen.
// Sprite sizes come from the sprite source it is given, if any.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"

namespace engine {

class RecordingRenderer final : public Renderer {
public:
    // `sprites` is not owned and may be null.
    explicit RecordingRenderer(PixelSize screenSize = {1280, 720}, SpriteSource* sprites = nullptr)
        : screenSize_(screenSize), sprites_(sprites) {}

    PixelSize ScreenSize() const override { return screenSize_; }
    void SetScreenSize(PixelSize size) { screenSize_ = size; }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // Drops the recorded commands; the clip stack is left as it is.
    void ClearCommands() { commands_.clear(); }

    // The operations of one kind, in drawing order.
    template <typename T>
    std::vector<T> OfType() const {
        std::vector<T> found;
        for (const DrawCommand& command : commands_)
            if (const T* operation = std::get_if<T>(&command.operation)) found.push_back(*operation);
        return found;
    }

protected:
    void DoClear(Color color) override;
    void DoFillRect(const Rect& rect, Color color) override;
    void DoDrawRect(const Rect& rect, Color color, float width) override;
    void DoDrawLine(Vector2 from, Vector2 to, Color color, float width) override;
    void DoFillPolygon(std::span<const Vector2> points, Color color) override;
    void DoDrawPolygon(std::span<const Vector2> points, Color color, float width) override;
    void DoDrawSprite(std::string_view name, const Rect& destination, Color tint) override;
    void DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                          SpriteShading shading) override;
    std::optional<PixelSize> DoSpriteSize(std::string_view name) override;
    void DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) override;
    Vector2 DoMeasureText(std::string_view text, const Font& font) override;
    void DoSetClip(const std::optional<Rect>&) override {}

private:
    void Record(DrawOperation operation) { commands_.push_back({std::move(operation), Clip()}); }

    PixelSize screenSize_;
    SpriteSource* sprites_;
    std::map<std::string, std::optional<PixelSize>, std::less<>> spriteSizes_;  // asked once per name
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
