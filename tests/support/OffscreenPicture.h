#pragma once
// A game screen drawn by SDL's offscreen driver for a test's pictures: open it at a size, let the frames settle,
// write the next frame as a PNG.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SdlBackend.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/math/Color.h"
#include "engine/render/PngFile.h"

namespace joinery::testing {

class OffscreenPicture {
public:
    // False without a video driver to draw with.
    bool Open(engine::PixelSize size, engine::Color clear, const std::string& title = "pictures") {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings settings{.title = title, .size = size, .offscreenAllowed = true};
        engine::SdlBackend::Opened window = engine::SdlBackend::Open(settings, &sprites);
        if (!window.backend) return false;
        backend = window.backend.get();
        app = std::make_unique<engine::Application>(std::move(window.backend));
        app->SetClearColor(clear);
        return true;
    }

    // After `settle` frames, the next one into `file`, its folder made when missing.
    bool Save(const std::filesystem::path& file, int settle = 20) {
        app->Step(settle);
        backend->CaptureNextFrame();
        app->Step(1);
        const std::optional<engine::Image> frame = backend->TakeCapture();
        std::filesystem::create_directories(file.parent_path());
        return frame && engine::PngFile::Save(*frame, file);
    }

    engine::ProceduralSprites sprites;
    engine::SdlBackend* backend = nullptr;
    std::unique_ptr<engine::Application> app;
};

}  // namespace joinery::testing
