#pragma once
// Where one column header's caption stands over a vertical list: its anchors, pivot and a move, its four edge
// offsets and its size, and the caption's text alignment. A tab content keeps one per header label
// (WindowTabContentScrollV::titleHeaderSet) and the list panel places its captions by them (InitHeaderTitle).
//
// A zero means "as the caption has it": placed without withZero, the zero anchors and pivot leave the caption's
// own, and the zero offsets and sizes are read from the caption and kept in the record, so its next use places the
// caption where the first one did. Column lays a caption out the way the lists' header tables write it.
#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class RectTransform;
}

class UIElementIniter {
public:
    // The parent edge a column hangs from: the left, the right, or all of it.
    enum class Edge { Left, Right, Full };
    // What a header table gives beside the edge and the pivot; all may be left at 0.
    struct Place {
        float x = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
        float width = 0.0f;
    };

    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    engine::Vector2 pivot;
    engine::Vector3 posOffset;
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    engine::TextAnchor textAnchor = engine::TextAnchor::MiddleCenter;

    UIElementIniter() = default;
    UIElementIniter(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                    engine::Vector2 posOffset, float left, float right, float top, float bottom, float width,
                    float height, engine::TextAnchor textAnchor);

    // A caption hung from an edge of the header place, moved by x, with its left or right offset and its width.
    static UIElementIniter Column(Edge edge, engine::Vector2 pivot, Place place,
                                  engine::TextAnchor textAnchor = engine::TextAnchor::MiddleCenter);

    void InitRectTransform(engine::RectTransform& rect, bool withZero);
};
