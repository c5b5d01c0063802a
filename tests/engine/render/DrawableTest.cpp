/*
 * Checks which drawables DrawAll draws, and in which order, by giving them marks that can be read
 * back from a recording. A test builds its objects in a scene, changes them, and compares the
 * marks of the next DrawAll with the order it expects. Lower sort orders come first, and equal
 * ones follow the creation of the components. The scene and its objects are global state, so the
 * fixture resets the world after a test.
 */
#include "engine/render/Drawable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/CapturingSink.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RecordingRenderer.h"

namespace engine {
namespace {

// Draws a 1x1 rectangle whose x is its mark, so the recording shows who drew and in which order.
class Marker final : public Drawable {
public:
    Marker(float mark, int order) : mark_(mark) { SetSortOrder(order); }
    // The mark travels as the rectangle's x, which DrawnMarks reads back. The 1x1 size matters,
    // since an empty rectangle would not be recorded.
    void Draw(Renderer& renderer) override { renderer.FillRect({mark_, 0, 1, 1}, Color::White()); }

private:
    float mark_;
};

class Thrower final : public Drawable {
public:
    void Draw(Renderer&) override { throw std::runtime_error("no paint"); }
};

class DrawableTest : public ::testing::Test {
protected:
    ~DrawableTest() override { ObjectWorld::Reset(); }

    // Loads a scene whose objects `build` makes.
    static void LoadScene(SceneManager::Builder build) {
        // The builders capture locals of the test by reference, so they must have run before the
        // test ends.
        SceneManager::Register("drawables", std::move(build));
        SceneManager::LoadScene("drawables");
        // Once this frame has ended the scene is built, and the tests can use the pointers their
        // builder has set.
        ObjectWorld::EndFrame();
    }

    std::vector<float> DrawnMarks() {
        // Without this the marks of an earlier call would come first in the result.
        recording_.ClearCommands();
        Drawable::DrawAll(recording_);
        std::vector<float> marks;
        for (const FillRectCommand& fill : recording_.OfType<FillRectCommand>()) marks.push_back(fill.rect.x);
        return marks;
    }

    RecordingRenderer recording_;
};

TEST_F(DrawableTest, DrawsBySortOrderThenByCreation) {
    GameObject* first = nullptr;
    LoadScene([&first] {
        first = &GameObject::Create("first");
        first->AddComponent<Marker>(1.0f, 5);
        GameObject::Create("second").AddComponent<Marker>(2.0f, -1);
        GameObject::Create("third").AddComponent<Marker>(3.0f, 5);
    });
    first->AddComponent<Marker>(4.0f, 5);  // newer than "third" although on an older object

    // Order -1 puts mark 2 in front. Marks 1, 3 and 4 share order 5 and follow in creation order,
    // so 4 comes last although its object is the oldest.
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{2, 1, 3, 4}));
}

// The draw list lives across frames: an order changed, a drawable added or one destroyed shows on the next frame.
TEST_F(DrawableTest, TheKeptDrawListFollowsChangesBetweenFrames) {
    Marker* first = nullptr;
    GameObject* second = nullptr;
    LoadScene([&] {
        first = &GameObject::Create("first").AddComponent<Marker>(1.0f, 1);
        second = &GameObject::Create("second");
        second->AddComponent<Marker>(2.0f, 2);
    });
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{1, 2}));

    // Raising mark 1 from order 1 to 3 moves it behind mark 2, whose order is 2. The list was
    // already drawn once, so it has to be sorted again.
    first->SetSortOrder(3);
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{2, 1}));

    GameObject::Create("third").AddComponent<Marker>(3.0f, 0);
    Destroy(second);
    // Ends the frame so that the destruction is complete before the draw. Mark 3 with order 0 then
    // comes before mark 1 with order 3.
    ObjectWorld::EndFrame();
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{3, 1}));
}

TEST_F(DrawableTest, OnlyRunningDrawablesDraw) {
    Marker* disabled = nullptr;
    GameObject* hidden = nullptr;
    LoadScene([&] {
        GameObject::Create("shown").AddComponent<Marker>(1.0f, 0);
        disabled = &GameObject::Create("disabled").AddComponent<Marker>(2.0f, 0);
        hidden = &GameObject::Create("hidden");
        GameObject::Create("child", hidden).AddComponent<Marker>(3.0f, 0);
    });
    disabled->SetEnabled(false);
    // The child itself is not touched: it stops drawing because its parent is inactive.
    hidden->SetActive(false);
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{1}));

    disabled->SetEnabled(true);
    hidden->SetActive(true);
    // With equal orders the marks return to their creation order, so switching one off and on does
    // not move it to the end.
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{1, 2, 3}));
}

TEST_F(DrawableTest, AThrowingDrawIsLoggedAndTheOthersStillDraw) {
    CapturingSink log;
    LoadScene([] {
        GameObject::Create("before").AddComponent<Marker>(1.0f, 0);
        GameObject::Create("broken").AddComponent<Thrower>();
        GameObject::Create("after").AddComponent<Marker>(2.0f, 0);
    });
    EXPECT_EQ(DrawnMarks(), (std::vector<float>{1, 2}));
    // The log must name the object as well as the exception's text, or the failing drawable could
    // not be found.
    EXPECT_TRUE(log.Contains("'broken'"));
    EXPECT_TRUE(log.Contains("no paint"));
}

}  // namespace
}  // namespace engine
