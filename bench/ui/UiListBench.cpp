// A window with a scrolling list of 200 or 2,000 tiles, as the game's lists are: each tile a sliced background, an
// icon, two texts and a button, laid out by a vertical group whose content grows with its tiles. Each frame the
// list moves a little under a resting pointer, and the UI's frame runs (layout, hover raycast, drawing), with the
// recording renderer and with SDL2's software renderer. The same screen is seen at both lengths, so a frame should
// cost the same.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/Text.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/UiImage.h"

namespace {

using namespace engine;

// The canvas, both renderers and each BeginFrame take this one size, and the resting pointer at
// (960, 540) is its middle.
constexpr PixelSize Screen{1920, 1080};

// Answers every sprite name with the same 32 by 32 image of 4,096 equal bytes, so the window,
// tiles, icons and buttons all have something to draw without asset files. With the tiles' borders
// of 8 on each side, 16 by 16 pixels are left for the stretched middle.
class SolidSprites final : public SpriteSource {
public:
    std::optional<engine::Image> Find(std::string_view) override {
        return engine::Image{{32, 32}, std::vector<std::uint8_t>(32 * 32 * 4, 200)};
    }
};

// Anchors the rect to opposite corners of its parent, so its size follows the parent's. The upper
// offset is negative because it is measured from the parent's top right corner: an inset of 60
// takes 120 off the width and 120 off the height.
RectTransform& Stretched(const std::string& name, GameObject& parent, float inset) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

// Places a rect of fixed size by its top left corner, with topLeft counted downwards from the
// parent's. The y is negated because anchored positions grow upwards: {16, 12} becomes (16, -12).
RectTransform& Pinned(const std::string& name, GameObject& parent, Vector2 topLeft, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rect;
}

Text& Label(const std::string& name, GameObject& parent, Vector2 topLeft, Vector2 size, std::string text) {
    Text& label = Pinned(name, parent, topLeft, size).GetGameObject().AddComponent<Text>();
    label.SetFontSize(28);
    label.SetText(std::move(text));
    return label;
}

// The tile gets no position or size of its own: the vertical group above it places it, taking the
// height from the LayoutElement. The children are pinned to fit in those 120 units; the icon, for
// one, ends at 12 + 96 = 108.
void MakeTile(GameObject& content, int index) {
    GameObject& tile = RectTransform::Create("Tile", &content).GetGameObject();
    tile.AddComponent<LayoutElement>().SetPreferredHeight(120);
    UiImage& background = tile.AddComponent<UiImage>();
    background.SetSprite("tile");
    background.SetType(UiImage::Type::Sliced);
    background.SetBorder({8, 8, 8, 8});
    Pinned("Icon", tile, {16, 12}, {96, 96}).GetGameObject().AddComponent<UiImage>().SetSprite("icon");
    const std::string number = std::to_string(index);
    // Odd tiles are Cyrillic and even ones Latin, so a visible stretch of the list needs glyphs of
    // both alphabets. Tile 3 is priced at 450.
    Label("Title", tile, {130, 14}, {700, 40}, index % 2 ? "Станок №" + number : "Sawmill " + number);
    Label("Price", tile, {130, 64}, {700, 40}, "<b>" + std::to_string(index * 150) + "</b> <color=#FFCC00>Ag</color>");
    GameObject& buy = Pinned("Buy", tile, {1300, 20}, {240, 80}).GetGameObject();
    buy.AddComponent<UiImage>().SetSprite("button");
    buy.AddComponent<Button>();
}

// The window: a list view over most of the screen, its content growing with its tiles.
ScrollRect& LoadList(int tiles) {
    UiScreen::SetSize(Screen);
    ScrollRect* list = nullptr;
    // The builder writes the list's address into a local of LoadList, so it has to run before this
    // function returns; the LoadScene call below sees to that.
    SceneManager::Register("list", [&list, tiles] {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        GameObject& window = Stretched("Window", canvas, 60).GetGameObject();
        window.AddComponent<UiImage>().SetSprite("window");
        list = &window.AddComponent<ScrollRect>();
        list->SetHorizontal(false);
        RectTransform& viewport = Stretched("Viewport", window, 20);
        viewport.GetGameObject().AddComponent<RectMask2D>();
        RectTransform& content = RectTransform::Create("Content", &viewport.GetGameObject());
        // Anchored along the parent's top edge with a pivot at the top left, the content takes its
        // width from the viewport and grows downwards as the fitter raises its height.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        VerticalLayoutGroup& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Without padding, 200 tiles come to 200 * 120 + 199 * 8 = 25,592 units of height and
        // 2,000 tiles to 255,992, while the viewport stays the same size.
        column.SetSpacing(8);
        column.SetChildForceExpandHeight(false);
        ContentSizeFitter& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < tiles; ++i) MakeTile(content.GetGameObject(), i);
        list->SetViewport(&viewport);
        list->SetContent(&content);
    });
    SceneManager::LoadScene("list");
    ObjectWorld::EndFrame();
    return *list;
}

// Builds the list, draws one frame outside the timing, then times scrolling, layout and drawing
// together. The recording argument is the same object as the renderer when commands are being
// recorded, and null otherwise.
void ScrollFrames(benchmark::State& state, Renderer& renderer, RecordingRenderer* recording) {
    ScrollRect& list = LoadList(static_cast<int>(state.range(0)));
    UiSystem::BeginFrame(Screen);
    // The pointer is sent once and then rests; in the timed loop only the list moves, bringing
    // other tiles under it.
    EventSystem::Current().ProcessPointer(PointerInput::Move({960, 540}));
    UiSystem::Draw(renderer);  // the first frame makes the textures
    int frame = 0;
    for (auto _ : state) {
        // The position runs 1.00, 0.99 and so on to 0.01, then jumps back to 1.00, the top. A step
        // is a hundredth of the scroll range, so with 2,000 tiles the list moves about ten times
        // as far per frame as with 200.
        list.SetVerticalNormalizedPosition(1.0f - static_cast<float>(frame++ % 100) / 100.0f);
        UiSystem::BeginFrame(Screen);
        UiSystem::Draw(renderer);
        // Without this the recorded commands would pile up from frame to frame, and later
        // iterations would pay for the growing list.
        if (recording) recording->ClearCommands();
    }
    // Done while the caller's renderer and metrics still exist, and so that the next run, perhaps
    // with another tile count, starts from an empty world and no remembered pointer.
    ObjectWorld::Reset();
    EventSystem::Reset();
}

void BM_UiListFrameRecording(benchmark::State& state) {
    RecordingRenderer recording(Screen);
    ScrollFrames(state, recording, &recording);
}
BENCHMARK(BM_UiListFrameRecording)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Each local uses the ones before it: the target the sprites, the metrics the target's renderer,
// the binding the metrics. Destruction runs in reverse, so the binding goes before the metrics it
// installed; keep this order.
void BM_UiListFrameSdlSoftware(benchmark::State& state) {
    SolidSprites sprites;
    SoftwareTarget target(Screen, &sprites);
    RendererFontMetrics metrics(target.GetRenderer());
    const TextMetrics::Binding binding = TextMetrics::Use(metrics);
    ScrollFrames(state, target.GetRenderer(), nullptr);
}
BENCHMARK(BM_UiListFrameSdlSoftware)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
