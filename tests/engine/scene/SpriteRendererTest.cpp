// Scene sprites land on screen where the camera sees them: plain rectangles when upright, textured triangles when
// turned, nothing when out of view.
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RecordingRenderer.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

class SpriteRendererTest : public SceneTest {
protected:
    SpriteRendererTest() : recording({800, 600}) {}

    SpriteRenderer& Crate(Vector3 at) {
        GameObject& object = GameObject::Create("crate");
        object.GetTransform().SetPosition(at);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite("machine:#7AC343FF:S");
        sprite.SetSize({2, 1});
        sprite.SetPivot({0.5f, 0});  // standing on its position
        sprite.SetColor({1, 0.5f, 0.5f, 1});
        return sprite;
    }

    void DrawAll() {
        recording.ClearCommands();
        Drawable::DrawAll(recording);
    }

    RecordingRenderer recording;
};

TEST_F(SpriteRendererTest, AnUprightSpriteIsTheRectangleTheCameraSees) {
    Crate({1, 1, 0});
    DrawAll();
    EXPECT_TRUE(recording.Commands().empty());  // no camera yet

    Camera2D& camera = MakeCamera();
    DrawAll();
    const auto sprites = recording.OfType<SpriteCommand>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].name, "machine:#7AC343FF:S");
    EXPECT_EQ(sprites[0].destination, (Rect{400, 100, 200, 100}));
    EXPECT_EQ(sprites[0].tint, (Color{1, 0.5f, 0.5f, 1}));

    camera.SetOrthographicSize(6.0f);  // zoomed out: half as large, still standing on the same world point
    DrawAll();
    EXPECT_EQ(recording.OfType<SpriteCommand>().at(0).destination, (Rect{400, 200, 100, 50}));

    camera.SetPosition({50, 0});
    DrawAll();
    EXPECT_TRUE(recording.Commands().empty());  // out of view
}

TEST_F(SpriteRendererTest, ATurnedSpriteIsDrawnAsTwoTriangles) {
    MakeCamera();
    SpriteRenderer& crate = Crate({0, 0, 0});
    crate.GetTransform().SetRotationZ(45.0f);
    DrawAll();
    EXPECT_TRUE(recording.OfType<SpriteCommand>().empty());
    const auto meshes = recording.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    ASSERT_EQ(meshes[0].triangles.size(), 6u);
    // The bottom-left corner, (-1, 0) in the sprite, turned an eighth about the position.
    const SpriteVertex bottomLeft = meshes[0].triangles[5];
    EXPECT_EQ(bottomLeft.uv, (Vector2{0, 1}));
    EXPECT_NEAR(bottomLeft.position.x, 400 - 70.7107f, 1e-3f);
    EXPECT_NEAR(bottomLeft.position.y, 300 + 70.7107f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
