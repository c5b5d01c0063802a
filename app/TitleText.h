#pragma once
// A large line of text centred near the top of the screen, with a soft shadow to lift it off the background.
#include <string>

#include "engine/render/Drawable.h"

namespace joinery {

class TitleText final : public engine::Drawable {
public:
    explicit TitleText(std::string text) : text_(std::move(text)) {}

    void Draw(engine::Renderer& renderer) override;

private:
    std::string text_;
};

}  // namespace joinery
