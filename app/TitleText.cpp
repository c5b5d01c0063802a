#include "app/TitleText.h"

#include <algorithm>

#include "app/PlaceholderPalette.h"

namespace joinery {
namespace {

constexpr float SizeShare = 0.11f;  // of the screen height
constexpr float BandTop = 0.06f;    // the title is centred in a band from here
constexpr float BandHeight = 0.2f;  // this high, both of the screen height

}  // namespace

void TitleText::Draw(engine::Renderer& renderer) {
    const engine::PixelSize screen = renderer.ScreenSize();
    const engine::Font font{engine::Font::DefaultFamily, engine::FontStyle::Bold,
                            std::max(12.0f, screen.height * SizeShare)};
    const engine::Rect band{0.0f, screen.height * BandTop, static_cast<float>(screen.width),
                            screen.height * BandHeight};
    const float shadow = std::max(2.0f, font.size * 0.05f);
    const engine::Rect shadowBand{band.x + shadow, band.y + shadow, band.width, band.height};
    renderer.DrawText(text_, font, palette::TitleShadow, shadowBand, engine::TextAlign::Centered());
    renderer.DrawText(text_, font, palette::Title, band, engine::TextAlign::Centered());
}

}  // namespace joinery
