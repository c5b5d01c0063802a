// What the game's start-up and idle frames are measured against: a minimal SDL program that opens a window of the
// game's size with the software renderer, clears and presents FRAMES frames (one by default) and writes the last as
// a PNG the way the game's --screenshot does.
//     joinery_minimal_sdl FILE.png [FRAMES]
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.png [FRAMES]\n", argv[0]);
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    // As the game's software window: drawn straight into the window's surface, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    constexpr int width = 1280, height = 720;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    engine::Image image{{width, height}, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int frame = 0; frame < frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 30, 26, 24, 255);
        SDL_RenderClear(renderer);
        if (frame == frames - 1)
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4);
        SDL_RenderPresent(renderer);
    }
    const bool saved = engine::PngFile::Save(image, argv[1]);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return saved ? 0 : 1;
}
