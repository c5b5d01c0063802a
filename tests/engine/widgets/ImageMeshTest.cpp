// The shapes of filled and sliced images in the unit square (x right, y down).
#include "engine/widgets/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Checks the outlines and triangles of ImageMesh by measuring them instead of comparing vertex
// lists. Area and Inside are plain polygon helpers: one tells how much of the square a shape
// covers, the other on which side it lies, and together they catch a fill with the right size in
// the wrong place. Outlines from FillOutline are measured directly, or turned into triangles by
// Fan first. Sliced is checked by the number of its vertices and by a few corners picked by index.
float Area(const std::vector<Vector2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The index wraps round, so the last point joins up with the first.
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Shoelace sum, twice the signed area. For the unit square (0,0), (1,0), (1,1), (0,1) the
        // terms are 0, 1, 1, 0, which makes 2 and so an area of 1. The sign depends on the
        // winding, which is why the result is made absolute.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside. An
// empty polygon gives false, because the loop ends before the wrapped value of `j` is used.
bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        // The first test passes only for edges with one end above the point's height and one not.
        // The ends then differ in y, so the division cannot be by zero, and a corner shared by two
        // edges is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // A plain number because each fill method has an origin enum of its own.
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 filled;  // a point that shows
    Vector2 empty;   // a point that does not
};

TEST(ImageMeshTest, FillsCoverTheirShareOfTheSquareFromTheirOrigin) {
    const auto origin = [](auto value) { return static_cast<int>(value); };
    // The radial amounts are chosen so that the share of the angle equals the share of the square.
    // An eighth of a full circle, for example, is a triangle with base 0.5 and height 0.5, area
    // 0.125. At other angles the two would differ, as the square's corners reach further out than
    // its sides.
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, origin(OriginHorizontal::Left), true, 0.3f, 0.3f,
         {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"horizontal from the right", FillMethod::Horizontal, origin(OriginHorizontal::Right), true, 0.3f, 0.3f,
         {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"vertical from the bottom", FillMethod::Vertical, origin(OriginVertical::Bottom), true, 0.25f, 0.25f,
         {0.5f, 0.9f}, {0.5f, 0.5f}},
        {"vertical from the top", FillMethod::Vertical, origin(OriginVertical::Top), true, 0.25f, 0.25f,
         {0.5f, 0.1f}, {0.5f, 0.5f}},
        {"quarter circle round the bottom-left, clockwise", FillMethod::Radial90, origin(Origin90::BottomLeft), true,
         0.5f, 0.5f, {0.2f, 0.3f}, {0.7f, 0.8f}},
        {"quarter circle round the bottom-left, anticlockwise", FillMethod::Radial90, origin(Origin90::BottomLeft),
         false, 0.5f, 0.5f, {0.7f, 0.8f}, {0.2f, 0.3f}},
        {"quarter circle round the top-right, clockwise", FillMethod::Radial90, origin(Origin90::TopRight), true,
         0.5f, 0.5f, {0.8f, 0.7f}, {0.3f, 0.2f}},
        {"half circle on the bottom edge, clockwise", FillMethod::Radial180, origin(Origin180::Bottom), true, 0.5f,
         0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"half circle on the left edge, anticlockwise", FillMethod::Radial180, origin(Origin180::Left), false, 0.5f,
         0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {"full circle from the bottom, clockwise", FillMethod::Radial360, origin(Origin360::Bottom), true, 0.25f,
         0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {"full circle from the top, anticlockwise", FillMethod::Radial360, origin(Origin360::Top), false, 0.25f,
         0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {"full circle from the right, an eighth", FillMethod::Radial360, origin(Origin360::Right), true, 0.125f,
         0.125f, {0.9f, 0.7f}, {0.9f, 0.3f}},
        {"full circle from the bottom, three quarters", FillMethod::Radial360, origin(Origin360::Bottom), true,
         0.75f, 0.75f, {0.75f, 0.25f}, {0.75f, 0.75f}},
    };
    for (const FillCase& c : cases) {
        const std::vector<Vector2> outline = ImageMesh::FillOutline(c.method, c.origin, c.clockwise, c.amount);
        // The size alone would also fit a mirrored fill. The two points after it settle origin and
        // direction.
        EXPECT_NEAR(Area(outline), c.area, 1e-4f) << c.name;
        EXPECT_TRUE(Inside(outline, c.filled)) << c.name;
        EXPECT_FALSE(Inside(outline, c.empty)) << c.name;
    }
}

TEST(ImageMeshTest, NothingShowsAtZeroAndAmountsOutsideTheRangeAreClamped) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Radial90, FillMethod::Radial360}) {
        // Nothing to show is an empty outline, not one with zero area, so callers can test for it
        // with empty().
        EXPECT_TRUE(ImageMesh::FillOutline(method, 0, true, 0.0f).empty());
        EXPECT_TRUE(ImageMesh::FillOutline(method, 0, true, -0.5f).empty());
        EXPECT_NEAR(Area(ImageMesh::FillOutline(method, 0, true, 1.0f)), 1.0f, 1e-6f);
        // An amount of 3 gives the whole square once, as 1 does.
        EXPECT_NEAR(Area(ImageMesh::FillOutline(method, 0, true, 3.0f)), 1.0f, 1e-6f);
    }
}

TEST(ImageMeshTest, FanCoversTheOutlineWithTheSpriteStretchedOverTheSquare) {
    const std::vector<Vector2> outline = ImageMesh::FillOutline(FillMethod::Radial360, 0, true, 0.625f);
    const std::vector<SpriteVertex> triangles = ImageMesh::Fan(outline);
    // A fan over n points has n - 2 triangles of three vertices each: five points would give nine
    // vertices.
    ASSERT_EQ(triangles.size(), (outline.size() - 2) * 3);
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // Each triangle's area is taken as positive, so triangles that overlap would push the sum
        // above the outline's own area.
        area += Area({triangles[i].position, triangles[i + 1].position, triangles[i + 2].position});
        // The sprite lies over the whole square, so a fill cuts it off and does not squeeze it.
        for (std::size_t k = i; k < i + 3; ++k) EXPECT_EQ(triangles[k].uv, triangles[k].position);
    }
    EXPECT_NEAR(area, 0.625f, 1e-4f);  // whole octants: area and angle agree
}

TEST(ImageMeshTest, SlicedCornersKeepTheirSizeAndTheMiddleStretches) {
    // 100 x 50 units; frame 10 left, 5 top, 20 right, 5 bottom; the sprite's frame in its own fractions.
    const std::vector<SpriteVertex> triangles =
        ImageMesh::Sliced({100, 50}, {10, 5, 20, 5}, {0.1f, 0.2f, 0.2f, 0.2f});
    // Three rows of three patches, each made of two triangles.
    ASSERT_EQ(triangles.size(), 9u * 6u);
    // The first patch is the top-left corner, the fifth the middle.
    EXPECT_EQ(triangles[0].position, (Vector2{0, 0}));
    // The third vertex of a patch is its bottom-right corner. Positions are fractions of the
    // rectangle: 10 / 100 across and 5 / 50 down, both 0.1.
    EXPECT_EQ(triangles[2].position, (Vector2{0.1f, 0.1f}));
    // The sprite has its own fractions, so position and uv differ here: the frame's top is 0.1 of
    // the rectangle but 0.2 of the sprite.
    EXPECT_EQ(triangles[2].uv, (Vector2{0.1f, 0.2f}));
    // Patches go row by row with six vertices each, so the fifth begins at index 24.
    const SpriteVertex middleTopLeft = triangles[4 * 6], middleBottomRight = triangles[4 * 6 + 2];
    EXPECT_EQ(middleTopLeft.position, (Vector2{0.1f, 0.1f}));
    // The right frame takes 20 of 100 units, which leaves the middle ending at 0.8.
    EXPECT_NEAR(middleBottomRight.position.x, 0.8f, 1e-6f);
    EXPECT_NEAR(middleBottomRight.uv.x, 0.8f, 1e-6f);
    EXPECT_NEAR(middleBottomRight.uv.y, 0.8f, 1e-6f);
}

TEST(ImageMeshTest, AFrameWiderThanTheRectangleShrinksAndTheMiddleColumnGoes) {
    const std::vector<SpriteVertex> triangles = ImageMesh::Sliced({20, 50}, {10, 5, 20, 5}, {0.25f, 0.1f, 0.25f, 0.1f});
    // The frame needs 10 + 20 = 30 units and only 20 are there, so nothing is left for the middle
    // column and its patches are dropped.
    EXPECT_EQ(triangles.size(), 6u * 6u);  // three rows of two patches
    // Both sides shrink by the same factor, 20 / 30. The left one becomes 6.67 units, a third of
    // the width.
    EXPECT_NEAR(triangles[2].position.x, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(triangles[2].uv.x, 0.25f, 1e-6f);  // the sprite's corner is still shown whole
}

}  // namespace
}  // namespace engine
