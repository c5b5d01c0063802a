#pragma once
// Implemented by components that show a sprite, so tests can read which picture shows and how much of it.
#include <string>

namespace engine {

class ISpriteView {
public:
    virtual ~ISpriteView() = default;
    // Empty when no sprite is set.
    virtual std::string ShownSprite() const = 0;
    // 1 for a full picture; less for a partly filled one.
    virtual float ShownFill() const = 0;
    virtual bool IsGrayscale() const = 0;
};

}  // namespace engine
