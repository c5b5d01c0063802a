// A screen full of text: 200 labels of a few words, Latin and Cyrillic, some with rich-text tags. Measures laying
// them all out afresh (every text changed in one frame) and drawing a frame of them unchanged, with the recording
// renderer and with SDL2's software renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

constexpr PixelSize Screen{1920, 1080};
constexpr int Columns = 10;
constexpr int Rows = 20;

std::string LabelText(int index) {
    if (index % 2 == 0) return "Станок №" + std::to_string(index) + ": <b>" + std::to_string(index * 70) + " руб.</b>";
    return "Machine " + std::to_string(index) + " is <color=#FFCC00>ready</color> for the next order";
}

// Loads a scene with one canvas holding every label in a grid.
void LoadLabels() {
    UiScreen::SetSize(Screen);
    SceneManager::Register("labels", [] {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        const float width = static_cast<float>(Screen.width) / Columns;
        const float height = static_cast<float>(Screen.height) / Rows;
        for (int i = 0; i < Columns * Rows; ++i) {
            Text& text = GameObject::Create("Label", &canvas).AddComponent<Text>();
            RectTransform& rect = text.GetRectTransform();
            rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect.SetPivot({0.0f, 1.0f});
            rect.SetSizeDelta({width, height});
            rect.SetAnchoredPosition({width * static_cast<float>(i % Columns), -height * static_cast<float>(i / Columns)});
            text.SetFontSize(16);
            text.SetText(LabelText(i));
        }
    });
    SceneManager::LoadScene("labels");
    ObjectWorld::EndFrame();
}

void DrawFrames(benchmark::State& state, Renderer& renderer) {
    LoadLabels();
    UiSystem::BeginFrame(Screen);
    UiSystem::Draw(renderer);  // the first frame lays out and makes the line textures
    for (auto _ : state) UiSystem::Draw(renderer);
    ObjectWorld::Reset();
}

void BM_TextLayOutScreenAfresh(benchmark::State& state) {
    RecordingRenderer recording(Screen);
    RendererFontMetrics measured(recording);
    CachedFontMetrics metrics(measured);
    std::vector<std::vector<RichSpan>> texts;
    for (int i = 0; i < Columns * Rows; ++i) texts.push_back(RichText::Parse(LabelText(i)));
    TextLayoutSettings settings;
    settings.fontSize = 16.0f;
    settings.box = {192.0f, 54.0f};
    for (auto _ : state)
        for (const auto& spans : texts) benchmark::DoNotOptimize(TextLayout::LayOut(spans, settings, metrics));
}
BENCHMARK(BM_TextLayOutScreenAfresh);

void BM_TextFrameUnchangedRecording(benchmark::State& state) {
    RecordingRenderer recording(Screen);
    DrawFrames(state, recording);
}
BENCHMARK(BM_TextFrameUnchangedRecording);

void BM_TextFrameUnchangedSoftware(benchmark::State& state) {
    SoftwareTarget target(Screen);
    RendererFontMetrics measured(target.GetRenderer());
    CachedFontMetrics metrics(measured);
    const TextMetrics::Binding binding = TextMetrics::Use(metrics);
    DrawFrames(state, target.GetRenderer());
}
BENCHMARK(BM_TextFrameUnchangedSoftware);

}  // namespace
