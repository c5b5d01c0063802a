/*
 * Turns a recorded frame into as little drawing as the target allows. EndFrame compares the frame
 * with the last one, splits off the leading commands that Underlay finds, and either copies their
 * kept pixels back and patches the area ChangedArea computes, or replays them and keeps the
 * result. The commands after the underlay are then replayed on top. Order matters: the underlay's
 * pixels are read from the screen before anything above them is drawn, and ChangedArea must
 * compare against underlay_ before KeepUnderlay overwrites it.
 */
#include "engine/render/FrameComposer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Soft edges, anti-aliased lines and rounding reach this far past a command's own box.
constexpr float Margin = 3.0f;
// A change over more than this share of the screen is drawn whole: copying back first would only add to it.
constexpr float MostOfTheScreen = 0.5f;

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

// The box around the points, widened by `reach` on each side. The first point seeds it, so
// `points` must not be empty; recorded polygons and meshes meet this because Renderer drops draws
// with fewer than three points.
Rect BoxOf(std::span<const Vector2> points, float reach) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0 - reach, y0 - reach, x1 - x0 + 2 * reach, y1 - y0 + 2 * reach};
}

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A fill that overhangs the screen counts as well. Only the rectangle is tested here; Underlay
// checks clip and alpha.
bool CoversScreen(const FillRectCommand& fill, PixelSize screen) {
    return fill.rect.x <= 0.0f && fill.rect.y <= 0.0f && fill.rect.XMax() >= static_cast<float>(screen.width) &&
           fill.rect.YMax() >= static_cast<float>(screen.height);
}

}  // namespace

std::span<const DrawCommand> FrameComposer::Underlay() const {
    const PixelSize screen = ScreenSize();
    // Searches backwards so the last matching fill wins: with fills at 2 and 4, the first five
    // commands are the underlay. Testing before the decrement lets the unsigned index stop at zero
    // without wrapping.
    for (std::size_t i = frame_.size(); i-- > 0;) {
        const auto* fill = std::get_if<FillRectCommand>(&frame_[i].operation);
        // A clipped fill might leave part of the screen undimmed, so it does not count; neither
        // does a fully opaque or fully transparent one.
        if (fill && !frame_[i].clip && fill->color.a > 0.0f && fill->color.a < 1.0f && CoversScreen(*fill, screen))
            return std::span(frame_).first(i + 1);
    }
    return {};
}

// The box must never be too small, since whatever a changed command drew outside it would stay on
// screen unrepaired.
std::optional<Rect> FrameComposer::Bounds(const DrawCommand& command) {
    const std::optional<Rect> box = std::visit(
        [&](const auto& op) -> std::optional<Rect> {
            using T = std::decay_t<decltype(op)>;
            if constexpr (std::is_same_v<T, ClearCommand>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, FillRectCommand> || std::is_same_v<T, DrawRectCommand>) {
                return op.rect;
            } else if constexpr (std::is_same_v<T, LineCommand>) {
                const Vector2 ends[] = {op.from, op.to};
                // The full width is added on each side, more than the half a centred line needs. A
                // line from (10, 10) to (50, 10) of width 2 gives x 8 to 52, and Margin makes that
                // 5 to 55.
                return BoxOf(ends, op.width);
            } else if constexpr (std::is_same_v<T, FillPolygonCommand>) {
                return BoxOf(op.points, 1.0f);
            } else if constexpr (std::is_same_v<T, DrawPolygonCommand>) {
                return BoxOf(op.points, 1.0f + op.width);
            } else if constexpr (std::is_same_v<T, SpriteCommand>) {
                return op.destination;
            } else if constexpr (std::is_same_v<T, SpriteMeshCommand>) {
                std::vector<Vector2> corners;
                corners.reserve(op.triangles.size());
                for (const SpriteVertex& v : op.triangles) corners.push_back(v.position);
                return BoxOf(corners, 0.0f);
            } else {
                // Text carries no size of its own, so the target measures it, with the same fonts
                // it draws with.
                const Vector2 size = target_.MeasureText(op.text, op.font);
                return Rect{op.position.x, op.position.y, size.x, size.y};
            }
        },
        command.operation);
    if (!box) return std::nullopt;
    const Rect grown = Grown(*box, Margin);
    // The clip gets the margin too, so rounding at its edge stays within the box.
    return command.clip ? grown.Intersect(Grown(*command.clip, Margin)) : grown;
}

// Commands are compared by position, so a different count gives up at once. An empty rectangle
// means nothing changed, which EndFrame treats differently from no value, where the underlay is
// drawn whole.
std::optional<Rect> FrameComposer::ChangedArea(std::span<const DrawCommand> underlay) {
    if (underlay.size() != underlay_.size() || underlaySize_ != ScreenSize()) return std::nullopt;
    std::optional<Rect> changed;
    const auto add = [&](const DrawCommand& command) {
        const std::optional<Rect> box = Bounds(command);
        if (!box) return false;
        changed = changed ? Union(*changed, *box) : *box;
        return true;
    };
    for (std::size_t i = 0; i < underlay.size(); ++i) {
        if (underlay[i] == underlay_[i]) continue;
        // Both versions count: the old place has to be uncovered and the new one drawn. A label
        // moved from x 100 to x 300 needs both spots and, as the area is one rectangle, what lies
        // between them.
        if (!add(underlay[i]) || !add(underlay_[i])) return std::nullopt;
    }
    if (!changed) return Rect{};
    const PixelSize screen = ScreenSize();
    // Rounds outwards to whole pixels and stays on the screen: an extent from 10.4 to 20.2 becomes
    // 10 to 21. The maximum with zero below turns a change lying wholly off screen into an empty
    // area.
    const float x0 = std::max(0.0f, std::floor(changed->x)), y0 = std::max(0.0f, std::floor(changed->y));
    const float x1 = std::min(static_cast<float>(screen.width), std::ceil(changed->XMax()));
    const float y1 = std::min(static_cast<float>(screen.height), std::ceil(changed->YMax()));
    const Rect area{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    // On a 1280 by 720 screen the limit is 460800 pixels; a larger area makes the caller draw the
    // underlay whole.
    if (area.width * area.height > MostOfTheScreen * static_cast<float>(screen.width) * screen.height)
        return std::nullopt;
    return area;
}

bool FrameComposer::RestoreUnderlay() {
    SDL_Surface* screen = target_.DirectScreen();
    // The kept rows have the width and count of underlaySize_, so copying to a screen of another
    // size would run past the buffer or misplace the rows.
    if (!screen || underlaySize_ != PixelSize{screen->w, screen->h}) return false;
    const std::size_t row = static_cast<std::size_t>(screen->w) * 4;
    // Goes row by row because a surface's pitch may be larger than its visible row, while the kept
    // pixels are packed without gaps.
    for (int y = 0; y < screen->h; ++y)
        std::memcpy(static_cast<Uint8*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch,
                    underlayPixels_.data() + static_cast<std::size_t>(y) * screen->w, row);
    return true;
}

// Call this right after the underlay is drawn and before the commands above it; otherwise the
// window's own pixels would be kept as part of the scene.
void FrameComposer::KeepUnderlay(std::span<const DrawCommand> underlay) {
    SDL_Surface* screen = target_.DirectScreen();
    if (!screen || screen->format->BytesPerPixel != 4) {
        // With no commands kept, the next ChangedArea finds a different count and the underlay is
        // drawn whole.
        underlay_.clear();
        return;
    }
    underlaySize_ = {screen->w, screen->h};
    underlayPixels_.resize(static_cast<std::size_t>(screen->w) * screen->h);
    const std::size_t row = static_cast<std::size_t>(screen->w) * 4;
    for (int y = 0; y < screen->h; ++y)
        std::memcpy(underlayPixels_.data() + static_cast<std::size_t>(y) * screen->w,
                    static_cast<const Uint8*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch, row);
    underlay_.assign(underlay.begin(), underlay.end());
}

// The limit is pushed first, so PushClip intersects each command's clip with it. A recorded clip
// is already the intersection of the clips pushed while recording, so one push per command is
// enough.
void FrameComposer::Replay(std::span<const DrawCommand> commands, const std::optional<Rect>& limit) {
    if (limit) target_.PushClip(*limit);
    std::optional<Rect> applied;
    bool pushed = false;
    for (const DrawCommand& command : commands) {
        // Neighbouring commands often share a clip, so it is changed only when it differs. The old
        // one is popped first, or the new one would be narrowed by it.
        if (command.clip != applied) {
            if (pushed) target_.PopClip();
            pushed = command.clip.has_value();
            if (pushed) target_.PushClip(*command.clip);
            applied = command.clip;
        }
        std::visit(
            [&](const auto& op) {
                using T = std::decay_t<decltype(op)>;
                if constexpr (std::is_same_v<T, ClearCommand>) {
                    // A clear ignores the clip: within a limit the cleared colour is filled instead.
                    if (limit)
                        target_.FillRect(*limit, op.color);
                    else
                        target_.Clear(op.color);
                } else if constexpr (std::is_same_v<T, FillRectCommand>) {
                    target_.FillRect(op.rect, op.color);
                } else if constexpr (std::is_same_v<T, DrawRectCommand>) {
                    target_.DrawRect(op.rect, op.color, op.width);
                } else if constexpr (std::is_same_v<T, LineCommand>) {
                    target_.DrawLine(op.from, op.to, op.color, op.width);
                } else if constexpr (std::is_same_v<T, FillPolygonCommand>) {
                    target_.FillPolygon(op.points, op.color);
                } else if constexpr (std::is_same_v<T, DrawPolygonCommand>) {
                    target_.DrawPolygon(op.points, op.color, op.width);
                } else if constexpr (std::is_same_v<T, SpriteCommand>) {
                    target_.DrawSprite(op.name, op.destination, op.tint);
                } else if constexpr (std::is_same_v<T, SpriteMeshCommand>) {
                    target_.DrawSpriteMesh(op.name, op.triangles, op.tint, op.shading);
                } else {
                    target_.DrawText(op.text, op.font, op.color, op.position);
                }
            },
            command.operation);
    }
    // Pops in reverse order, leaving the target's clip stack as it was found.
    if (pushed) target_.PopClip();
    if (limit) target_.PopClip();
}

FrameComposer::Drawn FrameComposer::EndFrame() {
    const PixelSize size = ScreenSize();
    Drawn drawn = Drawn::Whole;
    if (!target_.DirectScreen()) {
        // Nothing to keep: an accelerated renderer's screen is undefined after a present.
        Replay(frame_);
        underlay_.clear();
    } else if (shownSize_ == size && frame_ == shown_) {
        drawn = Drawn::Unchanged;
    } else if (const std::span<const DrawCommand> underlay = Underlay(); underlay.empty()) {
        Replay(frame_);
        underlay_.clear();
    } else {
        // A clear colour that is not opaque cannot be filled in over what was kept.
        const bool opaqueClear = std::ranges::all_of(underlay, [](const DrawCommand& c) {
            const auto* clear = std::get_if<ClearCommand>(&c.operation);
            return !clear || clear->color.a >= 1.0f;
        });
        const std::optional<Rect> changed = opaqueClear ? ChangedArea(underlay) : std::nullopt;
        // A failed restore falls through to drawing the underlay whole, just like a change without
        // bounds.
        if (changed && RestoreUnderlay()) {
            drawn = Drawn::UnderlayKept;
            if (changed->width > 0.0f && changed->height > 0.0f) {
                // Replays the whole underlay under the limit, not just the changed commands,
                // because unchanged ones below and above them also show in that area. The pixels
                // are then kept again so that they match the new commands.
                Replay(underlay, *changed);
                KeepUnderlay(underlay);
                drawn = Drawn::UnderlayRepaired;
            }
        } else {
            Replay(underlay);
            KeepUnderlay(underlay);
        }
        // The window and whatever else follows the dimming fill are drawn each time the frame
        // differs, over a finished underlay.
        Replay(std::span(frame_).subspan(underlay.size()));
    }
    // Must come last, since `underlay` points into frame_. Swapping rather than copying also lets
    // the next frame reuse the old vector's storage.
    shown_.swap(frame_);
    shownSize_ = size;
    frame_.clear();
    return drawn;
}

}  // namespace engine
