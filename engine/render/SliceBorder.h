#pragma once
// Left, top, right and bottom widths of a sliced (nine-patch) sprite's frame, in sprite pixels: the painter that
// makes such a sprite and the image that stretches it speak of the same frame.
namespace engine {

struct SliceBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool IsZero() const { return left <= 0.0f && top <= 0.0f && right <= 0.0f && bottom <= 0.0f; }
    friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

}  // namespace engine
